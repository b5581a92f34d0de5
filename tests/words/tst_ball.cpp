// Balloon Man as a child plays it: the window at load, guesses by tile and by key, hits
// revealed place by place, popped balloons and the sinking clown, the win and the loss,
// Stop and Exit, the option frames, the word-entry dialog and a broken word file.

#include "Controls.h"
#include "Harness.h"
#include "Rnd.h"
#include "Settings.h"
#include "frmBall.h"
#include "frmInput.h"
#include "frmMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QLineEdit>
#include <QTest>

#include <cmath>

void Register_Words_Windows();

namespace {

frmBall& openBall(int source = 1, int grade = 2) {
    Default_Settings();
    Ball_Source = source;
    Ball_Grade = grade;
    auto* form = plat::Forms::showByName(QStringLiteral("frmBall"));
    Harness::settle();
    return *static_cast<frmBall*>(form);
}

// The next word-entry dialog gets this typed, then OK.
void typeNextWord(Harness& h, const QString& typed) {
    h.onNextModal([typed](plat::Form& form) {
        auto& input = static_cast<frmInput&>(form);
        Harness::settle();
        Harness::typeText(input.txtWord->focusProxy(), typed);
        Harness::click(input.cmdOK);
    });
}

// Plays the typed word: Enter Own Word, New Word, the word typed in the dialog.
frmBall& playTypedWord(Harness& h, const QString& word) {
    frmBall& ball = openBall(0);
    typeNextWord(h, word);
    Harness::click(ball.cmdOK);
    return ball;
}

void typeKey(frmBall& ball, char key) {
    Harness::typeText(ball.focusWidget() ? ball.focusWidget() : &ball, QString(QChar(key)));
}

QString colourName(const QColor& colour) {
    static const std::map<QRgb, QString> names{{qRgb(0, 0, 255), "blue"},    {qRgb(0, 255, 0), "green"},
                                               {qRgb(0, 255, 255), "cyan"},  {qRgb(255, 0, 0), "red"},
                                               {qRgb(255, 0, 255), "magenta"}, {qRgb(255, 255, 0), "yellow"}};
    const auto found = names.find(colour.rgb());
    return found == names.end() ? colour.name() : found->second;
}

// The word the next word-entry dialog shows once it is typed, and the letters it shows it in.
struct Entered {
    bool whole = false;
    double points = 0;
};

// The next word-entry dialog gets this typed, then OK; what the box then showed is kept.
void typeNextWordLooking(Harness& h, const QString& typed, Entered& entered) {
    h.onNextModal([typed, &entered](plat::Form& form) {
        auto& input = static_cast<frmInput&>(form);
        Harness::settle();
        auto* edit = static_cast<QLineEdit*>(input.txtWord->focusProxy());
        Harness::typeText(edit, typed);
        // With the cursor after the last letter, the first still stands at the left edge.
        entered.whole = edit->cursorPositionAt(QPoint(edit->contentsRect().left() + 4, edit->height() / 2)) == 0;
        entered.points = input.txtWord->shownFont().pointSizeF();
        if (typed.startsWith(QLatin1Char('w'), Qt::CaseInsensitive))
            Harness::screenshot(&input, QStringLiteral("ball-input-widest-word"));
        Harness::click(input.cmdOK);
    });
}

// Whether the caption stands whole on one line inside the label's border and margin.
bool showsWhole(const plat::Label* label) {
    const QStringList faults = Harness::linesNotShownWhole(label);
    if (!faults.isEmpty()) qWarning() << faults;
    return faults.isEmpty();
}

// The letters' middle height in the label as the child sees it: half way between the
// highest and the lowest row holding ink, inside the border.
double inkMiddle(plat::Label* label) {
    const QImage drawn = label->grab().toImage();
    int top = drawn.height(), bottom = -1;
    for (int y = 2; y < drawn.height() - 2; ++y) {
        for (int x = 2; x < drawn.width() - 2; ++x) {
            if (drawn.pixelColor(x, y).lightness() > 200) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return (top + bottom) / 2.0;
}

int balloonsShown(frmBall& ball) {
    int shown = 0;
    for (auto& [index, balloon] : ball.shpBall) shown += balloon->Visible() ? 1 : 0;
    return shown;
}

}  // namespace

class TestBall : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Register_Words_Windows(); }
    void looksAsDesignedAtLoad();
    void balloonsGivenByWordLength_data();
    void balloonsGivenByWordLength();
    void aLetterStandingTwiceIsRevealedPlaceByPlace();
    void lastBalloonLosesWithoutAWarble();
    void aFoundWordRisesOutOfSightAndIgnoresKeysMeanwhile();
    void keysWithoutTilesBeepAndUsedTilesAreGone();
    void stopShowsTheWordSilently();
    void everyAcceptedWordShowsWhole_data();
    void everyAcceptedWordShowsWhole();
    void enterBeepsAndPressesNoButton();
    void optionFramesFollowTheSourceAndLockDuringAWord();
    void seededWordsColoursAndPopOrderAreGolden();
    void entryFilterAcceptsOnlyWordCharacters_data();
    void entryFilterAcceptsOnlyWordCharacters();
    void entryClosingDecidesWhoseWordIsPlayed_data();
    void entryClosingDecidesWhoseWordIsPlayed();
    void brokenWordFileReturnsToTheMenu_data();
    void brokenWordFileReturnsToTheMenu();
    void exitAndCloseBoxReturnToTheMenu_data();
    void exitAndCloseBoxReturnToTheMenu();
    void helpOpensTheBalloonManTopic();
};

void TestBall::looksAsDesignedAtLoad() {
    Harness h;
    frmBall& ball = openBall(1, 3);
    QCOMPARE(ball.Caption(), QStringLiteral("Balloon Man"));
    QCOMPARE(ball.size(), QSize(616, 441));
    QCOMPARE(ball.lblWord->Caption(), QString());
    QCOMPARE(ball.cmdExit->Caption(), QStringLiteral("E&xit"));
    QCOMPARE(ball.cmdOK->Caption(), QStringLiteral("&New Word"));
    QCOMPARE(balloonsShown(ball), 11);
    QString tiles;
    for (int i = 0; i <= 27; ++i) {
        QVERIFY(ball.lblLetter[i]->Visible());
        tiles += ball.lblLetter[i]->Caption();
    }
    QCOMPARE(tiles, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ'-"));
    QCOMPARE(ball.lblLetter[27]->Left(), 5520.0 + 480 * 6);
    QCOMPARE(ball.lblLetter[27]->Top(), 1800.0 + 480 * 3);
    // Every string runs from its balloon's centre to the clown's hand.
    for (int i = 0; i <= 10; ++i) {
        QCOMPARE(ball.linBall[i]->X1(), ball.shpBall[i]->Left() + 307.5);
        QCOMPARE(ball.linBall[i]->X2(), 2040.0);
        QCOMPARE(ball.linBall[i]->Y2(), 2040.0 + 652.5);
    }
    QVERIFY(ball.optComp[1]->Value() && ball.optGrade[3]->Value());
    QVERIFY(ball.Frame2->Visible());
    // A guess before New Word does nothing.
    Harness::click(ball.lblLetter[0]);
    QVERIFY(ball.lblLetter[0]->Visible());
    QVERIFY(h.sounds.isEmpty());
    Harness::screenshot(&ball, QStringLiteral("ball-load"));
}

void TestBall::balloonsGivenByWordLength_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("balloons");
    QTest::addColumn<int>("dropStep");
    QTest::newRow("CAT") << "CAT" << 11 << 186;
    QTest::newRow("BOOK") << "BOOK" << 10 << 204;
    QTest::newRow("PLANET") << "PLANET" << 8 << 255;
    QTest::newRow("ELEPHANTS") << "ELEPHANTS" << 5 << 409;
    QTest::newRow("fifteen letters") << "ABCDEFGHIJKLMNO" << 5 << 409;
}

void TestBall::balloonsGivenByWordLength() {
    QFETCH(QString, word);
    QFETCH(int, balloons);
    QFETCH(int, dropStep);
    Harness h;
    frmBall& ball = playTypedWord(h, word);
    QCOMPARE(ball.lblWord->Caption(), QString(word.size(), QLatin1Char('*')));
    QCOMPARE(balloonsShown(ball), balloons);
    QCOMPARE(ball.cmdExit->Caption(), QStringLiteral("&Stop"));
    QVERIFY(!ball.cmdOK->Visible());
    // The balloons in play are the first ones of the popping order, each shown with its string.
    for (int k = 1; k <= balloons; ++k) {
        const int b = ball.Game.Balloon_Order[k];
        QVERIFY(b >= 0 && b <= 10);
        QVERIFY(ball.shpBall[b]->Visible() && ball.linBall[b]->Visible());
    }
    // A miss pops the first of them, and the clown sinks one step.
    Harness::click(ball.lblLetter['Q' - 'A']);
    QVERIFY(!ball.shpBall[ball.Game.Balloon_Order[1]]->Visible());
    QCOMPARE(balloonsShown(ball), balloons - 1);
    QCOMPARE(ball.picBalloons->Top(), double(dropStep));
}

void TestBall::aLetterStandingTwiceIsRevealedPlaceByPlace() {
    Harness h;
    frmBall& ball = playTypedWord(h, QStringLiteral("book"));
    QCOMPARE(Ball_Word, QStringLiteral("BOOK"));
    h.sounds.clear();
    typeKey(ball, 'o');
    QCOMPARE(ball.lblWord->Caption(), QStringLiteral("*OO*"));
    QCOMPARE(h.soundFiles(), QStringList({"ding.wav", "highbing.wav", "highbing.wav"}));
    QVERIFY(!ball.lblLetter['O' - 'A']->Visible());
    QCOMPARE(balloonsShown(ball), 10);
}

void TestBall::lastBalloonLosesWithoutAWarble() {
    Harness h;
    frmBall& ball = playTypedWord(h, QStringLiteral("ELEPHANTS"));
    h.sounds.clear();
    const char misses[] = "QZXWV";
    for (int i = 0; i < 4; ++i) Harness::click(ball.lblLetter[misses[i] - 'A']);
    QCOMPARE(balloonsShown(ball), 1);
    QCOMPARE(ball.picBalloons->Top(), 4.0 * 409);
    QCOMPARE(h.soundFiles().mid(0, 3), QStringList({"ding.wav", "warbsht.wav", "whizpop.wav"}));
    Harness::click(ball.lblLetter['E' - 'A']);
    QCOMPARE(ball.lblWord->Caption(), QStringLiteral("E*E******"));
    Harness::screenshot(&ball, QStringLiteral("ball-midgame"));
    h.sounds.clear();
    Harness::click(ball.lblLetter['V' - 'A']);
    QCOMPARE(h.soundFiles(), QStringList({"ding.wav", "whizpop.wav", "Ballbad.wav"}));
    QCOMPARE(ball.lblWord->Caption(), QStringLiteral("ELEPHANTS"));
    QCOMPARE(balloonsShown(ball), 0);
    // The clown has sunk to the bottom of the sky.
    QCOMPARE(ball.picBalloons->Top(), 5.0 * 409);
    QCOMPARE(ball.cmdExit->Caption(), QStringLiteral("E&xit"));
    QVERIFY(ball.cmdOK->Visible());
    Harness::screenshot(&ball, QStringLiteral("ball-lost"));
    // Guesses after the end do nothing.
    Harness::click(ball.lblLetter['L' - 'A']);
    QCOMPARE(ball.lblWord->Caption(), QStringLiteral("ELEPHANTS"));
    QVERIFY(ball.lblLetter['L' - 'A']->Visible());
}

void TestBall::aFoundWordRisesOutOfSightAndIgnoresKeysMeanwhile() {
    Harness h;
    frmBall& ball = playTypedWord(h, QStringLiteral("CAT"));
    Harness::click(ball.lblLetter['Z' - 'A']);  // one miss: the clown is one step down
    QCOMPARE(ball.picBalloons->Top(), 186.0);
    Harness::click(ball.lblLetter['C' - 'A']);
    Harness::click(ball.lblLetter['A' - 'A']);
    h.sounds.clear();
    // The last letter, and a guess queued while the balloons rise.
    Harness::queueClick(ball.lblLetter['T' - 'A']);
    Harness::queueKey(&ball, Qt::Key_Q, QStringLiteral("q"));
    Harness::settle();
    Harness::settle();
    QCOMPARE(ball.lblWord->Caption(), QStringLiteral("CAT"));
    QCOMPARE(ball.picBalloons->Top(), -(3372.0 + 1));
    QCOMPARE(h.soundFiles(), QStringList({"ding.wav", "highbing.wav", "Ballgood.wav"}));
    QCOMPARE(ball.cmdExit->Caption(), QStringLiteral("E&xit"));
    QVERIFY(ball.lblLetter['Q' - 'A']->Visible());
    QCOMPARE(balloonsShown(ball), 10);
    QCOMPARE(h.beeps(), 0);
    // The rise took about two seconds.
    QVERIFY(h.sounds.last().tick - h.sounds.at(2).tick < 100);
}

void TestBall::keysWithoutTilesBeepAndUsedTilesAreGone() {
    Harness h;
    frmBall& ball = openBall(1, 0);
    // Between games letters do nothing; other keys beep.
    typeKey(ball, 'a');
    typeKey(ball, '7');
    QCOMPARE(h.beeps(), 1);
    QVERIFY(h.soundFiles().isEmpty());
    Harness::click(ball.cmdOK);
    const QString word = Ball_Word;
    typeKey(ball, '3');
    typeKey(ball, ' ');
    QCOMPARE(h.beeps(), 3);
    QCOMPARE(ball.cmdExit->Caption(), QStringLiteral("&Stop"));  // the space pressed nothing
    typeKey(ball, word.at(0).toLatin1());
    QVERIFY(!ball.lblLetter[word.at(0).unicode() - 'A']->Visible());
    const QString shown = ball.lblWord->Caption();
    h.sounds.clear();
    typeKey(ball, word.at(0).toLower().toLatin1());
    QCOMPARE(ball.lblWord->Caption(), shown);
    QVERIFY(h.sounds.isEmpty());  // no ding and no beep
}

void TestBall::stopShowsTheWordSilently() {
    Harness h;
    frmBall& ball = playTypedWord(h, QStringLiteral("GARDEN"));
    Harness::click(ball.lblLetter['Q' - 'A']);
    h.sounds.clear();
    Harness::click(ball.cmdExit);
    QCOMPARE(ball.lblWord->Caption(), QStringLiteral("GARDEN"));
    QVERIFY(h.sounds.isEmpty());
    QCOMPARE(balloonsShown(ball), 7);
    QCOMPARE(ball.picBalloons->Top(), 255.0);
    QCOMPARE(ball.cmdExit->Caption(), QStringLiteral("E&xit"));
    QVERIFY(ball.cmdOK->Visible() && ball.cmdOK->hasFocus());
    QVERIFY(ball.Frame1->isEnabled() && ball.Frame2->isEnabled());
    QVERIFY(plat::Forms::isLoaded<frmBall>());
}

// Any word the entry dialog takes (up to fifteen of the widest letters) shows whole in the
// entry box as it is typed, and in the word label, as stars while it is played and as itself
// at the end; a word that fits keeps the box's and the label's own letters.
void TestBall::everyAcceptedWordShowsWhole_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("designSize");
    QTest::newRow("three letters") << "CAT" << true;
    QTest::newRow("hyphen and apostrophe") << "X-RAY'S" << true;
    QTest::newRow("fifteen letters") << "ABCDEFGHIJKLMNO" << true;
    QTest::newRow("fifteen W") << "WWWWWWWWWWWWWWW" << false;
    QTest::newRow("fifteen M") << "MMMMMMMMMMMMMMM" << false;
}

void TestBall::everyAcceptedWordShowsWhole() {
    QFETCH(QString, word);
    QFETCH(bool, designSize);
    Harness h;
    frmBall& ball = openBall(0);
    Entered entered;
    typeNextWordLooking(h, word.toLower(), entered);
    Harness::click(ball.cmdOK);
    // The entry box showed the whole word as it was typed, in letters still large.
    QVERIFY(entered.whole);
    QCOMPARE(entered.points == 18, designSize);
    QVERIFY(entered.points >= 12);
    QCOMPARE(Ball_Word, word);
    QVERIFY(showsWhole(ball.lblWord));
    Harness::click(ball.cmdExit);
    QCOMPARE(ball.lblWord->Caption(), word);
    QVERIFY(showsWhole(ball.lblWord));
    const double letters = ball.lblWord->shownLines().front().font.pointSizeF();
    QCOMPARE(letters == 18, designSize);
    QVERIFY(letters >= 12);
    const double middle = inkMiddle(ball.lblWord);
    if (!designSize) Harness::screenshot(&ball, QStringLiteral("ball-widest-word"));
    // The next word fits again in the label's own size, and a word in smaller letters stands
    // on the same middle line as one in the label's own.
    typeNextWord(h, QStringLiteral("CAT"));
    Harness::click(ball.cmdOK);
    QCOMPARE(ball.lblWord->shownLines().front().font.pointSizeF(), 18.0);
    Harness::click(ball.cmdExit);
    QCOMPARE(ball.lblWord->Caption(), QStringLiteral("CAT"));
    QVERIFY2(std::abs(inkMiddle(ball.lblWord) - middle) <= 1,
             qPrintable(QStringLiteral("%1 against %2").arg(middle).arg(inkMiddle(ball.lblWord))));
}

// Enter is no letter: it beeps and presses no button, between words (New Word has the focus)
// and during one.
void TestBall::enterBeepsAndPressesNoButton() {
    Harness h;
    frmBall& ball = playTypedWord(h, QStringLiteral("KITE"));
    Harness::click(ball.cmdExit);
    QVERIFY(ball.cmdOK->hasFocus());
    Harness::pressKey(ball.cmdOK, Qt::Key_Return);
    QCOMPARE(h.beeps(), 1);
    QCOMPARE(ball.Game.Game_On, 0);
    QVERIFY(ball.cmdOK->Visible());
    typeNextWord(h, QStringLiteral("KITE"));
    Harness::click(ball.cmdOK);
    QCOMPARE(ball.Game.Game_On, 1);
    ball.cmdExit->SetFocus();
    Harness::pressKey(ball.cmdExit, Qt::Key_Enter);
    QCOMPARE(h.beeps(), 2);
    QCOMPARE(ball.Game.Game_On, 1);
    QCOMPARE(ball.cmdExit->Caption(), QStringLiteral("&Stop"));
}

void TestBall::optionFramesFollowTheSourceAndLockDuringAWord() {
    Harness h;
    frmBall& ball = openBall(0, 4);
    QVERIFY(!ball.Frame2->Visible());
    QVERIFY(ball.optComp[0]->Value());
    Harness::click(ball.optComp[1]);
    QCOMPARE(Ball_Source, 1);
    QVERIFY(ball.Frame2->Visible());
    Harness::click(ball.optGrade[6]);
    QCOMPARE(Ball_Grade, 6);
    Harness::click(ball.cmdOK);
    QVERIFY(!ball.Frame1->isEnabled() && !ball.Frame2->isEnabled());
    QVERIFY(Ball_Word.size() >= 2);
    Harness::click(ball.cmdExit);
    Harness::click(ball.optComp[0]);
    QCOMPARE(Ball_Source, 0);
    QVERIFY(!ball.Frame2->Visible());
}

// Pins the order of the draws: record, field, the shuffle of the popping order, then one
// colour per balloon. The expected words, order and colours were also worked out by hand
// from the generator's documented algorithm (Rnd.h) and the Grade 2 list.
void TestBall::seededWordsColoursAndPopOrderAreGolden() {
    Harness h;
    frmBall& ball = openBall(1, 2);
    plat::RndReset(7);
    QStringList words;
    QString firstOrder;
    QString firstColours;
    for (int n = 0; n < 10; ++n) {
        Harness::click(ball.cmdOK);
        words << Ball_Word;
        if (n == 0) {
            for (int k = 1; k <= ball.Game.Balloon_Count; ++k) {
                const int b = ball.Game.Balloon_Order[k];
                firstOrder += QString::number(b) + QLatin1Char(' ');
                const QImage seen = ball.shpBall[b]->widget()->grab().toImage();
                firstColours += colourName(seen.pixelColor(seen.width() / 2, seen.height() / 2)) + QLatin1Char(' ');
            }
        }
        Harness::click(ball.cmdExit);
    }
    QCOMPARE(words.join(QLatin1Char(' ')),
             QStringLiteral("TRAVEL MAYBE CARROT HAPPEN FINISH YELLOW WRITE LESSON PEOPLE RABBIT"));
    QCOMPARE(firstOrder.trimmed(), QStringLiteral("0 6 2 7 1 4 9 5"));
    QCOMPARE(firstColours.trimmed(), QStringLiteral("magenta cyan magenta blue cyan cyan green cyan"));
}

void TestBall::entryFilterAcceptsOnlyWordCharacters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::newRow("small letters") << "cat" << "CAT" << 0;
    QTest::newRow("hyphen") << "x-ray" << "X-RAY" << 0;
    QTest::newRow("apostrophe") << "don't" << "DON'T" << 0;
    QTest::newRow("digit and blank") << "a1 b" << "AB" << 2;
    QTest::newRow("sixteenth letter refused") << "abcdefghijklmnop" << "ABCDEFGHIJKLMNO" << 0;
    QTest::newRow("pasted: one beep for the characters refused") << "paste: ice cream 2 " << "ICECREAM" << 1;
}

void TestBall::entryFilterAcceptsOnlyWordCharacters() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    Harness h;
    frmBall& ball = openBall(0);
    QString seen;
    h.onNextModal([&](plat::Form& form) {
        auto& input = static_cast<frmInput&>(form);
        QCOMPARE(input.Caption(), QStringLiteral("Balloon Man Word Entry"));
        Harness::settle();
        QVERIFY(input.txtWord->focusProxy()->hasFocus());
        if (typed.startsWith(QLatin1String("paste:"))) {
            QApplication::clipboard()->setText(typed.mid(6));
            Harness::pressKey(input.txtWord->focusProxy(), Qt::Key_V, Qt::ControlModifier);
        } else {
            Harness::typeText(input.txtWord->focusProxy(), typed);
        }
        QVERIFY(!input.windowIcon().isNull());
        seen = input.txtWord->Text();
        Harness::screenshot(&input, QStringLiteral("ball-input"));
        Harness::click(input.cmdOK);
    });
    Harness::click(ball.cmdOK);
    QCOMPARE(seen, shown);
    QCOMPARE(Ball_Word, shown);
    QCOMPARE(h.beeps(), beeps);
}

void TestBall::entryClosingDecidesWhoseWordIsPlayed_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<bool>("computerWord");
    QTest::newRow("OK with a word") << "kite" << "ok" << false;
    QTest::newRow("OK on an empty box") << "" << "ok" << true;
    QTest::newRow("Cancel after typing") << "kite" << "cancel" << true;
    QTest::newRow("close box with a word") << "kite" << "close" << false;
    QTest::newRow("close box, empty") << "" << "close" << true;
}

void TestBall::entryClosingDecidesWhoseWordIsPlayed() {
    QFETCH(QString, typed);
    QFETCH(QString, closing);
    QFETCH(bool, computerWord);
    Harness h;
    frmBall& ball = openBall(0, 1);
    h.onNextModal([&](plat::Form& form) {
        auto& input = static_cast<frmInput&>(form);
        Harness::settle();
        if (!typed.isEmpty()) Harness::typeText(input.txtWord->focusProxy(), typed);
        if (closing == QLatin1String("ok")) Harness::click(input.cmdOK);
        if (closing == QLatin1String("cancel")) Harness::click(input.cmdCancel);
        if (closing == QLatin1String("close")) {
            input.close();
            Harness::settle();
        }
    });
    Harness::click(ball.cmdOK);
    QVERIFY(!plat::Forms::isLoaded<frmInput>());
    QCOMPARE(ball.cmdExit->Caption(), QStringLiteral("&Stop"));
    if (computerWord) {
        QCOMPARE(Ball_Source, 1);
        QVERIFY(ball.optComp[1]->Value());
        QVERIFY(ball.Frame2->Visible() && !ball.Frame2->isEnabled());
        QVERIFY(Ball_Word != QLatin1String("KITE") && Ball_Word.size() >= 2);
    } else {
        QCOMPARE(Ball_Source, 0);
        QCOMPARE(Ball_Word, QStringLiteral("KITE"));
        QVERIFY(!ball.Frame2->Visible());
    }
}

void TestBall::brokenWordFileReturnsToTheMenu_data() {
    QTest::addColumn<int>("cut");
    QTest::addColumn<QByteArray>("word");  // put into a field of record 41; empty: none
    QTest::addColumn<QString>("what");      // the message after its first line
    QTest::newRow("missing") << -1 << QByteArray() << "File not found: spell.bil";
    QTest::newRow("one byte short") << 1 << QByteArray() << "The word file spell.bil is incomplete.";
    QTest::newRow("a blank word field") << 0 << QByteArray(15, ' ') << "The word file spell.bil has an empty word in record 41.";
    QTest::newRow("a word with ESC in it") << 0 << QByteArray("CA\x1bT           ")
                                           << "The word file spell.bil holds a control character in record 41.";
}

void TestBall::brokenWordFileReturnsToTheMenu() {
    QFETCH(int, cut);
    QFETCH(QByteArray, word);
    QFETCH(QString, what);
    Harness h;
    frmMenu* menu = h.startProgram();
    QByteArray bytes = h.readFile(QStringLiteral("spell.bil"));
    QFile::remove(h.file(QStringLiteral("spell.bil")));
    if (cut >= 0) {
        bytes.chop(cut);
        if (!word.isEmpty()) bytes.replace(315 * 40 + 15 * 7, 15, word);
        h.writeFile(QStringLiteral("spell.bil"), bytes);
    }
    Harness::click(menu->cmdChoice[1]);
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].text, QStringLiteral("File missing/incomplete - Reinstall program\r\r") + what);
    QCOMPARE(h.messages[0].title, QStringLiteral("Balloon Man"));
    QCOMPARE(h.messages[0].flags, plat::mb::Critical);
    QVERIFY(!plat::Forms::isLoaded<frmBall>());
    QVERIFY(menu->Visible());
}

void TestBall::exitAndCloseBoxReturnToTheMenu_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<bool>("inGame");
    QTest::newRow("Exit") << false << false;
    QTest::newRow("close box between words") << true << false;
    QTest::newRow("close box during a word") << true << true;
}

void TestBall::exitAndCloseBoxReturnToTheMenu() {
    QFETCH(bool, closeBox);
    QFETCH(bool, inGame);
    Harness h;
    frmMenu* menu = h.startProgram();
    QVERIFY(menu->cmdChoice[1]->isEnabled());
    Harness::click(menu->cmdChoice[1]);
    QVERIFY(!menu->Visible());
    frmBall& ball = plat::Forms::get<frmBall>();
    QVERIFY(ball.Visible());
    Harness::click(ball.optComp[1]);
    Harness::click(ball.optGrade[5]);
    if (inGame) Harness::click(ball.cmdOK);
    if (closeBox) {
        ball.close();
        Harness::settle();
    } else {
        Harness::click(ball.cmdExit);
    }
    QVERIFY(!plat::Forms::isLoaded<frmBall>());
    QVERIFY(menu->Visible());
    QCOMPARE(Ball_Source, 1);
    QCOMPARE(Ball_Grade, 5);
}

void TestBall::helpOpensTheBalloonManTopic() {
    Harness h;
    frmBall& ball = openBall();
    Harness::click(ball.cmdHelp);
    QCOMPARE(h.helpCalls.size(), 1);
    QCOMPARE(h.helpCalls[0].contextId, 1);
}

QTEST_MAIN(TestBall)
#include "tst_ball.moc"
