#pragma once

#include <QByteArray>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// The shortcuts the system's Shortcuts tool lists ("/usr/bin/shortcuts list"), one name a line.
class ShortcutNameList {
public:
    // None: the list could not be had (the tool missing, failing or too slow, or not UTF-8).
    using Result = std::optional<QStringList>;
    // Hands the list to its callback on the main queue, once.
    using Source = std::function<void(std::function<void(Result)>)>;

    // The tool is killed when it takes longer.
    static constexpr std::chrono::seconds kTimeout{5};

    ShortcutNameList() = delete;

    // The lines that are not empty, in output order, untrimmed, duplicates kept; none when the
    // output is not UTF-8.
    [[nodiscard]] static Result parse(const QByteArray& output);
    // Runs the tool off the main thread.
    static Source systemSource(platform::Platform& platform);
};

}  // namespace varomint
