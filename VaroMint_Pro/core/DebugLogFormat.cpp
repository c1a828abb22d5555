#include "VaroMint_Pro/core/DebugLogFormat.h"

#include <QStringList>

#include <algorithm>

namespace varomint {

namespace {

constexpr QLatin1StringView kTimestampFormat{"yyyy-MM-dd HH:mm:ss.zzz"};
constexpr QLatin1StringView kMessageSeparator{" - "};

constexpr QLatin1StringView kHeaderRule{"====================================="};
constexpr QLatin1StringView kSessionStart{"VaroMintPro Session Start"};
constexpr QLatin1StringView kVersionLabel{"Version: "};
constexpr QLatin1StringView kHardwareLabel{"Hardware: "};
constexpr QLatin1StringView kDateLabel{"Date: "};
constexpr QLatin1StringView kLoggingLabel{"Debug logging: "};
constexpr QLatin1StringView kEnabled{"enabled"};
constexpr QLatin1StringView kDisabled{"disabled"};
constexpr QLatin1StringView kUnknown{"Unknown"};
constexpr QLatin1StringView kGigabytesRam{" GB RAM, "};
constexpr QLatin1StringView kCores{" cores"};
constexpr double kBytesPerGibibyte = 1073741824.0;

constexpr QLatin1StringView kLibraryTagPrefix{"[Quellarix:"};
constexpr QLatin1StringView kLibraryTagClose{"] "};

QString orUnknown(const std::optional<QString>& value) { return value ? *value : QString(kUnknown); }

// Tags and messages carry outside text (window titles, file names): a line break or other control
// character in them is written escaped, so one call always writes one line.
QString escapedControls(const QString& text) {
    const auto isControl = [](QChar c) {
        return (c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7f || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator || c.unicode() == 0x85;
    };
    if (std::none_of(text.cbegin(), text.cend(), isControl)) return text;
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (!isControl(c)) out += c;
        else if (c == QLatin1Char('\n')) out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r')) out += QLatin1String("\\r");
        else out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out;
}

}  // namespace

QString DebugLogFormat::timestamp(const QDateTime& time) { return time.toString(kTimestampFormat); }

QString DebugLogFormat::line(const QDateTime& time, const QString& tag, const std::optional<QString>& message) {
    QString text = QLatin1Char('[') + timestamp(time) + QLatin1String("] ") + escapedControls(tag);
    if (message) text += kMessageSeparator + escapedControls(*message);
    return text;
}

QString DebugLogFormat::header(const SessionInfo& info) {
    const QString hardware = kHardwareLabel + orUnknown(info.hardwareModel) + QLatin1String(", ") +
                             orUnknown(info.cpuBrand) + QLatin1String(", ") +
                             QString::number(double(info.physicalMemoryBytes) / kBytesPerGibibyte, 'f', 1) +
                             kGigabytesRam + QString::number(info.processorCount) + kCores;
    const QStringList lines{
        kHeaderRule,
        kSessionStart,
        kVersionLabel + orUnknown(info.shortVersion) + QLatin1String(" (") + orUnknown(info.bundleVersion) +
            QLatin1Char(')'),
        info.osName + QLatin1String(": ") + info.osVersion,
        hardware,
        kDateLabel + timestamp(info.date),
        kLoggingLabel + (info.loggingEnabled ? kEnabled : kDisabled),
        kHeaderRule,
    };
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString DebugLogFormat::libraryTag(const QString& level, const QString& message) {
    return kLibraryTagPrefix + level + kLibraryTagClose + message;
}

}  // namespace varomint
