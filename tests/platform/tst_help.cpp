// The help window: the title of each page it shows, the pictures a page may show, where it
// stands over a modal dialog, and Escape; and a message box, which shows a file's text as it is
// written, never as a page naming pictures.

#include "BytesRead.h"
#include "Controls.h"
#include "Harness.h"
#include "Help.h"
#include "MsgBox.h"
#include "MemoryWatch.h"
#include "NamedPipe.h"
#include "Picture.h"
#include "WorkingFolder.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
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

// A red picture of 40 by 30 pixels, as a PNG.
QByteArray redPicture() {
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void titleNamesThePageShown();
    void unreadableHelpFileIsNamedAlone_data();
    void unreadableHelpFileIsNamedAlone();
    void aPageShowsOnlyPicturesOfTheProgramFolder_data();
    void aPageShowsOnlyPicturesOfTheProgramFolder();
    void aMessageShowsAFilesTextAsItIsWritten();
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

// A page shows a picture of the program folder, named by a plain relative name, read as every
// picture is. Whatever else a page names is left out, and the help opens at once: a named pipe
// (which a reader would wait on for ever), a folder, a device (which a reader would read without
// end), a picture outside the program folder however it is named (its whole name, "..", a link
// in the folder, a file: address), a picture larger than any picture read, a style sheet, a
// background; below the heading or in it, whose text the window's title takes. At once: the help
// waits on no pipe, takes no memory without end and reads nothing of a picture over the limit.
// The program runs from its folder here, where Qt's page reader would look for a relative name.
void TestHelp::aPageShowsOnlyPicturesOfTheProgramFolder_data() {
    QTest::addColumn<QString>("tag");  // {outside}: the folder beside the program's; {folder}: the program's
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("inHeading");  // the tag stands in the page's heading, not below it
    QTest::newRow("a picture of the program folder") << "<img src=\"red.png\">" << true << false;
    QTest::newRow("a picture in a folder of the program folder") << "<img src=\"pics/red.png\">" << true << false;
    QTest::newRow("a named pipe") << "<img src=\"pipe.png\">" << false << false;
    QTest::newRow("a folder") << "<img src=\"pics\">" << false << false;
    QTest::newRow("/dev/zero") << "<img src=\"/dev/zero\">" << false << false;
    QTest::newRow("a link in the folder to /dev/zero") << "<img src=\"zero.png\">" << false << false;
    QTest::newRow("a picture outside, by its whole name") << "<img src=\"{outside}/red.png\">" << false << false;
    QTest::newRow("a named pipe outside, by its whole name") << "<img src=\"{outside}/pipe.png\">" << false << false;
    QTest::newRow("a picture outside, by ..") << "<img src=\"../{outsideName}/red.png\">" << false << false;
    QTest::newRow("a link in the folder to a picture outside") << "<img src=\"away.png\">" << false << false;
    QTest::newRow("the folder's picture by a file: address") << "<img src=\"file://{folder}/red.png\">" << false << false;
    QTest::newRow("a picture larger than any picture read") << "<img src=\"big.png\">" << false << false;
    QTest::newRow("a style sheet that is a named pipe") << "<link rel=\"stylesheet\" type=\"text/css\" href=\"pipe.png\"/>" << false << false;
    QTest::newRow("a table's background that is a named pipe")
        << "<table background=\"pipe.png\"><tr><td>In a table</td></tr></table>" << false << false;
    QTest::newRow("a background picture outside") << "<p style=\"background-image: url({outside}/red.png)\">Red?</p>" << false << false;
    QTest::newRow("a style sheet that is a named pipe, in the heading")
        << "<link rel=\"stylesheet\" type=\"text/css\" href=\"pipe.png\"/>" << false << true;
    QTest::newRow("a background that is a named pipe, in the heading")
        << "<span style=\"background-image: url(pipe.png)\">!</span>" << false << true;
}

void TestHelp::aPageShowsOnlyPicturesOfTheProgramFolder() {
    QFETCH(QString, tag);
    QFETCH(bool, shown);
    QFETCH(bool, inHeading);
    Harness h;
    QTemporaryDir outside;
    const QString folder = h.folder();
    const QByteArray red = redPicture();
    h.writeFile(QStringLiteral("red.png"), red);
    QVERIFY(QDir(folder).mkdir(QStringLiteral("pics")));
    h.writeFile(QStringLiteral("pics/red.png"), red);
    QByteArray big = red;
    big.resize(plat::PictureFileLimit + 1, '\0');  // a whole picture, and zeros after its end
    h.writeFile(QStringLiteral("big.png"), big);
    QFile outsideRed(outside.filePath(QStringLiteral("red.png")));
    QVERIFY(outsideRed.open(QIODevice::WriteOnly));
    outsideRed.write(red);
    outsideRed.close();
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), h.file(QStringLiteral("zero.png"))));
    QVERIFY(QFile::link(outsideRed.fileName(), h.file(QStringLiteral("away.png"))));
    const QString pipe = h.file(QStringLiteral("pipe.png"));
    const QString outsidePipe = outside.filePath(QStringLiteral("pipe.png"));
    QVERIFY(PipeWatch::make(pipe));
    QVERIFY(PipeWatch::make(outsidePipe));
    tag.replace(QStringLiteral("{outsideName}"), QFileInfo(outside.path()).fileName())
        .replace(QStringLiteral("{outside}"), outside.path())
        .replace(QStringLiteral("{folder}"), folder);
    const QString heading = inHeading ? QStringLiteral("Pictures") + tag : QStringLiteral("Pictures");
    const QString page = inHeading ? QString() : tag;
    h.writeFile(QStringLiteral("pictures.hlp"), QStringLiteral("<!-- help-context: 4 -->\n<h1>%1</h1><p>Before</p>%2<p>After</p>\n"
                                                               "<!-- help-end -->\n")
                                                    .arg(heading, page)
                                                    .toUtf8());

    int redShown = 0;
    {
        const WorkingFolder running(folder);
        QVERIFY(running.entered());
        const PipeWatch watch(pipe);
        const PipeWatch outsideWatch(outsidePipe);
        const MemoryWatch memory(512 << 20);
        const BytesRead read;
        plat::Help::showTopic(h.file(QStringLiteral("pictures.hlp")), 4);
        QWidget* window = plat::Help::window();
        QVERIFY(window && window->isVisible());
        redShown = Harness::redPixelsShown(window);
        QVERIFY2(!watch.readerWasHeld() && !outsideWatch.readerWasHeld(),
                 "the help waited on the pipe until the test let it go");
        // The page and the small picture it shows are a few hundred bytes: nothing of a picture
        // over the limit is read.
        QVERIFY2(read.bytes() < plat::PictureFileLimit / 4,
                 qPrintable(QStringLiteral("%1 bytes read").arg(read.bytes())));
    }
    QVERIFY(plat::Help::window()->windowTitle().startsWith(QStringLiteral("Lumbrel Learning Help - Pictures")));
    QVERIFY(plat::Help::window()->findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("After")));
    if (shown) QVERIFY2(redShown >= 40 * 30, qPrintable(QStringLiteral("%1 red pixels").arg(redShown)));
    else QCOMPARE(redShown, 0);
}

// A message quotes a broken field of a file, which may be written as a page naming a picture:
// the box shows the text, at once, and opens nothing it names (here a named pipe).
void TestHelp::aMessageShowsAFilesTextAsItIsWritten() {
    Harness h;
    plat::setMsgBoxHandler({});  // the box itself, on the screen
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("p"));
    QVERIFY(PipeWatch::make(pipe));
    const QString text = QStringLiteral("Type mismatch: \"<img src=\"%1\">\" is not a number (file line.qgr)").arg(pipe);
    QString shown;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text().startsWith(QLatin1String("Type"))) shown = label->text();
        }
        Harness::pressKey(box, Qt::Key_Escape);
    });
    {
        const PipeWatch watch(pipe);
        plat::MsgBox(text, plat::mb::Critical);
        QVERIFY2(!watch.readerWasHeld(), "the message box waited on the pipe until the test let it go");
    }
    QCOMPARE(shown, text);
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
