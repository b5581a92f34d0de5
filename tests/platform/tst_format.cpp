// Number patterns, typed numbers and the text of a number as the windows show them.

#include "Format.h"
#include "RuntimeError.h"

#include <QtTest>

#include <algorithm>
#include <cfloat>
#include <cmath>

class TestFormat : public QObject {
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void formatSingle_data();
    void formatSingle();
    void val_data();
    void val();
    void str_data();
    void str();
    void counted_data();
    void counted();
    void cint_data();
    void cint();
    void cintOverflow_data();
    void cintOverflow();
    void exactText_data();
    void exactText();
    void noExactTextFits_data();
    void noExactTextFits();
    void exactTextReadsBackEverywhere();
    void boxTextTakesDecimalsWhereTheyFit();
};

void TestFormat::format_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    QTest::newRow("##0 whole") << 42.0 << "##0" << "42";
    QTest::newRow("##0 zero") << 0.0 << "##0" << "0";
    QTest::newRow("##0 wider than pattern") << 12345.0 << "##0" << "12345";
    QTest::newRow("#0 zero") << 0.0 << "#0" << "0";
    QTest::newRow("# zero is empty") << 0.0 << "#" << "";
    QTest::newRow("### zero is empty") << 0.0 << "###" << "";
    QTest::newRow("# rounds to zero") << 0.4 << "#" << "";
    QTest::newRow("## location") << 3.0 << "(##)" << "(3)";
    QTest::newRow("0 zero") << 0.0 << "0" << "0";
    QTest::newRow("000 leading zeros") << 7.0 << "000" << "007";
    QTest::newRow("000 longer number") << 1234.0 << "000" << "1234";
    QTest::newRow("0.0") << 3.14159 << "0.0" << "3.1";
    QTest::newRow("0.0 small") << 0.04 << "0.0" << "0.0";
    QTest::newRow("0.#0 keeps both decimals") << 0.4 << "0.#0" << "0.40";
    QTest::newRow("0.#0 cents") << 0.08 << "0.#0" << "0.08";
    QTest::newRow("#.## drops trailing zeros") << 2.5 << "#.##" << "2.5";
    QTest::newRow("$##0.00") << 25.0 << "$##0.00" << "$25.00";
    QTest::newRow("$##0.00 under a dollar") << 0.45 << "$##0.00" << "$0.45";
    QTest::newRow("$##0.00 cents") << 112.45 << "$##0.00" << "$112.45";
    QTest::newRow("$##0.00 rounds up") << 1.999 << "$##0.00" << "$2.00";
    QTest::newRow("parentheses copied") << 3.5 << "($##0.00)" << "($3.50)";
    QTest::newRow("$#,##0 thousands") << 1234567.0 << "$#,##0" << "$1,234,567";
    QTest::newRow("$#,##0 small") << 999.0 << "$#,##0" << "$999";
    QTest::newRow("$#,##0 zero") << 0.0 << "$#,##0" << "$0";
    QTest::newRow("$##,##0 thousand") << 1000.0 << "$##,##0" << "$1,000";
    QTest::newRow("carry into a new group") << 999.5 << "$#,##0" << "$1,000";
    QTest::newRow("negative before everything") << -5.0 << "$##,##0" << "-$5";
    QTest::newRow("negative decimals") << -2.345 << "0.00" << "-2.34";
    QTest::newRow("negative rounds to zero, no sign") << -0.4 << "#0" << "0";
    QTest::newRow("half to even, down") << 2.5 << "0" << "2";
    QTest::newRow("half to even, up") << 3.5 << "0" << "4";
    QTest::newRow("half to even, 0.5") << 0.5 << "#0" << "0";
    QTest::newRow("half to even, 1.5") << 1.5 << "#0" << "2";
    QTest::newRow("half to even, negative") << -2.5 << "0" << "-2";
    QTest::newRow("half to even at decimals") << 0.125 << "0.00" << "0.12";
    QTest::newRow("half to even at decimals, up") << 0.375 << "0.00" << "0.38";
    QTest::newRow("decimal half, not its binary neighbour") << 2.675 << "0.00" << "2.68";
    QTest::newRow("money sum with binary noise") << 0.1 + 0.2 << "$##0.00" << "$0.30";
    QTest::newRow("just above half") << 2.5000001 << "0" << "3";
    QTest::newRow("no digit places") << 5.0 << "Cents" << "Cents";
    QTest::newRow("percent") << 0.92 << "##0%" << "92%";
    QTest::newRow("percent, all") << 1.0 << "##0%" << "100%";
    QTest::newRow("percent, none") << 0.0 << "##0%" << "0%";
    QTest::newRow("percent, one digit") << 0.07 << "##0%" << "7%";
    QTest::newRow("percent with decimals") << 0.925 << "0.0%" << "92.5%";
    QTest::newRow("percent, half to even") << 0.125 << "0%" << "12%";
    QTest::newRow("percent, decimal not binary") << 0.29 << "0%" << "29%";
    QTest::newRow("percent, negative") << -0.5 << "##0%" << "-50%";
    QTest::newRow("percent sign in front") << 0.5 << "%##0" << "%50";
}

void TestFormat::format() {
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(plat::Format(value, pattern), expected);
}

void TestFormat::formatSingle_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    // Single amounts carry binary noise in the eighth digit; it must not tip a rounding.
    QTest::newRow("0.15 x 3") << 0.15f * 3 << "$##0.00" << "$0.45";
    QTest::newRow("single half cent") << 0.125f << "$##0.00" << "$0.12";
    QTest::newRow("single 1.005") << 1.005f << "0.00" << "1.00";
    QTest::newRow("single 2.675") << 2.675f << "0.00" << "2.68";
    QTest::newRow("single percent") << 0.45f << "##0%" << "45%";
}

void TestFormat::formatSingle() {
    QFETCH(float, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(plat::Format(value, pattern), expected);
}

void TestFormat::val_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks only") << "   " << 0.0;
    QTest::newRow("plain") << "42" << 42.0;
    QTest::newRow("leading blanks") << "  17" << 17.0;
    QTest::newRow("trailing word") << "12abc" << 12.0;
    QTest::newRow("word first") << "abc12" << 0.0;
    QTest::newRow("negative") << "-3.5" << -3.5;
    QTest::newRow("plus sign") << "+8" << 8.0;
    QTest::newRow("point first") << ".25" << 0.25;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("inner blanks skipped") << "12 34" << 1234.0;
    QTest::newRow("blanks inside sign and point") << "- 1 . 5" << -1.5;
    QTest::newRow("digits then blank") << "28 days" << 28.0;
    QTest::newRow("minus after a number stops") << "1-2" << 1.0;
    QTest::newRow("exponent") << "5E+07" << 5e7;
    QTest::newRow("exponent lower case, negative") << "2.5e-3" << 2.5e-3;
    QTest::newRow("D exponent") << "3D2" << 300.0;
    QTest::newRow("exponent with blanks") << "1 E 3" << 1000.0;
    QTest::newRow("E without digits stops") << "7E" << 7.0;
    QTest::newRow("E and sign without digits") << "7E+x" << 7.0;
    QTest::newRow("E with no number before") << "E5" << 0.0;
    QTest::newRow("beyond a Double") << "1E999" << qInf();
}

void TestFormat::val() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(plat::Val(text), expected);
}

void TestFormat::str_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("positive") << 5.0 << " 5";
    QTest::newRow("zero") << 0.0 << " 0";
    QTest::newRow("negative") << -3.0 << "-3";
    QTest::newRow("large whole") << 123456789.0 << " 123456789";
    QTest::newRow("fraction") << 2.5 << " 2.5";
    QTest::newRow("fraction below one") << 0.5 << " .5";
    QTest::newRow("negative fraction") << -0.25 << "-.25";
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << " .3";
    QTest::newRow("huge") << 1e16 << " 1E+16";
    QTest::newRow("tiny") << 1.5e-7 << " 1.5E-07";
}

void TestFormat::str() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(plat::Str(value), expected);
}

// The noun agrees with the count, whatever the number's text looks like.
void TestFormat::counted_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0") << "0" << 0 << "0 pounds";
    QTest::newRow("1") << "1" << 1 << "1 pound";
    QTest::newRow("2") << "2" << 2 << "2 pounds";
    QTest::newRow("11") << "11" << 11 << "11 pounds";
    QTest::newRow("1 with a leading blank") << " 1" << 1 << " 1 pound";
}

void TestFormat::counted() {
    QFETCH(QString, number);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(plat::Counted(number, count, QStringLiteral(" pound"), QStringLiteral(" pounds")), expected);
}

void TestFormat::cint_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("2.5 down to even") << 2.5 << 2;
    QTest::newRow("3.5 up to even") << 3.5 << 4;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("2.6") << 2.6 << 3;
    QTest::newRow("top") << 32767.4 << 32767;
    QTest::newRow("bottom") << -32768.0 << -32768;
}

void TestFormat::cint() {
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(plat::CInt(value), expected);
    QCOMPARE(plat::RoundHalfEven(value), expected);
}

void TestFormat::cintOverflow_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("just above") << 32767.5;
    QTest::newRow("just below") << -32768.6;
    QTest::newRow("far out") << 1e12;
    QTest::newRow("not a number") << std::nan("");
}

void TestFormat::cintOverflow() {
    QFETCH(double, value);
    try {
        plat::CInt(value);
        QFAIL("no error raised");
    } catch (const plat::RuntimeError& e) {
        QCOMPARE(e.number(), plat::err::Overflow);
    }
}

// A stored number in a box of so many characters: the shortest text that reads back to the
// same value, Single or Double alike.
void TestFormat::exactText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("single");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Single hundredths") << 0.05 << true << 10 << ".05";
    QTest::newRow("Single negative") << -3.0 << true << 10 << "-3";
    QTest::newRow("Single nearest to ten digits") << 9999999999.0 << true << 10 << "1E+10";
    QTest::newRow("Single with all its digits") << 1.23456789 << true << 10 << "1.2345679";
    QTest::newRow("Single tiny, exponent") << 1.5e-7 << true << 10 << "1.5E-07";
    QTest::newRow("Single whole in plain form") << 16777216.0 << true << 10 << "16777216";
    QTest::newRow("Double tenth") << 0.1 << false << 20 << ".1";
    QTest::newRow("Double third") << 1.0 / 3.0 << false << 20 << ".3333333333333333";
    QTest::newRow("Double ten digits") << 9999999999.0 << false << 10 << "9999999999";
    QTest::newRow("zero") << 0.0 << false << 1 << "0";
    // 3.4028235E+38 reads back to it too, but as a Double lies beyond every Single.
    QTest::newRow("the largest Single") << double(FLT_MAX) << true << 15 << "3.4028234E+38";
    QTest::newRow("the least Single") << -double(FLT_MAX) << true << 15 << "-3.4028234E+38";
    QTest::newRow("the largest Double") << DBL_MAX << false << 30 << "1.7976931348623157E+308";
}

void TestFormat::exactText() {
    QFETCH(double, value);
    QFETCH(bool, single);
    QFETCH(int, length);
    QFETCH(QString, expected);
    const std::optional<QString> text = single ? plat::exactNumberText(static_cast<float>(value), length)
                                               : plat::exactNumberText(value, length);
    QVERIFY(text.has_value());
    QCOMPARE(*text, expected);
    QVERIFY(text->size() <= length);
    if (single)
        QCOMPARE(static_cast<float>(plat::Val(*text)), static_cast<float>(value));
    else
        QCOMPARE(plat::Val(*text), value);
    QVERIFY(std::fabs(plat::Val(*text)) <= (single ? double(FLT_MAX) : DBL_MAX));
}

// Where no text of the box's length reads back, there is no exact text, and the fitted one
// is the nearest value that fits.
void TestFormat::noExactTextFits_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("single");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("fitted");

    QTest::newRow("tiny with eight digits") << 1.2345679e-20 << true << 10 << "1.2346E-20";
    QTest::newRow("a third in four places") << 1.0 / 3.0 << true << 4 << ".333";
    QTest::newRow("large in five places") << 123456.0 << true << 5 << "1E+05";
    QTest::newRow("Double ten digits in nine places") << 9999999999.0 << false << 9 << "1E+10";
    // The nearest in so few digits lies beyond the type: the text keeps within it.
    QTest::newRow("the least Single in ten places") << -double(FLT_MAX) << true << 10 << "-3.402E+38";
    QTest::newRow("the largest Double in ten places") << DBL_MAX << false << 10 << "1.797E+308";
}

void TestFormat::noExactTextFits() {
    QFETCH(double, value);
    QFETCH(bool, single);
    QFETCH(int, length);
    QFETCH(QString, fitted);
    QVERIFY(std::fabs(plat::Val(fitted)) <= (single ? double(FLT_MAX) : DBL_MAX));
    if (single) {
        QVERIFY(!plat::exactNumberText(static_cast<float>(value), length).has_value());
        QCOMPARE(plat::fittedNumberText(static_cast<float>(value), length), fitted);
        QCOMPARE(plat::boxNumberText(static_cast<float>(value), length), fitted);
    } else {
        QVERIFY(!plat::exactNumberText(value, length).has_value());
        QCOMPARE(plat::fittedNumberText(value, length), fitted);
    }
    QVERIFY(!plat::exactNumberText(std::numeric_limits<float>::infinity(), 20).has_value());
    QVERIFY(!plat::exactNumberText(std::nan(""), 20).has_value());
}

namespace {
// Twenty thousand Singles of eight digits, from 1E-20 to 1E+20 in size, of either sign.
QList<float> spreadOfSingles(quint32 state) {
    QList<float> values;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1664525u + 1013904223u;
        const int exponent = static_cast<int>(state % 40) - 20;
        state = state * 1664525u + 1013904223u;
        const double mantissa = (state % 100000000u) / 1e7 * ((state & 1) ? -1 : 1);
        values << static_cast<float>(mantissa * std::pow(10.0, exponent));
    }
    return values;
}

// The length of a number in exponent form ("-1.5E-20") written in plain decimals.
int decimalsLength(const QString& exponentForm) {
    const qsizetype e = exponentForm.indexOf(QLatin1Char('E'));
    QString digits = exponentForm.left(e);
    const int sign = digits.startsWith(QLatin1Char('-')) ? 1 : 0;
    digits.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    const int exponent = exponentForm.mid(e + 1).toInt();
    const int n = static_cast<int>(digits.size());
    if (exponent < 0) return sign + 1 - exponent - 1 + n;
    return sign + std::max(n, exponent + 1) + (n > exponent + 1 ? 1 : 0);
}
}  // namespace

// Every Single of a wide spread of sizes and signs has a text that gives it back, in the
// fifteen characters the longest ("-1.23456789E-20") needs.
void TestFormat::exactTextReadsBackEverywhere() {
    int shown = 0;
    for (const float value : spreadOfSingles(1216)) {
        const std::optional<QString> text = plat::exactNumberText(value, 15);
        QVERIFY2(text.has_value(), qPrintable(QString::number(value, 'g', 9)));
        QVERIFY2(text->size() <= 15, qPrintable(*text));
        QVERIFY2(static_cast<float>(plat::Val(*text)) == value,
                 qPrintable(QStringLiteral("%1 read back as %2").arg(*text).arg(plat::Val(*text), 0, 'g', 9)));
        ++shown;
    }
    QCOMPARE(shown, 20000);
}

// A number box shows the number fittedNumberText gives, so every value shown and read back
// stays as it was, in plain decimals wherever they fit in the box and in exponent form only
// where they do not.
void TestFormat::boxTextTakesDecimalsWhereTheyFit() {
    QCOMPARE(plat::boxNumberText(1e-7f, 10), QStringLiteral(".0000001"));
    QCOMPARE(plat::boxNumberText(-1e-7f, 10), QStringLiteral("-.0000001"));
    QCOMPARE(plat::boxNumberText(1e-7f, 7), QStringLiteral("1E-07"));
    QCOMPARE(plat::boxNumberText(1e10f, 10), QStringLiteral("1E+10"));
    QCOMPARE(plat::boxNumberText(1e10f, 11), QStringLiteral("10000000000"));
    QCOMPARE(plat::boxNumberText(1.2345679e-20f, 10), QStringLiteral("1.2346E-20"));
    for (const float value : spreadOfSingles(2024)) {
        const QString shown = plat::boxNumberText(value, 10);
        const QString fitted = plat::fittedNumberText(value, 10);
        QVERIFY2(shown.size() <= 10, qPrintable(shown));
        QVERIFY2(static_cast<float>(plat::Val(shown)) == static_cast<float>(plat::Val(fitted)),
                 qPrintable(shown + QStringLiteral(" for ") + fitted));
        if (shown.contains(QLatin1Char('E')))
            QVERIFY2(decimalsLength(shown) > 10, qPrintable(shown + QStringLiteral(" would fit in decimals")));
    }
}

QTEST_GUILESS_MAIN(TestFormat)
#include "tst_format.moc"
