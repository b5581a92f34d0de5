#pragma once
// Judging a typed answer as a teacher would, for every quiz that takes typed answers: the
// text is right when it is the answer, written with other capitals, blanks or accents, or
// misspelt by a letter or two, but not when it is closer to another answer of the same quiz.

#include <QString>
#include <QStringList>

// A text as answers are compared: accents taken off, small letters, no blanks around and
// single blanks between words, and the word "st" or "st." written "saint".
QString Answer_Folded(const QString& text);

// How many letters differ between a and b: insertions, deletions, changes and swaps of two
// neighbours, each counting one. Counting stops above limit (the result is then limit + 1).
int Answer_Distance(const QString& a, const QString& b, int limit);

// How many letters a misspelling of the answer may differ by: 1 for an answer of up to five
// letters, 2 for a longer one.
int Misspelling_Allowed(const QString& answer);

// Whether the typed text names the answer. right holds the answer and any other name of it in
// current use; others holds every answer of the quiz (those equal to one in right are left
// out). The text is right when, folded, it equals one in right; or, where misspelling is
// forgiven, when it has the same Soundex code as one in right, differs from it by no more
// than Misspelling_Allowed, and lies strictly nearer to it than to every one of the others.
bool Typed_Answer_Right(const QString& typed, const QStringList& right, const QStringList& others,
                        bool forgiveMisspelling = true);
