// Vidi Zavez! cases made from their numbers: saved whole cases, the same number giving the
// same case, and the solution's hint groups (every number is made in tst_thief_allcases).

#include "Rnd.h"
#include "RuntimeError.h"
#include "ThiefSolution.h"
#include "ThiefTestSupport.h"

#include <QFile>
#include <QTest>

using namespace thieftest;

namespace {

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
