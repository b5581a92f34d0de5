// The help file through readHelpFile, as the help window reads it: topics keyed by their
// context markers, each titled by its first heading. What the reader promises of any file
// within its limit: every topic is found again by its key (no key twice), no key is longer
// than HelpKeyLength or holds other than letters and digits, and every title is the heading's
// text decoded onto one line, as a window title shows it.

#include "FuzzInput.h"
#include "Help.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

bool isKey(const QString& key) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9]+$"));
    return key.size() <= plat::HelpKeyLength && pattern.match(key).hasMatch();
}

bool onOneLine(const QString& title) {
    for (QChar c : title) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    }
    return title == title.simplified();
}

// A heading written without tags or character references reads as its own text.
void expectPlainHeadingKept(const plat::HelpTopic& topic) {
    static const QRegularExpression heading(QStringLiteral("<h1>(.*?)</h1>"), QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = heading.match(topic.html);
    if (!match.hasMatch()) return;
    const QString text = match.captured(1);
    const bool plain = !text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('&')) &&
                       std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 32 && c.unicode() < 127; });
    if (plain) fuzz::expect(topic.title == text.simplified(), "a plain heading is the title as written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto topics = fuzz::accepted(
        [&] { return plat::readHelpFile(fuzz::inputFile(QStringLiteral("lumbrel.hlp"), data, size)); });
    fuzz::expect(topics.has_value() || static_cast<qint64>(size) > plat::HelpFileLimit,
                 "a help file within the limit is read");
    if (!topics) return 0;
    for (const plat::HelpTopic& topic : *topics) {
        fuzz::expect(isKey(topic.key), "every key is 1 to HelpKeyLength letters or digits");
        fuzz::expect(plat::findHelpTopic(*topics, topic.key) == &topic, "every topic is found again by its key");
        fuzz::expect(onOneLine(topic.title), "every title stands on one line, without control characters");
        expectPlainHeadingKept(topic);
    }
    return 0;
}
