// Every Vidi Zavez! case number of both groups and every level makes a case whose names,
// slots, clues and solution hold together. The work is shared out among several runs (see
// LUMBREL_TEST_SHARE below) so that they can run side by side.

#include "ThiefSolution.h"
#include "ThiefTestSupport.h"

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

bool blankBeforeAMark(const QString& text) {
    return text.contains(QStringLiteral(" ,")) || text.contains(QStringLiteral(" ."));
}

// The description and the clue list set two blanks after a sentence or a clue's number, one
// between words, and indent a line with blanks.
QString checkBlanks(const QString& text) {
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        const QString words = line.trimmed();
        if (blankBeforeAMark(words)) return QStringLiteral("a blank before a comma or period: ") + line;
        for (qsizetype at = words.indexOf(QStringLiteral("  ")); at >= 0; at = words.indexOf(QStringLiteral("  "), at + 2)) {
            const bool afterASentence = at > 0 && QStringLiteral(".:!").contains(words.at(at - 1));
            if (!afterASentence || words.mid(at, 3) == QStringLiteral("   "))
                return QStringLiteral("blanks out of place at %1: ").arg(at) + line;
        }
    }
    return {};
}

QString checkClues(const ThiefCase& c) {
    for (const QString& clue : c.Clues)
        if (clue.isEmpty()) return QStringLiteral("an empty clue");
    for (const QString& text : {c.Case_Text, c.Clue_List})
        if (QString problem = checkBlanks(text); !problem.isEmpty()) return problem;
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
    // Words stand one blank apart, with no blank before a comma or a period.
    for (int i = 1; i <= c.Num_Hints; ++i) {
        const QString& sentence = c.Hints[i];
        if (sentence.contains(QStringLiteral("  ")) || blankBeforeAMark(sentence) || sentence != sentence.trimmed())
            return QStringLiteral("sentence %1 has a blank out of place: ").arg(i) + sentence;
    }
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

}  // namespace

class TestThiefAllCases : public QObject {
    Q_OBJECT

private slots:
    void everyCaseNumberMakesAValidCase() {
        // LUMBREL_TEST_SHARE=k/n: this run makes the seeds s with s mod n = k - 1 (all without it).
        const QStringList shareText = qEnvironmentVariable("LUMBREL_TEST_SHARE", QStringLiteral("1/1")).split(QLatin1Char('/'));
        QCOMPARE(shareText.size(), 2);
        const int share = shareText[0].toInt();
        const int shareCount = shareText[1].toInt();
        QVERIFY(shareCount >= 1 && share >= 1 && share <= shareCount);
        const ThiefData& data = content();
        ThiefCase beginner;
        ThiefCase c;
        int made = 0;
        for (int group = 1; group <= ThiefGroups; ++group)
            for (int seed = 0; seed <= ThiefHighestSeed; ++seed) {
                if (seed % shareCount != share - 1) continue;
                for (int level = 1; level <= ThiefLevels; ++level) {
                    const qint32 number = caseNumberOf(group, seed, level);
                    ThiefCase& levelCase = level == 1 ? beginner : c;
                    Make_Case(data, number, levelCase);
                    const QString problem = checkCase(levelCase, data, level == 1 ? nullptr : &beginner);
                    if (!problem.isEmpty()) QFAIL(qPrintable(QStringLiteral("case %1: %2").arg(number).arg(problem)));
                    ++made;
                }
            }
        // Seeds 0 to 30000 of both groups at five levels, this run's share of them.
        const int seedsOfShare = (30000 - (share - 1)) / shareCount + 1;
        QCOMPARE(made, 2 * seedsOfShare * 5);
    }

};

QTEST_MAIN(TestThiefAllCases)
#include "tst_thief_allcases.moc"
