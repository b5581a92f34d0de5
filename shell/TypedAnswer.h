#pragma once
// Judging a typed answer as a teacher would, for every quiz that takes typed answers: the
// text is right when it is the answer, written with other capitals, blanks, accents or
// punctuation, or misspelt by a slip of a key or two, but not when it is as near to another
// answer of the same quiz.

#include <QString>
#include <QStringList>

// A text as answers are compared: accents taken off, small letters, periods and apostrophes
// left out, commas and hyphens read as blanks, no blanks around and single blanks between
// words, a leading "the" dropped before another word, and the word "st" written "saint".
QString Answer_Folded(const QString& text);

// How many letters differ between a and b: insertions, deletions, changes and swaps of two
// neighbours, each counting one. Counting stops above limit (the result is then limit + 1).
int Answer_Distance(const QString& a, const QString& b, int limit);

// How many letters a misspelling of the answer may differ by when it sounds the same (has its
// Soundex code): 1 for an answer of up to five letters, 2 for a longer one.
int Misspelling_Allowed(const QString& answer);

// An answer of this many letters or more forgives one slip (a letter left out, one too many,
// one changed or two neighbours swapped) whatever it does to the sound.
constexpr int SlipForgivenFrom = 6;

// Whether the typed text names the answer. right holds the answer and any other name of it in
// current use; others holds every answer of the quiz (those equal to one in right are left
// out). The text is right when, folded, it equals one in right; or, where misspelling is
// forgiven, when it misspells one in right (one slip from a name of SlipForgivenFrom letters or
// more, or the same Soundex code within Misspelling_Allowed) and lies strictly nearer to it
// than to every one of the others.
bool Typed_Answer_Right(const QString& typed, const QStringList& right, const QStringList& others,
                        bool forgiveMisspelling = true);
