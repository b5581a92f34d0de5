// The shared random generator: fixed sequences for fixed seeds, on every machine and build.

#include "Rnd.h"

#include <QTest>

namespace {

// The first draws after a reset and seeding, as whole numbers of 1/2^24, joined. The expected
// sequences were worked out from the algorithm described in Rnd.h, apart from this code.
QString drawsAfter(double reset, double seed, int count) {
    plat::RndReset(reset);
    plat::Randomize(seed);
    QStringList draws;
    for (int i = 0; i < count; ++i) draws << QString::number(static_cast<qint64>(plat::Rnd() * 16777216.0f));
    return draws.join(QLatin1Char(' '));
}

}  // namespace

class TestRnd : public QObject {
    Q_OBJECT

private slots:
    void goldenSequences_data();
    void goldenSequences();
    void drawsStayInTheUnitInterval();
    void resetFromZeroIsAsRepeatableAsAnyOther();
};

void TestRnd::goldenSequences_data() {
    QTest::addColumn<double>("reset");
    QTest::addColumn<double>("seed");
    QTest::addColumn<QString>("draws");
    QTest::newRow("case seed 42") << -42.0 << 42.0 << QStringLiteral("10832068 13795403 6467914 3325800 4809124 15509024 11136317 7171062");
    QTest::newRow("case seed 0") << -0.0 << 0.0 << QStringLiteral("3960563 4673577 13749494 11204947 6443749 10432198 5766764 10738015");
    QTest::newRow("case seed 30000") << -30000.0 << 30000.0 << QStringLiteral("12114876 9777797 269721 4165293 4130455 14731871 10260223 1107018");
}

void TestRnd::goldenSequences() {
    QFETCH(double, reset);
    QFETCH(double, seed);
    QFETCH(QString, draws);
    QCOMPARE(drawsAfter(reset, seed, 8), draws);
}

void TestRnd::drawsStayInTheUnitInterval() {
    plat::SetRndState(0xFFFFFFFFu);
    for (int i = 0; i < 100000; ++i) {
        const float r = plat::Rnd();
        QVERIFY(r >= 0.0f && r < 1.0f);
    }
}

void TestRnd::resetFromZeroIsAsRepeatableAsAnyOther() {
    plat::Rnd();
    const QString first = drawsAfter(-0.0, 0.0, 5);
    plat::Rnd();
    plat::Rnd();
    QCOMPARE(drawsAfter(0.0, 0.0, 5), first);
    QVERIFY(drawsAfter(-1.0, 1.0, 5) != first);
}

QTEST_MAIN(TestRnd)
#include "tst_rnd.moc"
