#include "TypedAnswer.h"

#include "Routines.h"

#include <QVector>

#include <cstdlib>

#include <algorithm>

namespace {

QString withoutAccents(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (!c.isMark()) plain += c;
    }
    return plain;
}

bool isSaint(const QString& word) { return word == QLatin1String("st") || word == QLatin1String("st."); }

int letterCount(const QString& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }));
}

// How far the typed text lies from the nearest of the answers (folded), counted up to limit.
int nearestDistance(const QString& typed, const QStringList& answers, int limit) {
    int best = limit + 1;
    for (const QString& answer : answers) best = std::min(best, Answer_Distance(typed, answer, limit));
    return best;
}

}  // namespace

QString Answer_Folded(const QString& text) {
    QStringList words = withoutAccents(text).toCaseFolded().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& word : words) {
        if (isSaint(word)) word = QStringLiteral("saint");
    }
    return words.join(QLatin1Char(' '));
}

int Answer_Distance(const QString& a, const QString& b, int limit) {
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    if (std::abs(n - m) > limit) return limit + 1;
    // Three rows of the table of distances between the beginnings of a and b.
    QVector<int> before(m + 1), previous(m + 1), current(m + 1);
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

    const QString code = Soundex_Code(text);
    int distance = -1;
    for (const QString& name : names) {
        if (Soundex_Code(name) != code) continue;
        const int allowed = Misspelling_Allowed(name);
        const int d = Answer_Distance(text, name, allowed);
        if (d <= allowed && (distance < 0 || d < distance)) distance = d;
    }
    if (distance < 0) return false;

    QStringList rivals;
    for (const QString& other : others) {
        const QString folded = Answer_Folded(other);
        if (!names.contains(folded)) rivals << folded;
    }
    return nearestDistance(text, rivals, distance) > distance;
}
