// Candy Drive as a child plays it: the map at load, placing teams with the spin buttons and a
// refused spin, the day's reveal with its sounds, the final messages, Stop at every stage,
// Exit and the close box.

#include "Format.h"
#include "Harness.h"
#include "MsgBox.h"
#include "Printer.h"
#include "Rnd.h"
#include "Settings.h"
#include "SpinClicks.h"
#include "frmCandy.h"
#include "frmMenu.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

void Register_Business_Windows();

namespace {

constexpr int You = CandyDrive::You;
constexpr int Other = CandyDrive::Other;

frmCandy& openCandy() {
    auto& candy = plat::Forms::get<frmCandy>();
    candy.Show();
    Harness::settle();
    return candy;
}

int countOf(const QStringList& files, const QString& name) { return static_cast<int>(files.count(name)); }

// One day: two teams on block 1 and one on block 6, then Done Assigning.
void playDay(frmCandy& candy) {
    spinUp(candy.spnTeam[1]);
    spinUp(candy.spnTeam[1]);
    spinUp(candy.spnTeam[6]);
    Harness::click(candy.cmdDone);
}

struct Word {
    QString text;
    QPointF centre;  // in the page scale of the map: 0 to 1100 across, 0 to 850 down
    QRectF box;      // the letters' box, in the same scale
};

// The words of the printed page with their centres (pdftotext -bbox), taken back to the map's
// page scale: the printable area of a landscape US Letter page with quarter-inch margins.
QList<Word> printedWords(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Word> words;
    const auto toMap = [](double x, double y) { return QPointF((x - 18) * 1100 / 756, (y - 18) * 850 / 576); };
    for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
        const QPointF topLeft = toMap(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight = toMap(m.captured(3).toDouble(), m.captured(4).toDouble());
        const QRectF box(topLeft, bottomRight);
        words.append({m.captured(5), box.center(), box});
    }
    return words;
}

// The word printed nearest to a point of the map, within a few units.
QString wordAt(const QList<Word>& words, double x, double y) {
    for (const Word& w : words) {
        if (std::abs(w.centre.x() - x) < 6 && std::abs(w.centre.y() - y) < 6) return w.text;
    }
    return QStringLiteral("(nothing)");
}

}  // namespace

class TestCandyWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Register_Business_Windows(); }

    void looksAsDesignedAtLoad() {
        Harness h;
        frmMenu* menu = h.startProgram();
        Harness::click(menu->cmdChoice[6]);
        QVERIFY(plat::Forms::isLoaded<frmCandy>());
        frmCandy& candy = plat::Forms::get<frmCandy>();
        QVERIFY(candy.Visible());
        QVERIFY(!menu->Visible());
        QCOMPARE(candy.Caption(), QStringLiteral("Candy Drive"));
        QCOMPARE(candy.HelpContextID, 6);
        QCOMPARE(candy.lblHouse[0]->Caption(), QStringLiteral("30"));
        QCOMPARE(candy.lblHouse[1]->Caption(), QStringLiteral("100"));
        QCOMPARE(candy.lblHouse[19]->Caption(), QStringLiteral("100"));
        QVERIFY(candy.optDiff[Candy_Level - 1]->Value());
        QCOMPARE(candy.cmdExit->Caption(), QStringLiteral("E&xit"));
        QVERIFY(candy.fraDiff->Visible() && candy.cmdAssign->Visible());
        for (QWidget* hidden : std::initializer_list<QWidget*>{candy.fraAssign, candy.fraSales, candy.fraFinal,
                                                                candy.lblYou[3], candy.lblHOther[3], candy.spnTeam[3]})
            QVERIFY(hidden->isHidden());
        QVERIFY(!candy.imgHouse[5]->Picture().isNull());
        QVERIFY(candy.cmdAssign->hasFocus());
        // A level picked is stored at once.
        Harness::click(candy.optDiff[0]);
        QCOMPARE(Candy_Level, 1);
        Harness::click(candy.cmdHelp);
        QCOMPARE(h.helpCalls.size(), 1);
        QCOMPARE(h.helpCalls.at(0).contextId, 6);
        Harness::screenshot(&candy, QStringLiteral("candy-load"));
    }

    void teamsArePlacedWithTheSpinButtons() {
        Harness h;
        frmCandy& candy = openCandy();
        Harness::click(candy.cmdAssign);
        QCOMPARE(candy.fraAssign->title(), QStringLiteral("Assign Teams-Day 1"));
        QCOMPARE(candy.cmdExit->Caption(), QStringLiteral("&Stop"));
        QVERIFY(candy.fraDiff->isHidden() && candy.cmdAssign->isHidden());
        QVERIFY(candy.spnTeam[7]->Visible() && candy.lblTeam[7]->Visible());
        // Down with no team there: refused with uh-oh, played to its end; focus to Done.
        spinDown(candy.spnTeam[0]);
        QCOMPARE(h.soundFiles(), QStringList{"uhoh.wav"});
        QVERIFY(h.sounds.last().wait);
        QVERIFY(candy.cmdDone->hasFocus());
        for (int i = 0; i < 8; ++i) spinUp(candy.spnTeam[4]);
        QCOMPARE(candy.lblTeam[4]->Caption(), QStringLiteral("8"));
        QCOMPARE(candy.lblLeft->Caption(), QStringLiteral("0"));
        QCOMPARE(countOf(h.soundFiles(), "ding.wav"), 8);
        QVERIFY(!h.sounds.last().wait);
        // Up with no team left: refused.
        spinUp(candy.spnTeam[5]);
        QCOMPARE(h.soundFiles().last(), QStringLiteral("uhoh.wav"));
        QCOMPARE(candy.lblTeam[5]->Caption(), QStringLiteral("0"));
        spinDown(candy.spnTeam[4]);
        spinUp(candy.spnTeam[5]);
        QCOMPARE(candy.lblTeam[4]->Caption(), QStringLiteral("7"));
        QCOMPARE(candy.lblTeam[5]->Caption(), QStringLiteral("1"));
        QCOMPARE(candy.lblLeft->Caption(), QStringLiteral("0"));
        QVERIFY(candy.cmdDone->hasFocus());
        Harness::screenshot(&candy, QStringLiteral("candy-teams-placed"));
    }

    void theRevealRingsOncePerNumberInBlockOrder() {
        Harness h;
        frmCandy& candy = openCandy();
        Candy_Level = 4;
        Harness::click(candy.cmdAssign);
        spinUp(candy.spnTeam[0]);
        spinUp(candy.spnTeam[1]);
        spinUp(candy.spnTeam[12]);
        h.sounds.clear();
        // Each number is shown before its bing: record the captions as each bing plays.
        Harness::click(candy.cmdDone);
        const CandyDrive& drive = candy.Drive;
        QCOMPARE(drive.Day, 1);
        int numbers = 0;
        for (int b = 0; b < 20; ++b) {
            for (int cls : {You, Other}) {
                if (drive.Teams[cls][b] == 0) continue;
                ++numbers;
                plat::Label* shown = cls == You ? candy.lblYou[b] : candy.lblOther[b];
                QVERIFY(shown->Visible());
                QCOMPARE(shown->Caption(), QString::number(drive.Day_Sold[cls][b]));
            }
            QCOMPARE(candy.lblHouse[b]->Caption(), QString::number(drive.Houses_Left(You, b)));
        }
        QCOMPARE(numbers, 3 + 2);  // level 4 puts its 8 teams on two blocks on day 1
        QCOMPARE(h.soundFiles(), QStringList(numbers, QStringLiteral("highbing.wav")));
        for (const auto& sound : h.sounds) {
            if (sound.kind == plat::SoundEvent::Play) QVERIFY(sound.wait);
        }
        QVERIFY(candy.lblYou[5]->isHidden());
        QCOMPARE(candy.lblDay->Caption(), QStringLiteral("Day 1"));
        QCOMPARE(candy.lblDaily[0]->Caption(), QString::number(drive.Day_Total[0]));
        QCOMPARE(candy.lblDaily[1]->Caption(), QString::number(drive.Day_Total[1]));
        QCOMPARE(candy.lblTotal[0]->Caption(), QString::number(drive.Class_Total[0]));
        QVERIFY(candy.fraSales->Visible() && candy.cmdOK->hasFocus());
        Harness::screenshot(&candy, QStringLiteral("candy-after-reveal"));
        // OK: day 2's assignment, with the houses left and no numbers.
        Harness::click(candy.cmdOK);
        QCOMPARE(candy.fraAssign->title(), QStringLiteral("Assign Teams-Day 2"));
        QVERIFY(candy.lblYou[0]->isHidden() && candy.fraSales->isHidden());
        QCOMPARE(candy.lblTeam[0]->Caption(), QStringLiteral("0"));
    }

    void theFinalMessage_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("you");
        QTest::addColumn<int>("other");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tada");
        QTest::newRow("win") << 5 << 812 << 640
                             << "The candy drive is over.  Your class sold 812 candy bars and the other class sold 640 "
                                "candy bars.  Your class wins!"
                             << true;
        QTest::newRow("loss") << 5 << 0 << 1
                              << "The candy drive is over.  Your class sold 0 candy bars and the other class sold 1 "
                                 "candy bar.  The other class wins!"
                              << true;
        QTest::newRow("tie") << 5 << 700 << 700
                             << "The candy drive is over.  Your class sold 700 candy bars and the other class sold 700 "
                                "candy bars.  It's a tie!"
                             << true;
        QTest::newRow("stopped") << 3 << 420 << 515
                                 << "You stopped before completing the candy drive.  Your class sold 420 candy bars and "
                                    "the other class sold 515 candy bars."
                                 << false;
    }
    void theFinalMessage() {
        QFETCH(int, day);
        QFETCH(int, you);
        QFETCH(int, other);
        QFETCH(QString, text);
        QFETCH(bool, tada);
        Harness h;
        frmCandy& candy = openCandy();
        Harness::click(candy.cmdAssign);
        candy.Drive.Day = day;
        candy.Drive.Class_Total[0] = you;
        candy.Drive.Class_Total[1] = other;
        candy.Drive.Total_Sold[You][2] = you;
        h.sounds.clear();
        Harness::click(candy.cmdExit);
        QCOMPARE(candy.lblFinal->Caption(), text);
        QCOMPARE(h.soundFiles(), tada ? QStringList{"tada.wav"} : QStringList{});
        QVERIFY(candy.fraFinal->Visible() && candy.fraAssign->isHidden());
        QVERIFY(!candy.cmdExit->isEnabled());
        QCOMPARE(candy.cmdExit->Caption(), QStringLiteral("&Exit"));
        QCOMPARE(candy.lblYou[2]->Caption(), QString::number(you));
        QVERIFY(candy.lblHOther[2]->Visible() && candy.lblOther[2]->Visible());
        QVERIFY(candy.cmdOKFinal->hasFocus());
        // Their OK starts over: every block full, the level offered again.
        Harness::click(candy.cmdOKFinal);
        QVERIFY(candy.cmdExit->isEnabled());
        QVERIFY(candy.fraFinal->isHidden() && candy.fraDiff->Visible() && candy.cmdAssign->Visible());
        QCOMPARE(candy.Drive.Day, 0);
        QCOMPARE(candy.lblTotal[0]->Caption(), QStringLiteral("0"));
        QVERIFY(candy.lblYou[2]->isHidden());
        QCOMPARE(candy.lblHouse[2]->Caption(), QStringLiteral("30"));
    }

    void stopDuringDayOneResetsAtOnce() {
        Harness h;
        frmMenu* menu = h.startProgram();
        Harness::click(menu->cmdChoice[6]);
        frmCandy& candy = plat::Forms::get<frmCandy>();
        Harness::click(candy.cmdAssign);
        spinUp(candy.spnTeam[3]);
        h.sounds.clear();
        Harness::click(candy.cmdExit);
        QCOMPARE(candy.cmdExit->Caption(), QStringLiteral("&Exit"));
        QVERIFY(candy.fraFinal->isHidden() && candy.fraAssign->isHidden() && candy.spnTeam[3]->isHidden());
        QVERIFY(candy.fraDiff->Visible() && candy.cmdAssign->hasFocus());
        QVERIFY(h.sounds.isEmpty());
        // Exit now leaves to the menu.
        Harness::click(candy.cmdExit);
        Harness::settle();
        QVERIFY(!plat::Forms::isLoaded<frmCandy>());
        QVERIFY(menu->Visible());
    }

    void stopOnDayFiveGivesTheCompleteResults() {
        Harness h;
        frmCandy& candy = openCandy();
        Candy_Level = 2;
        Harness::click(candy.cmdAssign);
        for (int day = 1; day <= 5; ++day) {
            playDay(candy);
            QCOMPARE(candy.lblDay->Caption(), QStringLiteral("Day %1").arg(day));
            if (day < 5) Harness::click(candy.cmdOK);
        }
        h.sounds.clear();
        Harness::click(candy.cmdExit);
        QVERIFY(candy.lblFinal->Caption().startsWith(QStringLiteral("The candy drive is over.  Your class sold ")));
        QCOMPARE(h.soundFiles(), QStringList{"tada.wav"});
        QVERIFY(!candy.cmdExit->isEnabled());
        for (int b = 0; b < 20; ++b) {
            QCOMPARE(candy.lblYou[b]->Caption(), QString::number(candy.Drive.Total_Sold[You][b]));
            QCOMPARE(candy.lblOther[b]->Caption(), QString::number(candy.Drive.Total_Sold[Other][b]));
        }
        Harness::screenshot(&candy, QStringLiteral("candy-final-results"));
    }

    void okAfterDayFiveGivesTheSameResults() {
        Harness h;
        frmCandy& candy = openCandy();
        Harness::click(candy.cmdAssign);
        for (int day = 1; day <= 5; ++day) {
            playDay(candy);
            Harness::click(candy.cmdOK);
        }
        QVERIFY(candy.fraFinal->Visible());
        QVERIFY(candy.lblFinal->Caption().startsWith(QStringLiteral("The candy drive is over.  ")));
        QCOMPARE(h.soundFiles().last(), QStringLiteral("tada.wav"));
    }

    void theCloseBoxLeavesFromAnyState() {
        Harness h;
        frmMenu* menu = h.startProgram();
        Harness::click(menu->cmdChoice[6]);
        frmCandy& candy = plat::Forms::get<frmCandy>();
        Harness::click(candy.cmdAssign);
        playDay(candy);
        candy.close();
        Harness::settle();
        QVERIFY(!plat::Forms::isLoaded<frmCandy>());
        QVERIFY(menu->Visible());
    }

    // The results add up as the child reads them: each day's count of a class is the sum of
    // the numbers revealed on the blocks, its drive count the sum of its days, and the final
    // map's numbers and message the drive counts; a block's houses left never grow.
    void theResultsAddUp() {
        Harness h;
        frmCandy& candy = openCandy();
        plat::RndReset(57);
        Candy_Level = 3;
        Harness::click(candy.cmdAssign);
        QStringList wrong;
        const auto check = [&wrong](const QString& what, int shown, int sum) {
            if (shown != sum) wrong << QStringLiteral("%1: %2, adds up to %3").arg(what).arg(shown).arg(sum);
        };
        const auto shown = [](const plat::Label* label) {
            return label->isVisible() ? static_cast<int>(plat::Val(label->Caption())) : 0;
        };
        int drive[2] = {0, 0};
        int housesBefore[20];
        for (int b = 0; b < 20; ++b) housesBefore[b] = shown(candy.lblHouse[b]);
        for (int day = 1; day <= CandyDrive::Days; ++day) {
            for (int team = 0; team < 8; ++team) spinUp(candy.spnTeam[(3 * day + 7 * team) % 20]);
            Harness::click(candy.cmdDone);
            int blocks[2] = {0, 0};
            for (int b = 0; b < 20; ++b) {
                blocks[0] += shown(candy.lblYou[b]);
                blocks[1] += shown(candy.lblOther[b]);
                const int houses = shown(candy.lblHouse[b]);
                if (houses > housesBefore[b]) wrong << QStringLiteral("day %1 block %2: houses left grew").arg(day).arg(b);
                housesBefore[b] = houses;
            }
            for (int c = 0; c < 2; ++c) {
                const QString name = QStringLiteral("day %1 class %2 ").arg(day).arg(c + 1);
                check(name + QStringLiteral("day"), shown(candy.lblDaily[c]), blocks[c]);
                drive[c] += shown(candy.lblDaily[c]);
                check(name + QStringLiteral("drive"), shown(candy.lblTotal[c]), drive[c]);
            }
            Harness::click(candy.cmdOK);
        }
        QVERIFY(candy.fraFinal->Visible());
        int map[2] = {0, 0};
        for (int b = 0; b < 20; ++b) {
            map[0] += shown(candy.lblYou[b]);
            map[1] += shown(candy.lblOther[b]);
        }
        static const QRegularExpression sold(QStringLiteral("sold (\\d+) candy bar"));
        QList<int> told;
        for (const QRegularExpressionMatch& m : sold.globalMatch(candy.lblFinal->Caption())) told << m.captured(1).toInt();
        QCOMPARE(told.size(), 2);
        for (int c = 0; c < 2; ++c) {
            check(QStringLiteral("final map class %1").arg(c + 1), map[c], drive[c]);
            check(QStringLiteral("final message class %1").arg(c + 1), told[c], drive[c]);
        }
        QVERIFY2(drive[0] > 0 && drive[1] > 0, "both classes sell");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    void theMapPrintsOnOneLandscapePage() {
        Harness h;
        frmCandy& candy = openCandy();
        // Cancel prints nothing.
        h.answerNextMessage(plat::mb::Cancel);
        Harness::click(candy.cmdPrint);
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages.at(0).title, QStringLiteral("Print Map"));
        QVERIFY(!QFile::exists(h.pdfPath()));
        // Before a drive: every block full, both sales 0.
        Harness::click(candy.cmdPrint);
        QCOMPARE(plat::Printer::pagesPrinted(), 1);
        QCOMPARE(plat::ThePrinter().orientation(), plat::Printer::Portrait);
        const QString text = h.printedText();
        QVERIFY(text.contains(QStringLiteral("Lumbrel Learning - Candy Drive")));
        QVERIFY(text.contains(QStringLiteral("Map shows number of houses left to visit and current sales of both classes.")));
        QList<Word> words = printedWords(h.pdfPath());
        for (int b = 0; b < 20; ++b) {
            const double left = 100 + 180 * (b % 5);
            const double top = 190 + 140 * (b / 5);
            QCOMPARE(wordAt(words, left + 45, top + 17.5), QString::number(CandyDrive::Houses[b]));
            QCOMPARE(wordAt(words, left + 135, top + 17.5), QStringLiteral("You"));
            QCOMPARE(wordAt(words, left + 135, top + 87.5), QStringLiteral("Other"));
            QCOMPARE(wordAt(words, left + 135, top + 42), QStringLiteral("0"));
            QCOMPARE(wordAt(words, left + 135, top + 112), QStringLiteral("0"));
        }
        // After a day: the houses left and both classes' totals.
        Harness::click(candy.cmdAssign);
        playDay(candy);
        Harness::click(candy.cmdPrint);
        words = printedWords(h.pdfPath());
        const CandyDrive& drive = candy.Drive;
        for (int b = 0; b < 20; ++b) {
            const double left = 100 + 180 * (b % 5);
            const double top = 190 + 140 * (b / 5);
            QCOMPARE(wordAt(words, left + 45, top + 17.5), QString::number(drive.Houses_Left(You, b)));
            QCOMPARE(wordAt(words, left + 135, top + 42), QString::number(drive.Total_Sold[You][b]));
            QCOMPARE(wordAt(words, left + 135, top + 112), QString::number(drive.Total_Sold[Other][b]));
        }
        // Kept beside the test program, to be looked at.
        QFile::remove(QStringLiteral("candy-map.pdf"));
        QFile::copy(h.pdfPath(), QStringLiteral("candy-map.pdf"));
    }

    // The map at its widest figures, every block's houses all left and 6 bars sold at every
    // door by each class: each text stands inside its block's cell, clear of the house picture
    // and of every other text, and the heading above the grid, inside the page.
    void theWidestMapPrintsInsideItsCells() {
        Harness h;
        frmCandy& candy = openCandy();
        for (int b = 0; b < 20; ++b)
            candy.Drive.Total_Sold[You][b] = candy.Drive.Total_Sold[Other][b] = 6 * CandyDrive::Houses[b];
        Harness::click(candy.cmdPrint);
        const QList<Word> words = printedWords(h.pdfPath());
        QStringList wrong;
        int inCells = 0;
        for (qsizetype i = 0; i < words.size(); ++i) {
            const Word& w = words[i];
            for (qsizetype j = i + 1; j < words.size(); ++j) {
                if (w.box.intersects(words[j].box)) wrong << w.text + QStringLiteral(" on ") + words[j].text;
            }
            if (!QRectF(0, 0, 1100, 850).contains(w.box)) wrong << w.text + QStringLiteral(" off the page");
            if (w.centre.y() < 190) {
                if (w.box.bottom() > 188) wrong << w.text + QStringLiteral(" of the heading on the grid");
                continue;
            }
            const int column = static_cast<int>((w.centre.x() - 100) / 180);
            const int row = static_cast<int>((w.centre.y() - 190) / 140);
            const QRectF cell(100 + 180 * column, 190 + 140 * row, 180, 140);
            const QRectF house(cell.left(), cell.top() + 35, 90, 105);
            if (!cell.adjusted(2, 2, -2, -2).contains(w.box)) wrong << w.text + QStringLiteral(" past its cell");
            if (w.box.intersects(house)) wrong << w.text + QStringLiteral(" on the house");
            ++inCells;
        }
        QCOMPARE(inCells, 20 * 5);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        // Kept beside the test program, to be looked at.
        QFile::remove(QStringLiteral("candy-map-widest.pdf"));
        QFile::copy(h.pdfPath(), QStringLiteral("candy-map-widest.pdf"));
    }

    void withNoPrinterOneMessage() {
        Harness h;
        frmCandy& candy = openCandy();
        plat::Printer::simulateMissingPrinter();
        Harness::click(candy.cmdPrint);
        QCOMPARE(h.messages.size(), 2);
        QCOMPARE(plat::Printer::pagesPrinted(), 0);
        QCOMPARE(plat::ThePrinter().orientation(), plat::Printer::Portrait);
        QVERIFY(candy.Visible());
    }
};

QTEST_MAIN(TestCandyWindow)
#include "tst_frmcandy.moc"
