// Vidi Zavez! cases made from their numbers: every number of both groups and every level,
// saved whole cases, the same number giving the same case, and the solution's hint groups.

#include "Rnd.h"
#include "RuntimeError.h"
#include "ThiefSolution.h"
#include "ThiefTestSupport.h"

#include <QFile>
#include <QTest>

using namespace thieftest;

namespace {

const int expectedHints[ThiefLevels + 1] = {0, 2, 9, 14, 20, 21};
const int expectedHintEnds[ThiefLevels] = {0, 2, 9, 14, 20};

qint32 caseNumberOf(int group, int seed, int level) { return group * 1000000 + seed * 10 + level; }

bool allDifferent(const QStringList& texts) {
    for (qsizetype a = 0; a < texts.size(); ++a)
        for (qsizetype b = a + 1; b < texts.size(); ++b)
            if (texts[a] == texts[b]) return false;
    return true;
}

QString checkNames(const ThiefCase& c, const ThiefTable& rows) {
    QStringList firsts;
    QStringList lasts;
    QStringList suspects;
    for (int s = 0; s <= ThiefSuspects; ++s) {
        const QString full = s == 0 ? c.Victim : suspectName(c, s);
        const QStringList parts = full.split(QLatin1Char(' '));
        if (parts.size() != 2 || fieldOf(rows[0], parts[0]) < 0 || fieldOf(rows[1], parts[1]) < 0)
            return QStringLiteral("name not from the group: ") + full;
        firsts << parts[0];
        lasts << parts[1];
        if (s > 0) suspects << full;
    }
    if (!allDifferent(firsts) || !allDifferent(lasts)) return QStringLiteral("a first or last name is used twice");
    QStringList buttons(c.Suspect_Names.begin(), c.Suspect_Names.end());
    buttons.sort();
    suspects.sort();
    if (buttons != suspects) return QStringLiteral("the buttons do not show the five suspects");
    return {};
}

QString checkSlots(const ThiefCase& c, const ThiefTable& rows) {
    QStringList slotNames;
    for (int k = 1; k <= ThiefSlots; ++k) {
        const int row = static_cast<int>(std::find(c.Attr_Names.begin(), c.Attr_Names.end(), c.Slot_Names[k]) -
                                         c.Attr_Names.begin()) + 1;
        if (row < 2 || row >= ThiefRows) return QStringLiteral("slot %1 has no attribute row").arg(k);
        slotNames << c.Slot_Names[k];
        if (c.Suspect_Data[k][0] != rows[row][0] || c.Suspect_Data[k][ThiefSuspects + 1] != rows[row][10])
            return QStringLiteral("slot %1's verb phrase or noun is not from its row").arg(k);
        QStringList values;
        for (int s = 1; s <= ThiefSuspects; ++s) {
            const int cell = fieldOf(rows[row], c.Suspect_Data[k][s]);
            if (cell < 1 || cell > 9) return QStringLiteral("slot %1 value %2 is not a value of its row").arg(k).arg(s);
            values << c.Suspect_Data[k][s];
        }
        if (!allDifferent(values)) return QStringLiteral("slot %1 gives one value to two suspects").arg(k);
    }
    if (!allDifferent(slotNames)) return QStringLiteral("two slots use the same attribute");
    return {};
}

QString checkClues(const ThiefCase& c) {
    for (const QString& clue : c.Clues)
        if (clue.isEmpty()) return QStringLiteral("an empty clue");
    QVector<int> order(c.Clue_Order.begin() + 1, c.Clue_Order.end());
    std::sort(order.begin(), order.end());
    for (int i = 0; i < ThiefClues; ++i)
        if (order[i] != i + 1) return QStringLiteral("the clue order is not a permutation of 1 to 14");
    const bool slotOneForm = c.Clue_Variant == 1 || c.Level == 1;
    if (c.Clues[4] != suspectName(c, 5) + QLatin1Char(' ') + fact(c, slotOneForm ? 1 : 4, 5))
        return QStringLiteral("clue 4 has the wrong form");
    return {};
}

QString checkSolution(const ThiefCase& c) {
    const int thief = Thief_Number_For_Level(c.Level);
    if (c.Thief_Name != suspectName(c, thief) || c.Thief_Fact != fact(c, 4, thief))
        return QStringLiteral("the thief is not suspect %1").arg(thief);
    if (c.Num_Hints != expectedHints[c.Level] || c.Hint_Num != 1) return QStringLiteral("wrong number of sentences");
    for (int k = 0; k < ThiefLevels; ++k)
        if (c.Hint_End[k] != expectedHintEnds[std::min(k, c.Level - 1)])
            return QStringLiteral("Hint_End(%1) is %2").arg(k).arg(c.Hint_End[k]);
    for (int i = 1; i <= ThiefMaxHints; ++i)
        if (c.Hints[i].isEmpty() != (i > c.Num_Hints)) return QStringLiteral("sentence %1 is wrongly empty or filled").arg(i);
    const QString& last = c.Hints[c.Num_Hints];
    if (!last.endsWith(QStringLiteral("is the thief.")) || last.contains(QStringLiteral("not the thief")) ||
        (c.Level != 2 && c.Level != 3 && !last.contains(c.Thief_Name)))
        return QStringLiteral("the last sentence does not name the thief: ") + last;
    for (int i = 1; i < c.Num_Hints; ++i)
        if (c.Hints[i].endsWith(QStringLiteral(" is the thief.")))
            return QStringLiteral("sentence %1 names the thief before the end").arg(i);
    return {};
}

// The draws do not depend on the level: a case of another level of the same group and seed
// has the same children, values, place, thing and clue order as `sameDraws`, whose names and
// slots have been checked.
QString checkCase(const ThiefCase& c, const ThiefData& data, const ThiefCase* sameDraws) {
    const int g = c.Group - 1;
    const ThiefTable& rows = data.Thief_Data[g];
    if (c.Case_Over != 0) return QStringLiteral("the case is not running");
    if (!std::ranges::count(data.Places[g], c.Place) || !std::ranges::count(data.Stolen_Items[g], c.Stolen_Item))
        return QStringLiteral("place or stolen thing not from the group");
    if (sameDraws) {
        if (c.Suspect_Data != sameDraws->Suspect_Data || c.Suspect_Names != sameDraws->Suspect_Names ||
            c.Victim != sameDraws->Victim || c.Place != sameDraws->Place || c.Clue_Order != sameDraws->Clue_Order ||
            c.Clue_Variant != sameDraws->Clue_Variant)
            return QStringLiteral("the level changed the draws");
    } else {
        for (const QString& problem : {checkNames(c, rows), checkSlots(c, rows)})
            if (!problem.isEmpty()) return problem;
    }
    for (const QString& problem : {checkClues(c), checkSolution(c)})
        if (!problem.isEmpty()) return problem;
    return {};
}

QStringList readFixture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void writeFixture(const QString& path, const QStringList& lines) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

}  // namespace

class TestThiefCase : public QObject {
    Q_OBJECT

private slots:
    void everyCaseNumberMakesAValidCase() {
        const ThiefData& data = content();
        ThiefCase beginner;
        ThiefCase c;
        int made = 0;
        for (int group = 1; group <= ThiefGroups; ++group)
            for (int seed = 0; seed <= ThiefHighestSeed; ++seed)
                for (int level = 1; level <= ThiefLevels; ++level) {
                    const qint32 number = caseNumberOf(group, seed, level);
                    ThiefCase& levelCase = level == 1 ? beginner : c;
                    Make_Case(data, number, levelCase);
                    const QString problem = checkCase(levelCase, data, level == 1 ? nullptr : &beginner);
                    if (!problem.isEmpty()) QFAIL(qPrintable(QStringLiteral("case %1: %2").arg(number).arg(problem)));
                    ++made;
                }
        QCOMPARE(made, 2 * 30001 * 5);
    }

    void sameNumberGivesSameCase_data() {
        QTest::addColumn<qint32>("number");
        QTest::newRow("boys, seed 00000") << qint32(1000002);
        QTest::newRow("girls, seed 00000") << qint32(2000005);
        QTest::newRow("boys, seed 00001") << qint32(1000011);
        QTest::newRow("girls, seed 30000") << qint32(2300003);
        QTest::newRow("boys, seed 17171") << qint32(1171714);
    }

    // Whatever the generator held before, a case number makes the same case: also seed 0,
    // whose reset from minus zero must reset like any other number.
    void sameNumberGivesSameCase() {
        QFETCH(qint32, number);
        plat::SetRndState(1);
        const QStringList first = caseLines(makeCase(number));
        plat::SetRndState(0xDEADBEEF);
        plat::Rnd();
        const QStringList second = caseLines(makeCase(number));
        QCOMPARE(second, first);
    }

    void seedZeroDiffersFromSeedOne() {
        QVERIFY(caseLines(makeCase(1000005)).mid(1) != caseLines(makeCase(1000015)).mid(1));
    }

    void goldenCases_data() {
        QTest::addColumn<qint32>("number");
        for (const qint32 number : {1000001, 2300005, 1123452, 2042423, 1271834, 2155555})
            QTest::newRow(qPrintable(QString::number(number))) << number;
    }

    // The whole case as the child reads it equals the saved one. Set LUMBREL_UPDATE_FIXTURES=1
    // to write the fixtures afresh after a deliberate change, then read them through.
    void goldenCases() {
        QFETCH(qint32, number);
        const QString path = sourcePath(QStringLiteral("tests/games/fixtures/thief_case_%1.txt").arg(number));
        const QStringList lines = caseLines(makeCase(number));
        if (qEnvironmentVariableIsSet("LUMBREL_UPDATE_FIXTURES")) writeFixture(path, lines);
        QCOMPARE(lines, readFixture(path));
    }

    void groupsTellTheirOwnStory_data() {
        QTest::addColumn<qint32>("number");
        QTest::addColumn<QString>("children");
        QTest::addColumn<QString>("pronoun");
        QTest::addColumn<QString>("thirdAttribute");
        QTest::newRow("boys") << qint32(1012343) << "boys" << "he" << "Bike";
        QTest::newRow("girls") << qint32(2012343) << "girls" << "she" << "Stereo";
    }

    void groupsTellTheirOwnStory() {
        QFETCH(qint32, number);
        QFETCH(QString, children);
        QFETCH(QString, pronoun);
        QFETCH(QString, thirdAttribute);
        const ThiefCase c = makeCase(number);
        const QString& story = c.Case_Story;
        QVERIFY2(story.startsWith(QStringLiteral("Six %1, ").arg(children)), qPrintable(story));
        QVERIFY2(story.contains(QStringLiteral(" while %1 was in ").arg(pronoun)), qPrintable(story));
        QVERIFY2(story.endsWith(QStringLiteral(" so one of the other %1 must have taken it.").arg(children)),
                 qPrintable(story));
        QCOMPARE(c.Attr_Names[3], thirdAttribute);
        QCOMPARE(c.Hints[9], QStringLiteral("Since %1 %2, %3 is not the thief.")
                                 .arg(suspectName(c, 4), fact(c, 4, 4), pronoun));
        QCOMPARE(c.Hints[14], QStringLiteral("Since %1 %2, %3 is the thief.").arg(c.Thief_Name, c.Thief_Fact, pronoun));
    }

    // A new case's solution replaces the old one entirely: a Beginner case made after an Expert
    // case keeps none of the Expert sentences, and its later hint groups are empty.
    void newSolutionClearsOldHints() {
        ThiefCase c;
        Make_Case(content(), 1000025, c);
        QCOMPARE(c.Num_Hints, 21);
        c.Hint_Num = 4;
        Make_Case(content(), 1000021, c);
        QCOMPARE(c.Num_Hints, 2);
        QCOMPARE(c.Hint_Num, 1);
        for (int i = 3; i <= ThiefMaxHints; ++i) QVERIFY2(c.Hints[i].isEmpty(), qPrintable(QString::number(i)));
        for (int k = 1; k < ThiefLevels; ++k) QCOMPARE(c.Hint_End[k], 0);
        QVERIFY(hintGroup(c, 1).last().endsWith(c.Thief_Name + QStringLiteral(" is the thief.")));
    }

    void caseNumberChecks_data() {
        QTest::addColumn<qint32>("number");
        QTest::addColumn<bool>("valid");
        QTest::newRow("lowest") << qint32(1000001) << true;
        QTest::newRow("highest") << qint32(2300005) << true;
        QTest::newRow("seed 30001") << qint32(1300011) << false;
        QTest::newRow("seed 99999") << qint32(1999991) << false;
        QTest::newRow("group 3") << qint32(3000001) << false;
        QTest::newRow("group 0") << qint32(999991) << false;
        QTest::newRow("level 0") << qint32(1000000) << false;
        QTest::newRow("level 6") << qint32(1000006) << false;
        QTest::newRow("negative") << qint32(-1000001) << false;
    }

    void caseNumberChecks() {
        QFETCH(qint32, number);
        QFETCH(bool, valid);
        QCOMPARE(Case_Number_Valid(number), valid);
        ThiefCase c;
        if (valid)
            Make_Case(content(), number, c);
        else
            QVERIFY_THROWS_EXCEPTION(plat::RuntimeError, Make_Case(content(), number, c));
    }
};

QTEST_GUILESS_MAIN(TestThiefCase)
#include "tst_thief_case.moc"
