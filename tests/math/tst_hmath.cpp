// Higher Math as children use it: the menu state and the three modes, the tutor's picture
// built with its sounds and answered digit by digit, the review facts, the scored practice,
// the printed worksheet, Stop and Exit.

#include "Clock.h"
#include "Controls.h"
#include "Format.h"
#include "Harness.h"
#include "Printer.h"
#include "Rnd.h"
#include "Settings.h"
#include "frmHMath.h"
#include "frmMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

void Register_Math_Windows();

namespace {

constexpr int Tutor = 1;
constexpr int Review = 2;
constexpr int Practice = 3;

void setChoices(int type, int size, int factor) {
    Default_Settings();
    HMath_Type = type;
    HMath_Size = size;
    HMath_Factor = factor;
}

frmHMath& openHMath() {
    auto& hm = plat::Forms::get<frmHMath>();
    hm.Show();
    Harness::settle();
    return hm;
}

// Starts a mode with the generator at a known state.
void startMode(frmHMath& hm, int mode, std::uint32_t seed = 4242) {
    plat::SetRndState(seed);
    Harness::click(hm.cmdChoice[mode]);
}

// The widget that receives the child's keys now.
QWidget* keyTarget(frmHMath& hm) {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : &hm;
}

void typeKeys(frmHMath& hm, const QString& keys) { Harness::typeText(keyTarget(hm), keys); }

// The answer to a practice problem as shown ("7 x 9 =", "63 / 9 =").
int solve(const QString& problem) {
    static const QRegularExpression form(QStringLiteral("^(\\d+) ([x/]) (\\d+) =$"));
    const QRegularExpressionMatch m = form.match(problem);
    if (!m.hasMatch()) return -1;
    const int a = m.captured(1).toInt();
    const int b = m.captured(3).toInt();
    return m.captured(2) == QLatin1String("x") ? a * b : a / b;
}

QWidget* answerBox(frmHMath& hm) { return hm.txtAnswer->focusProxy(); }

void answerPractice(frmHMath& hm, const QString& typed) {
    Harness::typeText(answerBox(hm), typed);
    Harness::pressKey(answerBox(hm), Qt::Key_Return);
}

QString rightAnswer(frmHMath& hm) { return QString::number(solve(hm.lblProblem->Caption())); }
QString wrongAnswer(frmHMath& hm) { return QString::number(solve(hm.lblProblem->Caption()) + 1); }

// The colour at the centre of a grid cell of the tutor's picture, as the window shows it.
QColor cellColour(const QImage& shown, int row, int col) {
    return shown.pixelColor((1200 + 360 * col + 180) / 15, (600 + 360 * row + 180) / 15);
}

// Which cells of the first rows hold a shape: one string per row, "#" filled, "." empty.
QStringList filledCells(const QImage& shown, const QColor& fill, int rows, int cols) {
    QStringList picture;
    for (int r = 0; r < rows; ++r) {
        QString line;
        for (int c = 0; c < cols; ++c) line += cellColour(shown, r, c) == fill ? QLatin1Char('#') : QLatin1Char('.');
        picture << line;
    }
    return picture;
}

}  // namespace

class TestHMath : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Register_Math_Windows(); }
    void opensInTheMenuState_data();
    void opensInTheMenuState();
    void eachModeStartsFromTheSavedChoices_data();
    void eachModeStartsFromTheSavedChoices();
    void tutorRevealPlaysItsSounds_data();
    void tutorRevealPlaysItsSounds();
    void revealShowsOnlyTheShapesDrawnSoFar();
    void revealGoesOnWithoutItsSounds();
    void everyShapeIsDrawnInsideItsCell_data();
    void everyShapeIsDrawnInsideItsCell();
    void tutorAnswerIsTypedDigitByDigit();
    void seeAnswerAndKeysOutsideAProblem();
    void reviewFollowsTheFactorAndType();
    void practiceScoresAsTheChildAnswers();
    void practiceReadsAnswersSafely();
    void factorChangeGivesFreshTries();
    void worksheetPrintsAHundredProblems();
    void worksheetCancelAndNoPrinter();
    void worksheetLeavesAMarginInEveryCell_data();
    void worksheetLeavesAMarginInEveryCell();
    void worksheetPrinterFailingPartWayLeavesNoDocument();
    void stopReturnsToTheMenuState_data();
    void stopReturnsToTheMenuState();
    void exitAndCloseBoxReturnToTheMenu_data();
    void exitAndCloseBoxReturnToTheMenu();
    void choicesReachTheSettingsFile();
    void everySavedChoiceOpensSelectedAndIsSavedAgainUnchanged_data();
    void everySavedChoiceOpensSelectedAndIsSavedAgainUnchanged();
    void helpOpensTheHigherMathTopic();
};

void TestHMath::opensInTheMenuState_data() {
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("selected");
    QTest::newRow("random") << -1 << 0;
    QTest::newRow("nine") << 9 << 10;
}

void TestHMath::opensInTheMenuState() {
    QFETCH(int, factor);
    QFETCH(int, selected);
    Harness h;
    setChoices(1, 0, factor);
    frmHMath& hm = openHMath();
    QCOMPARE(hm.Caption(), QStringLiteral("Higher Math"));
    QCOMPARE(hm.size(), QSize(608, 419));
    QVERIFY(hm.fraChoices->Visible() && hm.Shape2->Visible());
    for (int i = 1; i <= 3; ++i) QVERIFY(hm.cmdChoice[i]->isEnabled());
    QCOMPARE(hm.cmdExit->Caption(), QStringLiteral("E&xit"));
    QCOMPARE(hm.fraChoice->Left(), (9120 - 2655) * 0.5);
    QCOMPARE(hm.fraChoice->Top(), 5280.0);
    for (plat::Control* hidden : std::initializer_list<plat::Control*>{
             hm.lblTitle, hm.Frame1, hm.Frame2, hm.Frame3, hm.fraPrint, hm.cmdAnswer, hm.lblProblem, hm.txtAnswer,
             hm.pnlScore, hm.Line1, hm.lblTutor[4], hm.lblFactor[0], hm.Line2[0], hm.lblFact[0]})
        QVERIFY(!hidden->Visible());
    QVERIFY(hm.optType[1]->Value() && hm.optSize[0]->Value());
    QVERIFY(hm.optFactor[selected]->Value());
    QCOMPARE(HMath_Factor, factor);
    QCOMPARE(hm.Cell_Width, 360);
    QCOMPARE(hm.Cell_Height, 360);
    if (factor == -1) Harness::screenshot(&hm, QStringLiteral("hmath-menu-state"));
}

// Each mode's start from every saved factor kind: the factor selected, whether "Random" and
// "0" can be chosen, the factor stored, and Practice's count and first problem.
void TestHMath::eachModeStartsFromTheSavedChoices_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("randomEnabled");
    QTest::addColumn<bool>("zeroEnabled");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("problem");
    QTest::newRow("review x random") << Review << 0 << -1 << 1 << false << true << 0 << "";
    QTest::newRow("review x 0") << Review << 0 << 0 << 1 << false << true << 0 << "";
    QTest::newRow("review x 9") << Review << 0 << 9 << 10 << false << true << 9 << "";
    QTest::newRow("review / random") << Review << 1 << -1 << 2 << false << false << 1 << "";
    QTest::newRow("review / 0") << Review << 1 << 0 << 2 << false << false << 1 << "";
    QTest::newRow("review / 9") << Review << 1 << 9 << 10 << false << false << 9 << "";
    QTest::newRow("practice x random") << Practice << 0 << -1 << 0 << true << true << -1 << "4 x 8 =";
    QTest::newRow("practice x 0") << Practice << 0 << 0 << 1 << true << true << 0 << "0 x 0 =";
    QTest::newRow("practice x 9") << Practice << 0 << 9 << 10 << true << true << 9 << "0 x 9 =";
    QTest::newRow("practice / random") << Practice << 1 << -1 << 0 << true << false << -1 << "36 / 9 =";
    QTest::newRow("practice / 0") << Practice << 1 << 0 << 2 << true << false << 1 << "4 / 1 =";
    QTest::newRow("practice / 9") << Practice << 1 << 9 << 10 << true << false << 9 << "0 / 9 =";
}

void TestHMath::eachModeStartsFromTheSavedChoices() {
    QFETCH(int, mode);
    QFETCH(int, type);
    QFETCH(int, saved);
    QFETCH(int, selected);
    QFETCH(bool, randomEnabled);
    QFETCH(bool, zeroEnabled);
    QFETCH(int, stored);
    QFETCH(QString, problem);
    Harness h;
    setChoices(type, 1, saved);
    frmHMath& hm = openHMath();
    startMode(hm, mode);
    QVERIFY(hm.optFactor[selected]->Value());
    QCOMPARE(hm.optFactor[0]->isEnabled(), randomEnabled);
    QCOMPARE(hm.optFactor[1]->isEnabled(), zeroEnabled);
    QCOMPARE(HMath_Factor, stored);
    QVERIFY(hm.Frame1->Visible() && hm.Frame3->Visible() && !hm.Frame2->Visible());
    QCOMPARE(hm.cmdExit->Caption(), QStringLiteral("&Stop"));
    QVERIFY(!hm.fraChoices->Visible());
    QCOMPARE(hm.fraChoice->Left(), 6360.0);
    if (mode == Practice) {
        QCOMPARE(hm.lblTitle->Caption(), QStringLiteral("Practice Math Facts"));
        QCOMPARE(hm.Problem_Count, 1);
        QCOMPARE(hm.lblProblem->Caption(), problem);
        QCOMPARE(hm.lblScoreN->Caption(), QStringLiteral("0"));
        QCOMPARE(hm.pnlScore->FloodPercent(), 0);
        QVERIFY(answerBox(hm)->hasFocus());
    } else {
        QCOMPARE(hm.lblTitle->Caption(), QStringLiteral("Review Math Facts"));
        const QString fact3 = type == 0 ? QStringLiteral("3x%1=%2").arg(stored).arg(3 * stored)
                                        : QStringLiteral("%1/%2=3").arg(3 * stored).arg(stored);
        QCOMPARE(hm.lblFactor[3]->Caption(), fact3);
    }
}

void TestHMath::tutorRevealPlaysItsSounds_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("trace");
    QTest::addColumn<QString>("equation");
    const QStringList four(4, QStringLiteral("single.wav"));
    const QStringList twelve(12, QStringLiteral("single.wav"));
    const QStringList boings(3, QStringLiteral("boing.wav"));
    // Each blocking wait of the reveal: the sound it plays (or "pause"), with the operator
    // the child sees meanwhile.
    auto shown = [](const QStringList& waits, const QString& sign) {
        QStringList out;
        for (const QString& w : waits) out << w + QLatin1Char(' ') + sign;
        return out;
    };
    QTest::newRow("4 x 3") << 0 << shown(four, "") + shown({"pause"}, "x") + shown(boings, "x") << "4 x 3 = ??";
    QTest::newRow("12 / 3") << 1 << shown(twelve, "") + shown({"pause"}, "") + shown(boings, "/") << "12 / 3 = ?";
}

void TestHMath::tutorRevealPlaysItsSounds() {
    QFETCH(int, type);
    QFETCH(QStringList, trace);
    QFETCH(QString, equation);
    Harness h;
    setChoices(type, 0, 9);
    frmHMath& hm = openHMath();
    Harness::click(hm.cmdChoice[Tutor]);
    QCOMPARE(hm.lblTitle->Caption(), QStringLiteral("Math Tutor"));
    QVERIFY(hm.Frame1->Visible() && hm.Frame2->Visible() && !hm.Frame3->Visible());
    QCOMPARE(hm.fraChoice->Top(), 2420.0);
    QCOMPARE(hm.cmdAnswer->Caption(), QStringLiteral("&Next Problem"));
    QStringList seen;
    plat::Clock::setWaitObserver([&](std::uint32_t ms) {
        const QString what = ms == 1000 ? QStringLiteral("pause") : h.soundFiles().last();
        seen << what + QLatin1Char(' ') + hm.lblTutor[0]->Caption();
        // The type and size cannot change while the problem is built.
        QVERIFY(!hm.Frame1->isEnabled() && !hm.Frame2->isEnabled());
    });
    plat::SetRndState(45);
    Harness::click(hm.cmdAnswer);
    plat::Clock::setWaitObserver({});
    QCOMPARE(seen, trace);
    for (const plat::SoundEvent& e : h.sounds) QVERIFY(e.wait);
    const QString shownEquation = hm.lblTutor[1]->Caption() + QLatin1Char(' ') + hm.lblTutor[0]->Caption() +
                                  QLatin1Char(' ') + hm.lblTutor[2]->Caption() + QLatin1Char(' ') +
                                  hm.lblTutor[4]->Caption() + QLatin1Char(' ') + hm.lblTutor[3]->Caption();
    QCOMPARE(shownEquation, equation);
    QCOMPARE(hm.cmdAnswer->Caption(), QStringLiteral("&See Answer"));
    for (int i = 0; i <= 11; ++i) QCOMPARE(hm.lblFact[i]->Visible(), i < 3);
    // The shapes' colour (light cyan for this seed) is the numbers' colour.
    QCOMPARE(hm.lblTutor[1]->ForeColor(), plat::QBColor(11));
    QCOMPARE(hm.lblTutor[0]->ForeColor(), plat::QBColor(15));
    QVERIFY(!hm.Frame1->isEnabled() && !hm.Frame2->isEnabled());
}

void TestHMath::revealShowsOnlyTheShapesDrawnSoFar() {
    Harness h;
    setChoices(0, 0, 9);
    frmHMath& hm = openHMath();
    Harness::click(hm.cmdChoice[Tutor]);
    const QColor fill = plat::QBColor(11);
    QList<QStringList> snapshots;
    QList<int> rowLabels;
    plat::Clock::setWaitObserver([&](std::uint32_t) {
        snapshots << filledCells(hm.grab().toImage(), fill, 4, 5);
        int labels = 0;
        for (int i = 0; i <= 11; ++i) labels += hm.lblFact[i]->Visible() ? 1 : 0;
        rowLabels << labels;
    });
    plat::SetRndState(45);
    Harness::click(hm.cmdAnswer);
    plat::Clock::setWaitObserver({});
    QCOMPARE(snapshots.size(), 8);
    QCOMPARE(snapshots[0], QStringList({"#....", ".....", ".....", "....."}));
    QCOMPARE(snapshots[2], QStringList({"###..", ".....", ".....", "....."}));
    QCOMPARE(snapshots[3], QStringList({"####.", ".....", ".....", "....."}));
    QCOMPARE(snapshots[4], QStringList({"####.", ".....", ".....", "....."}));  // the pause
    QCOMPARE(snapshots[6], QStringList({"####.", "####.", ".....", "....."}));  // second boing
    QCOMPARE(rowLabels, QList<int>({0, 0, 0, 0, 0, 1, 2, 3}));
    // Exposed again, the whole picture comes back.
    hm.Refresh();
    Harness::settle();
    QCOMPARE(filledCells(hm.grab().toImage(), fill, 4, 5),
             QStringList({"####.", "####.", "####.", "....."}));
}

// A missing tick and a broken boing play nothing; the picture and equation are built all the same.
void TestHMath::revealGoesOnWithoutItsSounds() {
    Harness h;
    QFile::remove(h.file(QStringLiteral("single.wav")));
    h.writeFile(QStringLiteral("boing.wav"), QByteArray("RIFF\x10\0\0\0WAVEfmt garbage"));
    setChoices(0, 0, 9);
    frmHMath& hm = openHMath();
    Harness::click(hm.cmdChoice[Tutor]);
    plat::SetRndState(45);
    Harness::click(hm.cmdAnswer);
    QCOMPARE(h.errors, QStringList());
    QCOMPARE(hm.lblTutor[1]->Caption() + hm.lblTutor[0]->Caption() + hm.lblTutor[2]->Caption() +
                 hm.lblTutor[4]->Caption() + hm.lblTutor[3]->Caption(),
             QStringLiteral("4x3=??"));
    QCOMPARE(filledCells(hm.grab().toImage(), plat::QBColor(11), 4, 5),
             QStringList({"####.", "####.", "####.", "....."}));
    QCOMPARE(hm.cmdAnswer->Caption(), QStringLiteral("&See Answer"));
}

void TestHMath::everyShapeIsDrawnInsideItsCell_data() {
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("type");
    QTest::newRow("boxes") << std::uint32_t(1) << 1 << 11 << 0;
    QTest::newRow("circles") << std::uint32_t(42) << 2 << 12 << 1;
    QTest::newRow("triangles") << std::uint32_t(682) << 3 << 12 << 0;
    QTest::newRow("hexagons") << std::uint32_t(1327) << 4 << 10 << 1;
}

void TestHMath::everyShapeIsDrawnInsideItsCell() {
    QFETCH(std::uint32_t, seed);
    QFETCH(int, shape);
    QFETCH(int, colour);
    QFETCH(int, type);
    Harness h;
    setChoices(type, 1, 9);
    frmHMath& hm = openHMath();
    Harness::click(hm.cmdChoice[Tutor]);
    plat::SetRndState(seed);
    Harness::click(hm.cmdAnswer);
    QCOMPARE(hm.Shape_Type, shape);
    QCOMPARE(hm.Fill_Color, colour);
    const QImage shown = hm.grab().toImage();
    const QColor fill = plat::QBColor(colour);
    auto dark = [](const QColor& c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; };
    // The cell of row 1, column 2: its middle is the shape's colour, and the shape is
    // outlined in black; the cell after the row's last shape stays white inside its grid
    // lines, so no shape reaches past its own cell.
    const int left = (1200 + 2 * 360) / 15;
    const int top = (600 + 360) / 15;
    QCOMPARE(shown.pixelColor(left + 12, top + 12), fill);
    if (shape != 1) QCOMPARE(shown.pixelColor(left + 2, top + 2), QColor(Qt::white));
    int outline = 0;
    for (int y = top + 1; y < top + 24; ++y) {
        for (int x = left + 1; x < left + 24; ++x) outline += dark(shown.pixelColor(x, y)) ? 1 : 0;
    }
    QVERIFY2(outline >= 30, qPrintable(QString::number(outline)));
    const int after = (1200 + hm.Tutor_Cols * 360) / 15;
    for (int y = top + 2; y < top + 23; ++y) {
        for (int x = after + 2; x < after + 23; ++x) QCOMPARE(shown.pixelColor(x, y), QColor(Qt::white));
    }
    Harness::screenshot(&hm, QStringLiteral("hmath-tutor-shape-%1").arg(shape));
}

void TestHMath::tutorAnswerIsTypedDigitByDigit() {
    Harness h;
    setChoices(0, 0, 9);
    frmHMath& hm = openHMath();
    Harness::click(hm.cmdChoice[Tutor]);
    plat::SetRndState(45);
    Harness::click(hm.cmdAnswer);
    QCOMPARE(hm.Answer, 12);
    // No control has the keyboard: Enter cannot press the button clicked before.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&hm));
    h.sounds.clear();
    Harness::pressKey(keyTarget(hm), Qt::Key_Return);
    QCOMPARE(h.beeps(), 1);
    QCOMPARE(hm.cmdAnswer->Caption(), QStringLiteral("&See Answer"));
    typeKeys(hm, QStringLiteral("a"));
    QCOMPARE(h.beeps(), 2);
    typeKeys(hm, QStringLiteral("2"));
    QCOMPARE(h.soundFiles(), QStringList({"uhoh.wav"}));
    QCOMPARE(hm.lblTutor[3]->Caption(), QStringLiteral("??"));
    typeKeys(hm, QStringLiteral("1"));
    QCOMPARE(hm.lblTutor[3]->Caption(), QStringLiteral("1?"));
    QCOMPARE(hm.Digit_Pos, 2);
    Harness::screenshot(&hm, QStringLiteral("hmath-tutor-half-typed"));
    typeKeys(hm, QStringLiteral("1"));
    QCOMPARE(hm.lblTutor[3]->Caption(), QStringLiteral("1?"));
    typeKeys(hm, QStringLiteral("2"));
    QCOMPARE(hm.lblTutor[3]->Caption(), QStringLiteral("12"));
    QCOMPARE(h.soundFiles(), QStringList({"uhoh.wav", "uhoh.wav", "tada.wav"}));
    QCOMPARE(hm.cmdAnswer->Caption(), QStringLiteral("&Next Problem"));
    QCOMPARE(hm.Problem_Open, 0);
    QVERIFY(hm.Frame1->isEnabled() && hm.Frame2->isEnabled());
    QVERIFY(hm.cmdAnswer->hasFocus());
    // Keys after the answer are not the tutor's.
    typeKeys(hm, QStringLiteral("7x"));
    QCOMPARE(h.beeps(), 2);
    QCOMPARE(h.soundFiles().size(), 3);
}

void TestHMath::seeAnswerAndKeysOutsideAProblem() {
    Harness h;
    setChoices(1, 0, 9);
    frmHMath& hm = openHMath();
    Harness::click(hm.cmdChoice[Tutor]);
    // Before the first problem, keys are not the tutor's.
    typeKeys(hm, QStringLiteral("5a"));
    QCOMPARE(h.beeps(), 0);
    plat::SetRndState(31);  // 0 shapes in 5 rows
    Harness::click(hm.cmdAnswer);
    QCOMPARE(h.soundFiles(), QStringList(5, QStringLiteral("boing.wav")));
    QCOMPARE(hm.lblTutor[1]->Caption() + hm.lblTutor[0]->Caption() + hm.lblTutor[2]->Caption(),
             QStringLiteral("0/5"));
    QCOMPARE(hm.lblTutor[3]->Caption(), QStringLiteral("?"));
    Harness::screenshot(&hm, QStringLiteral("hmath-tutor-empty-rows"));
    Harness::click(hm.cmdAnswer);
    QCOMPARE(hm.lblTutor[3]->Caption(), QStringLiteral("0"));
    QCOMPARE(hm.cmdAnswer->Caption(), QStringLiteral("&Next Problem"));
    QVERIFY(hm.Frame1->isEnabled() && hm.Frame2->isEnabled());

    // A finished division with the answer shown, then Stop with a problem waiting.
    plat::SetRndState(16);  // 5 boxes in 2 rows
    Harness::click(hm.cmdAnswer);
    Harness::click(hm.cmdAnswer);
    QCOMPARE(hm.lblTutor[3]->Caption(), QStringLiteral("5"));
    Harness::screenshot(&hm, QStringLiteral("hmath-tutor-division-answered"));
    Harness::click(hm.cmdAnswer);
    QCOMPARE(hm.Problem_Open, 1);
    Harness::click(hm.cmdExit);
    const int beeps = h.beeps();
    typeKeys(hm, QStringLiteral("5a"));
    QCOMPARE(h.beeps(), beeps);
    QVERIFY(hm.Frame1->isEnabled() && hm.Frame2->isEnabled());
    QCOMPARE(hm.canvas().snapshot().pixelColor((1200 + 180) / 15, (600 + 180) / 15), QColor(Qt::white));
}

void TestHMath::reviewFollowsTheFactorAndType() {
    Harness h;
    setChoices(0, 1, 12);
    frmHMath& hm = openHMath();
    startMode(hm, Review);
    QCOMPARE(hm.lblFactor[0]->Caption(), QStringLiteral("0x12=0"));
    QCOMPARE(hm.lblFactor[12]->Caption(), QStringLiteral("12x12=144"));
    Harness::click(hm.optType[1]);
    QCOMPARE(HMath_Type, 1);
    QCOMPARE(hm.lblFactor[0]->Caption(), QStringLiteral("0/12=0"));
    QCOMPARE(hm.lblFactor[12]->Caption(), QStringLiteral("144/12=12"));
    QVERIFY(hm.Line1->Visible());
    Harness::screenshot(&hm, QStringLiteral("hmath-review-division-12"));
    Harness::click(hm.optFactor[4]);
    QCOMPARE(HMath_Factor, 3);
    QCOMPARE(hm.lblFactor[7]->Caption(), QStringLiteral("21/3=7"));
    // Back to multiplication: "0" can be chosen again, and then it lists the zeros.
    Harness::click(hm.optType[0]);
    QVERIFY(hm.optFactor[1]->isEnabled());
    Harness::click(hm.optFactor[1]);
    QCOMPARE(hm.lblFactor[7]->Caption(), QStringLiteral("7x0=0"));
    // Division with 0 chosen moves the factor to 1.
    Harness::click(hm.optType[1]);
    QVERIFY(hm.optFactor[2]->Value() && !hm.optFactor[1]->isEnabled());
    QCOMPARE(HMath_Factor, 1);
    QCOMPARE(hm.lblFactor[7]->Caption(), QStringLiteral("7/1=7"));
}

// Right at once (100), right at the second try (75), missed twice (50).
void TestHMath::practiceScoresAsTheChildAnswers() {
    Harness h;
    setChoices(0, 1, 7);
    frmHMath& hm = openHMath();
    startMode(hm, Practice);
    answerPractice(hm, rightAnswer(hm));
    QCOMPARE(h.soundFiles(), QStringList({"tada.wav"}));
    QCOMPARE(hm.lblScoreN->Caption(), QStringLiteral("100"));
    QCOMPARE(hm.pnlScore->FloodPercent(), 100);
    QCOMPARE(hm.Problem_Count, 2);
    QCOMPARE(hm.txtAnswer->Text(), QString());

    answerPractice(hm, wrongAnswer(hm));
    QCOMPARE(hm.txtAnswer->Text(), QString());
    QCOMPARE(hm.Try_Count, 1);
    QCOMPARE(hm.lblScoreN->Caption(), QStringLiteral("100"));
    answerPractice(hm, rightAnswer(hm));
    QCOMPARE(hm.lblScoreN->Caption(), QStringLiteral("75"));
    QCOMPARE(hm.Points, 15);

    const QString missed = rightAnswer(hm);
    answerPractice(hm, wrongAnswer(hm));
    QStringList duringLook;
    plat::Clock::setWaitObserver([&](std::uint32_t ms) {
        if (ms == 2000) duringLook << hm.txtAnswer->Text() << hm.lblScoreN->Caption();
    });
    answerPractice(hm, wrongAnswer(hm));
    plat::Clock::setWaitObserver({});
    QCOMPARE(duringLook, QStringList({missed, "50"}));
    QCOMPARE(h.soundFiles(), QStringList({"tada.wav", "uhoh.wav", "tada.wav", "uhoh.wav", "uhoh.wav"}));
    QCOMPARE(hm.txtAnswer->Text(), QString());
    QCOMPARE(hm.Problem_Count, 4);
    QCOMPARE(hm.Points, 15);
    QCOMPARE(hm.pnlScore->FloodPercent(), 50);
    QVERIFY(hm.lblProblem->Caption().endsWith(QStringLiteral(" x 7 =")));
    Harness::screenshot(&hm, QStringLiteral("hmath-practice-gauge"));
}

void TestHMath::practiceReadsAnswersSafely() {
    Harness h;
    setChoices(1, 1, 12);
    frmHMath& hm = openHMath();
    startMode(hm, Practice);
    // Only digits reach the box; anything else beeps.
    Harness::typeText(answerBox(hm), QStringLiteral("1a-2 "));
    QCOMPARE(hm.txtAnswer->Text(), QStringLiteral("12"));
    QCOMPARE(h.beeps(), 3);
    Harness::pressKey(answerBox(hm), Qt::Key_Backspace);
    Harness::pressKey(answerBox(hm), Qt::Key_Backspace);
    answerPractice(hm, QStringLiteral("00") + rightAnswer(hm));
    QCOMPARE(hm.Points, 10);
    // Thirty digits are simply a wrong answer.
    answerPractice(hm, QString(30, QLatin1Char('9')));
    QCOMPARE(h.errors, QStringList());
    QCOMPARE(hm.Try_Count, 1);
    QCOMPARE(h.soundFiles(), QStringList({"tada.wav", "uhoh.wav"}));
    // Pasted text keeps only its digits, with one beep for the other characters.
    const int beeps = h.beeps();
    QApplication::clipboard()->setText(rightAnswer(hm) + QStringLiteral("zz"));
    Harness::pressKey(answerBox(hm), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(hm.txtAnswer->Text(), rightAnswer(hm));
    QCOMPARE(h.beeps(), beeps + 1);
    Harness::pressKey(answerBox(hm), Qt::Key_Return);
    QCOMPARE(hm.Points, 15);
}

void TestHMath::factorChangeGivesFreshTries() {
    Harness h;
    setChoices(0, 1, 5);
    frmHMath& hm = openHMath();
    startMode(hm, Practice);
    answerPractice(hm, rightAnswer(hm));
    answerPractice(hm, wrongAnswer(hm));
    QCOMPARE(hm.Try_Count, 1);
    Harness::click(hm.optFactor[9]);
    QCOMPARE(HMath_Factor, 8);
    QVERIFY(hm.lblProblem->Caption().endsWith(QStringLiteral(" x 8 =")));
    QCOMPARE(hm.Try_Count, 0);
    QCOMPARE(hm.Problem_Count, 2);
    QCOMPARE(hm.lblScoreN->Caption(), QStringLiteral("100"));
    QVERIFY(answerBox(hm)->hasFocus());
    // A wrong answer now is a first try: the box empties, no answer is shown.
    answerPractice(hm, wrongAnswer(hm));
    QCOMPARE(hm.txtAnswer->Text(), QString());
    QCOMPARE(hm.Try_Count, 1);
    // The type changes the problem the same way.
    Harness::click(hm.optType[1]);
    QVERIFY(hm.lblProblem->Caption().endsWith(QStringLiteral(" / 8 =")));
    QCOMPARE(hm.Problem_Count, 2);
    answerPractice(hm, rightAnswer(hm));
    QCOMPARE(hm.lblScoreN->Caption(), QStringLiteral("100"));
}

void TestHMath::worksheetPrintsAHundredProblems() {
    Harness h;
    setChoices(1, 1, -1);
    frmHMath& hm = openHMath();
    startMode(hm, Practice);
    const QString shown = hm.lblProblem->Caption();
    Harness::click(hm.cmdPrint);
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].text, QStringLiteral("Printing Division (/) Problems, Highest Factor = 12\r\r"
                                                "Make sure printer is on-line and ready."));
    QCOMPARE(h.messages[0].title, QStringLiteral("Print Worksheet"));
    QCOMPARE(h.messages[0].flags, plat::mb::OkCancel | plat::mb::Information);
    QCOMPARE(plat::Printer::pagesPrinted(), 1);
    QCOMPARE(hm.lblProblem->Caption(), shown);

    const QStringList lines = h.printedText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    static const QRegularExpression header(
        QStringLiteral("^Higher Math, Lumbrel Learning +Score_________ +Time_________$"));
    QVERIFY2(header.match(lines[0].trimmed()).hasMatch(), qPrintable(lines[0]));
    QCOMPARE(lines[1].trimmed(), QStringLiteral("Division (/) Problems, Highest Factor = 12"));
    static const QRegularExpression problem(QStringLiteral("(\\d+) ?/ ?(\\d+) ?="));
    int rows = 0, count = 0;
    for (const QString& line : lines.mid(2)) {
        int inRow = 0;
        for (const QRegularExpressionMatch& m : problem.globalMatch(line)) {
            const int dividend = m.captured(1).toInt();
            const int divisor = m.captured(2).toInt();
            QVERIFY(divisor >= 1 && divisor <= 12);
            QCOMPARE(dividend % divisor, 0);
            QVERIFY(dividend / divisor <= 12);
            ++inRow;
        }
        if (inRow == 0) continue;
        QCOMPARE(inRow, 5);
        ++rows;
        count += inRow;
    }
    QCOMPARE(rows, 20);
    QCOMPARE(count, 100);

    // Every "=" of a column ends at the same place: 100 of them in five groups of 20.
    QList<double> ends;
    for (const Harness::PrintedWord& w : h.printedWords()) {
        if (w.text.endsWith(QLatin1Char('=')) && w.box.top() > 80) ends.append(w.box.right());
        // The header fits the letter page (612 points across, a quarter inch margin).
        if (w.text == QLatin1String("Time_________")) QVERIFY(w.box.right() < 612 - 18);
    }
    QCOMPARE(ends.size(), 100);
    std::sort(ends.begin(), ends.end());
    QList<QList<double>> columns{{ends.first()}};
    for (double x : ends.mid(1)) {
        if (x - columns.last().last() > 10) columns.append(QList<double>());
        columns.last().append(x);
    }
    QCOMPARE(columns.size(), 5);
    for (const QList<double>& column : columns) {
        QCOMPARE(column.size(), 20);
        QVERIFY2(column.last() - column.first() < 0.5, qPrintable(QString::number(column.last() - column.first())));
    }
    // Afterwards the printer is idle, in its own orientation.
    QCOMPARE(plat::ThePrinter().orientation(), plat::Printer::Portrait);

    // The page as a picture, beside the window's screenshots.
    const QString shots = QFileInfo(Harness::screenshot(&hm, QStringLiteral("hmath-practice-printed"))).absolutePath();
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-singlefile"),
                       h.pdfPath(), shots + QStringLiteral("/hmath-worksheet")});
}

// Every problem starts at least a digit's width (a tenth of an inch) right of its cell's
// left line, the widest ones (120 / 12 =) too.
void TestHMath::worksheetLeavesAMarginInEveryCell_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QString>("widest");
    QTest::newRow("division, random factor") << 1 << -1 << "\\d{3} ?/ ?\\d{2} ?=";
    QTest::newRow("division by up to 12") << 1 << 12 << "\\d{3} ?/ ?\\d{2} ?=";
    QTest::newRow("multiplication up to 12") << 0 << 12 << "\\d{2} ?x ?\\d{2} ?=";
}

void TestHMath::worksheetLeavesAMarginInEveryCell() {
    QFETCH(int, type);
    QFETCH(int, factor);
    QFETCH(QString, widest);
    Harness h;
    setChoices(type, 1, factor);
    frmHMath& hm = openHMath();
    startMode(hm, Practice);
    Harness::click(hm.cmdPrint);
    QCOMPARE(plat::Printer::pagesPrinted(), 1);
    // The page's 850 units across are the 576 points between the quarter-inch margins.
    const double unit = 576.0 / 850;
    const double gridTop = 18 + 110 * (756.0 / 1100);
    QMap<int, double> cellMargin;  // the smallest margin met in each cell
    for (const Harness::PrintedWord& w : h.printedWords()) {
        if (w.box.top() < gridTop) continue;
        const double x = (w.box.left() - 18) / unit;
        const int column = static_cast<int>((x - 50) / 150);
        const int row = static_cast<int>(((w.box.top() - 18) / (756.0 / 1100) - 110) / 48);
        const int cell = 5 * row + column;
        const double margin = x - (50 + 150 * column);
        if (!cellMargin.contains(cell) || margin < cellMargin[cell]) cellMargin[cell] = margin;
    }
    QCOMPARE(cellMargin.size(), 100);
    // The sheet holds at least one of the widest problems of its kind.
    QVERIFY(QRegularExpression(widest).match(h.printedText()).hasMatch());
    const double smallest = *std::min_element(cellMargin.cbegin(), cellMargin.cend());
    QVERIFY2(smallest >= 10, qPrintable(QString::number(smallest)));
}

// A printer that fails half way through the worksheet: the error is shown once, the half-made
// document is thrown away, and the next worksheet prints whole.
void TestHMath::worksheetPrinterFailingPartWayLeavesNoDocument() {
    Harness h;
    setChoices(0, 1, 4);
    frmHMath& hm = openHMath();
    startMode(hm, Practice);
    plat::Printer::failAtDrawing(40);
    Harness::click(hm.cmdPrint);
    QCOMPARE(h.errors.size(), 1);
    QVERIFY2(h.errors[0].contains(QStringLiteral("Printer error")), qPrintable(h.errors[0]));
    QVERIFY(!plat::ThePrinter().documentOpen());
    QCOMPARE(plat::ThePrinter().orientation(), plat::Printer::Portrait);
    QVERIFY(!QFile::exists(h.pdfPath()));

    frmHMath& again = openHMath();
    startMode(again, Practice);
    Harness::click(again.cmdPrint);
    QCOMPARE(plat::Printer::pagesPrinted(), 1);
    QCOMPARE(h.printedText().count(QStringLiteral("Time_________")), 1);
}

void TestHMath::worksheetCancelAndNoPrinter() {
    Harness h;
    setChoices(0, 1, 4);
    frmHMath& hm = openHMath();
    startMode(hm, Practice);
    h.answerNextMessage(plat::mb::Cancel);
    Harness::click(hm.cmdPrint);
    QCOMPARE(h.messages.size(), 1);
    QVERIFY(!QFile::exists(h.pdfPath()));

    plat::Printer::simulateMissingPrinter();
    Harness::click(hm.cmdPrint);
    QCOMPARE(h.messages.size(), 3);  // the question, then the platform's word
    QVERIFY(h.messages[2].text.startsWith(QStringLiteral("No printer is available.")));
    QVERIFY(!QFile::exists(h.pdfPath()));
    QCOMPARE(h.errors, QStringList());
    // The window goes on.
    QVERIFY(hm.Visible());
    Harness::click(hm.txtAnswer->focusProxy());
    answerPractice(hm, rightAnswer(hm));
    QCOMPARE(hm.lblScoreN->Caption(), QStringLiteral("100"));
}

void TestHMath::stopReturnsToTheMenuState_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("tutor") << Tutor;
    QTest::newRow("review") << Review;
    QTest::newRow("practice") << Practice;
}

void TestHMath::stopReturnsToTheMenuState() {
    QFETCH(int, mode);
    Harness h;
    setChoices(0, 1, -1);
    frmHMath& hm = openHMath();
    startMode(hm, mode);
    if (mode == Tutor) Harness::click(hm.cmdAnswer);
    const int count = hm.Problem_Count;
    Harness::click(hm.cmdExit);
    QVERIFY(plat::Forms::isLoaded<frmHMath>());
    QCOMPARE(hm.cmdExit->Caption(), QStringLiteral("E&xit"));
    QVERIFY(hm.fraChoices->Visible() && hm.Shape2->Visible());
    for (int i = 1; i <= 3; ++i) QVERIFY(hm.cmdChoice[i]->isEnabled());
    QCOMPARE(hm.fraChoice->Left(), (9120 - 2655) * 0.5);
    QCOMPARE(hm.fraChoice->Top(), 5280.0);
    for (plat::Control* hidden : std::initializer_list<plat::Control*>{
             hm.lblTitle, hm.Frame1, hm.Frame2, hm.Frame3, hm.fraPrint, hm.cmdAnswer, hm.lblProblem, hm.txtAnswer,
             hm.lblScore, hm.lblScoreN, hm.pnlScore, hm.Line1, hm.lblTutor[3], hm.lblFactor[5], hm.Line2[5],
             hm.Line3[5], hm.lblFact[0]})
        QVERIFY(!hidden->Visible());
    QVERIFY(hm.optFactor[0]->isEnabled());
    QCOMPARE(hm.Math_Mode, mode + 1);
    QCOMPARE(hm.Problem_Count, count);
    QCOMPARE(HMath_Factor, mode == Review ? 0 : -1);
}

void TestHMath::exitAndCloseBoxReturnToTheMenu_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<int>("mode");
    QTest::newRow("Exit") << false << 0;
    QTest::newRow("close box") << true << 0;
    QTest::newRow("close box during practice") << true << Practice;
    QTest::newRow("close box during the tutor") << true << Tutor;
}

void TestHMath::exitAndCloseBoxReturnToTheMenu() {
    QFETCH(bool, closeBox);
    QFETCH(int, mode);
    Harness h;
    frmMenu* menu = h.startProgram();
    QVERIFY(menu->cmdChoice[3]->isEnabled());
    Harness::click(menu->cmdChoice[3]);
    QVERIFY(!menu->Visible());
    frmHMath& hm = plat::Forms::get<frmHMath>();
    QVERIFY(hm.Visible());
    if (mode != 0) Harness::click(hm.cmdChoice[mode]);
    if (mode == Tutor) Harness::click(hm.cmdAnswer);
    if (closeBox) {
        hm.close();
        Harness::settle();
    } else {
        Harness::click(hm.cmdExit);
    }
    QVERIFY(!plat::Forms::isLoaded<frmHMath>());
    QVERIFY(menu->Visible());
}

void TestHMath::choicesReachTheSettingsFile() {
    Harness h;
    frmMenu* menu = h.startProgram();
    Harness::click(menu->cmdChoice[3]);
    frmHMath& hm = plat::Forms::get<frmHMath>();
    Harness::click(hm.cmdChoice[Tutor]);
    Harness::click(hm.optSize[0]);
    Harness::click(hm.optType[1]);
    Harness::click(hm.cmdExit);
    Harness::click(hm.cmdChoice[Practice]);
    Harness::click(hm.optFactor[8]);
    Harness::click(hm.cmdExit);
    Harness::click(hm.cmdExit);
    Harness::click(menu->cmdExit);
    const QList<QByteArray> lines = h.readFile(QStringLiteral("lumb52.ini")).split('\n');
    QCOMPARE(lines[1], QByteArray("1,0,7\r"));
}

// Every saved type, size and factor, read from the settings file as the program starts: the
// window opens with its option selected, and the file written when it is left is the same
// bytes.
void TestHMath::everySavedChoiceOpensSelectedAndIsSavedAgainUnchanged_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("factor");
    for (int factor = -1; factor <= 12; ++factor) {
        const int type = (factor + 1) % 2;
        const int size = (factor + 2) / 2 % 2;
        QTest::addRow("type %d size %d factor %d", type, size, factor) << type << size << factor;
    }
}

void TestHMath::everySavedChoiceOpensSelectedAndIsSavedAgainUnchanged() {
    QFETCH(int, type);
    QFETCH(int, size);
    QFETCH(int, factor);
    Harness h;
    setChoices(type, size, factor);
    const QString file = h.file(Settings_File_Name());
    Write_Settings(file);
    const QByteArray saved = h.readFile(Settings_File_Name());
    Default_Settings();
    Read_Settings(file);
    frmHMath& hm = openHMath();
    QVERIFY(hm.optType[type]->Value());
    QVERIFY(hm.optSize[size]->Value());
    QVERIFY(hm.optFactor[factor + 1]->Value());
    Harness::click(hm.cmdExit);
    QVERIFY(!plat::Forms::isLoaded<frmHMath>());
    Write_Settings(file);
    QCOMPARE(h.readFile(Settings_File_Name()), saved);
}

void TestHMath::helpOpensTheHigherMathTopic() {
    Harness h;
    setChoices(0, 1, 9);
    frmHMath& hm = openHMath();
    Harness::click(hm.cmdHelp);
    QCOMPARE(h.helpCalls.size(), 1);
    QCOMPARE(h.helpCalls[0].contextId, 3);
}

QTEST_MAIN(TestHMath)
#include "tst_hmath.moc"
