#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace varomint {

// The text of the debug log: its time stamps, its lines and the header of a session.
class DebugLogFormat {
public:
    // What the header of a session reports; a missing value is written "Unknown".
    struct SessionInfo {
        std::optional<QString> shortVersion;  // "CFBundleShortVersionString"
        std::optional<QString> bundleVersion;  // "CFBundleVersion"
        QString osName;  // the running system, as the header line's label
        QString osVersion;
        std::optional<QString> hardwareModel;  // "hw.model"
        std::optional<QString> cpuBrand;  // "machdep.cpu.brand_string"
        quint64 physicalMemoryBytes = 0;
        int processorCount = 0;
        QDateTime date;  // in the user's time zone
        bool loggingEnabled = false;
    };

    DebugLogFormat() = delete;

    // "yyyy-MM-dd HH:mm:ss.SSS" of `time` as given (callers pass the user's local time).
    static QString timestamp(const QDateTime& time);
    // "[<time stamp>] <tag>", and " - <message>" when a message is given (an empty one too).
    static QString line(const QDateTime& time, const QString& tag, const std::optional<QString>& message);
    // The eight lines that begin each session's file, each ended by a line feed.
    static QString header(const SessionInfo& info);
    // The tag of a line forwarded from the window-tracking library.
    static QString libraryTag(const QString& level, const QString& message);
};

}  // namespace varomint
