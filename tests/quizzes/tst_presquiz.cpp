// The questions of US Presidents without the window: the row and the four names for the
// asked president at either end of the file and around the men who served twice, the same
// rules for every record under many draws, a first clue that tells the asked man apart from
// the names offered, what wrong tries and Clue lead to, and the first questions of each mode
// for a fixed seed.

#include "PresQuiz.h"
#include "PresTestSupport.h"
#include "Rnd.h"
#include "Routines.h"

#include <QFile>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace prestest;

namespace {

// A reset value after which the first draw gives the asked place in the row (1 to 3).
double seedForPosition(int position) {
    for (int seed = 1;; ++seed) {
        plat::RndReset(seed);
        if (1 + static_cast<int>(std::floor(3 * static_cast<double>(plat::Rnd()))) == position) return seed;
    }
}

PresQuiz picked(int asked, int position) {
    PresQuiz quiz;
    quiz.Pres_Num = asked;
    plat::RndReset(seedForPosition(position));
    quiz.Pick_Presidents(realData());
    return quiz;
}

QString numbers(const QList<int>& list) {
    QStringList texts;
    for (int n : list) texts << QString::number(n);
    return texts.join(QLatin1Char(' '));
}

QString rowOf(const PresQuiz& q) { return numbers({q.Who_Num[1], q.Who_Num[2], q.Who_Num[3]}); }

// The asked one first, then the three others in increasing order.
QString namesOf(const PresQuiz& q) {
    QList<int> others;
    for (int m = 1; m <= 4; ++m) {
        if (m != q.Correct_Choice) others << q.Choice_Num[m];
    }
    std::sort(others.begin(), others.end());
    return numbers(QList<int>{q.Choice_Num[q.Correct_Choice]} + others);
}

QString readable(const PresQuiz& q, int mode) {
    const PresData& data = realData();
    QStringList names;
    for (int m = 1; m <= 4; ++m) names << data.Name_Text(q.Choice_Num[m]);
    QString text = QStringLiteral("asked %1 %2, row %3, missing at %4, names: %5")
                       .arg(q.Pres_Num)
                       .arg(data.Name_Text(q.Pres_Num), rowOf(q))
                       .arg(q.Missing_Pos)
                       .arg(names.join(QStringLiteral(" / ")));
    if (mode == ModeName) text += QStringLiteral(", clues %1").arg(numbers(q.Clue_Order.mid(1)));
    return text;
}

}  // namespace

class TestPresQuiz : public QObject {
    Q_OBJECT

private slots:
    void rowAndNamesAtTheEdges_data();
    void rowAndNamesAtTheEdges();
    void everyRecordAndPositionUnderManyDraws();
    void newQuestionDrawsInItsOrder();
    void sharedClueGivesWayToATellingOne_data();
    void sharedClueGivesWayToATellingOne();
    void firstClueNeverFitsANameOffered();
    void wrongTriesAndClues_data();
    void wrongTriesAndClues();
    void goldenQuestions();
};

void TestPresQuiz::rowAndNamesAtTheEdges_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("missingPos");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("names");
    QTest::newRow("first, any place") << 1 << 3 << 1 << "1 2 3" << "1 4 5 6";
    QTest::newRow("last, any place") << 47 << 1 << 3 << "45 46 47" << "47 42 43 44";
    QTest::newRow("second at place 3") << 2 << 3 << 2 << "1 2 3" << "2 4 5 6";
    QTest::newRow("20 at place 2") << 20 << 2 << 2 << "19 20 21" << "20 17 18 22";
    QTest::newRow("24 at place 1: 22 gives way to 28") << 24 << 1 << 1 << "24 25 26" << "24 23 27 28";
    QTest::newRow("24 at place 2: 22 gives way to 27") << 24 << 2 << 2 << "23 24 25" << "24 21 26 27";
    QTest::newRow("22 at place 3: 24 gives way to 18") << 22 << 3 << 3 << "20 21 22" << "22 18 19 23";
    QTest::newRow("22 at place 1: 24 is in the row") << 22 << 1 << 1 << "22 23 24" << "22 20 21 25";
    QTest::newRow("45 at place 2: 47 gives way to 41") << 45 << 2 << 2 << "44 45 46" << "45 41 42 43";
    QTest::newRow("45 at place 3: 47 gives way to 41") << 45 << 3 << 3 << "43 44 45" << "45 41 42 46";
}

void TestPresQuiz::rowAndNamesAtTheEdges() {
    QFETCH(int, asked);
    QFETCH(int, position);
    const PresQuiz q = picked(asked, position);
    QTEST(q.Missing_Pos, "missingPos");
    QTEST(rowOf(q), "row");
    QTEST(namesOf(q), "names");
    QCOMPARE(q.Who_Num[q.Missing_Pos], asked);
}

void TestPresQuiz::everyRecordAndPositionUnderManyDraws() {
    const PresData& data = realData();
    for (int asked = 1; asked <= data.Count; ++asked) {
        for (int seed = 1; seed <= 60; ++seed) {
            plat::RndReset(seed * 7919 + asked);
            PresQuiz q;
            q.Pres_Num = asked;
            q.Pick_Presidents(data);
            const QString where = QStringLiteral("asked %1, seed %2: row %3, names %4")
                                      .arg(asked).arg(seed).arg(rowOf(q), namesOf(q));
            QVERIFY2(q.Missing_Pos >= 1 && q.Missing_Pos <= 3, qPrintable(where));
            QVERIFY2(q.Who_Num[q.Missing_Pos] == asked, qPrintable(where));
            QVERIFY2(q.Who_Num[1] >= 1 && q.Who_Num[3] <= data.Count, qPrintable(where));
            QVERIFY2(q.Who_Num[2] == q.Who_Num[1] + 1 && q.Who_Num[3] == q.Who_Num[2] + 1, qPrintable(where));
            QVERIFY2(q.Choice_Num[q.Correct_Choice] == asked, qPrintable(where));
            QSet<QString> persons;
            for (int m = 1; m <= 4; ++m) {
                const int c = q.Choice_Num[m];
                QVERIFY2(c >= 1 && c <= data.Count, qPrintable(where));
                persons.insert(data.Name_Text(c));
                if (c != asked) QVERIFY2(c < q.Who_Num[1] || c > q.Who_Num[3], qPrintable(where));
            }
            QVERIFY2(persons.size() == 4, qPrintable(where));
        }
    }
}

void TestPresQuiz::newQuestionDrawsInItsOrder() {
    // 1 for the president, 1 for the place, 4 for the names; Name the President 9 more.
    for (int mode : {ModeWho, ModeName}) {
        plat::RndReset(5);
        PresQuiz q;
        q.Clue_Count = 7;
        q.New_Question(realData(), mode);
        QCOMPARE(q.Clue_Count, 1);
        const std::uint32_t after = plat::RndState();
        plat::RndReset(5);
        for (int i = 0; i < (mode == ModeWho ? 6 : 15); ++i) plat::Rnd();
        QCOMPARE(plat::RndState(), after);
    }
}

void TestPresQuiz::sharedClueGivesWayToATellingOne_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("firstClues");  // the shuffled order's head; the rest follow in order
    QTest::addColumn<QList<int>>("shown");        // the head after the rule
    // Van Buren among Adams (J. Q.), Jackson and Polk: Jackson and Polk were Democrats too.
    QTest::newRow("party shared") << 8 << 1 << QList<int>{6, 4, 3} << QList<int>{4, 6, 3};
    // John Adams with his son offered: both were born in Quincy.
    QTest::newRow("birthplace shared") << 2 << 2 << QList<int>{4, 6, 3} << QList<int>{6, 4, 3};
    // Tyler with W. H. Harrison offered: both Whigs, both born in Charles City County.
    QTest::newRow("party and birthplace shared") << 10 << 1 << QList<int>{6, 4, 2} << QList<int>{2, 4, 6};
    QTest::newRow("a telling clue stays first") << 1 << 1 << QList<int>{3, 6, 4} << QList<int>{3, 6, 4};
    QTest::newRow("the picture tells") << 10 << 1 << QList<int>{6, 1, 4} << QList<int>{1, 6, 4};
}

void TestPresQuiz::sharedClueGivesWayToATellingOne() {
    QFETCH(int, asked);
    QFETCH(int, position);
    QFETCH(QList<int>, firstClues);
    QFETCH(QList<int>, shown);
    PresQuiz q = picked(asked, position);
    QList<int> order = firstClues;
    for (int item = 1; item <= PresItems; ++item) {
        if (!order.contains(item)) order << item;
    }
    q.Clue_Order = QVector<int>{0} + QVector<int>(order.begin(), order.end());
    const std::uint32_t before = plat::RndState();
    q.Lead_With_A_Telling_Clue(realData());
    QCOMPARE(q.Clue_Order.mid(1, shown.size()), QVector<int>(shown.begin(), shown.end()));
    QCOMPARE(plat::RndState(), before);
}

// Over many questions of every record: the one clue shown first is never true of a wrong name
// offered (the same party, birthplace or words), and the order is still all ten items.
void TestPresQuiz::firstClueNeverFitsANameOffered() {
    const PresData& data = realData();
    for (int seed = 1; seed <= 3000; ++seed) {
        plat::RndReset(seed);
        PresQuiz q;
        q.New_Question(data, ModeName);
        const QString where = readable(q, ModeName);
        for (int m = 1; m <= 4; ++m) {
            if (m == q.Correct_Choice) continue;
            QVERIFY2(!data.Clue_Fits(q.Clue_Order[1], q.Pres_Num, q.Choice_Num[m]), qPrintable(where));
        }
        QList<int> items(q.Clue_Order.begin() + 1, q.Clue_Order.end());
        std::sort(items.begin(), items.end());
        QCOMPARE(items, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
}

void TestPresQuiz::wrongTriesAndClues_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("steps");
    // The steps after each of twelve wrong tries in a row.
    QTest::newRow("name the president, chosen") << ModeName << false << "C C C C C C C C C R R R";
    QTest::newRow("name the president, typed") << ModeName << true << "C C C C C C C C C R R R";
    QTest::newRow("who is missing, chosen") << ModeWho << false << "H - - - - - - - - - - -";
    QTest::newRow("who is missing, typed") << ModeWho << true << "H - R R R R R R R R R R";
}

void TestPresQuiz::wrongTriesAndClues() {
    QFETCH(int, mode);
    QFETCH(bool, typed);
    auto letter = [](PresStep step) {
        switch (step) {
            case PresStep::Show_Clue: return QStringLiteral("C");
            case PresStep::Show_Hint: return QStringLiteral("H");
            case PresStep::Reveal: return QStringLiteral("R");
            case PresStep::Nothing: break;
        }
        return QStringLiteral("-");
    };
    PresQuiz q;
    QStringList steps;
    for (int i = 0; i < 12; ++i) steps << letter(q.Wrong_Try(mode, typed));
    QTEST(steps.join(QLatin1Char(' ')), "steps");

    // Nine presses of Clue show the other nine items; the tenth reveals.
    PresQuiz c;
    QStringList presses;
    for (int i = 0; i < 10; ++i) presses << letter(c.Clue_Pressed());
    QCOMPARE(presses.join(QLatin1Char(' ')), QStringLiteral("C C C C C C C C C R"));
}

void TestPresQuiz::goldenQuestions() {
    QFile fixture(QStringLiteral(LUMBREL_SOURCE_DIR "/tests/quizzes/fixtures/pres_golden.txt"));
    QVERIFY(fixture.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList expected = QString::fromUtf8(fixture.readAll()).trimmed().split(QLatin1Char('\n'));
    QStringList questions;
    for (int mode : {ModeWho, ModeName}) {
        plat::RndReset(2026);
        questions << (mode == ModeWho ? QStringLiteral("Who Is Missing?") : QStringLiteral("Name the President"));
        PresQuiz q;
        for (int i = 0; i < 4; ++i) {
            q.New_Question(realData(), mode);
            questions << readable(q, mode);
        }
    }
    if (questions != expected) qWarning().noquote() << questions.join(QLatin1Char('\n'));
    QCOMPARE(questions, expected);
}

QTEST_APPLESS_MAIN(TestPresQuiz)
#include "tst_presquiz.moc"
