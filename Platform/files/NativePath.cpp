#include "Platform/files/NativePath.h"

#include <algorithm>

namespace platform {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // + the byte, for bytes 0x80..0xFF
constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;
constexpr char16_t kReplacement = 0xFFFD;

// An escape is a lone low surrogate of that range: the same code unit after a high surrogate
// is the second half of a character beyond U+FFFF (U+1F480 ends in U+DC80).
bool isEscapeAt(QStringView path, qsizetype i) {
    const char16_t c = path[i].unicode();
    return c >= kFirstEscape && c <= kLastEscape && !(i > 0 && path[i - 1].isHighSurrogate());
}

bool hasEscape(QStringView path) {
    for (qsizetype i = 0; i < path.size(); ++i)
        if (isEscapeAt(path, i)) return true;
    return false;
}

// The length of the well-formed UTF-8 sequence starting at `at` (1 to 4), or 0 when the byte
// there starts none: no overlong forms, no surrogates, nothing beyond U+10FFFF.
qsizetype sequenceLength(QByteArrayView bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return quint8(bytes[i]); };
    const quint8 lead = byte(at);
    if (lead < 0x80) return 1;
    qsizetype length = 0;
    quint8 low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead == 0xE0) length = 3, low = 0xA0;
    else if (lead == 0xED) length = 3, high = 0x9F;
    else if (lead >= 0xE1 && lead <= 0xEF) length = 3;
    else if (lead == 0xF0) length = 4, low = 0x90;
    else if (lead == 0xF4) length = 4, high = 0x8F;
    else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
    else return 0;
    if (at + length > bytes.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (qsizetype i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

}  // namespace

QString pathFromNative(QByteArrayView native) {
    if (std::ranges::all_of(native, [](char c) { return quint8(c) < 0x80; })) return QString::fromLatin1(native);
    QString path;
    path.reserve(native.size());
    qsizetype at = 0;
    while (at < native.size()) {
        // The longest run of well-formed sequences, decoded at once.
        qsizetype end = at;
        while (end < native.size()) {
            const qsizetype length = sequenceLength(native, end);
            if (length == 0) break;
            end += length;
        }
        if (end > at) path += QString::fromUtf8(native.sliced(at, end - at));
        if (end < native.size()) path += QChar(char16_t(kEscapeBase + quint8(native[end++])));
        at = end;
    }
    return path;
}

QByteArray nativePath(QStringView path) {
    if (!hasEscape(path)) return path.toUtf8();
    QByteArray native;
    native.reserve(path.size());
    qsizetype at = 0;
    while (at < path.size()) {
        qsizetype end = at;
        while (end < path.size() && !isEscapeAt(path, end)) ++end;
        if (end > at) native += path.sliced(at, end - at).toUtf8();
        if (end < path.size()) native += char(path[end++].unicode() - kEscapeBase);
        at = end;
    }
    return native;
}

QString shownPath(const QString& path) {
    if (!hasEscape(path)) return path;  // shared, not copied
    QString shown = path;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (isEscapeAt(path, i)) shown[i] = QChar(kReplacement);
    return shown;
}

namespace {

// QUrl::fromLocalFile. An absolute path with no '%' skips its first pass, which escapes each '%'
// with a string search set up anew for every path: a listed folder makes thousands of these.
QUrl localFileUrl(const QString& path) {
    if (!path.startsWith(u'/') || path.startsWith(u"//") || path.contains(u'%')) return QUrl::fromLocalFile(path);
    QUrl url;
    url.setScheme(QStringLiteral("file"));
    url.setPath(path, QUrl::TolerantMode);
    return url;
}

}  // namespace

QUrl fileUrl(const QString& path) {
    if (!hasEscape(path)) return localFileUrl(path);
    // Only a path with bytes that are not UTF-8 is built by hand: percent-encoded, those bytes
    // stay as they are, where QUrl::fromLocalFile would write them as U+FFFD.
    QUrl url = QUrl::fromLocalFile(shownPath(path));
    url.setPath(QString::fromLatin1(nativePath(path).toPercentEncoding("/")), QUrl::TolerantMode);
    return url;
}

QString filePathOfUrl(const QUrl& url) {
    if (!url.isLocalFile()) return {};
    // A URL naming a host is a network path ("//host/share"), which QUrl spells out itself.
    if (!url.host().isEmpty()) return url.toLocalFile();
    return pathFromNative(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

}  // namespace platform
