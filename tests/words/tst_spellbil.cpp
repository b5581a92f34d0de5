// Balloon Man's word file: the bytes of content/spell.bil, its words against the lists and
// the dictionary, reading a field, the checks made when it is opened, and the computer's
// draws of a word.

#include "Harness.h"
#include "Rnd.h"
#include "RuntimeError.h"
#include "SpellFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

const char* const GradeLists[7] = {"kindergarten", "grade1", "grade2", "grade3", "grade4", "grade5", "grade6"};

QStringList gradeList(int grade) {
    QFile file(QStringLiteral(LUMBREL_SOURCE_DIR "/tools/spellbil/%1.txt").arg(QLatin1String(GradeLists[grade])));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The words of one grade as the file holds them, record by record, field by field.
QStringList gradeWords(SpellFile& spell, int grade) {
    QStringList words;
    for (int record = 10 * grade + 1; record <= 10 * grade + 10; ++record) {
        const QStringList fields = spell.readRecord(record);
        for (int field = 1; field <= 20; ++field) words << Field_Word(fields[field]);
    }
    return words;
}

}  // namespace

class TestSpellBil : public QObject {
    Q_OBJECT

private slots:
    void fileHoldsSeventyRecordsOfBlankPaddedWords();
    void wordsAreTheGradeListsAndGrowHarder();
    void everyWordIsInTheDictionary();
    void aFieldGivesItsWordUpToTheFirstBlank_data();
    void aFieldGivesItsWordUpToTheFirstBlank();
    void brokenFilesAreRefusedWhenOpened_data();
    void brokenFilesAreRefusedWhenOpened();
    void drawsStayInTheChosenGrade();
};

void TestSpellBil::fileHoldsSeventyRecordsOfBlankPaddedWords() {
    Harness h;
    const QByteArray bytes = h.readFile(QStringLiteral("spell.bil"));
    QCOMPARE(bytes.size(), 22050);
    static const QRegularExpression wordField(QStringLiteral("^[A-Z'-]{2,15} *$"));
    for (int record = 0; record < 70; ++record) {
        const QByteArray fields = bytes.mid(record * 315, 315);
        QCOMPARE(fields.left(15), QByteArray(15, ' '));
        for (int field = 1; field <= 20; ++field) {
            const QString text = QString::fromLatin1(fields.mid(field * 15, 15));
            QVERIFY2(wordField.match(text).hasMatch(), qPrintable(QStringLiteral("record %1 field %2: '%3'")
                                                                     .arg(record + 1)
                                                                     .arg(field)
                                                                     .arg(text)));
        }
    }
}

void TestSpellBil::wordsAreTheGradeListsAndGrowHarder() {
    Harness h;
    SpellFile spell;
    spell.open(h.file(QStringLiteral("spell.bil")));
    QSet<QString> seen;
    double lastMeanLength = 0;
    for (int grade = 0; grade <= 6; ++grade) {
        const QStringList words = gradeWords(spell, grade);
        QCOMPARE(words, gradeList(grade));
        QCOMPARE(QSet<QString>(words.cbegin(), words.cend()).size(), 200);
        double letters = 0;
        for (const QString& word : words) {
            QVERIFY2(!seen.contains(word), qPrintable(word + QStringLiteral(" is in two grades")));
            seen.insert(word);
            letters += word.size();
        }
        QVERIFY2(letters / 200 > lastMeanLength, GradeLists[grade]);
        lastMeanLength = letters / 200;
    }
}

void TestSpellBil::everyWordIsInTheDictionary() {
    QFile dictionary(QStringLiteral("/usr/share/dict/american-english"));
    QVERIFY2(dictionary.open(QIODevice::ReadOnly), "the wamerican word list is not installed");
    QSet<QString> known;
    for (const QByteArray& line : dictionary.readAll().split('\n')) known.insert(QString::fromUtf8(line).toUpper());
    for (int grade = 0; grade <= 6; ++grade) {
        for (const QString& word : gradeList(grade)) {
            for (const QString& part : word.split(QLatin1Char('-')))
                QVERIFY2(known.contains(part), qPrintable(word + QStringLiteral(" is not in the dictionary")));
        }
    }
}

void TestSpellBil::aFieldGivesItsWordUpToTheFirstBlank_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("word");
    QTest::newRow("short word") << "CAT            " << "CAT";
    QTest::newRow("fifteen letters") << "ABCDEFGHIJKLMNO" << "ABCDEFGHIJKLMNO";
    QTest::newRow("blank in the middle") << "ICE CREAM      " << "ICE";
    QTest::newRow("apostrophe and hyphen") << "DON'T-X        " << "DON'T-X";
}

void TestSpellBil::aFieldGivesItsWordUpToTheFirstBlank() {
    QFETCH(QString, field);
    QFETCH(QString, word);
    QCOMPARE(Field_Word(field), word);
}

void TestSpellBil::brokenFilesAreRefusedWhenOpened_data() {
    QTest::addColumn<int>("cut");        // bytes cut from the end
    QTest::addColumn<int>("blankAt");    // a word field made blank (byte offset), or -1
    QTest::newRow("one byte short") << 1 << -1;
    QTest::newRow("empty") << 22050 << -1;
    QTest::newRow("blank word in the first record") << 0 << 15;
    QTest::newRow("blank word in the last field") << 0 << 69 * 315 + 20 * 15;
}

void TestSpellBil::brokenFilesAreRefusedWhenOpened() {
    QFETCH(int, cut);
    QFETCH(int, blankAt);
    Harness h;
    QByteArray bytes = h.readFile(QStringLiteral("spell.bil"));
    bytes.chop(cut);
    if (blankAt >= 0) bytes.replace(blankAt, 15, QByteArray(15, ' '));
    h.writeFile(QStringLiteral("spell.bil"), bytes);
    SpellFile spell;
    QVERIFY_THROWS_EXCEPTION(plat::RuntimeError, spell.open(h.file(QStringLiteral("spell.bil"))));
    QVERIFY(!spell.isOpen());
}

void TestSpellBil::drawsStayInTheChosenGrade() {
    Harness h;
    SpellFile spell;
    spell.open(h.file(QStringLiteral("spell.bil")));
    for (int grade = 0; grade <= 6; ++grade) {
        const QStringList own = gradeList(grade);
        QSet<QString> drawn;
        for (int i = 0; i < 2000; ++i) {
            const QString word = spell.chooseWord(grade);
            QVERIFY2(own.contains(word), qPrintable(word));
            drawn.insert(word);
        }
        QVERIFY(drawn.size() > 180);  // the whole grade comes up, not a corner of it
    }
}

QTEST_MAIN(TestSpellBil)
#include "tst_spellbil.moc"
