#pragma once

#include "Platform/ax/AXElement.h"
#include "VaroMint_Pro/menubar/CommandUsageEntry.h"
#include "VaroMint_Pro/menubar/MenuBarCommands.h"

#include <QHash>
#include <QSet>

#include <chrono>
#include <memory>
#include <mutex>

namespace platform {
class Platform;
}

namespace varomint {

// Reads other applications' menu bars through accessibility into immutable snapshots, caches
// them per process for a short while, and keeps the user's pinned and most-used commands in
// the settings. One per program. Reads block and run off the main thread; the cache lock is
// held only for look-ups and updates, never across a read. The command store runs on the main
// thread. [any thread: reading and cache; main: the rest]
class MenuBarService final : public MenuBarCommands {
public:
    static constexpr std::chrono::seconds kSnapshotLifetime{10};
    static constexpr float kMessagingTimeout = 2.0f;
    // Items exist down to this depth; deeper submenus are not read.
    static constexpr int kMaxDepth = 4;
    // What one read takes at most. The largest menu bars of real applications hold a few
    // thousand items and read within a second or two; past these the snapshot is cut short.
    static constexpr qsizetype kMaxItems = 5000;
    static constexpr std::chrono::seconds kMaxReadTime{10};

    explicit MenuBarService(platform::Platform& platform);

    // Blocking reads of the accessibility tree; never on the main thread.
    std::optional<MenuBarSnapshot> readMenuBar(qint32 pid) const;
    // The state of one read: its budget and the submenus met so far.
    struct Walk;
    static QList<MenuBarItem> readMenuItems(const platform::AXElement& menu, int depth, Walk& walk);
    static std::optional<MenuBarItem> readMenuItem(const platform::AXElement& element, int depth, Walk& walk);
    // Drops separators, disabled leaves and submenus left empty; survivors get fresh ids.
    static std::optional<MenuBarItem> prune(const MenuBarItem& item);

    std::optional<MenuBarSnapshot> cachedSnapshot(qint32 pid) override;
    void storeSnapshot(const MenuBarSnapshot& snapshot, qint32 pid);
    // Claims the process's background read: false while one runs or a fresh snapshot exists.
    bool beginPrefetch(qint32 pid);
    // A hover's read ahead: the process is read again only once its windows differ from those
    // of its last such read, so resting on its tile again asks the application nothing.
    void prefetchSnapshot(const QString& bundleIdentifier, std::optional<qint32> pid) override;
    // Reads unless a fresh snapshot exists.
    void prefetchSnapshotForPID(qint32 pid);
    void prefetchSnapshotForProcess(qint32 pid) override { prefetchSnapshotForPID(pid); }
    platform::Task<std::optional<MenuBarSnapshot>> loadSnapshot(qint32 pid) override;

    QList<ResolvedMenuCommand> pinnedCommands(const QString& bundleIdentifier, const MenuBarSnapshot& snapshot) override;
    static QList<CommandUsageEntry> topUsage(const QString& bundleIdentifier, int limit);
    QList<ResolvedMenuCommand> recentCommands(const QString& bundleIdentifier, const MenuBarSnapshot& snapshot,
                                              int limit) override;
    static bool isPinned(const QString& title, const QString& menuTitle, const QString& bundleIdentifier);
    static void togglePin(const QString& title, const QString& menuTitle, const QString& bundleIdentifier);
    void recordCommandUsage(const QString& title, const QString& menuTitle, const QString& bundleIdentifier) override;
    bool isCommandPinned(const QString& title, const QString& menuTitle, const QString& bundleIdentifier) override {
        return isPinned(title, menuTitle, bundleIdentifier);
    }
    void togglePinnedCommand(const QString& title, const QString& menuTitle, const QString& bundleIdentifier) override {
        togglePin(title, menuTitle, bundleIdentifier);
    }

    // Depth first, each item before its submenu; separators never match.
    static std::optional<MenuBarItem> findItem(const QString& title, const QList<MenuBarItem>& items);
    static std::optional<MenuBarItem> findItemForShortcut(const QString& key, bool command, bool shift, bool option,
                                                          bool control, const QList<MenuBarItem>& items);
    static std::optional<ResolvedMenuCommand> commandForShortcut(const platform::KeyEvent& event,
                                                                 const MenuBarSnapshot& snapshot);
    std::optional<ResolvedMenuCommand> matchShortcut(const platform::KeyEvent& event, const MenuBarSnapshot& snapshot,
                                                     const platform::RunningApplicationRef&) override {
        return commandForShortcut(event, snapshot);
    }

    std::unique_ptr<QWidget> makeBrowserPanel(qint32 pid, const platform::RunningApplicationRef& application,
                                              KeyboardInputRouter* router, PanelCoordinator& panels, int childPanelDepth,
                                              std::function<void()> onDismiss, CommandRowStyle rowStyle) override;

private:
    // Shared with the background reads, which may still run while the service goes.
    // An application's windows and which of them has the focus, as accessibility tells them.
    struct Windows {
        QList<platform::AXElement> windows;
        std::optional<platform::AXElement> focused;
        bool operator==(const Windows&) const = default;
    };
    enum class Reread { whenStale, whenWindowsChange };

    struct Cache {
        std::mutex lock;  // guards the three below; never held across a read
        QHash<qint32, MenuBarSnapshot> snapshots;
        QSet<qint32> prefetching;
        // The windows of each process at its last hover read.
        QHash<qint32, Windows> hoverReads;
    };

    static std::optional<MenuBarSnapshot> read(platform::Platform& platform, qint32 pid);
    static void store(platform::Platform& platform, Cache& cache, const MenuBarSnapshot& snapshot, qint32 pid);
    static bool isExcluded(platform::Platform& platform, qint32 pid);
    static Windows windowsOf(platform::Platform& platform, qint32 pid);
    void prefetch(qint32 pid, Reread reread);

    platform::Platform& platform_;
    const std::shared_ptr<Cache> cache_ = std::make_shared<Cache>();
};

}  // namespace varomint
