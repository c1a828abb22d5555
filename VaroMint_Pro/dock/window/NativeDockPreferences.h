#pragma once

#include "Platform/core/Error.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/settingsvalues/NativeDockPosition.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// The system Dock's preferences, domain "com.apple.dock": read, written and deleted with
// "/usr/bin/defaults" and applied by restarting the Dock with "/usr/bin/killall Dock", both run
// from argument vectors without a shell. Every operation blocks until its tools have ended, so
// it is never called on the main queue (NativeDockTasks runs them). A tool that cannot be
// started, does not end in time or exits non-zero stops the operation, which reports it.
//
// Only the simulated desktop has a system Dock. On X11 neither tool is in the program table, as
// the Command-Tab switcher that the system Dock draws never appears there: every operation then
// fails at its first tool, reports it and changes nothing.
class NativeDockPreferences {
public:
    explicit NativeDockPreferences(platform::Platform& platform);

    // Whether this desktop has the tools at all; without them every operation fails.
    bool isAvailable() const;

    // The preference as the tool prints it, trimmed; none when it is not set (the tool says so by
    // exiting non-zero) or the text is empty or not UTF-8. Fails when the tool cannot run.
    [[nodiscard]] platform::Result<std::optional<QString>> read(const QString& key) const;
    // As read(), with a failure counted as no value.
    std::optional<QString> readValue(const QString& key) const;
    [[nodiscard]] platform::Result<void> runDefaults(const QStringList& arguments) const;
    [[nodiscard]] platform::Result<void> restartDock() const;

    // Turns the Dock's auto-hide on with a reveal delay of 1000 and no bouncing, and restarts
    // it. The first hide remembers the user's own "autohide", "autohide-delay" and
    // "no-bouncing"; a hide before the restore keeps what the first one remembered.
    [[nodiscard]] platform::Result<void> hideNativeDock() const;
    // Puts back exactly what the hide remembered (a preference that was not set is deleted)
    // and restarts the Dock. Without an earlier hide it changes nothing; a Dock hidden by a
    // version that remembered only "nativeDockWasAutohidden" gets that auto-hide back.
    [[nodiscard]] platform::Result<void> restoreNativeDock() const;
    // Writes "orientation" and restarts the Dock; auto-hide stays as it is.
    [[nodiscard]] platform::Result<void> setPosition(NativeDockPosition position) const;

    // The program hides the Dock exactly when its "autohide-delay" is a number of at least 1000.
    static bool isHiddenDelay(const std::optional<QString>& autohideDelay);
    bool isNativeDockHidden() const;
    // "left" and "right" as they are; any other text, or none, is the bottom.
    static NativeDockPosition positionForOrientation(const std::optional<QString>& orientation);
    NativeDockPosition readPosition() const;

    // The Dock's pinned items from its preference file (SystemDockPinnedItems).
    QList<DockItem> readPinnedItems() const;

private:
    [[nodiscard]] platform::Result<void> deletePreference(const QString& key) const;
    [[nodiscard]] platform::Result<void> writeRemembered(const QString& key, const QString& value) const;

    platform::Platform& platform_;
};

}  // namespace varomint
