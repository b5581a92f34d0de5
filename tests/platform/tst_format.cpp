// Number patterns, typed numbers and the text of a number as the windows show them.

#include "Format.h"
#include "RuntimeError.h"

#include <QtTest>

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

QTEST_GUILESS_MAIN(TestFormat)
#include "tst_format.moc"
