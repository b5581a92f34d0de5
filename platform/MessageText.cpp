#include "MessageText.h"

#include <algorithm>

namespace plat {

QString messageField(const QString& text) {
    const bool cut = text.size() > MessageFieldLength;
    QString shown = cut ? text.left(MessageFieldLength - 1) : text;
    for (QChar& c : shown) {
        if (!c.isPrint()) c = QLatin1Char('?');
    }
    if (cut) shown += QChar(0x2026);
    return shown;
}

QString messageFileName(const QString& path) {
    const qsizetype folderEnd = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return messageField(path.mid(folderEnd + 1));
}

QString fileTooLargeMessage(const QString& path, qint64 limit) {
    return QStringLiteral("File %1 is too large (more than %2 bytes)").arg(messageFileName(path)).arg(limit);
}

}  // namespace plat
