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
    void winnersSpreadOverTheBox_data();
    void winnersSpreadOverTheBox();
};

// The second line is worded from the number of finishers: one player is "This player".
void TestResults::finishersFillThePlacesInOrder_data() {
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("passed");
    QTest::addColumn<QString>("line2");
    const QString finished = QStringLiteral("These player(s) finished the race:");
    const QString moon = QStringLiteral("These player(s) reached the moon:");
    QTest::newRow("players 2 and 4") << QList<int>{0, 0, 1, 0, 1} << QStringList{"Ben", "Dot", "", ""} << finished << finished;
    QTest::newRow("all four") << QList<int>{0, 1, 1, 1, 1} << QStringList{"Ann", "Ben", "Cy", "Dot"} << finished << finished;
    QTest::newRow("only player 3") << QList<int>{0, 0, 0, 7, 0} << QStringList{"Cy", "", "", ""} << finished
                                   << "This player finished the race:";
    QTest::newRow("only player 1 at the moon") << QList<int>{0, 1, 0, 0, 0} << QStringList{"Ann", "", "", ""} << moon
                                               << "This player reached the moon:";
    QTest::newRow("players 1 and 3 at the moon") << QList<int>{0, 1, 0, 1, 0} << QStringList{"Ann", "Cy", "", ""} << moon
                                                 << moon;
}

void TestResults::finishersFillThePlacesInOrder() {
    QFETCH(QList<int>, flags);
    QFETCH(QStringList, shown);
    QFETCH(QString, passed);
    QFETCH(QString, line2);
    Harness h;
    const QString names[5] = {"", "Ann", "Ben", "Cy", "Dot"};
    QStringList seen;
    QString caption, line1, shownLine2;
    QStringList lineFaults;
    int helpId = -1;
    h.onNextModal([&](plat::Form& form) {
        auto& dialog = static_cast<frmResults&>(form);
        caption = dialog.Caption();
        line1 = dialog.Label1[0]->Caption();
        shownLine2 = dialog.Label1[1]->Caption();
        for (int i = 0; i < 2; ++i) lineFaults << Harness::linesNotShownWhole(dialog.Label1[i]);
        helpId = dialog.HelpContextID;
        for (int i = 0; i < 4; ++i) seen << dialog.lblWin[i]->Caption();
        Harness::screenshot(&dialog, QStringLiteral("results-") + QTest::currentDataTag());
        Harness::click(dialog.cmdOK);
    });
    Show_Results(QStringLiteral("Math Race Results"), QStringLiteral("The game is over."), passed, 4,
                 flags.constData(), names, 4);
    QCOMPARE(caption, QStringLiteral("Math Race Results"));
    QCOMPARE(line1, QStringLiteral("The game is over."));
    QCOMPARE(shownLine2, line2);
    QCOMPARE(lineFaults, QStringList());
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
// longer than even a dialog as wide as the screen holds in the smallest letters is cut short
// with an ellipsis, and the other places keep their names whole.
void TestResults::longNamesShowWholeInTheirPlaces_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("cutShort");  // the place whose name ends in an ellipsis, or -1
    QTest::newRow("four long names") << QStringList{"Alexandria Catherine Smith", "Maximilian Alexander Jones",
                                                    "Bartholomew Christopher Lee", "Wilhelmina Josephine Garcia"}
                                     << -1;
    QTest::newRow("a name longer than the design's place") << QStringList{"Ann", "Bartholomew Christopher Lee of the Long Valley", "Cy", "Dot"}
                                                         << -1;
    QTest::newRow("a name no dialog holds") << QStringList{"Ann", QString(400, QLatin1Char('W')), "Cy", "Dot"} << 1;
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
        Harness::screenshot(&dialog, QStringLiteral("results-long-names-") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        Harness::click(dialog.cmdOK);
    });
    Show_Results(QStringLiteral("Space Race Results"), QStringLiteral("The game is over."),
                 QStringLiteral("These player(s) reached the moon:"), 4, all, players, 2);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // No two names overlap.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) QVERIFY2(!boxes[i].intersects(boxes[j]), qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
}

// The winners stand over the whole blue box: every name whole (never cut short, in a name's
// least letters or larger) and inside the box, clear of the others, in player order left to right and top to
// bottom, the group centred in the box; short names in the design's letters, a lone one in
// larger letters. Names of 32 of the widest letter are as long as children type them; one of
// 48 is wider than the box even in a name's least letters, and widens the dialog.
void TestResults::winnersSpreadOverTheBox_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<double>("atLeast");  // the smallest letters allowed, in points
    const QString w32(32, QLatin1Char('W'));
    QStringList longNames, shortNames{"Ann", "Ben", "Cy", "Dot"};
    for (int i = 0; i < 4; ++i) longNames << w32;
    for (int count = 1; count <= 4; ++count) {
        QTest::addRow("%d long", count) << longNames.mid(0, count) << Least_Name_Points;
        QTest::addRow("%d short", count) << shortNames.mid(0, count) << (count == 1 ? 20 : 14.25);
    }
    QTest::newRow("3 short, 1 long") << QStringList{"Ann", "Ben", w32, "Dot"} << Least_Name_Points;
    QTest::newRow("1 wider than the box") << QStringList{QString(48, QLatin1Char('W'))} << Least_Name_Points;
}

void TestResults::winnersSpreadOverTheBox() {
    QFETCH(QStringList, names);
    QFETCH(double, atLeast);
    Harness h;
    QString players[5];
    int flags[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < names.size(); ++i) {
        players[i + 1] = names[i];
        flags[i + 1] = 1;
    }
    QStringList faults;
    QList<QRect> boxes;
    QRectF box;
    h.onNextModal([&](plat::Form& form) {
        auto& dialog = static_cast<frmResults&>(form);
        box = QRectF(dialog.Shape1->geometry());
        for (int k = 0; k < names.size(); ++k) {
            const plat::Label* place = dialog.lblWin[k];
            if (!place->isVisible()) faults << QStringLiteral("place %1 hidden").arg(k);
            for (const QString& fault : Harness::linesNotShownWhole(place)) faults << QStringLiteral("place %1: ").arg(k) + fault;
            const plat::Label::ShownLine line = place->shownLines().front();
            if (line.text != names[k]) faults << QStringLiteral("place %1 shows \"%2\"").arg(k).arg(line.text);
            if (line.font.pointSizeF() < atLeast) faults << QStringLiteral("place %1 at %2 pt").arg(k).arg(line.font.pointSizeF());
            boxes << line.box.translated(place->pos());
        }
        for (int k = static_cast<int>(names.size()); k < 4; ++k)
            if (!dialog.lblWin[k]->Caption().isEmpty()) faults << QStringLiteral("place %1 not empty").arg(k);
        if (QTest::currentDataTag() == QByteArrayLiteral("1 long") || QTest::currentDataTag() == QByteArrayLiteral("2 short") ||
            QTest::currentDataTag() == QByteArrayLiteral("4 long"))
            Harness::screenshot(&dialog, QStringLiteral("results-winners-") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        Harness::click(dialog.cmdOK);
    });
    Show_Results(QStringLiteral("Math Race Results"), QStringLiteral("The game is over."),
                 QStringLiteral("These player(s) finished the race:"), 4, flags, players, 4);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QRect group;
    QList<QRect> rows;  // the names of each row together
    for (int k = 0; k < boxes.size(); ++k) {
        QVERIFY2(box.contains(QRectF(boxes[k])), qPrintable(QStringLiteral("place %1 leaves the box").arg(k)));
        for (int j = k + 1; j < boxes.size(); ++j)
            QVERIFY2(!boxes[k].intersects(boxes[j]), qPrintable(QStringLiteral("places %1 and %2 overlap").arg(k).arg(j)));
        // The next name stands to the right on the same row, or on a row below.
        if (k > 0) {
            const bool sameRow = boxes[k].top() < boxes[k - 1].bottom();
            QVERIFY2(sameRow ? boxes[k].left() > boxes[k - 1].right() : boxes[k].top() > boxes[k - 1].bottom(),
                     qPrintable(QStringLiteral("place %1 out of order").arg(k)));
        }
        group |= boxes[k];
        if (k > 0 && boxes[k].top() < boxes[k - 1].bottom()) {
            rows.last() |= boxes[k];
        } else {
            rows << boxes[k];
        }
    }
    // Each row stands centred across the box, and the rows together down it.
    for (const QRect& row : rows)
        QVERIFY2(std::abs(QRectF(row).center().x() - box.center().x()) <= 2,
                 qPrintable(QStringLiteral("a row centred at %1 in a box centred at %2").arg(QRectF(row).center().x()).arg(box.center().x())));
    QVERIFY2(std::abs(QRectF(group).center().y() - box.center().y()) <= 2,
             qPrintable(QStringLiteral("names centred at %1 in a box centred at %2").arg(QRectF(group).center().y()).arg(box.center().y())));
}

QTEST_MAIN(TestResults)
#include "tst_results.moc"
