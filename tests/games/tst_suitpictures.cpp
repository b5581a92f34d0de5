// The four suit pictures of the card games load from the program's resources under the
// names the games ask for, drawn in their colours on a clear ground.

#include "CardDeck.h"
#include "Picture.h"

#include <QtTest>

class TestSuitPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(games); }
    void suits_data();
    void suits();
};

void TestSuitPictures::suits_data() {
    QTest::addColumn<int>("suit");
    QTest::addColumn<bool>("red");
    QTest::newRow("heart") << static_cast<int>(Suit::Heart) << true;
    QTest::newRow("club") << static_cast<int>(Suit::Club) << false;
    QTest::newRow("diamond") << static_cast<int>(Suit::Diamond) << true;
    QTest::newRow("spade") << static_cast<int>(Suit::Spade) << false;
}

void TestSuitPictures::suits() {
    QFETCH(int, suit);
    QFETCH(bool, red);
    const QImage picture = plat::LoadPicture(suitPicture(static_cast<Suit>(suit)), QSize(32, 32));
    QCOMPARE(picture.size(), QSize(32, 32));
    const QColor middle = picture.pixelColor(16, 16);
    QCOMPARE(middle.alpha(), 255);
    if (red) {
        QVERIFY(middle.red() > 180 && middle.green() < 80 && middle.blue() < 80);
    } else {
        QVERIFY(middle.red() < 60 && middle.green() < 60 && middle.blue() < 60);
    }
    QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
}

QTEST_MAIN(TestSuitPictures)
#include "tst_suitpictures.moc"
