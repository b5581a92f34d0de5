// The race results dialog.

#include "Controls.h"
#include "Harness.h"
#include "frmResults.h"

#include <QTest>

class TestResults : public QObject {
    Q_OBJECT

private slots:
    void finishersFillThePlacesInOrder_data();
    void finishersFillThePlacesInOrder();
    void aSecondCallStartsEmpty();
};

void TestResults::finishersFillThePlacesInOrder_data() {
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("players 2 and 4") << QList<int>{0, 0, 1, 0, 1} << QStringList{"Ben", "Dot", "", ""};
    QTest::newRow("all four") << QList<int>{0, 1, 1, 1, 1} << QStringList{"Ann", "Ben", "Cy", "Dot"};
    QTest::newRow("only player 3") << QList<int>{0, 0, 0, 7, 0} << QStringList{"Cy", "", "", ""};
}

void TestResults::finishersFillThePlacesInOrder() {
    QFETCH(QList<int>, flags);
    QFETCH(QStringList, shown);
    Harness h;
    const QString names[5] = {"", "Ann", "Ben", "Cy", "Dot"};
    QStringList seen;
    QString caption, line1, line2;
    int helpId = -1;
    h.onNextModal([&](plat::Form& form) {
        auto& dialog = static_cast<frmResults&>(form);
        caption = dialog.Caption();
        line1 = dialog.Label1[0]->Caption();
        line2 = dialog.Label1[1]->Caption();
        helpId = dialog.HelpContextID;
        for (int i = 0; i < 4; ++i) seen << dialog.lblWin[i]->Caption();
        Harness::screenshot(&dialog, QStringLiteral("results-") + QTest::currentDataTag());
        Harness::click(dialog.cmdOK);
    });
    Show_Results(QStringLiteral("Math Race Results"), QStringLiteral("The game is over."),
                 QStringLiteral("These player(s) finished the race:"), 4, flags.constData(), names, 4);
    QCOMPARE(caption, QStringLiteral("Math Race Results"));
    QCOMPARE(line1, QStringLiteral("The game is over."));
    QCOMPARE(line2, QStringLiteral("These player(s) finished the race:"));
    QCOMPARE(helpId, 4);
    QCOMPARE(seen, shown);
    QVERIFY(!plat::Forms::isLoaded<frmResults>());
}

void TestResults::aSecondCallStartsEmpty() {
    Harness h;
    const QString names[5] = {"", "Ann", "Ben", "Cy", "Dot"};
    const int all[5] = {0, 1, 1, 1, 1};
    const int none[5] = {0, 0, 0, 0, 0};
    h.onNextModal([](plat::Form& form) { form.close(); });  // the close box does what OK does
    Show_Results("A", "1", "2", 4, all, names, 2);
    QVERIFY(!plat::Forms::isLoaded<frmResults>());
    QStringList seen;
    h.onNextModal([&](plat::Form& form) {
        for (int i = 0; i < 4; ++i) seen << static_cast<frmResults&>(form).lblWin[i]->Caption();
        static_cast<frmResults&>(form).cmdOK_Click();
    });
    Show_Results("B", "1", "2", 4, none, names, 2);
    QCOMPARE(seen, QStringList({"", "", "", ""}));
}

QTEST_MAIN(TestResults)
#include "tst_results.moc"
