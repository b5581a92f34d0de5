#include "DrawingCheck.h"

#include <QBuffer>
#include <QImageReader>
#include <QString>
#include <QXmlStreamReader>

namespace plat {
namespace {

bool isXmlBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool equalsIgnoringCase(QByteArrayView bytes, qsizetype at, QByteArrayView word) {
    return bytes.size() - at >= word.size() && bytes.sliced(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// --- The plain look ---

// Where the drawing's own text starts: after a UTF-8 byte-order mark and the XML declaration, when
// there is one. Nothing when the declaration does not end or declares an encoding other than
// UTF-8, in which the bytes would not be the letters this look looks for.
std::optional<qsizetype> afterDeclaration(QByteArrayView bytes) {
    const qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // "<?xml-stylesheet" or "<?xml?>" is no declaration: the declaration's name ends in a blank.
    if (!bytes.sliced(start).startsWith("<?xml") || bytes.size() <= start + 5 || !isXmlBlank(bytes[start + 5]))
        return start;
    const qsizetype end = bytes.indexOf("?>", start);
    if (end < 0) return std::nullopt;
    const QByteArrayView declaration = bytes.sliced(start, end - start);
    const qsizetype encoding = declaration.indexOf("encoding");
    if (encoding < 0) return end + 2;
    if (declaration.lastIndexOf("encoding") != encoding) return std::nullopt;
    qsizetype at = encoding + 8;
    const auto skipBlanks = [&] {
        while (at < declaration.size() && isXmlBlank(declaration[at])) ++at;
    };
    skipBlanks();
    if (at >= declaration.size() || declaration[at++] != '=') return std::nullopt;
    skipBlanks();
    if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\'')) return std::nullopt;
    const char quote = declaration[at++];
    const qsizetype close = declaration.indexOf(quote, at);
    if (close < 0 || declaration.sliced(at, close - at).compare("utf-8", Qt::CaseInsensitive) != 0) return std::nullopt;
    return end + 2;
}

// Whether the text after the declaration holds nothing that could begin a processing
// instruction, a document type, a character reference or a name of another file.
bool holdsNoOpening(QByteArrayView text) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        switch (text[at]) {
        case '\0':
        case '&':
            return false;
        case '<':
            if (at + 1 < text.size() && (text[at + 1] == '?' || text[at + 1] == '!')) return false;
            break;
        case 'h':
        case 'H':
            if (equalsIgnoringCase(text, at, "href")) return false;
            break;
        case 'u':
        case 'U':
            if (equalsIgnoringCase(text, at, "url(")) return false;
            break;
        case '@':
            if (equalsIgnoringCase(text, at, "@import")) return false;
            break;
        default:
            break;
        }
    }
    return true;
}

// --- The full reading ---

bool isFragment(QStringView reference) { return reference.startsWith(u'#'); }

// A raster picture written into the drawing, taken as the drawing reader takes it: the text after
// the last "base64," of a name starting "data", decoded, and given to the image readers, which
// choose their reader by the bytes alone. Only a PNG, JPEG or GIF reader may be the one chosen.
bool isEmbeddedRaster(QStringView reference) {
    if (!reference.startsWith(u"data")) return false;
    const qsizetype data = reference.lastIndexOf(u"base64,");
    if (data < 0) return false;
    QBuffer picture;
    picture.setData(QByteArray::fromBase64(reference.sliced(data + 7).toLatin1()));
    picture.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader(&picture).format();
    return format == "png" || format == "jpeg" || format == "gif";
}

// Whether every url(...) in a style or attribute names a fragment, and no style imports another.
bool namesOnlyFragments(QStringView text) {
    if (text.contains(u"@import", Qt::CaseInsensitive)) return false;
    for (qsizetype at = text.indexOf(u"url(", 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(u"url(", at + 4, Qt::CaseInsensitive)) {
        QStringView target = text.sliced(at + 4).trimmed();
        if (target.startsWith(u'"') || target.startsWith(u'\'')) target = target.sliced(1);
        if (!isFragment(target)) return false;
    }
    return true;
}

QStringView localName(QStringView qualifiedName) {
    return qualifiedName.sliced(qualifiedName.lastIndexOf(u':') + 1);
}

// An <image> opens whatever its href names, even "#x", as a file; the other elements that take
// an href look a fragment up in the drawing.
bool hrefNamesNothing(QStringView element, QStringView reference) {
    reference = reference.trimmed();
    if (reference.isEmpty() || isEmbeddedRaster(reference)) return true;
    return isFragment(reference) && element.compare(u"image", Qt::CaseInsensitive) != 0;
}

bool attributesNameNothing(QStringView element, const QXmlStreamAttributes& attributes) {
    for (const QXmlStreamAttribute& attribute : attributes) {
        const bool href = localName(attribute.qualifiedName()).compare(u"href", Qt::CaseInsensitive) == 0;
        if (href && !hrefNamesNothing(element, attribute.value())) return false;
        if (!href && !namesOnlyFragments(attribute.value())) return false;
    }
    return true;
}

}  // namespace

namespace drawing_check {

bool PlainlyNamesNothing(const QByteArray& bytes) {
    const std::optional<qsizetype> text = afterDeclaration(bytes);
    return text && !bytes.left(*text).contains('\0') && holdsNoOpening(QByteArrayView(bytes).sliced(*text));
}

bool ParsedNamesNothing(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    // As the drawing reader reads it: prefixes are not resolved, and <svg:image> is an image.
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return false;
        case QXmlStreamReader::StartElement:
            if (!attributesNameNothing(xml.name(), xml.attributes())) return false;
            break;
        case QXmlStreamReader::Characters:
            if (!namesOnlyFragments(xml.text())) return false;
            break;
        case QXmlStreamReader::EndElement:
            // The drawing reader reads no further.
            if (xml.name() == QLatin1String("svg")) return true;
            break;
        default:
            break;
        }
    }
    // A drawing the XML reader cannot read to its end names nothing beyond where it stopped, but
    // is not whole: the drawing reader refuses it.
    return true;
}

}  // namespace drawing_check

bool DrawingNamesNothing(const QByteArray& bytes) {
    if (bytes.startsWith("\x1f\x8b")) return false;
    return drawing_check::PlainlyNamesNothing(bytes) || drawing_check::ParsedNamesNothing(bytes);
}

}  // namespace plat
