#pragma once

#include "Platform/exec/Task.h"
#include "Platform/input/KeyEvent.h"
#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/menubar/CommandRowStyle.h"
#include "VaroMint_Pro/menubar/MenuBarSnapshot.h"
#include "VaroMint_Pro/menubar/ResolvedMenuCommand.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class KeyboardInputRouter;
class PanelCoordinator;

// What the program's panels ask of the menu bar commands: an application's menu bar read and
// cached, the commands the user pinned or used most, and the searchable browser of all of them.
// A command is known by its title and its top-level menu's title, per bundle identifier. [main]
class MenuBarCommands {
public:
    virtual ~MenuBarCommands() = default;

    // Starts reading the process's menu bar in the background, unless no read is needed.
    virtual void prefetchSnapshotForProcess(qint32 pid) = 0;
    // The same for a dock tile: nothing without a process or for an application kept out of
    // accessibility.
    virtual void prefetchSnapshot(const QString& bundleIdentifier, std::optional<qint32> pid) = 0;
    // The cached snapshot while it is younger than 10 s.
    virtual std::optional<MenuBarSnapshot> cachedSnapshot(qint32 pid) = 0;
    // The cached snapshot, else a fresh read off the main thread; none for an application kept
    // out of accessibility or a menu bar that cannot be read.
    virtual platform::Task<std::optional<MenuBarSnapshot>> loadSnapshot(qint32 pid) = 0;

    // The pinned commands of the bundle identifier found in the snapshot, in stored order.
    virtual QList<ResolvedMenuCommand> pinnedCommands(const QString& bundleIdentifier, const MenuBarSnapshot& snapshot) = 0;
    // The most-used commands found in the snapshot, most used first, at most `limit`.
    virtual QList<ResolvedMenuCommand> recentCommands(const QString& bundleIdentifier, const MenuBarSnapshot& snapshot,
                                                      int limit) = 0;
    virtual void recordCommandUsage(const QString& title, const QString& menuTitle, const QString& bundleIdentifier) = 0;
    virtual bool isCommandPinned(const QString& title, const QString& menuTitle, const QString& bundleIdentifier) = 0;
    // Pins the command when it is not pinned, else unpins it; nothing for an empty identifier.
    virtual void togglePinnedCommand(const QString& title, const QString& menuTitle, const QString& bundleIdentifier) = 0;
    // The first item of the snapshot whose key equivalent the key-down matches.
    virtual std::optional<ResolvedMenuCommand> matchShortcut(const platform::KeyEvent& event, const MenuBarSnapshot& snapshot,
                                                             const platform::RunningApplicationRef& application) = 0;

    // The browser of the application's commands, shown as a child panel of `panels` at
    // `childPanelDepth`.
    virtual std::unique_ptr<QWidget> makeBrowserPanel(qint32 pid, const platform::RunningApplicationRef& application,
                                                      KeyboardInputRouter* router, PanelCoordinator& panels,
                                                      int childPanelDepth,
                                                      std::function<void()> onDismiss, CommandRowStyle rowStyle) = 0;
};

}  // namespace varomint
