#include "Format.h"

#include "RuntimeError.h"

#include <cmath>
#include <limits>
#include <utility>

namespace plat {
namespace {

constexpr int DoubleDigits = 15;
constexpr int SingleDigits = 7;

// A non-negative decimal number as its whole digits (no leading zeros, "" for none) and its
// fraction digits (no trailing zeros).
struct Decimal {
    QString whole;
    QString fraction;
    bool isZero() const { return whole.isEmpty() && fraction.isEmpty(); }
};

Decimal trimmed(Decimal d) {
    while (d.whole.startsWith(QLatin1Char('0'))) d.whole.remove(0, 1);
    while (d.fraction.endsWith(QLatin1Char('0'))) d.fraction.chop(1);
    return d;
}

// The significant digits of |value|, correctly rounded, and its decimal exponent: 1234.5 at
// 15 digits is "123450000000000" with exponent 3.
QString significantDigits(double value, int significant, int* exponent) {
    const QString scientific = QString::number(std::fabs(value), 'e', significant - 1);
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    *exponent = scientific.mid(e + 1).toInt();
    return scientific.left(e).remove(QLatin1Char('.'));
}

Decimal toDecimal(const QString& digits, int exponent) {
    Decimal d;
    if (exponent >= 0) {
        const int wholeLength = exponent + 1;
        d.whole = digits.left(wholeLength).leftJustified(wholeLength, QLatin1Char('0'));
        d.fraction = digits.mid(wholeLength);
    } else {
        d.fraction = QString(-exponent - 1, QLatin1Char('0')) + digits;
    }
    return trimmed(d);
}

// scale10 moves the decimal point: 2 gives a hundred times the value, digit for digit.
Decimal toDecimal(double value, int significant, int scale10 = 0) {
    int exponent = 0;
    const QString digits = significantDigits(value, significant, &exponent);
    return toDecimal(digits, exponent + scale10);
}

// Adds one to the last digit of a digit string, carrying leftwards.
QString incremented(QString digits) {
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = QLatin1Char('0');
    }
    return QLatin1Char('1') + digits;
}

// Rounds to the given number of decimals, halves to the even neighbour.
Decimal roundedHalfEven(const Decimal& d, int decimals) {
    if (d.fraction.size() <= decimals) return d;
    QString kept = d.whole + d.fraction.left(decimals);
    const QChar dropped = d.fraction[decimals];
    const bool restNonZero = d.fraction.size() > decimals + 1;  // no trailing zeros are stored
    const bool lastKeptOdd = !kept.isEmpty() && (kept.back().digitValue() % 2 == 1);
    const bool up = dropped > QLatin1Char('5') ||
                    (dropped == QLatin1Char('5') && (restNonZero || lastKeptOdd));
    const qsizetype keptLength = kept.size();
    if (up) kept = incremented(kept);
    const qsizetype wholeLength = d.whole.size() + (kept.size() - keptLength);  // a carry into a new digit

    return trimmed({kept.left(wholeLength), kept.mid(wholeLength)});
}

struct Pattern {
    QString prefix;
    QString suffix;
    int wholePlaces = 0;
    int minWhole = 0;      // whole digits always shown
    bool grouping = false;
    bool hasPoint = false;
    int maxDecimals = 0;
    int minDecimals = 0;   // decimals shown even when zero
};

bool isDigitPlace(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

Pattern parsePattern(const QString& text) {
    Pattern p;
    qsizetype i = 0;
    while (i < text.size() && !isDigitPlace(text[i]) && text[i] != QLatin1Char('.')) ++i;
    p.prefix = text.left(i);

    int firstZeroAt = -1;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('.') && !p.hasPoint) {
            p.hasPoint = true;
        } else if (c == QLatin1Char(',') && !p.hasPoint) {
            p.grouping = true;
        } else if (isDigitPlace(c) && !p.hasPoint) {
            if (c == QLatin1Char('0') && firstZeroAt < 0) firstZeroAt = p.wholePlaces;
            ++p.wholePlaces;
        } else if (isDigitPlace(c)) {
            ++p.maxDecimals;
            if (c == QLatin1Char('0')) p.minDecimals = p.maxDecimals;
        } else {
            break;
        }
    }
    p.minWhole = firstZeroAt < 0 ? 0 : p.wholePlaces - firstZeroAt;
    p.suffix = text.mid(i);
    return p;
}

QString groupedInThrees(const QString& digits) {
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += QLatin1Char(',');
        out += digits[i];
    }
    return out;
}

QString formatWith(double value, int significant, const QString& patternText) {
    if (!std::isfinite(value)) return QString::number(value);
    const Pattern p = parsePattern(patternText);
    if (p.wholePlaces == 0 && p.maxDecimals == 0 && !p.hasPoint) return patternText;  // no place for a digit
    // A percent sign shows the value as a percentage: 0.92 with "##0%" is "92%".
    const int scale10 = patternText.contains(QLatin1Char('%')) ? 2 : 0;
    const Decimal d = roundedHalfEven(toDecimal(value, significant, scale10), p.maxDecimals);

    QString whole = d.whole.rightJustified(p.minWhole, QLatin1Char('0'));
    if (p.grouping) whole = groupedInThrees(whole);
    QString number = whole;
    if (p.hasPoint) {
        QString fraction = d.fraction.leftJustified(p.minDecimals, QLatin1Char('0'));
        number += QLatin1Char('.') + fraction;
    }
    const bool negative = value < 0 && !d.isZero();
    return (negative ? QStringLiteral("-") : QString()) + p.prefix + number + p.suffix;
}

// "1.5E+16": the digits with the point after the first, and a signed two-digit exponent.
QString exponentForm(QString digits, int exponent) {
    while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    QString mantissa = digits.left(1);
    if (digits.size() > 1) mantissa += QLatin1Char('.') + digits.mid(1);
    const QString sign = exponent < 0 ? QStringLiteral("-") : QStringLiteral("+");
    return mantissa + QLatin1Char('E') + sign + QString::number(std::abs(exponent)).rightJustified(2, QLatin1Char('0'));
}

QString plainWith(double value, int significant) {
    if (!std::isfinite(value)) return QString::number(value);
    if (value == 0) return QStringLiteral("0");
    int exponent = 0;
    const QString digits = significantDigits(value, significant, &exponent);
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    if (exponent >= significant || exponent < -5) return sign + exponentForm(digits, exponent);
    const Decimal d = toDecimal(digits, exponent);
    QString text = d.whole;
    if (!d.fraction.isEmpty()) text += QLatin1Char('.') + d.fraction;
    return sign + text;
}

// A number with these significant digits in positional form: "-.05", "123456790".
QString positionalForm(const QString& sign, const QString& digits, int exponent) {
    const Decimal d = toDecimal(digits, exponent);
    QString text = d.whole;
    if (!d.fraction.isEmpty()) text += QLatin1Char('.') + d.fraction;
    return sign + (text.isEmpty() ? QStringLiteral("0") : text);
}

bool readsBack(const QString& text, float value) { return static_cast<float>(Val(text)) == value; }
bool readsBack(const QString& text, double value) { return Val(text) == value; }

// Which notation a text takes where both fit: the plain form's (exponent form from 10 to the
// power plainDigits up and below 1E-05), or plain decimals wherever they fit.
enum class Notation { PlainForm, DecimalsFirst };

// Takes one from the last digit of a digit string, borrowing leftwards; a first digit that
// becomes 0 goes, and the exponent goes down with it.
QString decremented(QString digits, int* exponent) {
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('0')) {
            digits[i] = QChar(digits[i].unicode() - 1);
            break;
        }
        digits[i] = QLatin1Char('9');
    }
    if (digits.size() > 1 && digits.startsWith(QLatin1Char('0'))) {
        digits = digits.mid(1) + QLatin1Char('9');
        --*exponent;
    }
    return digits;
}

// The significant digits of |value| to be written as a T: correctly rounded, except where the
// nearest lies beyond the largest T (the largest Single, 3.4028235E+38, is 3.403E+38 in four
// digits, which no Single holds): then cut short towards 0 (3.402E+38), so that every text
// written reads as a T.
template <typename T>
QString digitsOfA(T value, int n, int* exponent) {
    const QString digits = significantDigits(value, n, exponent);
    const double written = Val(exponentForm(digits, *exponent));
    if (std::fabs(written) <= static_cast<double>(std::numeric_limits<T>::max())) return digits;
    return decremented(digits, exponent);
}

// The texts of value rounded to n significant digits, in the notation preferred first and
// then in the other.
template <typename T>
std::pair<QString, QString> notations(T value, int n, int plainDigits, Notation notation) {
    int exponent = 0;
    const QString digits = digitsOfA(value, n, &exponent);
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    QString positional = positionalForm(sign, digits, exponent);
    QString scientific = sign + exponentForm(digits, exponent);
    const bool exponentFirst = notation == Notation::PlainForm && (exponent >= plainDigits || exponent < -5);
    if (exponentFirst) return {scientific, positional};
    return {positional, scientific};
}

// The first of the two texts that fits in maxLength characters.
std::optional<QString> fitting(const std::pair<QString, QString>& texts, int maxLength) {
    if (texts.first.size() <= maxLength) return texts.first;
    if (texts.second.size() <= maxLength) return texts.second;
    return std::nullopt;
}

// mostDigits: the digits that always read back (9 for a Single, 17 for a Double).
template <typename T>
std::optional<QString> exactWithin(T value, int maxLength, int mostDigits, int plainDigits,
                                   Notation notation = Notation::PlainForm) {
    if (!std::isfinite(value)) return std::nullopt;
    if (value == 0) return maxLength >= 1 ? std::optional<QString>(QStringLiteral("0")) : std::nullopt;
    for (int n = 1; n <= mostDigits; ++n) {
        const auto texts = notations(value, n, plainDigits, notation);
        // Both notations write the same decimal; the first n that reads back gives the
        // fewest digits, and more digits only make longer texts.
        if (readsBack(texts.first, value)) return fitting(texts, maxLength);
    }
    return std::nullopt;
}

// Both notations of n digits write the same decimal, so the notation changes the text and
// never the value.
template <typename T>
QString fittedWithin(T value, int maxLength, int mostDigits, int plainDigits,
                     Notation notation = Notation::PlainForm) {
    if (const std::optional<QString> exact = exactWithin(value, maxLength, mostDigits, plainDigits, notation))
        return *exact;
    if (!std::isfinite(value)) return QString::number(value);
    for (int n = mostDigits; n > 1; --n)
        if (const std::optional<QString> text = fitting(notations(value, n, plainDigits, notation), maxLength))
            return *text;
    const auto oneDigit = notations(value, 1, plainDigits, notation);
    return oneDigit.second.size() < oneDigit.first.size() ? oneDigit.second : oneDigit.first;
}

constexpr int SingleReadBackDigits = 9;
constexpr int DoubleReadBackDigits = 17;

QString withLeadingBlank(const QString& plain) {
    return plain.startsWith(QLatin1Char('-')) ? plain : QLatin1Char(' ') + plain;
}

}  // namespace

QString Format(double value, const QString& pattern) { return formatWith(value, DoubleDigits, pattern); }
QString Format(float value, const QString& pattern) { return formatWith(value, SingleDigits, pattern); }

double Val(const QString& text) {
    // Blanks, tabs and line feeds are skipped wherever they stand: " 1 2" reads as 12.
    QString plain;
    for (const QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n')) plain += c;
    qsizetype i = 0;
    QString number;
    if (i < plain.size() && (plain[i] == QLatin1Char('-') || plain[i] == QLatin1Char('+'))) number += plain[i++];
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < plain.size(); ++i) {
        const QChar c = plain[i];
        if (c.isDigit() && c.unicode() < 128) {
            seenDigit = true;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        number += c;
    }
    if (!seenDigit) return 0.0;
    // An exponent (E or D, an optional sign, digits) counts only when a digit follows it.
    if (i < plain.size() && QStringLiteral("EeDd").contains(plain[i])) {
        qsizetype j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < plain.size() && (plain[j] == QLatin1Char('-') || plain[j] == QLatin1Char('+'))) exponent += plain[j++];
        const qsizetype digitsFrom = j;
        while (j < plain.size() && plain[j].isDigit() && plain[j].unicode() < 128) exponent += plain[j++];
        if (j > digitsFrom) number += exponent;
    }
    return number.toDouble();
}

QString plainNumber(double value) { return plainWith(value, DoubleDigits); }
QString plainNumber(double value, int significant) { return plainWith(value, significant); }

std::optional<QString> exactNumberText(float value, int maxLength) {
    return exactWithin(value, maxLength, SingleReadBackDigits, SingleDigits);
}
std::optional<QString> exactNumberText(double value, int maxLength) {
    return exactWithin(value, maxLength, DoubleReadBackDigits, DoubleDigits);
}
QString fittedNumberText(float value, int maxLength) {
    return fittedWithin(value, maxLength, SingleReadBackDigits, SingleDigits);
}
QString fittedNumberText(double value, int maxLength) {
    return fittedWithin(value, maxLength, DoubleReadBackDigits, DoubleDigits);
}
QString boxNumberText(float value, int maxLength) {
    return fittedWithin(value, maxLength, SingleReadBackDigits, SingleDigits, Notation::DecimalsFirst);
}
QString plainNumber(float value) { return plainWith(value, SingleDigits); }
QString Str(double value) { return withLeadingBlank(plainNumber(value)); }
QString Str(float value) { return withLeadingBlank(plainNumber(value)); }

QString Counted(const QString& number, long long count, const QString& one, const QString& many) {
    return number + (count == 1 ? one : many);
}

int RoundHalfEven(double value) {
    const double rounded = std::nearbyint(value);
    if (!std::isfinite(rounded) || rounded < -2147483648.0 || rounded > 2147483647.0)
        throw RuntimeError(err::Overflow, QStringLiteral("Overflow: %1 is too large for a whole number").arg(value));
    return static_cast<int>(rounded);
}

int CInt(double value) {
    const int rounded = RoundHalfEven(value);
    if (rounded < -32768 || rounded > 32767)
        throw RuntimeError(err::Overflow, QStringLiteral("Overflow: %1 does not fit in an Integer (-32768 to 32767)").arg(value));
    return rounded;
}

}  // namespace plat
