#include "TypedAnswer.h"

#include "Routines.h"

#include <QVarLengthArray>

#include <cstdlib>

#include <algorithm>

namespace {

// A character as answers compare it, added to folded: a letter without its accents and in small
// letters; nothing for a period or an apostrophe, which join what they stand in ("D.C.",
// "Sana'a"); one blank for blanks, commas and hyphens, which part words ("Washington, DC",
// "Port-au-Prince"), and none before the first word.
void addFolded(QChar c, QString& folded, bool& blankOwed) {
    switch (c.unicode()) {
        case u'.':
        case u'\'':
        case u'`':
        case u'\u2018':
        case u'\u2019': return;
        case u',':
        case u'-':
        case u'\u2010':
        case u'\u2013':
        case u'\u2014': blankOwed = !folded.isEmpty(); return;
        default: break;
    }
    if (c.isSpace()) {
        blankOwed = !folded.isEmpty();
        return;
    }
    if (blankOwed) folded += QLatin1Char(' ');
    blankOwed = false;
    if (c.unicode() < 0x80) {
        folded += c.toLower();
        return;
    }
    for (const QChar part : QString(c).normalized(QString::NormalizationForm_D)) {
        if (!part.isMark()) folded += QString(part).toCaseFolded();
    }
}

// Whether the word of folded that starts at from is word.
bool wordAt(const QString& folded, qsizetype from, QLatin1String word) {
    const qsizetype end = from + word.size();
    return (from == 0 || folded.at(from - 1) == QLatin1Char(' ')) && QStringView(folded).mid(from).startsWith(word) &&
           (end == folded.size() || folded.at(end) == QLatin1Char(' '));
}

int letterCount(const QString& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }));
}

constexpr int NoMisspelling = -1;

// How many slips the text lies from the name when it is a misspelling the judge forgives:
// one slip from a long name, or a few from a name of the same sound; NoMisspelling otherwise.
int misspellingDistance(const QString& text, const QString& name) {
    const int allowed = Misspelling_Allowed(name);
    const int d = Answer_Distance(text, name, allowed);
    if (d > allowed) return NoMisspelling;
    if (d <= 1 && letterCount(name) >= SlipForgivenFrom) return d;
    return Soundex_Code(text) == Soundex_Code(name) ? d : NoMisspelling;
}

// The answers of a quiz folded. A quiz judges every typed answer against the same answers, so
// they are folded once and kept for the next judgement.
const QStringList& foldedAnswers(const QStringList& answers) {
    thread_local QStringList source;
    thread_local QStringList folded;
    if (answers != source) {
        source = answers;
        folded.clear();
        for (const QString& answer : answers) folded << Answer_Folded(answer);
    }
    return folded;
}

}  // namespace

QString Answer_Folded(const QString& text) {
    QString folded;
    folded.reserve(text.size());
    bool blankOwed = false;
    for (const QChar c : text) addFolded(c, folded, blankOwed);
    if (folded.startsWith(QLatin1String("the "))) folded.remove(0, 4);
    for (qsizetype i = folded.size() - 2; i >= 0; --i) {
        if (wordAt(folded, i, QLatin1String("st"))) folded.replace(i, 2, QStringLiteral("saint"));
    }
    return folded;
}

int Answer_Distance(const QString& a, const QString& b, int limit) {
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    if (std::abs(n - m) > limit) return limit + 1;
    // Three rows of the table of distances between the beginnings of a and b, taking turns.
    QVarLengthArray<int, 3 * 64> table(3 * (m + 1));
    int* before = table.data();
    int* previous = before + (m + 1);
    int* current = previous + (m + 1);
    for (qsizetype j = 0; j <= m; ++j) previous[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= n; ++i) {
        current[0] = static_cast<int>(i);
        int rowBest = current[0];
        for (qsizetype j = 1; j <= m; ++j) {
            const int change = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            int d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
            if (i > 1 && j > 1 && a.at(i - 1) == b.at(j - 2) && a.at(i - 2) == b.at(j - 1))
                d = std::min(d, before[j - 2] + 1);
            current[j] = d;
            rowBest = std::min(rowBest, d);
        }
        if (rowBest > limit) return limit + 1;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return std::min(previous[m], limit + 1);
}

int Misspelling_Allowed(const QString& answer) { return letterCount(answer) <= 5 ? 1 : 2; }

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

    for (const QString& other : foldedAnswers(others)) {
        if (!names.contains(other) && Answer_Distance(text, other, distance) <= distance) return false;
    }
    return true;
}
