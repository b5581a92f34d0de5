// The help window: the title of each page it shows.

#include "Harness.h"
#include "Help.h"

#include <QTest>
#include <QTextBrowser>

class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void titleNamesThePageShown();
};

// Each page gives the window its own title; the contents page, whose heading is the help's own
// name, says that name once; a page the help file lacks does not keep the title before it.
void TestHelp::titleNamesThePageShown() {
    Harness h;
    h.writeFile(QStringLiteral("small.hlp"),
                "<!-- help-context: contents -->\n<h1>Lumbrel Learning Help</h1><p>Pick a topic.</p>\n"
                "<!-- help-context: 4 -->\n<h1>Math Race</h1><p>Race your car.</p>\n"
                "<!-- help-context: 6 -->\n<h1>Graphs &amp; Charts <em>&quot;Pie&quot;</em></h1><p>Draw.</p>\n");
    const QString file = h.file(QStringLiteral("small.hlp"));
    auto shown = [] {
        QWidget* window = plat::Help::window();
        return window ? window->windowTitle() + QStringLiteral(" | ") + window->findChild<QTextBrowser*>()->toPlainText()
                      : QString();
    };

    plat::Help::showContents(file);
    QVERIFY2(shown().startsWith(QStringLiteral("Lumbrel Learning Help | Lumbrel Learning Help\nPick a topic.")),
             qPrintable(shown()));
    plat::Help::showTopic(file, 4);
    QVERIFY2(shown().startsWith(QStringLiteral("Lumbrel Learning Help - Math Race | Math Race\nRace your car.")),
             qPrintable(shown()));
    // The title shows the heading's text, its entities decoded and its tags gone.
    plat::Help::showTopic(file, 6);
    QVERIFY2(shown().startsWith(QStringLiteral("Lumbrel Learning Help - Graphs & Charts \"Pie\" | Graphs & Charts \"Pie\"\nDraw.")),
             qPrintable(shown()));
    plat::Help::showTopic(file, 99);
    QVERIFY2(shown().startsWith(QStringLiteral("Lumbrel Learning Help - Not in this version | Not in this version")),
             qPrintable(shown()));
    plat::Help::showTopic(h.file(QStringLiteral("none.hlp")), 4);
    QVERIFY2(shown().startsWith(QStringLiteral("Lumbrel Learning Help - Help is missing | Help is missing")),
             qPrintable(shown()));
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
