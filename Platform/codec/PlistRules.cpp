#include "Platform/codec/PlistRules.h"

#include "Platform/codec/Plist.h"
#include "Platform/exec/Clock.h"

#include <cmath>
#include <limits>

namespace platform::plist::detail {

namespace {

// The writer's library keeps a date in seconds since 2001 as int32 and reports a date it
// cannot hold as INT32_MIN, so that value is out of range too.
constexpr qint64 kMinDateSeconds = qint64(std::numeric_limits<qint32>::min()) + 1;
constexpr qint64 kMaxDateSeconds = std::numeric_limits<qint32>::max();
// A stored double of seconds near 2^31 carries about half a microsecond of rounding error;
// this slack keeps it from flooring a written millisecond down to the one before.
constexpr double kDateReadSlackMSecs = 0.01;

qint64 floorDiv(qint64 a, qint64 b) {
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

Error readError(const QString& text) { return {QString(kCocoaErrorDomain), kPropertyListReadCorruptError, text}; }
Error writeError(const QString& text) { return {QString(kCocoaErrorDomain), kPropertyListWriteInvalidError, text}; }
Error notAPropertyList() { return readError(QStringLiteral("The data is not a property list.")); }
Error tooDeep() {
    return readError(QStringLiteral("The property list nests containers deeper than %1 levels.").arg(kMaxDepth));
}
Error tooManyValues(qint64 limit) {
    return readError(QStringLiteral("The property list expands to more than %1 values.").arg(limit));
}
Error tooManyBytes(qint64 limit) {
    return readError(QStringLiteral("The property list expands to more than %1 bytes of text and data.").arg(limit));
}
Error dateOutOfRange() { return readError(QStringLiteral("The property list holds a date outside 1932-2069.")); }

std::optional<QString> textProblem(const QString& text) {
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c == 0) return QStringLiteral("a NUL character");
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i;
        } else if (QChar::isSurrogate(c)) {
            return QStringLiteral("an unpaired UTF-16 surrogate");
        }
    }
    return std::nullopt;
}

std::optional<qint64> storedDateMSecs(qint64 msecs) {
    if (msecs < 0) msecs = floorDiv(msecs + 500, 1000) * 1000;
    const qint64 seconds = floorDiv(msecs, 1000);
    if (seconds < kMinDateSeconds || seconds > kMaxDateSeconds) return std::nullopt;
    return msecs;
}

std::optional<qint64> storedDateMSecs(double seconds) {
    if (!std::isfinite(seconds) || seconds < double(kMinDateSeconds) - 1 || seconds > double(kMaxDateSeconds) + 1)
        return std::nullopt;
    if (seconds < 0) return storedDateMSecs(qint64(std::floor(seconds + 0.5)) * 1000);
    return storedDateMSecs(qint64(std::floor(seconds * 1000 + kDateReadSlackMSecs)));
}

QDateTime dateFromMSecsSince2001(qint64 msecs) {
    return QDateTime::fromMSecsSinceEpoch(referenceDate().toMSecsSinceEpoch() + msecs, Qt::UTC);
}

qint64 msecsSince2001(const QDateTime& date) {
    return date.toMSecsSinceEpoch() - referenceDate().toMSecsSinceEpoch();
}

}  // namespace platform::plist::detail
