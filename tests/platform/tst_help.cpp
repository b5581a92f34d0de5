// The help window: the title of each page it shows, where it stands over a modal dialog, and
// Escape.

#include "Controls.h"
#include "Harness.h"
#include "Help.h"
#include "NamedPipe.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

namespace {

class frmWork : public plat::Form {
public:
    plat::TextBox* txtWork;

    frmWork() {
        setClientSize(4000, 2000);
        HelpContextID = 4;
        txtWork = plat::newControl<plat::TextBox>(this, 120, 120, 2000, 315);
    }
};

class frmDialog : public plat::Form {
public:
    plat::CommandButton* cmdOK;

    frmDialog() {
        setClientSize(3000, 1500);
        HelpContextID = 4;
        cmdOK = plat::newControl<plat::CommandButton>(this, 120, 120, 1200, 400, QStringLiteral("OK"));
    }
};

// F1 where the keyboard is, as the child presses it.
void pressF1() { Harness::pressKey(QApplication::focusWidget(), Qt::Key_F1); }

}  // namespace

class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void titleNamesThePageShown();
    void unreadableHelpFileIsNamedAlone_data();
    void unreadableHelpFileIsNamedAlone();
    void helpFromAModalDialogStandsInFrontOfItAndEscapeClosesIt();
};

// Each page gives the window its own title; the contents page, whose heading is the help's own
// name, says that name once; a page the help file lacks does not keep the title before it.
void TestHelp::titleNamesThePageShown() {
    Harness h;
    h.writeFile(QStringLiteral("small.hlp"),
                "<!-- help-context: contents -->\n<h1>Lumbrel Learning Help</h1><p>Pick a topic.</p>\n"
                "<!-- help-context: 4 -->\n<h1>Math Race</h1><p>Race your car.</p>\n"
                "<!-- help-context: 6 -->\n<h1>Graphs &amp; Charts <em>&quot;Pie&quot;</em></h1><p>Draw.</p>\n"
                "<!-- help-end -->\n");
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

// From a modal dialog, help is a dialog belonging to that dialog, which a window manager keeps
// in front of it; from the activity again, it is a window of its own. Either way Escape in it
// closes it, and the window the child works in keeps the keyboard.
// Help that cannot be read says so on its page, naming the file without its folders: a file
// larger than the help reader's limit is refused at once, unread, with the reason; a named pipe
// or a folder in its place is no file, and is not waited on; a file cut short (its end line
// lost, and with it the topics after the cut) is damaged, not a file that lacks the topic.
void TestHelp::unreadableHelpFileIsNamedAlone_data() {
    QTest::addColumn<QString>("file");  // "none", "a named pipe", "a folder", "cut short" or a size
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("page");
    const QString missing = QStringLiteral("Help is missing\nThe help file big.hlp cannot be read. Please install the program again.");
    const QString missingTitle = QStringLiteral("Lumbrel Learning Help - Help is missing");
    const QString damagedTitle = QStringLiteral("Lumbrel Learning Help - Help is damaged");
    const QString damaged = QStringLiteral("Help is damaged\nThe help file big.hlp is damaged. Please install the program again.");
    QTest::newRow("missing") << "none" << missingTitle << missing + QStringLiteral("\nFile not found: big.hlp.");
    QTest::newRow("a named pipe") << "a named pipe" << missingTitle << missing + QStringLiteral("\nCannot open file big.hlp.");
    QTest::newRow("a folder") << "a folder" << missingTitle << missing + QStringLiteral("\nCannot open file big.hlp.");
    QTest::newRow("just within the limit, no topics") << QString::number(plat::HelpFileLimit) << missingTitle << missing;
    QTest::newRow("too large") << QString::number(plat::HelpFileLimit + 1) << missingTitle
                               << missing + QStringLiteral("\nFile big.hlp is too large (more than %1 bytes).").arg(plat::HelpFileLimit);
    QTest::newRow("the program's help cut short") << "cut short" << damagedTitle << damaged;
    QTest::newRow("the program's help without its last byte") << "without its last byte" << damagedTitle << damaged;
}

void TestHelp::unreadableHelpFileIsNamedAlone() {
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, page);
    Harness h;
    const QString path = h.file(QStringLiteral("big.hlp"));
    const QByteArray built = h.readFile(QStringLiteral("lumbrel.hlp"));
    QVERIFY(built.contains("<!-- help-context: 16 -->"));
    if (file == QLatin1String("a named pipe")) QVERIFY(PipeWatch::make(path));
    else if (file == QLatin1String("a folder")) QVERIFY(QDir(h.folder()).mkdir(QStringLiteral("big.hlp")));
    // Pizza Place's topic, near the end, is among those a cut loses.
    else if (file == QLatin1String("cut short")) h.writeFile(QStringLiteral("big.hlp"), built.left(built.indexOf("<!-- help-context: 16 -->")));
    else if (file == QLatin1String("without its last byte")) h.writeFile(QStringLiteral("big.hlp"), built.trimmed().chopped(1));
    else if (file != QLatin1String("none")) {
        const qint64 size = file.toLongLong();
        const QByteArray end = plat::HelpFileEnd;
        h.writeFile(QStringLiteral("big.hlp"), QByteArray(size - end.size(), 'x') + end);
    }
    const PipeWatch watch(path);
    plat::Help::showTopic(path, 16);
    QVERIFY2(!watch.readerWasHeld(), "the help window waited on the pipe until the test let it go");
    QWidget* window = plat::Help::window();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->findChild<QTextBrowser*>()->toPlainText(), page);
}

void TestHelp::helpFromAModalDialogStandsInFrontOfItAndEscapeClosesIt() {
    Harness h;
    auto& work = plat::Forms::get<frmWork>();
    work.Show();
    Harness::settle();
    work.txtWork->SetFocus();
    pressF1();
    QWidget* help = plat::Help::window();
    QVERIFY(help && help->isVisible());
    // A dialog of the window the child works in, so a window manager keeps it in front.
    QCOMPARE(help->windowHandle()->type(), Qt::Dialog);
    QCOMPARE(help->windowHandle()->transientParent(), work.windowHandle());

    h.onNextModal([&](plat::Form& form) {
        auto& dialog = static_cast<frmDialog&>(form);
        Harness::settle();
        dialog.cmdOK->SetFocus();
        pressF1();
        QCOMPARE(plat::Help::window(), help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowHandle()->type(), Qt::Dialog);
        QCOMPARE(help->windowHandle()->transientParent(), dialog.windowHandle());
        QCOMPARE(QApplication::activeWindow(), &dialog);
        // The child clicks into the help and presses Escape there.
        help->activateWindow();
        Harness::settle();
        QCOMPARE(QApplication::activeWindow(), help);
        Harness::pressKey(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QVERIFY(dialog.isVisible());
        QCOMPARE(QApplication::activeWindow(), &dialog);
        dialog.Unload();
    });
    plat::Forms::get<frmDialog>().ShowModal();
    Harness::settle();
    QCOMPARE(QApplication::focusWidget(), work.txtWork->widget()->focusProxy());

    pressF1();
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowHandle()->type(), Qt::Dialog);
    QCOMPARE(help->windowHandle()->transientParent(), work.windowHandle());
    QCOMPARE(QApplication::focusWidget(), work.txtWork->widget()->focusProxy());
    help->activateWindow();
    Harness::settle();
    Harness::pressKey(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QCOMPARE(QApplication::focusWidget(), work.txtWork->widget()->focusProxy());
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
