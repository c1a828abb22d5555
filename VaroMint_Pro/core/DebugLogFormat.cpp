#include "VaroMint_Pro/core/DebugLogFormat.h"

#include <QStringList>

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

}  // namespace

QString DebugLogFormat::timestamp(const QDateTime& time) { return time.toString(kTimestampFormat); }

QString DebugLogFormat::line(const QDateTime& time, const QString& tag, const std::optional<QString>& message) {
    QString text = QLatin1Char('[') + timestamp(time) + QLatin1String("] ") + tag;
    if (message) text += kMessageSeparator + *message;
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
