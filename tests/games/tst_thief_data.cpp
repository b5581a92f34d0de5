// thief.dat: the program's own file reads and follows the rules its sentences need, and
// every kind of broken file is refused with a description that says what is wrong.

#include "RuntimeError.h"
#include "ThiefTestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace thieftest;

namespace {

QString contentText() {
    QFile file(sourcePath(QStringLiteral("content/thief.dat")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

bool sameData(const ThiefData& a, const ThiefData& b) {
    return a.Thief_Data == b.Thief_Data && a.Places == b.Places && a.Stolen_Items == b.Stolen_Items;
}

}  // namespace

class TestThiefData : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString writeFile(const QString& text) {
        const QString path = dir_.filePath(QStringLiteral("thief.dat"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
        file.write(text.toLatin1());
        return path;
    }

private slots:
    void contentFileLoads() {
        const ThiefData& data = content();
        QCOMPARE(data.Thief_Data[0][0][0], QStringLiteral("Adam"));
        QCOMPARE(data.Thief_Data[0][9][10], QStringLiteral("jacket"));
        QCOMPARE(data.Places[0][0], QStringLiteral("the school library"));
        QCOMPARE(data.Thief_Data[1][1][10], QStringLiteral("Whitlock"));
        QCOMPARE(data.Stolen_Items[1][2], QStringLiteral("her new calculator"));
    }

    // Only the order of the fields counts: one field per line, or trailing empty lines, read
    // the same as one row per line.
    // A byte-order mark that an editor put in front, and blanks around a field, are no part
    // of any field.
    void markAndBlanksAreDropped() {
        QString padded = contentText();
        padded.replace(QStringLiteral("\"Adam\""), QStringLiteral(" \"Adam \""));
        padded.replace(QStringLiteral("\"Whitlock\""), QStringLiteral("\"  Whitlock\t\""));
        const QString withMark = QString::fromLatin1("\xEF\xBB\xBF") + padded;
        const ThiefData data = loadThiefData(writeFile(withMark));
        QCOMPARE(data.Thief_Data[0][0][0], QStringLiteral("Adam"));
        QCOMPARE(data.Thief_Data[1][1][10], QStringLiteral("Whitlock"));
        QVERIFY(sameData(data, content()));
    }

    void layoutDoesNotMatter() {
        QString oneFieldPerLine = contentText();
        oneFieldPerLine.replace(QStringLiteral("\",\""), QStringLiteral("\"\n\""));
        QVERIFY(sameData(loadThiefData(writeFile(oneFieldPerLine)), content()));
        QVERIFY(sameData(loadThiefData(writeFile(contentText() + QStringLiteral("\n\n"))), content()));
    }

    void brokenFilesAreRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("message");
        const QString full = contentText();
        const QString withoutLastLine = full.left(full.lastIndexOf(QLatin1Char('\n'), -2) + 1);
        QString emptyField = full;
        emptyField.replace(QStringLiteral("\"Chloe\""), QStringLiteral("\"\""));
        QString blankField = full;
        blankField.replace(QStringLiteral("\"a rain jacket\""), QStringLiteral("\"   \""));
        QString repeatedValue = full;
        repeatedValue.replace(QStringLiteral("\"a blue bike\""), QStringLiteral("\"a red bike\""));
        QString repeatedName = full;
        repeatedName.replace(QStringLiteral("\"Ivy\""), QStringLiteral("\"Alice\""));
        QString repeatedPlace = full;
        repeatedPlace.replace(QStringLiteral("\"the lunchroom\""), QStringLiteral("\"the music room\""));
        QString sameNameWithABlank = full;
        sameNameWithABlank.replace(QStringLiteral("\"Brian\",\"Carlos\""), QStringLiteral("\"Adam \",\"Carlos\""));
        // "Adam" "Lee Abbott" and "Adam Lee" "Abbott": two suspects of one full name.
        QString sameFullName = full;
        sameFullName.replace(QStringLiteral("\"Brian\",\"Carlos\""), QStringLiteral("\"Adam Lee\",\"Carlos\""));
        sameFullName.replace(QStringLiteral("\"Barker\",\"Colvin\""), QStringLiteral("\"Lee Abbott\",\"Colvin\""));
        QString missingValue = full;
        missingValue.replace(QStringLiteral("\"a gold stereo\","), QString());

        QTest::newRow("empty file") << QString() << int(plat::err::InputPastEnd)
                                    << "thief.dat: incomplete: it holds 0 fields, but 232 are needed (116 for the "
                                       "boys, then 116 for the girls).";
        QTest::newRow("one field") << QStringLiteral("\"Adam\"\n") << int(plat::err::InputPastEnd)
                                   << "thief.dat: incomplete: it holds 1 field, but 232 are needed (116 for the "
                                      "boys, then 116 for the girls).";
        QTest::newRow("two fields") << QStringLiteral("\"Adam\",\"Brian\"\n") << int(plat::err::InputPastEnd)
                                    << "thief.dat: incomplete: it holds 2 fields, but 232 are needed (116 for the "
                                       "boys, then 116 for the girls).";
        QTest::newRow("short") << withoutLastLine << int(plat::err::InputPastEnd)
                               << "thief.dat: incomplete: it holds 229 fields, but 232 are needed (116 for the "
                                  "boys, then 116 for the girls).";
        QTest::newRow("a value left out") << missingValue << int(plat::err::InputPastEnd)
                                          << "thief.dat: incomplete: it holds 231 fields, but 232 are needed (116 "
                                             "for the boys, then 116 for the girls).";
        QTest::newRow("one field too many") << full + QStringLiteral("\"her old kite\"\n") << int(plat::err::InvalidData)
                                            << "thief.dat: more than 232 fields; the file must hold exactly 116 for "
                                               "the boys, then 116 for the girls.";
        QTest::newRow("empty field") << emptyField << int(plat::err::InvalidData)
                                     << "thief.dat: field 119 of 232 is empty (the girls' first-name row, field 3).";
        QTest::newRow("blank field") << blankField << int(plat::err::InvalidData)
                                     << "thief.dat: field 103 of 232 is empty (the boys' Jacket row, field 4).";
        QTest::newRow("repeated value") << repeatedValue << int(plat::err::InvalidData)
                                        << "thief.dat: \"a red bike\" appears twice: as the boys' Bike row, field 2 "
                                           "and as the boys' Bike row, field 5.";
        QTest::newRow("repeated name") << repeatedName << int(plat::err::InvalidData)
                                       << "thief.dat: \"Alice\" appears twice: as the girls' first-name row, field "
                                          "1 and as the girls' first-name row, field 9.";
        QTest::newRow("the same name but for a blank")
            << sameNameWithABlank << int(plat::err::InvalidData)
            << "thief.dat: \"Adam\" appears twice: as the boys' first-name row, field 1 and as the boys' first-name "
               "row, field 2.";
        QTest::newRow("two suspects of one full name")
            << sameFullName << int(plat::err::InvalidData)
            << "thief.dat: two suspects could both be called \"Adam Lee Abbott\": the boys' first-name row, field 1 "
               "with the boys' last-name row, field 2, and the boys' first-name row, field 2 with the boys' "
               "last-name row, field 1.";
        QTest::newRow("repeated place") << repeatedPlace << int(plat::err::InvalidData)
                                        << "thief.dat: \"the music room\" appears twice: as the girls' place 1 and "
                                           "as the girls' place 3.";
    }

    void brokenFilesAreRefused() {
        QFETCH(QString, text);
        QFETCH(int, number);
        QFETCH(QString, message);
        try {
            loadThiefData(writeFile(text));
            QFAIL("the file was accepted");
        } catch (const plat::RuntimeError& error) {
            QCOMPARE(error.description(), message);
            QCOMPARE(error.number(), number);
        }
    }

    void missingFileIsRefused() {
        const QString path = dir_.filePath(QStringLiteral("nowhere/thief.dat"));
        try {
            loadThiefData(path);
            QFAIL("a missing file was accepted");
        } catch (const plat::RuntimeError& error) {
            QCOMPARE(error.number(), int(plat::err::FileNotFound));
            QVERIFY2(error.description().contains(QStringLiteral("File not found")), qPrintable(error.description()));
            QVERIFY2(error.description().contains(QStringLiteral("thief.dat")), qPrintable(error.description()));
        }
    }

    // The file as written: plain ASCII, one row per line, every field quoted.
    void contentFileLayout() {
        const QStringList lines = contentText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2 * (ThiefRows + 2));
        static const QRegularExpression quotedFields(QStringLiteral("^\"[ -!#-~]+\"(,\"[ -!#-~]+\")*$"));
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(quotedFields.match(lines[i]).hasMatch(), qPrintable(lines[i]));
            const int expectedFields = i % (ThiefRows + 2) < ThiefRows ? ThiefRowFields : 3;
            QCOMPARE(lines[i].count(QStringLiteral("\",\"")) + 1, expectedFields);
        }
    }

    // The texts fit the sentences built from them: names short enough for a button and the
    // printed grid, friends who are none of the children, "his"/"her" things, no commas.
    void contentFitsTheSentences() {
        const ThiefData& data = content();
        for (int g = 0; g < ThiefGroups; ++g) {
            const ThiefTable& rows = data.Thief_Data[g];
            qsizetype longestFirst = 0;
            qsizetype longestLast = 0;
            for (const QString& first : rows[0]) longestFirst = std::max(longestFirst, first.size());
            for (const QString& last : rows[1]) longestLast = std::max(longestLast, last.size());
            QVERIFY(longestFirst + 1 + longestLast <= 19);
            for (int v = 1; v <= 9; ++v) {
                const QString& friendName = rows[8][v];
                for (int other = 0; other < ThiefGroups; ++other) {
                    QVERIFY2(fieldOf(data.Thief_Data[other][0], friendName) < 0, qPrintable(friendName));
                    QVERIFY2(fieldOf(data.Thief_Data[other][1], friendName) < 0, qPrintable(friendName));
                }
            }
            for (const ThiefRow& row : rows)
                for (const QString& field : row) QVERIFY2(!field.contains(QLatin1Char(',')), qPrintable(field));
            for (const QString& thing : data.Stolen_Items[g])
                QVERIFY2(thing.startsWith(g == 0 ? QStringLiteral("his ") : QStringLiteral("her ")), qPrintable(thing));
            for (const QString& place : data.Places[g]) QVERIFY2(place.startsWith(QStringLiteral("the ")), qPrintable(place));
        }
    }
};

QTEST_GUILESS_MAIN(TestThiefData)
#include "tst_thief_data.moc"
