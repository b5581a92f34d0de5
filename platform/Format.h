#pragma once
// Numbers as the windows show and read them: format patterns, the text of a number joined
// to other text and to the noun it counts, reading a typed number, and rounding half to even.
//
// Decimal rounding works on the number as it is written in decimal: a Double with 15
// significant digits, a Single with 7 (so 0.45 computed in Single shows as 0.45, not as the
// binary neighbour's 0.4500000178...). Halves then go to the even neighbour: 2.5 -> 2,
// 3.5 -> 4, 0.125 -> 0.12.

#include <QString>
#include <concepts>
#include <optional>

namespace plat {

// A pattern: "0" a digit always shown (leading zeros included), "#" a digit shown only when
// needed, "." the decimal point (the value is rounded to the decimals that follow it; a "#"
// after the last "0" of the decimals drops a trailing zero), "," between digit places groups
// the whole part in threes, "%" shows the value multiplied by 100 (the sign itself is copied);
// every other character is copied. A negative value gets its
// minus sign in front of everything ("-$5"); a value that rounds to zero has no sign.
// Examples: Format(7, "000") = "007", Format(0, "#") = "", Format(1234.5, "$#,##0") = "$1,234",
// Format(0.4, "0.#0") = "0.40", Format(0.92, "##0%") = "92%".
QString Format(double value, const QString& pattern);
QString Format(float value, const QString& pattern);
template <std::integral T>
QString Format(T value, const QString& pattern) {
    return Format(static_cast<double>(value), pattern);
}

// The value of a typed number: blanks skipped wherever they stand, an optional sign, digits
// with at most one decimal point and an optional exponent (E or D, a sign, digits), up to the
// first other character. "" -> 0, "12abc" -> 12, " -3.5" -> -3.5, "1 2" -> 12, "5E+07" ->
// 50000000, "1.2.3" -> 1.2. A number too large for a Double reads as infinity.
double Val(const QString& text);

// A number joined to text: a leading blank when it is not negative (" 5", "-3"), whole
// numbers without decimals, fractions without a leading zero (" .5"), very large or small
// numbers in exponent form (" 1E+16").
QString Str(double value);
QString Str(float value);
template <std::integral T>
QString Str(T value) {
    return Str(static_cast<double>(value));
}

// A number's text followed by the noun that agrees with it: `one` after exactly 1, `many`
// after any other count. The caller writes the number as its text asks:
// Counted(Format(n, "##0"), n, " pound", " pounds") gives "1 pound", "0 pounds";
// Counted(Str(n), n, " Late Delivery", " Late Deliveries") gives " 2 Late Deliveries".
QString Counted(const QString& number, long long count, const QString& one, const QString& many);

// Str without the leading blank: the plain form a sequential file holds.
QString plainNumber(double value);
QString plainNumber(float value);

// The plain form with at most `significant` digits, in exponent form from 10 to the power
// `significant` up and below 1E-05: plainNumber(33333333.3, 7) = "3.333333E+07",
// plainNumber(6999999.3, 8) = "6999999.3". plainNumber(float) is plainNumber(value, 7).
QString plainNumber(double value, int significant);

// A stored number as a box of at most maxLength characters shows it: the shortest text, in
// the plain form's notation (".05", "-3", "1E+10"; the other notation when only that one
// fits), that reads back through Val to the same Single (or Double), so that a value shown
// and taken again never changes. None when no text that short reads back (1.2345679E-20 in
// ten characters), or for infinity and not-a-number.
std::optional<QString> exactNumberText(float value, int maxLength);
std::optional<QString> exactNumberText(double value, int maxLength);
// exactNumberText when there is one; otherwise the text of the nearest value that fits in
// maxLength characters (1.2346E-20 for 1.2345679E-20 in ten). Every text these give reads
// back as the type: digits whose nearest lies beyond its largest value are cut short towards
// 0 instead (the least Single, -3.4028235E+38, is -3.402E+38 in ten characters, as -3.403E+38
// is no Single).
QString fittedNumberText(float value, int maxLength);
QString fittedNumberText(double value, int maxLength);
// The number fittedNumberText gives, as a box a child edits shows it: in plain decimals
// wherever they fit (".0000001", "-.0000001", "1234567900"), in exponent form only where they
// do not ("1E+10" in ten characters, "1.5E-20").
QString boxNumberText(float value, int maxLength);

// Rounds half to even (the binary value as it is). Outside the 32-bit range, or not a
// number, raises the Overflow error.
int RoundHalfEven(double value);
// RoundHalfEven into a 16-bit Integer: outside -32768..32767 raises the Overflow error.
int CInt(double value);

}  // namespace plat
