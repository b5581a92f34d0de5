#include "SRaceList.h"

#include "Files.h"
#include "Format.h"
#include "MessageText.h"
#include "RuntimeError.h"
#include "SRaceGame.h"

#include <QFileInfo>

namespace srace {
namespace {

// What is read of a list file: the number of words, then the first ListPlaces words of at
// most LongestWord letters; 64 bytes a line leaves room for quotes and blanks.
constexpr qint64 ListFileLimit = (1 + ListPlaces) * 64;

bool wordCharacter(QChar c) { return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('\'') || c == QLatin1Char('-'); }

// Why a word from a file cannot go into the list; empty when it can.
QString wordProblem(const QString& word, int number, const QString& file) {
    if (word.isEmpty()) return QStringLiteral("Word %1 in %2 is empty.").arg(number).arg(file);
    if (word.size() > LongestWord)
        return QStringLiteral("Word %1 in %2, %3, is longer than %4 letters.")
            .arg(number)
            .arg(file, plat::messageField(word))
            .arg(LongestWord);
    for (QChar c : word) {
        if (!wordCharacter(c))
            return QStringLiteral("Word %1 in %2, %3, may hold only the letters A to Z, ' and -.")
                .arg(number)
                .arg(file, plat::messageField(word));
    }
    return {};
}

}  // namespace

ListRead readList(const QString& path) {
    ListRead result;
    const QString file = plat::messageFileName(path);
    try {
        plat::SeqReader in(path, ListFileLimit);
        const int count = in.readInteger();
        if (count < 0) {
            result.problem = QStringLiteral("%1 does not start with a number of words (it says %2).").arg(file).arg(count);
            return result;
        }
        const int kept = count > ListPlaces ? ListPlaces : count;
        QStringList words;
        for (int i = 1; i <= kept; ++i) {
            const QString word = in.readString().trimmed().toUpper();
            if (QString problem = wordProblem(word, i, file); !problem.isEmpty()) {
                result.problem = problem;
                return result;
            }
            words << word;
        }
        result.taken = true;
        result.words = words;
        if (count > ListPlaces)
            result.problem = QStringLiteral("%1 holds %2 words, but a list has room for %3.\rThe first %3 words are in the list.")
                                 .arg(file)
                                 .arg(count)
                                 .arg(ListPlaces);
    } catch (const plat::RuntimeError& error) {
        result.problem = error.description();
    }
    return result;
}

void writeList(const QString& path, const QStringList& words) {
    plat::SeqWriter out(path);
    out.writeFields({static_cast<int>(words.size())});
    for (const QString& word : words) out.writeFields({word});
    out.close();
}

QString listName(const QString& path) {
    QString name = QFileInfo(path).fileName();
    if (name.endsWith(QStringLiteral(".srl"), Qt::CaseInsensitive)) name.chop(4);
    return name;
}

QStringList printedLines(const QString& name, const QStringList& words) {
    const QString margin(10, QLatin1Char(' '));
    QStringList lines{QString(), QString(), QString(), margin + QStringLiteral("Lumbrel Learning - Space Race"), QString(),
                      margin + QStringLiteral("List: ") + name, QString()};
    for (int i = 1; i <= words.size(); ++i) {
        const QString number = i < 10 ? QLatin1Char(' ') + plat::Format(i, QStringLiteral("0")) : plat::Format(i, QStringLiteral("#0"));
        lines << margin + number + QStringLiteral(" - ") + words[i - 1];
    }
    return lines;
}

}  // namespace srace
