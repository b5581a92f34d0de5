#include "TypedAnswer.h"

#include "Routines.h"

#include <QHash>
#include <QVarLengthArray>

#include <cstdlib>

#include <algorithm>
#include <array>

namespace {

// How a character of a typed name stands towards the words around it.
enum class Mark {
    In_Word,  // a letter, a digit or any other sign: part of its word
    Joins,    // an apostrophe or the okina: left out, joining what it stands in ("Sana'a", "Hawai'i")
    Parts     // a blank, comma, hyphen, dash or period: between two words ("Port-au-Prince", "St.Paul")
};

Mark markOf(QChar c) {
    switch (c.unicode()) {
        case u'\'':
        case u'`':
        case u'\u2018':
        case u'\u2019':
        case u'\u02BB':
        case u'\u02BC': return Mark::Joins;
        case u'.':
        case u',':
        case u'-':
        case u'\u2010':
        case u'\u2013':
        case u'\u2014': return Mark::Parts;
        default: return c.isSpace() ? Mark::Parts : Mark::In_Word;
    }
}

// A character added to its word as answers compare it: a letter without its accents and in
// small letters.
void addFolded(QChar c, QString& word) {
    if (c.unicode() < 0x80) {
        word += c.toLower();
        return;
    }
    for (const QChar part : QString(c).normalized(QString::NormalizationForm_D)) {
        if (!part.isMark()) word += QString(part).toCaseFolded();
    }
}

// The words of a text, each folded, in the order typed.
QStringList foldedWords(const QString& text) {
    QStringList words;
    QString word;
    for (const QChar c : text) {
        switch (markOf(c)) {
            case Mark::Joins: break;
            case Mark::Parts:
                if (!word.isEmpty()) words << word;
                word.clear();
                break;
            case Mark::In_Word: addFolded(c, word); break;
        }
    }
    if (!word.isEmpty()) words << word;
    return words;
}

bool isLoneLetter(const QString& word) { return word.size() == 1 && word.at(0).isLetter(); }

// Letters standing alone one after another are an abbreviation written with periods or
// blanks, one word: "u s a" is "usa", "washington d c" is "washington dc".
QStringList joinLoneLetters(const QStringList& words) {
    QStringList joined;
    for (qsizetype i = 0; i < words.size();) {
        if (isLoneLetter(words.at(i)) && i + 1 < words.size() && isLoneLetter(words.at(i + 1))) {
            QString abbreviation;
            while (i < words.size() && isLoneLetter(words.at(i))) abbreviation += words.at(i++);
            joined << abbreviation;
        } else {
            joined << words.at(i++);
        }
    }
    return joined;
}

// The word an abbreviation of place names stands for: "st", "mt" and "ft" wherever they
// stand; a lone point of the compass only before another word, so that "N. Korea" is North
// Korea and a lone "s" at the end stays a letter.
QString spelledOut(const QString& word, bool beforeAnother) {
    static const QHash<QString, QString> everywhere{{QStringLiteral("st"), QStringLiteral("saint")},
                                                    {QStringLiteral("mt"), QStringLiteral("mount")},
                                                    {QStringLiteral("ft"), QStringLiteral("fort")}};
    static const QHash<QString, QString> beforeAWord{{QStringLiteral("n"), QStringLiteral("north")},
                                                     {QStringLiteral("s"), QStringLiteral("south")},
                                                     {QStringLiteral("e"), QStringLiteral("east")},
                                                     {QStringLiteral("w"), QStringLiteral("west")}};
    if (const auto full = everywhere.constFind(word); full != everywhere.constEnd()) return *full;
    if (beforeAnother) {
        if (const auto point = beforeAWord.constFind(word); point != beforeAWord.constEnd()) return *point;
    }
    return word;
}

// How many letters one text holds that the other lacks, the larger count of the two sides: no
// more than the slips between them, since a slip puts in or leaves out at most one letter on
// each side and a swap none. Letters are counted in 64 bins, which can only lower the count, so
// it stays a quick lower bound.
int lettersApart(const QString& a, const QString& b) {
    std::array<int, 64> count{};
    for (const QChar c : a) ++count[c.unicode() % 64];
    for (const QChar c : b) --count[c.unicode() % 64];
    int more = 0;
    int fewer = 0;
    for (const int n : count) (n > 0 ? more : fewer) += std::abs(n);
    return std::max(more, fewer);
}

int letterCount(const QString& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }));
}

constexpr int NoMisspelling = -1;

// How many slips the text lies from the name when it is a misspelling the judge forgives:
// one slip from a name of four letters or more, or a few from a name of the same sound;
// NoMisspelling otherwise.
int misspellingDistance(const QString& text, const QString& name) {
    const int allowed = std::min(Misspelling_Allowed(name), Misspelling_Allowed(text));
    const int d = Answer_Distance(text, name, allowed);
    if (d > allowed) return NoMisspelling;
    if (d <= 1 && letterCount(name) >= SlipForgivenFrom) return d;
    return Soundex_Code(text) == Soundex_Code(name) ? d : NoMisspelling;
}

// The names a quiz tells answers apart from, folded. A quiz judges every typed answer against
// the same names, so they are folded once and kept for the next judgement.
const QStringList& foldedNames(const QStringList& names) {
    thread_local QStringList source;
    thread_local QStringList folded;
    if (names != source) {
        source = names;
        folded.clear();
        for (const QString& name : names) folded << Answer_Folded(name);
    }
    return folded;
}

}  // namespace

QString Answer_Folded(const QString& text) {
    QStringList words = joinLoneLetters(foldedWords(text));
    if (words.size() > 1 && words.first() == QLatin1String("the")) words.removeFirst();
    for (qsizetype i = 0; i < words.size(); ++i) words[i] = spelledOut(words.at(i), i + 1 < words.size());
    return words.join(QLatin1Char(' '));
}

int Answer_Distance(const QString& a, const QString& b, int limit) {
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    if (std::abs(n - m) > limit || lettersApart(a, b) > limit) return limit + 1;
    // Four rows of the table of distances between the beginnings of a and b, taking turns:
    // rows[3] is the row worked out now, rows[2] the one before it, and so on.
    QVarLengthArray<int, 4 * 64> table(4 * (m + 1));
    std::array<int*, 4> rows{table.data(), table.data() + (m + 1), table.data() + 2 * (m + 1),
                             table.data() + 3 * (m + 1)};
    for (qsizetype j = 0; j <= m; ++j) rows[2][j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= n; ++i) {
        int* current = rows[3];
        const int* previous = rows[2];
        current[0] = static_cast<int>(i);
        int rowBest = current[0];
        for (qsizetype j = 1; j <= m; ++j) {
            const QChar x = a.at(i - 1);
            const int change = x == b.at(j - 1) ? 0 : 1;
            int d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
            // Two neighbours swapped: "xy" for "yx".
            if (i > 1 && j > 1 && x == b.at(j - 2) && a.at(i - 2) == b.at(j - 1)) d = std::min(d, rows[1][j - 2] + 1);
            // Two letters swapped round the one between them: "xyz" for "zyx".
            if (i > 2 && j > 2 && x == b.at(j - 3) && a.at(i - 3) == b.at(j - 1) && a.at(i - 2) == b.at(j - 2))
                d = std::min(d, rows[0][j - 3] + 1);
            current[j] = d;
            rowBest = std::min(rowBest, d);
        }
        // A slip never spans a row whose every entry is past the limit: no entry of a later
        // row can come back under it.
        if (rowBest > limit) return limit + 1;
        std::rotate(rows.begin(), rows.begin() + 1, rows.end());
    }
    return std::min(rows[2][m], limit + 1);
}

int Misspelling_Allowed(const QString& name) { return letterCount(name) <= 5 ? 1 : 2; }

bool Typed_Answer_Right(const QString& typed, const QStringList& right, const QStringList& others,
                        bool forgiveMisspelling) {
    const QString text = Answer_Folded(typed);
    if (text.isEmpty()) return false;
    QStringList names;
    for (const QString& name : right) names << Answer_Folded(name);
    if (names.contains(text)) return true;
    if (!forgiveMisspelling) return false;

    int distance = NoMisspelling;
    for (const QString& name : names) {
        const int d = misspellingDistance(text, name);
        if (d != NoMisspelling && (distance == NoMisspelling || d < distance)) distance = d;
    }
    if (distance == NoMisspelling) return false;

    for (const QString& other : foldedNames(others)) {
        if (!names.contains(other) && Answer_Distance(text, other, distance) <= distance) return false;
    }
    return true;
}
