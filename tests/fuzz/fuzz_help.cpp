// The help file through readHelpFile, as the help window reads it: topics keyed by their
// context markers, each titled by its first heading, up to the line that ends the file. What
// the reader promises of any file within its limit: it is read when it ends with its end line
// and refused as damaged when it does not; every topic is found again by its key (no key
// twice), no key is longer than HelpKeyLength or holds other than letters and digits, and every
// title is the heading's text decoded onto one line, as a window title shows it.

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

// Whether the text ends with the end line (blanks and line breaks after it aside).
bool endsWithItsEndLine(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static const QRegularExpression end(QStringLiteral("<!--\\s*help-end\\s*-->\\s*$"));
    return end.match(text).hasMatch();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto topics = fuzz::accepted(
        [&] { return plat::readHelpFile(fuzz::inputFile(QStringLiteral("lumbrel.hlp"), data, size)); });
    const bool withinLimit = static_cast<qint64>(size) <= plat::HelpFileLimit;
    fuzz::expect(topics.has_value() == (withinLimit && endsWithItsEndLine(data, size)),
                 "a help file within the limit is read when it ends with its end line, and only then");
    if (!topics) return 0;
    for (const plat::HelpTopic& topic : *topics) {
        fuzz::expect(isKey(topic.key), "every key is 1 to HelpKeyLength letters or digits");
        fuzz::expect(plat::findHelpTopic(*topics, topic.key) == &topic, "every topic is found again by its key");
        fuzz::expect(onOneLine(topic.title), "every title stands on one line, without control characters");
        expectPlainHeadingKept(topic);
    }
    return 0;
}
