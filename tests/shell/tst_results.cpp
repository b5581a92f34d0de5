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
    void longNamesShowWholeInTheirPlaces_data();
    void longNamesShowWholeInTheirPlaces();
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

// Each winner's name stands whole in its place, in smaller letters where it is long; a name
// longer than a place holds even in the smallest letters is cut short with an ellipsis, and
// the other places keep their names whole.
void TestResults::longNamesShowWholeInTheirPlaces_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("cutShort");  // the place whose name ends in an ellipsis, or -1
    QTest::newRow("four long names") << QStringList{"Alexandria Catherine Smith", "Maximilian Alexander Jones",
                                                    "Bartholomew Christopher Lee", "Wilhelmina Josephine Garcia"}
                                     << -1;
    QTest::newRow("a name no place holds") << QStringList{"Ann", "Bartholomew Christopher Lee of the Long Valley", "Cy", "Dot"}
                                           << 1;
}

void TestResults::longNamesShowWholeInTheirPlaces() {
    QFETCH(QStringList, names);
    QFETCH(int, cutShort);
    Harness h;
    const QString players[5] = {"", names[0], names[1], names[2], names[3]};
    const int all[5] = {0, 1, 1, 1, 1};
    QStringList faults;
    QList<QRect> boxes;
    h.onNextModal([&](plat::Form& form) {
        auto& dialog = static_cast<frmResults&>(form);
        for (int i = 0; i < 4; ++i) {
            const plat::Label* place = dialog.lblWin[i];
            const QStringList cut = Harness::linesNotShownWhole(place);
            if (cut.isEmpty() == (i == cutShort)) faults << QStringLiteral("place %1: %2").arg(i).arg(cut.join(QStringLiteral("; ")));
            const plat::Label::ShownLine line = place->shownLines().front();
            if (i == cutShort && !line.text.endsWith(QChar(0x2026))) faults << QStringLiteral("not cut short: ") + line.text;
            boxes << line.box.translated(place->pos());
        }
        Harness::screenshot(&dialog, QStringLiteral("results-long-names-") + QString::number(cutShort + 1));
        Harness::click(dialog.cmdOK);
    });
    Show_Results(QStringLiteral("Space Race Results"), QStringLiteral("The game is over."),
                 QStringLiteral("These player(s) reached the moon:"), 4, all, players, 2);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // No two names overlap.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) QVERIFY2(!boxes[i].intersects(boxes[j]), qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
}

QTEST_MAIN(TestResults)
#include "tst_results.moc"
