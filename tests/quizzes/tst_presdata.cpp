// The file of presidents and the texts shown about each one: reading uspres.dat (and refusing
// a broken one with a message that names the record), the ordinal, date, place, party and term
// texts, the picture of every record, and the content itself against a table kept by hand.

#include "PresData.h"
#include "PresTestSupport.h"
#include "RuntimeError.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace prestest;

namespace {

// Checked by hand against two printed references (see content/LICENSES.md): name, birth
// date, state of birth, start of the term, party word, and the vice president a fact names.
struct Known {
    const char* name;
    const char* born;
    const char* state;
    const char* term;
    const char* party;
    const char* vicePresident;
};

const Known Presidents[] = {
    {"George Washington", "02221732", "Virginia", "04301789", "No", "John Adams"},
    {"John Adams", "10301735", "Massachusetts", "03041797", "Federalist", "Thomas Jefferson"},
    {"Thomas Jefferson", "04131743", "Virginia", "03041801", "Democratic-Republican", ""},
    {"James Madison", "03161751", "Virginia", "03041809", "Democratic-Republican", ""},
    {"James Monroe", "04281758", "Virginia", "03041817", "Democratic-Republican", "Daniel Tompkins"},
    {"John Quincy Adams", "07111767", "Massachusetts", "03041825", "Democratic-Republican", ""},
    {"Andrew Jackson", "03151767", "South Carolina", "03041829", "Democratic", ""},
    {"Martin Van Buren", "12051782", "New York", "03041837", "Democratic", ""},
    {"William Henry Harrison", "02091773", "Virginia", "03041841", "Whig", "John Tyler"},
    {"John Tyler", "03291790", "Virginia", "04041841", "Whig", ""},
    {"James K. Polk", "11021795", "North Carolina", "03041845", "Democratic", ""},
    {"Zachary Taylor", "11241784", "Virginia", "03041849", "Whig", "Millard Fillmore"},
    {"Millard Fillmore", "01071800", "New York", "07091850", "Whig", ""},
    {"Franklin Pierce", "11231804", "New Hampshire", "03041853", "Democratic", ""},
    {"James Buchanan", "04231791", "Pennsylvania", "03041857", "Democratic", ""},
    {"Abraham Lincoln", "02121809", "Kentucky", "03041861", "Republican", ""},
    {"Andrew Johnson", "12291808", "North Carolina", "04151865", "National Union", ""},
    {"Ulysses S. Grant", "04271822", "Ohio", "03041869", "Republican", ""},
    {"Rutherford B. Hayes", "10041822", "Ohio", "03041877", "Republican", ""},
    {"James A. Garfield", "11191831", "Ohio", "03041881", "Republican", "Chester A. Arthur"},
    {"Chester A. Arthur", "10051829", "Vermont", "09191881", "Republican", ""},
    {"Grover Cleveland", "03181837", "New Jersey", "03041885", "Democratic", ""},
    {"Benjamin Harrison", "08201833", "Ohio", "03041889", "Republican", ""},
    {"Grover Cleveland", "03181837", "New Jersey", "03041893", "Democratic", ""},
    {"William McKinley", "01291843", "Ohio", "03041897", "Republican", ""},
    {"Theodore Roosevelt", "10271858", "New York", "09141901", "Republican", ""},
    {"William Howard Taft", "09151857", "Ohio", "03041909", "Republican", ""},
    {"Woodrow Wilson", "12281856", "Virginia", "03041913", "Democratic", ""},
    {"Warren G. Harding", "11021865", "Ohio", "03041921", "Republican", "Calvin Coolidge"},
    {"Calvin Coolidge", "07041872", "Vermont", "08021923", "Republican", ""},
    {"Herbert Hoover", "08101874", "Iowa", "03041929", "Republican", ""},
    {"Franklin D. Roosevelt", "01301882", "New York", "03041933", "Democratic", ""},
    {"Harry S. Truman", "05081884", "Missouri", "04121945", "Democratic", ""},
    {"Dwight D. Eisenhower", "10141890", "Texas", "01201953", "Republican", "Richard Nixon"},
    {"John F. Kennedy", "05291917", "Massachusetts", "01201961", "Democratic", "Lyndon B. Johnson"},
    {"Lyndon B. Johnson", "08271908", "Texas", "11221963", "Democratic", ""},
    {"Richard M. Nixon", "01091913", "California", "01201969", "Republican", ""},
    {"Gerald R. Ford", "07141913", "Nebraska", "08091974", "Republican", ""},
    {"Jimmy Carter", "10011924", "Georgia", "01201977", "Democratic", ""},
    {"Ronald Reagan", "02061911", "Illinois", "01201981", "Republican", "George H. W. Bush"},
    {"George H. W. Bush", "06121924", "Massachusetts", "01201989", "Republican", ""},
    {"Bill Clinton", "08191946", "Arkansas", "01201993", "Democratic", "Al Gore"},
    {"George W. Bush", "07061946", "Connecticut", "01202001", "Republican", "Dick Cheney"},
    {"Barack Obama", "08041961", "Hawaii", "01202009", "Democratic", "Joe Biden"},
    {"Donald J. Trump", "06141946", "New York", "01202017", "Republican", "Mike Pence"},
    {"Joe Biden", "11201942", "Pennsylvania", "01202021", "Democratic", "Kamala Harris"},
    {"Donald J. Trump", "06141946", "New York", "01202025", "Republican", "JD Vance"},
};

// How a fact names a president's vice president: about the man asked, so that it never reads
// as a caption for the vice president when he is one of the names offered; in the present
// tense for the president in office, the last record.
QString vicePresidentFact(int record, int count) {
    return record == count ? QStringLiteral("His Vice President is ") : QStringLiteral("His Vice President was ");
}

QDate dateOf(const QString& digits) {
    return QDate(digits.right(4).toInt(), digits.left(2).toInt(), digits.mid(2, 2).toInt());
}

}  // namespace

class TestPresData : public QObject {
    Q_OBJECT

private slots:
    void textsOfRecords_data();
    void textsOfRecords();
    void everyRecordsPicture();
    void shortTermKeepsMayAndLastRecordEndsNow();
    void ordinalsFollowEnglish_data();
    void ordinalsFollowEnglish();
    void brokenFileIsRefusedNamingTheRecord_data();
    void brokenFileIsRefusedNamingTheRecord();
    void wholeRecordsAreReadToTheEnd();
    void contentMatchesTheTableKeptByHand();
    void contentHoldsTogether();
    void eachFactFitsOneManOnly();
    void factsNamingAnotherManAreAboutTheManAsked();
    void clueFitsAnotherMan_data();
    void clueFitsAnotherMan();
    void factFitsWhereverTheOtherManHasIt();
};

void TestPresData::textsOfRecords_data() {
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("ordinal");
    QTest::addColumn<QString>("born");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("shortTerm");
    QTest::addColumn<QString>("party");
    QTest::newRow("first, no party") << 1 << "1st President" << "February 22, 1732" << "Westmoreland County, Virginia"
                                     << "April 1789 - March 1797" << "Apr 1789 - Mar 1797" << "No Party";
    QTest::newRow("a month in office") << 9 << "9th President" << "February 9, 1773" << "Charles City County, Virginia"
                                       << "March 1841 - April 1841" << "Mar 1841 - Apr 1841" << "Whig Party";
    QTest::newRow("11th") << 11 << "11th President" << "November 2, 1795" << "Pineville, North Carolina"
                          << "March 1845 - March 1849" << "Mar 1845 - Mar 1849" << "Democratic Party";
    QTest::newRow("13th") << 13 << "13th President" << "January 7, 1800" << "Summerhill, New York"
                          << "July 1850 - March 1853" << "Jul 1850 - Mar 1853" << "Whig Party";
    QTest::newRow("22nd") << 22 << "22nd President" << "March 18, 1837" << "Caldwell, New Jersey"
                          << "March 1885 - March 1889" << "Mar 1885 - Mar 1889" << "Democratic Party";
    QTest::newRow("day below ten") << 33 << "33rd President" << "May 8, 1884" << "Lamar, Missouri"
                                   << "April 1945 - January 1953" << "Apr 1945 - Jan 1953" << "Democratic Party";
    QTest::newRow("the last") << 47 << "47th President" << "June 14, 1946" << "New York City, New York"
                              << "January 2025 - Now" << "Jan 2025 - Now" << "Republican Party";
}

void TestPresData::textsOfRecords() {
    QFETCH(int, record);
    const PresData& data = realData();
    QTEST(Ordinal_Text(record), "ordinal");
    QTEST(data.Birth_Text(record), "born");
    QTEST(data.Place_Text(record), "place");
    QTEST(data.Long_Term(record), "term");
    QTEST(data.Short_Term(record), "shortTerm");
    QTEST(data.Party_Text(record), "party");
}

void TestPresData::everyRecordsPicture() {
    // One picture per man: the file number is one more than his number among the men, so the
    // returning Cleveland (24) and Trump (47) show the picture of their first term.
    const PresData& data = realData();
    QCOMPARE(data.Count, 47);
    for (int r = 1; r <= data.Count; ++r) {
        int number = r <= 23 ? r + 1 : r;
        if (r == 24) number = 23;
        if (r == 47) number = 45;
        QCOMPARE(data.Picture_File(r), QStringLiteral("presi%1.gif").arg(number, 3, 10, QLatin1Char('0')));
    }
}

void TestPresData::shortTermKeepsMayAndLastRecordEndsNow() {
    QTemporaryDir dir;
    QByteArray bytes;
    for (int n = 1; n <= 6; ++n) {
        QStringList record = madeUpRecord(n);
        if (n == 2) record[5] = QStringLiteral("05201908");
        if (n == 3) record[5] = QStringLiteral("09011912");
        bytes += recordLines(record);
    }
    const PresData data = loadPresData(writePresFile(dir, bytes));
    QCOMPARE(data.Short_Term(2), QStringLiteral("May 1908 - Sep 1912"));
    QCOMPARE(data.Long_Term(2), QStringLiteral("May 1908 - September 1912"));
    QCOMPARE(data.Long_Term(6), QStringLiteral("March 1924 - Now"));
    QCOMPARE(data.Short_Term(6), QStringLiteral("Mar 1924 - Now"));
    QCOMPARE(data.Picture_File(6), QStringLiteral("presi007.gif"));
}

void TestPresData::ordinalsFollowEnglish_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    const QList<std::pair<int, const char*>> cases = {
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"},   {12, "12th"},   {13, "13th"},
        {20, "20th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {43, "43rd"},   {44, "44th"},   {47, "47th"},
        {51, "51st"}, {52, "52nd"}, {53, "53rd"}, {111, "111th"}, {112, "112th"}, {101, "101st"}, {122, "122nd"}};
    for (const auto& [number, text] : cases)
        QTest::newRow(text) << number << QString::fromLatin1(text) + QStringLiteral(" President");
}

void TestPresData::ordinalsFollowEnglish() {
    QFETCH(int, number);
    QTEST(Ordinal_Text(number), "text");
}

void TestPresData::brokenFileIsRefusedNamingTheRecord_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    QByteArray partRecord = firstRecords(10);
    partRecord += firstRecords(11).mid(partRecord.size()).left(40);
    QTest::newRow("ends in a part record") << partRecord << "uspres.dat, record 11: the file ends after";
    QTest::newRow("five records") << firstRecords(5) << "uspres.dat holds 5 records; at least 6 are needed.";
    QTest::newRow("empty") << QByteArray() << "uspres.dat holds 0 records";
    QTest::newRow("one record") << firstRecords(1) << "uspres.dat holds 1 record; at least 6 are needed.";
    QTest::newRow("two records") << firstRecords(2) << "uspres.dat holds 2 records; at least 6 are needed.";

    auto withField = [](int record, int field, const QString& value) {
        QByteArray bytes;
        for (int n = 1; n <= 8; ++n) {
            QStringList fields = madeUpRecord(n);
            if (n == record) fields[field - 1] = value;
            bytes += recordLines(fields);
        }
        return bytes;
    };
    QTest::newRow("empty first names") << withField(3, 1, QString()) << "uspres.dat, record 3: the name is empty.";
    QTest::newRow("empty last name") << withField(8, 2, QString()) << "uspres.dat, record 8: the name is empty.";
    QTest::newRow("month 13") << withField(2, 3, QStringLiteral("13011900")) << "uspres.dat, record 2: the birth date";
    QTest::newRow("February 30") << withField(4, 3, QStringLiteral("02301900")) << "uspres.dat, record 4: the birth date";
    QTest::newRow("seven digits") << withField(5, 6, QStringLiteral("0304190")) << "uspres.dat, record 5: the term date";
    QTest::newRow("month 00") << withField(6, 6, QStringLiteral("00041900")) << "uspres.dat, record 6: the term date";
    QTest::newRow("letters") << withField(1, 6, QStringLiteral("March 4")) << "uspres.dat, record 1: the term date";
}

void TestPresData::brokenFileIsRefusedNamingTheRecord() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    try {
        loadPresData(writePresFile(dir, bytes));
        QFAIL("the file was accepted");
    } catch (const plat::RuntimeError& error) {
        QVERIFY2(error.description().startsWith(problem), qPrintable(error.description()));
    }
}

void TestPresData::wholeRecordsAreReadToTheEnd() {
    QTemporaryDir dir;
    const PresData data = loadPresData(writePresFile(dir, firstRecords(10) + "\r\n\r\n"));
    QCOMPARE(data.Count, 10);
    QCOMPARE(data.Name_Text(10), QStringLiteral("John Tyler"));
    QCOMPARE(data.Long_Term(10), QStringLiteral("April 1841 - Now"));

    try {
        loadPresData(dir.filePath(QStringLiteral("none.dat")));
        QFAIL("a missing file was accepted");
    } catch (const plat::RuntimeError& error) {
        QVERIFY2(error.description().contains(QStringLiteral("none.dat")), qPrintable(error.description()));
    }
}

void TestPresData::contentMatchesTheTableKeptByHand() {
    const PresData& data = realData();
    QCOMPARE(data.Count, static_cast<int>(std::size(Presidents)));
    for (int r = 1; r <= data.Count; ++r) {
        const Known& known = Presidents[r - 1];
        const QString where = QStringLiteral("record %1").arg(r);
        QVERIFY2(data.Name_Text(r) == QLatin1String(known.name), qPrintable(where));
        QVERIFY2(data.field(r, 3) == QLatin1String(known.born), qPrintable(where));
        QVERIFY2(data.field(r, 5) == QLatin1String(known.state), qPrintable(where));
        QVERIFY2(data.field(r, 6) == QLatin1String(known.term), qPrintable(where));
        QVERIFY2(data.field(r, 7) == QLatin1String(known.party), qPrintable(where));
        QString named;
        for (int f = 8; f <= 11; ++f) {
            const QString fact = vicePresidentFact(r, data.Count);
            if (data.field(r, f).startsWith(fact)) named = data.field(r, f).mid(fact.size());
        }
        QVERIFY2(named == QLatin1String(known.vicePresident), qPrintable(where + QStringLiteral(": ") + named));
    }
}

void TestPresData::contentHoldsTogether() {
    const PresData& data = realData();
    QSet<QString> names;
    QStringList repeated;
    for (int r = 1; r <= data.Count; ++r) {
        const QString where = QStringLiteral("record %1").arg(r);
        for (int f = 1; f <= PresFields; ++f) {
            const QString& value = data.field(r, f);
            QVERIFY2(!value.isEmpty(), qPrintable(where));
            for (QChar c : value) QVERIFY2(c.unicode() >= 32 && c.unicode() < 127 && c != u'"', qPrintable(where));
        }
        if (r > 1) QVERIFY2(dateOf(data.field(r, 6)) > dateOf(data.field(r - 1, 6)), qPrintable(where));
        // Nobody younger than 35 can take the office.
        QVERIFY2(dateOf(data.field(r, 3)).addYears(35) <= dateOf(data.field(r, 6)), qPrintable(where));
        if (names.contains(data.Name_Text(r))) repeated << QString::number(r);
        names.insert(data.Name_Text(r));
    }
    QCOMPARE(repeated, QStringList({QStringLiteral("24"), QStringLiteral("47")}));
    QVERIFY(data.Same_Person(22, 24));
    QVERIFY(data.Same_Person(45, 47));
}

// A fact is a clue to one man: the same words on two different men would fit both. Only the
// vice president lines may repeat (a vice president served under two presidents).
void TestPresData::eachFactFitsOneManOnly() {
    const PresData& data = realData();
    QHash<QString, QString> manOfFact;
    QStringList shared;
    for (int r = 1; r <= data.Count; ++r) {
        for (int f = 8; f <= PresFields; ++f) {
            const QString& fact = data.field(r, f);
            if (fact.startsWith(vicePresidentFact(r, data.Count))) continue;
            const QString man = manOfFact.value(fact, data.Name_Text(r));
            if (man != data.Name_Text(r))
                shared << fact + QStringLiteral(": ") + man + QStringLiteral(", ") + data.Name_Text(r);
            manOfFact.insert(fact, man);
        }
    }
    QCOMPARE(shared, QStringList());
}

// A fact that names another president tells what the man asked was or did ("His Vice President
// was Millard Fillmore", "Was Secretary of State for Polk", "Took office when Taylor died"):
// written as a label ("Vice President: Millard Fillmore", "Father of John Quincy Adams") it
// reads as a caption for the other man, who may be one of the four names offered beside it.
void TestPresData::factsNamingAnotherManAreAboutTheManAsked() {
    const PresData& data = realData();
    static const QStringList verbs{"Took", "Came", "Won", "Led", "Gave", "Wrote",
                                   "Made", "Sent", "Ran", "Chose", "Became"};
    const auto aboutHim = [](const QString& fact) {
        const QString first = fact.section(QLatin1Char(' '), 0, 0);
        return first == QLatin1String("His") || first == QLatin1String("Was") || first.endsWith(QLatin1String("ed")) ||
               verbs.contains(first);
    };
    QStringList captions;
    int naming = 0;
    for (int r = 1; r <= data.Count; ++r) {
        for (int f = 8; f <= PresFields; ++f) {
            const QString& fact = data.field(r, f);
            for (int other = 1; other <= data.Count; ++other) {
                if (data.Same_Person(r, other)) continue;
                const QString named = QRegularExpression::escape(data.field(other, 2));
                const QRegularExpression lastName(QStringLiteral("\\b%1\\b").arg(named));
                if (!fact.contains(data.Name_Text(other)) && !fact.contains(lastName)) continue;
                ++naming;
                if (!aboutHim(fact)) captions << QStringLiteral("%1: %2").arg(data.Name_Text(r), fact);
                break;
            }
        }
    }
    QVERIFY2(naming >= 20, qPrintable(QString::number(naming)));  // the check reads the names it looks for
    QCOMPARE(captions, QStringList());
}

// Which clues about one record are true of another man: the ones a question must not show first
// when that man is offered.
void TestPresData::clueFitsAnotherMan_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("other");
    QTest::addColumn<bool>("fits");
    QTest::newRow("John Adams and his son: Quincy") << 4 << 2 << 6 << true;
    QTest::newRow("W. H. Harrison and Tyler: Charles City County") << 4 << 9 << 10 << true;
    QTest::newRow("Grant and Hayes: Republicans") << 6 << 18 << 19 << true;
    QTest::newRow("Lincoln and Buchanan: parties differ") << 6 << 16 << 15 << false;
    QTest::newRow("Lincoln and Buchanan: birthplaces differ") << 4 << 16 << 15 << false;
    QTest::newRow("Cleveland twice: one picture") << 1 << 22 << 24 << true;
    QTest::newRow("Cleveland and B. Harrison: pictures differ") << 1 << 22 << 23 << false;
    QTest::newRow("Cleveland twice: ordinals differ") << 2 << 22 << 24 << false;
    QTest::newRow("Cleveland twice: terms differ") << 5 << 22 << 24 << false;
    QTest::newRow("Cleveland twice: one birth date") << 3 << 22 << 24 << true;
    QTest::newRow("a fact of Grant's, not Hayes's") << 8 << 18 << 19 << false;
    QTest::newRow("no item 0") << 0 << 2 << 6 << false;
    QTest::newRow("no item 11") << 11 << 2 << 6 << false;
}

void TestPresData::clueFitsAnotherMan() {
    QFETCH(int, item);
    QFETCH(int, record);
    QFETCH(int, other);
    QTEST(realData().Clue_Fits(item, record, other), "fits");
}

void TestPresData::factFitsWhereverTheOtherManHasIt() {
    QTemporaryDir dir;
    QByteArray bytes;
    for (int n = 1; n <= 6; ++n) {
        QStringList record = madeUpRecord(n);
        for (int f = 7; f < 11; ++f) record[f] = QStringLiteral("Fact %1 of %2").arg(f).arg(n);
        if (n == 2) record[9] = QStringLiteral("Fact 7 of 1");
        bytes += recordLines(record);
    }
    const PresData data = loadPresData(writePresFile(dir, bytes));
    QVERIFY(data.Clue_Fits(7, 1, 2));   // record 1's first fact is record 2's third
    QVERIFY(!data.Clue_Fits(9, 2, 3));
    QVERIFY(!data.Clue_Fits(8, 1, 2));
    QVERIFY(data.Clue_Fits(9, 2, 1));
}

QTEST_APPLESS_MAIN(TestPresData)
#include "tst_presdata.moc"
