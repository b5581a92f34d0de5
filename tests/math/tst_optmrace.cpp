// The Math Race options dialog, opened from the race's Options button as a child does.

#include "Controls.h"
#include "Files.h"
#include "Harness.h"
#include "Settings.h"
#include "frmMRace.h"
#include "optMRace.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface.h>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

// Opens the race and presses Options; the dialog is handed to act.
void withOptions(Harness& h, const std::function<void(optMRace&)>& act) {
    frmMRace& race = plat::Forms::get<frmMRace>();
    Harness::settle();
    h.onNextModal([&](plat::Form& form) { act(static_cast<optMRace&>(form)); });
    Harness::click(race.cmdOptions);
}

QRect thumbOf(QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
}

QList<bool> shownFrames(optMRace& options) {
    QList<bool> shown;
    for (int i = 0; i < 4; ++i) shown << options.Frame2[i]->Visible();
    return shown;
}

}  // namespace

class TestOptMRace : public QObject {
    Q_OBJECT

private slots:
    void showsTheStoredChoices();
    void fewerPlayersHideFramesAndKeepTheirChoices();
    void draggingTheThumbUpdatesTheLabel();
    void arrowsStepByOneAndAClickBesideTheThumbByTen();
    void aNameLeftByTheCloseBoxIsKept();
    void aTypedNameComesBackFromTheSettingsFile_data();
    void aTypedNameComesBackFromTheSettingsFile();
    void everySavedChoiceShowsAsSavedAndIsSavedAgainUnchanged_data();
    void everySavedChoiceShowsAsSavedAndIsSavedAgainUnchanged();
    void helpOverTheDialogCanBeScrolledAndClosed();
};

void TestOptMRace::showsTheStoredChoices() {
    Harness h;
    Default_Settings();
    MRace_Players = 3;
    MRace_Name[2] = QStringLiteral("Ben");
    MRace_Type[2] = 4;
    MRace_Max[2] = 144;
    MRace_Clock[2] = 3;
    withOptions(h, [](optMRace& options) {
        QCOMPARE(options.Caption(), QStringLiteral("Math Race Options"));
        QCOMPARE(options.HelpContextID, 4);
        QVERIFY(options.optPlayers[2]->Value());
        QCOMPARE(options.optPlayers[0]->Caption(), QStringLiteral(" 1 Player"));
        QCOMPARE(options.optPlayers[3]->Caption(), QStringLiteral(" 4 Players"));
        QCOMPARE(shownFrames(options), QList<bool>({true, true, true, false}));
        QCOMPARE(options.Frame2[1]->Caption(), QStringLiteral("Player 2"));
        QCOMPARE(options.txtName[1]->Text(), QStringLiteral("Ben"));
        QVERIFY(options.optType[5 + 3]->Value());
        QCOMPARE(options.optType[5 + 3]->Caption(), QStringLiteral("Division"));
        QCOMPARE(options.hsbMax[1]->Value(), 144);
        QCOMPARE(options.lblMax[1]->Caption(), QStringLiteral("144"));
        QVERIFY(options.optClock[3 + 2]->Value());
        QVERIFY(options.optType[0]->Value() && options.optClock[0]->Value());
        QCOMPARE(options.lblMax[0]->Caption(), QStringLiteral("5"));
        Harness::screenshot(&options, QStringLiteral("mrace-options"));
        Harness::click(options.cmdOK);
    });
    QCOMPARE(MRace_Players, 3);
    QCOMPARE(MRace_Type[2], 4);
    QCOMPARE(MRace_Max[2], 144);
    QCOMPARE(MRace_Clock[2], 3);
    QCOMPARE(MRace_Name[2], QStringLiteral("Ben"));
}

void TestOptMRace::fewerPlayersHideFramesAndKeepTheirChoices() {
    Harness h;
    Default_Settings();
    MRace_Players = 4;
    withOptions(h, [](optMRace& options) {
        QCOMPARE(shownFrames(options), QList<bool>({true, true, true, true}));
        Harness::click(options.optType[15 + 2]);  // player 4: multiplication
        Harness::click(options.optClock[6 + 1]);  // player 3: medium
        Harness::click(options.optPlayers[1]);
        QCOMPARE(MRace_Players, 2);
        QCOMPARE(shownFrames(options), QList<bool>({true, true, false, false}));
        Harness::click(options.optPlayers[3]);
        QCOMPARE(shownFrames(options), QList<bool>({true, true, true, true}));
        QVERIFY(options.optType[15 + 2]->Value() && options.optClock[6 + 1]->Value());
        Harness::click(options.optPlayers[1]);
        Harness::click(options.cmdOK);
    });
    QCOMPARE(MRace_Players, 2);
    QCOMPARE(MRace_Type[4], 3);
    QCOMPARE(MRace_Clock[3], 2);
    // Shown again, the dialog is as it was left.
    withOptions(h, [](optMRace& options) {
        QCOMPARE(shownFrames(options), QList<bool>({true, true, false, false}));
        QVERIFY(options.optType[15 + 2]->Value());
        Harness::click(options.cmdOK);
    });
}

void TestOptMRace::draggingTheThumbUpdatesTheLabel() {
    Harness h;
    Default_Settings();
    withOptions(h, [](optMRace& options) {
        QScrollBar* bar = options.hsbMax[0];
        const QPoint grip = thumbOf(bar).center();
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, grip);
        QTest::mouseMove(bar, grip + QPoint(3, 0));
        QVERIFY(bar->isSliderDown());
        const int dragged = bar->sliderPosition();
        QVERIFY(dragged > 5);
        QCOMPARE(options.lblMax[0]->Caption(), QString::number(dragged));
        QCOMPARE(MRace_Max[1], dragged);
        QTest::mouseMove(bar, grip + QPoint(6, 0));
        QVERIFY(bar->sliderPosition() > dragged);
        QCOMPARE(options.lblMax[0]->Caption(), QString::number(bar->sliderPosition()));
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, grip + QPoint(6, 0));
        QCOMPARE(MRace_Max[1], bar->value());
        Harness::click(options.cmdOK);
    });
}

void TestOptMRace::arrowsStepByOneAndAClickBesideTheThumbByTen() {
    Harness h;
    Default_Settings();
    withOptions(h, [](optMRace& options) {
        QScrollBar* bar = options.hsbMax[1];
        const QRect thumb = thumbOf(bar);
        Harness::clickAt(bar, QPoint(thumb.right() + 10, bar->height() / 2));
        QCOMPARE(options.lblMax[1]->Caption(), QStringLiteral("15"));
        Harness::clickAt(bar, QPoint(bar->width() - 3, bar->height() / 2));
        QCOMPARE(options.lblMax[1]->Caption(), QStringLiteral("16"));
        Harness::clickAt(bar, QPoint(2, bar->height() / 2));
        QCOMPARE(options.lblMax[1]->Caption(), QStringLiteral("15"));
        QCOMPARE(MRace_Max[2], 15);
        Harness::click(options.cmdOK);
    });
}

void TestOptMRace::aNameLeftByTheCloseBoxIsKept() {
    Harness h;
    Default_Settings();
    withOptions(h, [](optMRace& options) {
        options.txtName[1]->SetFocus();
        options.txtName[1]->setText(QString());
        Harness::typeText(options.txtName[1]->focusProxy(), QStringLiteral(" Ana Maria "));
        options.close();
    });
    QCOMPARE(MRace_Name[2], QStringLiteral(" Ana Maria "));
    QVERIFY(!plat::Forms::isLoaded<optMRace>());
    Harness::settle();
    // Opened again, the dialog loads afresh from the settings.
    withOptions(h, [](optMRace& options) {
        QCOMPARE(options.txtName[1]->Text(), QStringLiteral(" Ana Maria "));
        options.txtName[0]->setText(QString());
        Harness::click(options.cmdOK);
    });
    QCOMPARE(MRace_Name[1], QString());
    frmMRace& race = plat::Forms::get<frmMRace>();
    Harness::click(race.cmdNew);
    QCOMPARE(race.lblNames->Caption(), QStringLiteral("1-  2- Ana Maria "));
    QCOMPARE(race.lblMessage->Caption(), QStringLiteral("Player 1:\r"));
}

// The settings file holds names in the Windows code page: a letter it cannot hold is refused
// with a beep as it is typed, so the name the child sees is the name that comes back next time.
void TestOptMRace::aTypedNameComesBackFromTheSettingsFile_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("beeps");
    QTest::newRow("accents the file holds") << QStringLiteral("Zoë José") << QStringLiteral("Zoë José") << 0;
    QTest::newRow("a letter it cannot hold") << QStringLiteral("Łukasz") << QStringLiteral("ukasz") << 1;
    QTest::newRow("another script") << QStringLiteral("Ann 李") << QStringLiteral("Ann ") << 1;
}

void TestOptMRace::aTypedNameComesBackFromTheSettingsFile() {
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(int, beeps);
    Harness h;
    Default_Settings();
    withOptions(h, [&](optMRace& options) {
        options.txtName[0]->SetFocus();
        options.txtName[0]->setText(QString());
        Harness::typeText(options.txtName[0]->focusProxy(), typed);
        QCOMPARE(options.txtName[0]->Text(), name);
        Harness::click(options.cmdOK);
    });
    QCOMPARE(h.beeps(), beeps);
    QCOMPARE(MRace_Name[1], name);
    Write_Settings(h.file(Settings_File_Name()));
    Default_Settings();
    Read_Settings(h.file(Settings_File_Name()));
    QCOMPARE(MRace_Name[1], name);
}

// Every control the dialog fills from a saved choice, over the whole range of the choice: the
// settings file is read as the program starts, the dialog shows each player's choices as they
// are (a name whole, within its box's limit; the biggest number in its label and on its scroll
// bar), OK stores them, and the file written at the end is the same bytes.
void TestOptMRace::everySavedChoiceShowsAsSavedAndIsSavedAgainUnchanged_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("player");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("biggest");
    QTest::addColumn<int>("clock");
    for (int players = 1; players <= 4; ++players) QTest::addRow("%d players", players) << players << 1 << "Ann" << 1 << 5 << 1;
    for (int type = 1; type <= 5; ++type) QTest::addRow("type %d", type) << 4 << (type - 1) % 4 + 1 << "Ann" << type << 5 << 1;
    for (int biggest : {5, 6, 99, 100, 499, 500})
        QTest::addRow("biggest number %d", biggest) << 4 << biggest % 4 + 1 << "Ann" << 1 << biggest << 1;
    for (int clock = 1; clock <= 3; ++clock) QTest::addRow("clock %d", clock) << 4 << clock + 1 << "Ann" << 1 << 5 << clock;
    QTest::newRow("an empty name") << 2 << 2 << "" << 1 << 5 << 1;
    QTest::newRow("blanks around a name") << 2 << 1 << "  Ana Maria  " << 1 << 5 << 1;
    QTest::newRow("a comma and an apostrophe") << 2 << 2 << "O'Neil, Jr." << 1 << 5 << 1;
    QTest::newRow("letters of the code page") << 3 << 3 << QStringLiteral("Zoë €uro Œ") << 1 << 5 << 1;
    QTest::newRow("a tab") << 2 << 1 << "Ann\tBen" << 1 << 5 << 1;
    QTest::newRow("as long as a name box holds") << 4 << 4 << QString(plat::LongestBoxText, QLatin1Char('W')) << 1 << 5 << 1;
}

void TestOptMRace::everySavedChoiceShowsAsSavedAndIsSavedAgainUnchanged() {
    QFETCH(int, players);
    QFETCH(int, player);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(int, biggest);
    QFETCH(int, clock);
    Harness h;
    Default_Settings();
    MRace_Players = players;
    MRace_Name[player] = name;
    MRace_Type[player] = type;
    MRace_Max[player] = biggest;
    MRace_Clock[player] = clock;
    const QString file = h.file(Settings_File_Name());
    Write_Settings(file);
    const QByteArray saved = h.readFile(Settings_File_Name());
    Default_Settings();
    Read_Settings(file);
    QCOMPARE(MRace_Name[player], name);
    withOptions(h, [&](optMRace& options) {
        QVERIFY(options.optPlayers[players - 1]->Value());
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(options.Frame2[i - 1]->Visible(), i <= players);
            const plat::TextBox* box = options.txtName[i - 1];
            QCOMPARE(box->Text(), MRace_Name[i]);
            QVERIFY(box->Text().size() <= (box->MaxLength() > 0 ? box->MaxLength() : plat::LongestBoxText));
            QVERIFY(options.optType[5 * (i - 1) + MRace_Type[i] - 1]->Value());
            QCOMPARE(options.hsbMax[i - 1]->Value(), MRace_Max[i]);
            QCOMPARE(options.lblMax[i - 1]->Caption(), QString::number(MRace_Max[i]));
            QVERIFY(options.optClock[3 * (i - 1) + MRace_Clock[i] - 1]->Value());
        }
        Harness::click(options.cmdOK);
    });
    QCOMPARE(MRace_Name[player], name);
    QCOMPARE(MRace_Type[player], type);
    QCOMPARE(MRace_Max[player], biggest);
    QCOMPARE(MRace_Clock[player], clock);
    Write_Settings(file);
    QCOMPARE(h.readFile(Settings_File_Name()), saved);
}

QTEST_MAIN(TestOptMRace)
#include "tst_optmrace.moc"

// F1 in the open dialog: the help window that opens is not blocked by the dialog; the wheel
// scrolls it and its close box closes it, through the window system as a child's input comes.
void TestOptMRace::helpOverTheDialogCanBeScrolledAndClosed() {
    Harness h;
    withOptions(h, [&](optMRace& options) {
        QCOMPARE(options.windowModality(), Qt::ApplicationModal);
        // F1 where the keyboard is, as the child presses it.
        options.cmdOK->SetFocus();
        QVERIFY(QApplication::focusWidget());
        Harness::pressKey(QApplication::focusWidget(), Qt::Key_F1);
        QWidget* help = plat::Help::window();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Lumbrel Learning Help - Math Race"));
        QVERIFY(!QGuiApplicationPrivate::instance()->isWindowBlocked(help->windowHandle()));

        auto* browser = help->findChild<QTextBrowser*>();
        QVERIFY(browser);
        QScrollBar* bar = browser->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        const QPoint inside = browser->viewport()->mapTo(help, browser->viewport()->rect().center());
        for (int turn = 0; turn < 3; ++turn) {
            QWindowSystemInterface::handleWheelEvent(
                help->windowHandle(), QPointF(inside), QPointF(help->mapToGlobal(inside)), QPoint(), QPoint(0, -120));
        }
        Harness::settle();
        QVERIFY2(bar->value() > 0, "the wheel did not scroll the help");

        // The dialog and the help over it, as the child sees them.
        const QRect scene = options.frameGeometry().united(help->frameGeometry());
        QImage picture(scene.size(), QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QPainter painter(&picture);
        painter.drawPixmap(options.geometry().topLeft() - scene.topLeft(), options.grab());
        painter.drawPixmap(help->geometry().topLeft() - scene.topLeft(), help->grab());
        painter.end();
        picture.save(QFileInfo(Harness::screenshot(help, QStringLiteral("help-over-options"))).filePath());

        QWindowSystemInterface::handleCloseEvent(help->windowHandle());
        Harness::settle();
        QVERIFY(!help->isVisible());
        QVERIFY(options.isVisible());
        Harness::click(options.cmdOK);
    });
}
