// The activity menu as a child uses it.

#include "App.h"
#include "Controls.h"
#include "RuntimeError.h"
#include "Harness.h"
#include "Settings.h"
#include "frmMenu.h"

#include <QTest>

namespace {

// A stand-in activity window, registered under a real window name.
class frmStandIn : public plat::Form {
public:
    static inline int loads = 0;
    frmStandIn() {
        setCaption(QStringLiteral("Stand-in"));
        setClientSize(3000, 2000);
        cmdExit = new plat::CommandButton(this);
        cmdExit->Move(120, 120, 1000, 400);
        cmdExit->setCaption(QStringLiteral("E&xit"));
        cmdExit->Click = [this] {
            Unload();
            plat::Forms::get<frmMenu>().Show();
        };
    }
    void Form_Load() override {
        ++loads;
        Show();
    }
    plat::CommandButton* cmdExit;
};

template <int N>
class frmCard : public frmStandIn {};

void registerStandIns() {
    plat::Forms::registerWindow(QStringLiteral("frmMRace"), [] { return static_cast<plat::Form*>(&plat::Forms::get<frmStandIn>()); });
    plat::Forms::registerWindow(QStringLiteral("frmWar"), [] { return static_cast<plat::Form*>(&plat::Forms::get<frmCard<1>>()); });
    plat::Forms::registerWindow(QStringLiteral("frmConc"), [] { return static_cast<plat::Form*>(&plat::Forms::get<frmCard<2>>()); });
    plat::Forms::registerWindow(QStringLiteral("frmBlack"), [] { return static_cast<plat::Form*>(&plat::Forms::get<frmCard<3>>()); });
}

}  // namespace

class TestMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerStandIns(); }
    void looksAsDesigned();
    void everyCaptionStandsWholeOnItsButton();
    void builtButtonsOpenTheirWindowAndLeavingShowsTheMenu();
    void secondVisitLoadsTheWindowAfresh();
    void cardButtonFollowsCardGame_data();
    void cardButtonFollowsCardGame();
    void helpOpensContentsAndF1TheWindowsTopic();
    void closeBoxWritesSettingsLikeExit();
    void errorInAHandlerReturnsToTheMenu();
};

void TestMenu::looksAsDesigned() {
    Harness h;
    frmMenu* menu = h.startProgram();
    QVERIFY(menu);
    QCOMPARE(menu->Caption(), QStringLiteral("Lumbrel Learning, Version 5.0"));
    QCOMPARE(menu->size(), QSize(644, 264));
    QCOMPARE(menu->cmdChoice.size(), size_t(15));
    QCOMPARE(menu->cmdChoice[8]->Caption(), QStringLiteral("Graphs && Charts"));
    QCOMPARE(menu->cmdChoice[4]->Left(), 2880.0);
    QCOMPARE(menu->cmdChoice[4]->Top(), 2400.0);
    QCOMPARE(menu->cmdChoice[0]->Left(), 7440.0);
    QCOMPARE(menu->cmdChoice[0]->Top(), 3120.0);
    QCOMPARE(menu->cmdChoice[13]->font().family(), QStringLiteral("Comic Sans MS"));
    QCOMPARE(menu->cmdChoice[13]->font().pointSizeF(), 12.0);
    QVERIFY(!menu->Image1->Picture().isNull());
    // Only the activities that are part of the program can be pressed.
    QVERIFY(menu->cmdChoice[4]->isEnabled());
    QVERIFY(menu->cmdChoice[13]->isEnabled());
    QVERIFY(!menu->cmdChoice[9]->isEnabled());
    Harness::screenshot(menu, QStringLiteral("menu"));
}

// Each button's caption stands whole inside its bevel, in the letters it is drawn in.
void TestMenu::everyCaptionStandsWholeOnItsButton() {
    Harness h;
    frmMenu* menu = h.startProgram();
    QVERIFY(menu);
    QList<plat::CommandButton*> buttons{menu->cmdHelp};
    for (const auto& [index, button] : menu->cmdChoice) buttons << button;
    for (plat::CommandButton* button : buttons) {
        const QString shown = QString(button->Caption()).replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
        const int width = button->fontMetrics().horizontalAdvance(shown);
        QVERIFY2(width <= button->width() - 6, qPrintable(QStringLiteral("\"%1\" is %2 px wide on a button of %3").arg(shown).arg(width).arg(button->width())));
    }
}

void TestMenu::builtButtonsOpenTheirWindowAndLeavingShowsTheMenu() {
    Harness h;
    frmMenu* menu = h.startProgram();
    Harness::click(menu->cmdChoice[4]);
    QVERIFY(!menu->Visible());
    QVERIFY(plat::Forms::isLoaded<frmStandIn>());
    auto& race = plat::Forms::get<frmStandIn>();
    QVERIFY(race.Visible());
    Harness::click(race.cmdExit);
    QVERIFY(menu->Visible());
    QVERIFY(!plat::Forms::isLoaded<frmStandIn>());
}

void TestMenu::secondVisitLoadsTheWindowAfresh() {
    Harness h;
    frmMenu* menu = h.startProgram();
    frmStandIn::loads = 0;
    for (int visit = 1; visit <= 2; ++visit) {
        Harness::click(menu->cmdChoice[4]);
        QCOMPARE(frmStandIn::loads, visit);
        Harness::click(plat::Forms::get<frmStandIn>().cmdExit);
    }
}

void TestMenu::cardButtonFollowsCardGame_data() {
    QTest::addColumn<QByteArray>("line17");
    QTest::addColumn<int>("opened");
    QTest::newRow("war") << QByteArray("1,0") << 1;
    QTest::newRow("concentration") << QByteArray("2,0") << 2;
    QTest::newRow("blackjack") << QByteArray("3,1") << 3;
    QTest::newRow("hand-edited 9") << QByteArray("9,0") << 3;
}

void TestMenu::cardButtonFollowsCardGame() {
    QFETCH(QByteArray, line17);
    QFETCH(int, opened);
    Harness h;
    QByteArray bytes = h.readFile(QStringLiteral("lumb52.ini"));
    bytes.replace("\r\n3,0\r\n", "\r\n" + line17 + "\r\n");
    h.writeFile(QStringLiteral("lumb52.ini"), bytes);
    frmMenu* menu = h.startProgram();
    Harness::click(menu->cmdChoice[13]);
    QCOMPARE(plat::Forms::isLoaded<frmCard<1>>(), opened == 1);
    QCOMPARE(plat::Forms::isLoaded<frmCard<2>>(), opened == 2);
    QCOMPARE(plat::Forms::isLoaded<frmCard<3>>(), opened == 3);
    QVERIFY(!menu->Visible());
}

void TestMenu::helpOpensContentsAndF1TheWindowsTopic() {
    Harness h;
    frmMenu* menu = h.startProgram();
    Harness::click(menu->cmdHelp);
    QCOMPARE(h.helpCalls.size(), 1);
    QVERIFY(h.helpCalls[0].contents);
    QVERIFY(h.helpCalls[0].file.endsWith(QStringLiteral("lumbrel.HLP")));
    QVERIFY(plat::Help::window() && plat::Help::window()->isVisible());
    QVERIFY(plat::Help::window()->windowTitle().contains(QStringLiteral("Lumbrel Learning Help")));
    Harness::screenshot(plat::Help::window(), QStringLiteral("help-contents"));

    Harness::click(menu->cmdChoice[4]);
    auto& race = plat::Forms::get<frmStandIn>();
    race.HelpContextID = 4;
    Harness::pressKey(race.cmdExit, Qt::Key_F1);
    QCOMPARE(h.helpCalls.size(), 2);
    QVERIFY(!h.helpCalls[1].contents);
    QCOMPARE(h.helpCalls[1].contextId, 4);
    QVERIFY(!plat::Help::window()->windowTitle().endsWith(QStringLiteral("Help")));
}

void TestMenu::closeBoxWritesSettingsLikeExit() {
    Harness h;
    frmMenu* menu = h.startProgram();
    Graph_Type = 2;
    menu->close();
    Harness::settle();
    QVERIFY(plat::App::ended());
    QVERIFY(h.readFile(QStringLiteral("lumb52.ini")).endsWith("\r\n2\r\n"));
}

void TestMenu::errorInAHandlerReturnsToTheMenu() {
    Harness h;
    frmMenu* menu = h.startProgram();
    Harness::click(menu->cmdChoice[4]);
    auto& race = plat::Forms::get<frmStandIn>();
    race.cmdExit->Click = [] { throw plat::RuntimeError(53, QStringLiteral("File not found: car.wav")); };
    Harness::click(race.cmdExit);
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].text, QStringLiteral("Run-time error '53':\r\rFile not found: car.wav"));
    QVERIFY(menu->Visible());
    QVERIFY(!plat::Forms::isLoaded<frmStandIn>());
    QVERIFY(!plat::App::ended());
    // The settings are kept: leaving now writes them as usual.
    Harness::click(menu->cmdExit);
    QVERIFY(plat::App::ended());
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
