// The three card windows as one activity: the menu's card button opens the game played last,
// each window switches to the other two without the menu and writes Card_Game, Exit and the
// close box lead back to the menu, Help opens the card games' topic, and the last game is
// still the one the card button opens after the program is left and started again.

#include "CardWindowSupport.h"
#include "Settings.h"
#include "frmBlack.h"
#include "frmConc.h"
#include "frmMenu.h"
#include "frmWar.h"

#include <QTest>

void Register_Games_Windows();

namespace {

constexpr int CardButton = 13;

// The card window of a game (1 War, 2 Concentration, 3 Blackjack) if it is loaded now.
CardWindow* loadedCardWindow(int game) {
    switch (game) {
    case CardWindow::War: return plat::Forms::isLoaded<frmWar>() ? &plat::Forms::get<frmWar>() : nullptr;
    case CardWindow::Concentration: return plat::Forms::isLoaded<frmConc>() ? &plat::Forms::get<frmConc>() : nullptr;
    default: return plat::Forms::isLoaded<frmBlack>() ? &plat::Forms::get<frmBlack>() : nullptr;
    }
}

// Which card windows are loaded, as "1", "23" and so on.
QString loadedGames() {
    QString games;
    for (int game = 1; game <= 3; ++game) {
        if (loadedCardWindow(game)) games += QString::number(game);
    }
    return games;
}

// The menu's card button, with Card_Game as it is; returns the window that opened.
CardWindow* pressCardButton(frmMenu& menu) {
    Harness::click(menu.cmdChoice[CardButton]);
    return loadedCardWindow(Card_Game);
}

}  // namespace

class TestCardSwitch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Register_Games_Windows(); }
    void cardButtonLightsUpAndOpensCardGame_data();
    void cardButtonLightsUpAndOpensCardGame();
    void switchButtonsOpenTheOtherGameAndWriteCardGame_data();
    void switchButtonsOpenTheOtherGameAndWriteCardGame();
    void exitAndCloseBoxLeadBackToTheMenu_data();
    void exitAndCloseBoxLeadBackToTheMenu();
    void helpOpensTheCardGamesTopic_data();
    void helpOpensTheCardGamesTopic();
    void lastGameIsOpenedAgainAfterANewStart();
};

void TestCardSwitch::cardButtonLightsUpAndOpensCardGame_data() {
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("caption");
    QTest::newRow("War") << 1 << "Zando Cards-War";
    QTest::newRow("Concentration") << 2 << "Zando Cards-Concentration";
    QTest::newRow("Blackjack") << 3 << "Zando Cards-Blackjack";
}

void TestCardSwitch::cardButtonLightsUpAndOpensCardGame() {
    QFETCH(int, game);
    QFETCH(QString, caption);
    Harness h;
    frmMenu* menu = h.startProgram();
    QVERIFY(menu->cmdChoice[CardButton]->isEnabled());
    Card_Game = game;
    CardWindow* window = pressCardButton(*menu);
    QVERIFY(window);
    QCOMPARE(loadedGames(), QString::number(game));
    QVERIFY(window->Visible());
    QVERIFY(!menu->Visible());
    QCOMPARE(window->Caption(), caption);
    QCOMPARE(window->Game_On, 0);
    QCOMPARE(window->cmdExit->Caption(), QStringLiteral("E&xit"));
}

void TestCardSwitch::switchButtonsOpenTheOtherGameAndWriteCardGame_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("to");
    QTest::newRow("War to Concentration") << 1 << 0 << 2;
    QTest::newRow("War to Blackjack") << 1 << 1 << 3;
    QTest::newRow("Concentration to War") << 2 << 0 << 1;
    QTest::newRow("Concentration to Blackjack") << 2 << 1 << 3;
    QTest::newRow("Blackjack to War") << 3 << 0 << 1;
    QTest::newRow("Blackjack to Concentration") << 3 << 1 << 2;
}

void TestCardSwitch::switchButtonsOpenTheOtherGameAndWriteCardGame() {
    QFETCH(int, from);
    QFETCH(int, index);
    QFETCH(int, to);
    Harness h;
    frmMenu* menu = h.startProgram();
    Card_Game = from;
    CardWindow* window = pressCardButton(*menu);
    // A game played and stopped first: the switch frame comes back with Stop.
    Harness::click(window->cmdNew);
    QVERIFY(!window->fraGame->Visible());
    Harness::click(window->cmdExit);
    QVERIFY(window->fraGame->Visible());
    Harness::click(window->cmdGame[index]);
    Harness::settle();
    QCOMPARE(Card_Game, to);
    QCOMPARE(loadedGames(), QString::number(to));
    CardWindow* target = loadedCardWindow(to);
    QVERIFY(target->Visible());
    QVERIFY(!menu->Visible());
    // The other window starts from its design state.
    QCOMPARE(target->Game_On, 0);
    QVERIFY(target->cmdNew->isEnabled());
}

void TestCardSwitch::exitAndCloseBoxLeadBackToTheMenu_data() {
    QTest::addColumn<int>("game");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("closeBox");
    for (int game = 1; game <= 3; ++game) {
        const QString name = QStringList({"", "War", "Concentration", "Blackjack"}).at(game);
        QTest::newRow(qPrintable(name + ": Exit")) << game << false << false;
        QTest::newRow(qPrintable(name + ": close box")) << game << false << true;
        QTest::newRow(qPrintable(name + ": close box during a game")) << game << true << true;
    }
}

void TestCardSwitch::exitAndCloseBoxLeadBackToTheMenu() {
    QFETCH(int, game);
    QFETCH(bool, playing);
    QFETCH(bool, closeBox);
    Harness h;
    frmMenu* menu = h.startProgram();
    Card_Game = game;
    CardWindow* window = pressCardButton(*menu);
    if (playing) {
        Harness::click(window->cmdNew);
        QCOMPARE(window->cmdExit->Caption(), QStringLiteral("&Stop"));
    }
    if (closeBox) {
        window->close();
    } else {
        Harness::click(window->cmdExit);
    }
    Harness::settle();
    QCOMPARE(loadedGames(), QString());
    QVERIFY(menu->Visible());
    QCOMPARE(Card_Game, game);
    QVERIFY(h.errors.isEmpty());
    // The card button opens the same game again, afresh.
    window = pressCardButton(*menu);
    QVERIFY(window && window->Visible());
    QCOMPARE(window->Game_On, 0);
}

void TestCardSwitch::helpOpensTheCardGamesTopic_data() {
    QTest::addColumn<int>("game");
    QTest::newRow("War") << 1;
    QTest::newRow("Concentration") << 2;
    QTest::newRow("Blackjack") << 3;
}

void TestCardSwitch::helpOpensTheCardGamesTopic() {
    QFETCH(int, game);
    Harness h;
    frmMenu* menu = h.startProgram();
    Card_Game = game;
    CardWindow* window = pressCardButton(*menu);
    Harness::click(window->cmdHelp);
    QCOMPARE(h.helpCalls.size(), 1);
    QCOMPARE(h.helpCalls[0].contextId, 15);
    QVERIFY(!h.helpCalls[0].contents);
    QVERIFY(h.helpCalls[0].file.endsWith(QStringLiteral("lumbrel.hlp")));
}

void TestCardSwitch::lastGameIsOpenedAgainAfterANewStart() {
    QByteArray saved;
    {
        Harness h;
        frmMenu* menu = h.startProgram();
        QCOMPARE(Card_Game, 3);
        CardWindow* black = pressCardButton(*menu);
        QCOMPARE(black->Caption(), QStringLiteral("Zando Cards-Blackjack"));
        Harness::click(black->cmdGame[0]);
        Harness::click(loadedCardWindow(CardWindow::War)->cmdGame[0]);
        auto& conc = plat::Forms::get<frmConc>();
        Harness::click(conc.optType[1]);
        Harness::click(conc.cmdExit);
        Harness::settle();
        QVERIFY(menu->Visible());
        QCOMPARE(Card_Game, 2);
        QCOMPARE(pressCardButton(*menu)->Caption(), QStringLiteral("Zando Cards-Concentration"));
        Harness::click(loadedCardWindow(CardWindow::Concentration)->cmdExit);
        Harness::settle();
        Harness::click(menu->cmdExit);
        saved = h.readFile(QStringLiteral("lumb52.ini"));
    }
    QVERIFY(saved.contains("\r\n2,1\r\n"));

    // The program starts again from the file it left.
    Default_Settings();
    QCOMPARE(Card_Game, 3);
    Harness h;
    h.writeFile(QStringLiteral("lumb52.ini"), saved);
    frmMenu* menu = h.startProgram();
    QCOMPARE(Card_Game, 2);
    CardWindow* window = pressCardButton(*menu);
    QVERIFY(window);
    QCOMPARE(window->Caption(), QStringLiteral("Zando Cards-Concentration"));
    QVERIFY(plat::Forms::get<frmConc>().optType[1]->Value());
}

QTEST_MAIN(TestCardSwitch)
#include "tst_cardswitch.moc"
