#include "VaroMint_Pro/menubar/MenuBarService.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/input/Constants.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/menubar/MenuBarBrowserPanel.h"
#include "VaroMint_Pro/menubar/MenuReadBudget.h"
#include "VaroMint_Pro/menubar/PinnedCommandEntry.h"
#include "VaroMint_Pro/previews/AXAttributeReaders.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/menubar/MenuBarKeys.h"

#include <QHash>

#include <algorithm>

namespace varomint {

struct MenuBarService::Walk {
    struct Read {
        QList<MenuBarItem> items;
        int depth;
    };
    MenuReadBudget budget;
    // Every submenu read so far: one named again, by another item or another level, is placed
    // from here and not read again.
    QHash<platform::AXElement, Read> submenus;
    // The submenus being read: one that holds itself, however far down, is not opened inside itself.
    QSet<platform::AXElement> path;
};

namespace {

bool isExcludedBundle(const QString& bundleIdentifier) {
    return !bundleIdentifier.isEmpty() &&
           Defaults::standard().get(SettingsKeys::accessibilityExcludedApps()).contains(bundleIdentifier);
}

// The first element of an item's "AXChildren": its menu.
std::optional<platform::AXElement> firstChild(const platform::AXElement& element) {
    const QList<platform::AXElement> children =
        copyAXElementsAttribute(element, platform::kAXChildrenAttribute).value_or(QList<platform::AXElement>{});
    if (children.isEmpty()) return std::nullopt;
    return children.first();
}

// A submenu read before, placed again at `depth`: copies down to the depth limit, each taken
// from the budget as a read item would be.
QList<MenuBarItem> placedAgain(const QList<MenuBarItem>& items, int depth, MenuReadBudget& budget) {
    QList<MenuBarItem> out;
    if (depth > MenuBarService::kMaxDepth) return out;
    for (const MenuBarItem& item : items) {
        if (!budget.take()) break;
        MenuBarItem copy = item;
        copy.id = QUuid::createUuid();
        copy.children = placedAgain(item.children, depth + 1, budget);
        out.append(std::move(copy));
    }
    return out;
}

bool isFresh(const MenuBarSnapshot& snapshot, std::chrono::nanoseconds now) {
    return now - snapshot.timestamp < MenuBarService::kSnapshotLifetime;
}

// Resolves stored (title, menu title) pairs in the snapshot, keeping their order; the first
// top-level menu of that title holding the item wins.
template <typename Entry>
QList<ResolvedMenuCommand> resolve(const QList<Entry>& entries, const MenuBarSnapshot& snapshot) {
    QList<ResolvedMenuCommand> out;
    for (const Entry& entry : entries) {
        for (const MenuBarItem& menu : snapshot.topLevelMenus) {
            if (menu.title != entry.menuTitle) continue;
            if (std::optional<MenuBarItem> item = MenuBarService::findItem(entry.title, menu.children)) {
                out.append({QUuid::createUuid(), std::move(*item), menu.title});
                break;
            }
        }
    }
    return out;
}

}  // namespace

MenuBarService::MenuBarService(platform::Platform& platform) : platform_(platform) {}

bool MenuBarService::isExcluded(platform::Platform& platform, qint32 pid) {
    const platform::RunningApplicationRef app = platform.workspace().runningApplication(pid);
    return app && isExcludedBundle(app->bundleIdentifier().value_or(QString()));
}

std::optional<MenuBarSnapshot> MenuBarService::readMenuBar(qint32 pid) const { return read(platform_, pid); }

std::optional<MenuBarSnapshot> MenuBarService::read(platform::Platform& platform, qint32 pid) {
    if (isExcluded(platform, pid)) return std::nullopt;
    Walk walk{.budget = MenuReadBudget(platform.clock(), kMaxItems, kMaxReadTime), .submenus = {}, .path = {}};
    platform::AX& ax = platform.ax();
    const platform::AXElement application = ax.createApplication(pid);
    ax.setMessagingTimeout(application, kMessagingTimeout);
    const std::optional<platform::AXValue> menuBarValue = copyAXValue(application, platform::kAXMenuBarAttribute);
    const std::optional<platform::AXElement> menuBar = menuBarValue ? menuBarValue->toElement() : std::nullopt;
    if (!menuBar) return std::nullopt;
    const QList<platform::AXElement> entries =
        copyAXElementsAttribute(*menuBar, platform::kAXChildrenAttribute).value_or(QList<platform::AXElement>{});
    if (entries.size() < 2) return std::nullopt;

    QList<MenuBarItem> menus;
    // The first entry is the system's own menu.
    for (qsizetype i = 1; i < entries.size(); ++i) {
        if (!walk.budget.take()) break;
        const platform::AXElement& element = entries[i];
        const std::optional<QString> title = copyAXStringAttribute(element, platform::kAXTitleAttribute);
        if (!title || title->isEmpty()) continue;
        const std::optional<platform::AXElement> menu = firstChild(element);
        const MenuBarItem top{.id = QUuid::createUuid(),
                              .title = *title,
                              .children = menu ? readMenuItems(*menu, 1, walk) : QList<MenuBarItem>{},
                              .axElement = element};
        if (std::optional<MenuBarItem> kept = prune(top)) menus.append(std::move(*kept));
    }
    if (menus.isEmpty()) return std::nullopt;
    return MenuBarSnapshot{.pid = pid,
                           .timestamp = platform.clock().uptime(),
                           .topLevelMenus = std::move(menus),
                           .isCutShort = walk.budget.isExhausted()};
}

QList<MenuBarItem> MenuBarService::readMenuItems(const platform::AXElement& menu, int depth, Walk& walk) {
    if (depth > kMaxDepth || walk.path.contains(menu)) return {};
    if (const auto known = walk.submenus.constFind(menu); known != walk.submenus.cend())
        return placedAgain(known->items, depth, walk.budget);
    QList<MenuBarItem> items;
    const QList<platform::AXElement> children =
        copyAXElementsAttribute(menu, platform::kAXChildrenAttribute).value_or(QList<platform::AXElement>{});
    walk.path.insert(menu);
    for (const platform::AXElement& child : children) {
        if (!walk.budget.take()) break;
        if (std::optional<MenuBarItem> item = readMenuItem(child, depth, walk)) items.append(std::move(*item));
    }
    walk.path.remove(menu);
    walk.submenus.insert(menu, {items, depth});
    return items;
}

std::optional<MenuBarItem> MenuBarService::readMenuItem(const platform::AXElement& element, int depth, Walk& walk) {
    if (copyAXStringAttribute(element, platform::kAXSubroleAttribute) == platform::kAXSeparatorMenuItemSubrole)
        return MenuBarItem{.id = QUuid::createUuid(), .isEnabled = false, .isSeparator = true};
    const std::optional<QString> title = copyAXStringAttribute(element, platform::kAXTitleAttribute);
    if (!title || title->isEmpty()) return std::nullopt;
    MenuBarItem item{.id = QUuid::createUuid(), .title = *title};
    item.isEnabled = copyAXBoolAttribute(element, platform::kAXEnabledAttribute).value_or(true);
    item.checkmark = copyAXStringAttribute(element, platform::kAXMenuItemMarkCharAttribute);
    item.shortcutChar = copyAXStringAttribute(element, platform::kAXMenuItemCmdCharAttribute);
    item.shortcutModifiers = copyAXNumberAttribute(element, platform::kAXMenuItemCmdModifiersAttribute);
    if (const std::optional<platform::AXElement> submenu = firstChild(element))
        item.children = readMenuItems(*submenu, depth + 1, walk);
    item.axElement = element;
    return item;
}

std::optional<MenuBarItem> MenuBarService::prune(const MenuBarItem& item) {
    if (item.isSeparator) return std::nullopt;
    if (!item.isEnabled && item.children.isEmpty()) return std::nullopt;
    QList<MenuBarItem> kept;
    for (const MenuBarItem& child : item.children)
        if (std::optional<MenuBarItem> survivor = prune(child)) kept.append(std::move(*survivor));
    if (!item.children.isEmpty() && kept.isEmpty()) return std::nullopt;
    MenuBarItem copy = item;
    copy.id = QUuid::createUuid();
    copy.children = std::move(kept);
    return copy;
}

std::optional<MenuBarSnapshot> MenuBarService::cachedSnapshot(qint32 pid) {
    const std::chrono::nanoseconds now = platform_.clock().uptime();
    const std::scoped_lock lock(cache_->lock);
    const auto found = cache_->snapshots.constFind(pid);
    if (found == cache_->snapshots.cend() || !isFresh(*found, now)) return std::nullopt;
    return *found;
}

void MenuBarService::storeSnapshot(const MenuBarSnapshot& snapshot, qint32 pid) { store(platform_, *cache_, snapshot, pid); }

void MenuBarService::store(platform::Platform& platform, Cache& cache, const MenuBarSnapshot& snapshot, qint32 pid) {
    const std::chrono::nanoseconds now = platform.clock().uptime();
    const std::scoped_lock lock(cache.lock);
    cache.snapshots.removeIf([&](const auto& entry) { return !isFresh(entry.value(), now); });
    cache.snapshots.insert(pid, snapshot);
}

bool MenuBarService::beginPrefetch(qint32 pid) {
    const std::chrono::nanoseconds now = platform_.clock().uptime();
    const std::scoped_lock lock(cache_->lock);
    const auto found = cache_->snapshots.constFind(pid);
    if (found != cache_->snapshots.cend() && isFresh(*found, now)) return false;
    if (cache_->prefetching.contains(pid)) return false;
    cache_->prefetching.insert(pid);
    return true;
}

MenuBarService::Windows MenuBarService::windowsOf(platform::Platform& platform, qint32 pid) {
    const platform::AXElement application = platform.ax().createApplication(pid);
    const std::optional<platform::AXValue> focused = copyAXValue(application, platform::kAXFocusedWindowAttribute);
    return {.windows = copyAXElementsAttribute(application, platform::kAXWindowsAttribute).value_or(QList<platform::AXElement>{}),
            .focused = focused ? focused->toElement() : std::nullopt};
}

void MenuBarService::prefetchSnapshot(const QString& bundleIdentifier, std::optional<qint32> pid) {
    if (!pid || isExcludedBundle(bundleIdentifier)) return;
    prefetch(*pid, Reread::whenWindowsChange);
}

void MenuBarService::prefetchSnapshotForPID(qint32 pid) { prefetch(pid, Reread::whenStale); }

void MenuBarService::prefetch(qint32 pid, Reread reread) {
    if (!beginPrefetch(pid)) return;
    platform_.executor().global(platform::QoS::utility).post([platform = &platform_, cache = cache_, pid, reread] {
        // Whether an application has a menu bar, and what it holds, changes with its windows:
        // while they stay as they were, a pointer passing over its tile again asks it nothing.
        std::optional<Windows> windows;
        if (reread == Reread::whenWindowsChange) {
            windows = windowsOf(*platform, pid);
            const std::scoped_lock lock(cache->lock);
            if (const auto seen = cache->hoverReads.constFind(pid); seen != cache->hoverReads.cend() && *seen == *windows) {
                cache->prefetching.remove(pid);
                return;
            }
        }
        if (std::optional<MenuBarSnapshot> snapshot = read(*platform, pid)) store(*platform, *cache, *snapshot, pid);
        // The processes of earlier hover reads that have ended are forgotten.
        QList<qint32> ended;
        if (windows) {
            const std::scoped_lock lock(cache->lock);
            for (const qint32 known : cache->hoverReads.keys())
                if (known != pid) ended.append(known);
        }
        ended.removeIf([&](qint32 known) { return bool(platform->workspace().runningApplication(known)); });
        const std::scoped_lock lock(cache->lock);
        cache->prefetching.remove(pid);
        if (!windows) return;
        for (const qint32 gone : ended) cache->hoverReads.remove(gone);
        cache->hoverReads.insert(pid, *windows);
    });
}

platform::Task<std::optional<MenuBarSnapshot>> MenuBarService::loadSnapshot(qint32 pid) {
    platform::Executor& executor = platform_.executor();
    platform::Queue* caller = executor.currentQueue();
    co_await platform::on(executor.global(platform::QoS::utility));
    std::optional<MenuBarSnapshot> snapshot;
    if (!isExcluded(platform_, pid)) {
        snapshot = cachedSnapshot(pid);
        if (!snapshot) {
            snapshot = readMenuBar(pid);
            if (snapshot) storeSnapshot(*snapshot, pid);
        }
    }
    // The caller goes on where it asked, usually the main queue.
    if (caller) co_await platform::on(*caller);
    co_return snapshot;
}

QList<ResolvedMenuCommand> MenuBarService::pinnedCommands(const QString& bundleIdentifier, const MenuBarSnapshot& snapshot) {
    return resolve(Defaults::standard().get(SettingsKeys::menuBarPinnedCommands()).value(bundleIdentifier), snapshot);
}

QList<CommandUsageEntry> MenuBarService::topUsage(const QString& bundleIdentifier, int limit) {
    QList<CommandUsageEntry> entries = Defaults::standard().get(SettingsKeys::menuBarCommandUsage()).value(bundleIdentifier);
    std::ranges::stable_sort(entries, std::ranges::greater{}, &CommandUsageEntry::count);
    if (limit >= 0 && entries.size() > limit) entries.resize(limit);
    return entries;
}

QList<ResolvedMenuCommand> MenuBarService::recentCommands(const QString& bundleIdentifier, const MenuBarSnapshot& snapshot,
                                                          int limit) {
    return resolve(topUsage(bundleIdentifier, limit), snapshot);
}

bool MenuBarService::isPinned(const QString& title, const QString& menuTitle, const QString& bundleIdentifier) {
    return Defaults::standard()
        .get(SettingsKeys::menuBarPinnedCommands())
        .value(bundleIdentifier)
        .contains(PinnedCommandEntry{title, menuTitle});
}

void MenuBarService::togglePin(const QString& title, const QString& menuTitle, const QString& bundleIdentifier) {
    if (bundleIdentifier.isEmpty()) return;
    const Defaults& defaults = Defaults::standard();
    QMap<QString, QList<PinnedCommandEntry>> pins = defaults.get(SettingsKeys::menuBarPinnedCommands());
    QList<PinnedCommandEntry> list = pins.value(bundleIdentifier);
    const PinnedCommandEntry entry{title, menuTitle};
    if (!list.removeOne(entry)) list.append(entry);
    if (list.isEmpty())
        pins.remove(bundleIdentifier);
    else
        pins.insert(bundleIdentifier, list);
    (void)defaults.set(SettingsKeys::menuBarPinnedCommands(), pins);
}

void MenuBarService::recordCommandUsage(const QString& title, const QString& menuTitle, const QString& bundleIdentifier) {
    const Defaults& defaults = Defaults::standard();
    QMap<QString, QList<CommandUsageEntry>> usage = defaults.get(SettingsKeys::menuBarCommandUsage());
    QList<CommandUsageEntry> list = usage.value(bundleIdentifier);
    const auto found = std::ranges::find_if(list, [&](const CommandUsageEntry& e) {
        return e.title == title && e.menuTitle == menuTitle;
    });
    if (found != list.end())
        ++found->count;
    else
        list.append({title, menuTitle, 1});
    usage.insert(bundleIdentifier, list);
    (void)defaults.set(SettingsKeys::menuBarCommandUsage(), usage);
}

std::unique_ptr<QWidget> MenuBarService::makeBrowserPanel(qint32 pid, const platform::RunningApplicationRef& application,
                                                          KeyboardInputRouter* router, PanelCoordinator& panels,
                                                          int childPanelDepth, std::function<void()> onDismiss,
                                                          CommandRowStyle rowStyle) {
    return std::make_unique<MenuBarBrowserPanel>(pid, application, router, panels, childPanelDepth, std::move(onDismiss),
                                                 rowStyle, *this);
}

std::optional<MenuBarItem> MenuBarService::findItem(const QString& title, const QList<MenuBarItem>& items) {
    for (const MenuBarItem& item : items) {
        if (!item.isSeparator && item.title == title) return item;
        if (std::optional<MenuBarItem> below = findItem(title, item.children)) return below;
    }
    return std::nullopt;
}

std::optional<MenuBarItem> MenuBarService::findItemForShortcut(const QString& key, bool command, bool shift, bool option,
                                                               bool control, const QList<MenuBarItem>& items) {
    for (const MenuBarItem& item : items) {
        const std::uint64_t mask = item.shortcutModifiers.value_or(0);
        const bool matches = item.shortcutChar && item.shortcutChar->toLower() == key &&
                             command == !(mask & MenuBarItem::kNoCommandModifier) &&
                             shift == bool(mask & MenuBarItem::kShiftModifier) &&
                             option == bool(mask & MenuBarItem::kOptionModifier) &&
                             control == bool(mask & MenuBarItem::kControlModifier) && item.isEnabled;
        if (matches) return item;
        if (std::optional<MenuBarItem> below = findItemForShortcut(key, command, shift, option, control, item.children))
            return below;
    }
    return std::nullopt;
}

std::optional<ResolvedMenuCommand> MenuBarService::commandForShortcut(const platform::KeyEvent& event,
                                                                      const MenuBarSnapshot& snapshot) {
    if (!event.isKeyDown()) return std::nullopt;
    // The key's own character on the US layout, as typed without modifiers.
    const QString key = platform::ShortcutStore::keyName(event.keyCode).toLower();
    if (key.isEmpty()) return std::nullopt;
    const bool command = event.has(platform::kCGEventFlagMaskCommand);
    const bool shift = event.has(platform::kCGEventFlagMaskShift);
    const bool option = event.has(platform::kCGEventFlagMaskAlternate);
    const bool control = event.has(platform::kCGEventFlagMaskControl);
    for (const MenuBarItem& menu : snapshot.topLevelMenus)
        if (std::optional<MenuBarItem> item = findItemForShortcut(key, command, shift, option, control, menu.children))
            return ResolvedMenuCommand{QUuid::createUuid(), std::move(*item), menu.title};
    return std::nullopt;
}

}  // namespace varomint
