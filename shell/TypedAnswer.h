#pragma once
// Judging a typed answer as a teacher would, for every quiz that takes typed answers: the
// text is right when it is the answer, written with other capitals, blanks, accents,
// punctuation or abbreviations, or misspelt by a slip of a key or two, but not when it is as
// near to another name the quiz knows.

#include <QString>
#include <QStringList>

// A text as answers are compared: accents taken off, small letters, apostrophes left out,
// blanks, commas, hyphens and periods parting words, single blanks between words. Letters
// standing alone one after another are one word ("U.S.A.", "D. C." read "usa", "dc"); the
// words "st", "mt" and "ft" are written "saint", "mount" and "fort", and a lone "n", "s", "e"
// or "w" before another word "north", "south", "east" or "west" ("N. Korea", "St.Paul"); a
// leading "the" is dropped before another word.
QString Answer_Folded(const QString& text);

// How many slips lie between a and b: a letter left out, one put in, one changed, two
// neighbours swapped, or two letters swapped round the one between them ("Lybia", "Idoha"),
// each counting one. Counting stops above limit (the result is then limit + 1).
int Answer_Distance(const QString& a, const QString& b, int limit);

// How many slips a misspelling may hold when it sounds the same as the answer (has its
// Soundex code): 1 in a name of up to five letters, 2 in a longer one. Both the answer and the
// text typed are counted, so two slips need six letters on each side ("Turku" is not
// "Turkey").
int Misspelling_Allowed(const QString& name);

// An answer of this many letters or more forgives one slip whatever it does to the sound;
// in a shorter one (an abbreviation: "UK", "DRC") a slip changes too much of it, and only a
// misspelling of the same sound is forgiven.
constexpr int SlipForgivenFrom = 4;

// Whether the typed text names the answer. right holds the answer and any other name of it in
// current use; others holds every other name the text must be told apart from (those equal to
// one in right are left out). The text is right when, folded, it equals one in right; or,
// where misspelling is forgiven, when it misspells one in right (one slip from a name of
// SlipForgivenFrom letters or more, or the same Soundex code within Misspelling_Allowed) and
// lies strictly nearer to it than to every one of the others.
bool Typed_Answer_Right(const QString& typed, const QStringList& right, const QStringList& others,
                        bool forgiveMisspelling = true);
