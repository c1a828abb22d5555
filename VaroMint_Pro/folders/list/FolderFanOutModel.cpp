#include "VaroMint_Pro/folders/list/FolderFanOutModel.h"

#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/Task.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/NativePath.h"
#include "VaroMint_Pro/folders/DirectoryMonitor.h"
#include "VaroMint_Pro/folders/FolderContentEntry.h"
#include "VaroMint_Pro/folders/FolderViewStyleChoice.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <chrono>
#include <cmath>

namespace varomint {

namespace k = SettingsKeys;

namespace {

using namespace std::chrono_literals;

constexpr double kPanelChromeHeight = 96;

// Only a level that lists as empty may be one that cannot be read; the scan tells which.
FolderAccessState accessStateOf(const platform::FileSystem& files, const platform::Bundles& bundles,
                                const QString& path, const QList<DockItem>& listed) {
    if (!listed.isEmpty()) return FolderAccessState::accessible;
    return FolderScanResult::scanFolder(files, bundles, path).state;
}

std::optional<QString> itemPath(const DockItem& item) {
    if (const auto* folder = item.as<DockItem::Folder>()) return folder->path;
    if (const auto* file = item.as<DockItem::File>()) return file->path;
    return std::nullopt;
}

std::optional<double> verticalMiddle(const std::optional<QRectF>& frame) {
    if (!frame) return std::nullopt;
    return frame->center().y();
}

// Ends with the stream: when the watch cannot run, or when the task is cancelled.
platform::Task<void> followChanges(DirectoryMonitor::Stream stream, std::weak_ptr<bool> alive,
                                   std::function<void()> onChange) {
    for (;;) {
        const auto next = co_await stream.next();
        if (!next) co_return;
        const auto owner = alive.lock();
        if (!owner || !*owner) co_return;
        onChange();
    }
}

// The listing of a level that relisting or opening gives.
struct Listing {
    FolderAccessState state = FolderAccessState::accessible;
    QList<DockItem> levelItems;    // as the level keeps them
    QList<DockItem> displayItems;  // sorted for showing
};

}  // namespace

FolderFanOutModel::FolderFanOutModel(QList<DockItem> items, std::optional<QString> folderPath, Environment environment,
                                     Hooks hooks, FolderAccessState accessState, QObject* parent)
    : QObject(parent),
      items_(std::move(items)),
      folderPath_(std::move(folderPath)),
      env_(environment),
      hooks_(std::move(hooks)),
      rootAccessState_(accessState),
      sortRefreshTask_(env_.executor),
      relistTask_(env_.executor) {
    displayItems_ = initialDisplayItems(env_.fileSystem, items_, folderPath_, FolderSort{sortOrder(), sortDirection()});
    // Settings written elsewhere (another panel, the settings window) redraw the header.
    const auto redraw = [this](const auto&) { Q_EMIT sortChanged(); };
    settingsObservations_.push_back(env_.defaults.observe(k::folderSortOrders(), {}, redraw));
    settingsObservations_.push_back(env_.defaults.observe(k::folderSortReversed(), {}, redraw));
    settingsObservations_.push_back(env_.defaults.observe(k::folderSortDisabled(), {}, redraw));
}

FolderFanOutModel::~FolderFanOutModel() {
    *alive_ = false;
    previewTask_.cancel();
    relistWindow_.cancel();
    watchTask_.cancel();
}

// MARK: - Derived values

QList<DockItem> FolderFanOutModel::currentItems() const {
    return navigationStack_.isEmpty() ? items_ : navigationStack_.last().items;
}

std::optional<QString> FolderFanOutModel::currentPath() const {
    return navigationStack_.isEmpty() ? folderPath_ : std::optional<QString>(navigationStack_.last().path);
}

FolderAccessState FolderFanOutModel::currentAccessState() const {
    return navigationStack_.isEmpty() ? rootAccessState_ : navigationStack_.last().accessState;
}

FolderViewStyle FolderFanOutModel::effectiveViewStyle() const {
    return effectiveFolderViewStyle(folderPath_, env_.defaults.get(k::folderViewStyleOverrides()),
                                    env_.defaults.get(k::folderViewStyle()));
}

FolderSortOrder FolderFanOutModel::sortOrder() const {
    return folderPath_ ? FolderSort::read(env_.defaults, *folderPath_).order : FolderSortOrder::dateModified;
}

FolderSortDirection FolderFanOutModel::sortDirection() const {
    return folderPath_ ? FolderSort::read(env_.defaults, *folderPath_).direction : FolderSortDirection::descending;
}

double FolderFanOutModel::maxPanelWidth() const {
    return folderFanOutPanelWidth(effectiveViewStyle(), env_.defaults.get(k::fanOutIconSize()));
}

QString FolderFanOutModel::folderTitle() const { return folderTitle(env_.fileSystem, folderPath_); }

QString FolderFanOutModel::sortTooltip() const { return sortTooltip(sortOrder(), sortDirection()); }

QString FolderFanOutModel::headerTitle() const {
    return navigationStack_.isEmpty() ? folderTitle() : navigationStack_.last().name;
}

int FolderFanOutModel::visibleRowLimit(std::optional<double> panelMaxContentHeight) {
    // A height that is not a number counts as none; an endless one allows the most rows.
    if (!panelMaxContentHeight || std::isnan(*panelMaxContentHeight)) return kMaxVisibleRows;
    const double rows = (*panelMaxContentHeight - kPanelChromeHeight - 2 * kListVerticalInset) / kRowHeight;
    if (!(rows < kMaxVisibleRows)) return kMaxVisibleRows;
    if (!(rows >= 1)) return 1;
    return int(std::trunc(rows));
}

QString FolderFanOutModel::folderTitle(const platform::FileSystem&, const std::optional<QString>& folderPath) {
    if (!folderPath) return localizedText(u"Folder", u"Folder fan-out fallback title");
    // The last component, as a file URL names it: trailing slashes do not count.
    QString trimmed = *folderPath;
    while (trimmed.size() > 1 && trimmed.endsWith(u'/')) trimmed.chop(1);
    QString name = QUrl::fromLocalFile(platform::shownPath(trimmed)).fileName();
    if (name.isEmpty()) return *folderPath;
    // A name is outside input: control characters (a newline) must not break the one-line title.
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control) c = u' ';
    return name;
}

QString FolderFanOutModel::sortTooltip(FolderSortOrder order, FolderSortDirection direction) {
    switch (direction) {
    case FolderSortDirection::none: return localizedText(u"Sort: off", u"Folder sort tooltip when disabled");
    case FolderSortDirection::descending:
        return safeLocalizedFormat(localizedText(u"Sort: %@ ↓", u"Folder sort tooltip"), {displayName(order)});
    case FolderSortDirection::ascending:
        return safeLocalizedFormat(localizedText(u"Sort: %@ ↑", u"Folder sort tooltip"), {displayName(order)});
    }
    return {};
}

QList<DockItem> FolderFanOutModel::initialDisplayItems(const platform::FileSystem& files, const QList<DockItem>& items,
                                                       const std::optional<QString>& folderPath, FolderSort sort) {
    if (!folderPath)
        return FolderContentEntry::sortDockItems(files, items, FolderSortOrder::dateModified,
                                                 FolderSortDirection::descending);
    if (sortsInBackground(sort.order, sort.direction, items.size())) return items;
    return FolderContentEntry::sortDockItems(files, items, sort.order, sort.direction);
}

bool FolderFanOutModel::isRefreshPending() const { return sortRefreshTask_.isPending(); }

void FolderFanOutModel::setShowSortAttributePicker(bool shown) {
    if (shown == showSortAttributePicker_) return;
    showSortAttributePicker_ = shown;
    Q_EMIT sortAttributePickerChanged();
}

void FolderFanOutModel::setDisplayItems(QList<DockItem> items, std::optional<SpringCurve> animation) {
    displayItems_ = std::move(items);
    contentAnimation_ = animation;
    Q_EMIT displayItemsChanged();
}

// MARK: - Lifecycle

void FolderFanOutModel::viewShown() {
    if (shown_) return;
    shown_ = true;
    if (folderPath_ && sortsInBackground(sortOrder(), sortDirection(), items_.size())) refreshDisplayItems();
    watchCurrentLevel();
}

void FolderFanOutModel::viewHidden() {
    shown_ = false;
    cancelScheduledPreview();
    sortRefreshTask_.cancel();
    relistTask_.cancel();
    relistWindow_.cancel();
    changedDuringWindow_ = false;
    watchTask_.cancel();
    watchTask_ = {};
}

// MARK: - Sorting

void FolderFanOutModel::refreshDisplayItems(std::optional<QList<DockItem>> items,
                                            std::optional<SpringCurve> animation) {
    sortRefreshTask_.cancel();
    QList<DockItem> source = items ? std::move(*items) : currentItems();
    const FolderSortOrder order = sortOrder();
    const FolderSortDirection direction = sortDirection();
    if (sortsInBackground(order, direction, source.size())) {
        const platform::FileSystem* files = &env_.fileSystem;
        sortRefreshTask_.start<QList<DockItem>>(
            [files, source = std::move(source), order, direction] {
                return FolderContentEntry::sortDockItems(*files, source, order, direction);
            },
            [this, animation](QList<DockItem> sorted) { setDisplayItems(std::move(sorted), animation); });
        return;
    }
    setDisplayItems(FolderContentEntry::sortDockItems(env_.fileSystem, std::move(source), order, direction),
                    animation);
}

void FolderFanOutModel::selectSortOrder(FolderSortOrder order) {
    if (!folderPath_) return;
    FolderSort::chooseOrder(env_.defaults, *folderPath_, order);
    refreshDisplayItems(std::nullopt, kSortSpring);
}

void FolderFanOutModel::cycleSortDirection() {
    if (!folderPath_) return;
    FolderSort::cycleDirection(env_.defaults, *folderPath_);
    refreshDisplayItems(std::nullopt, kSortSpring);
}

// MARK: - Navigation

void FolderFanOutModel::navigateInto(const QString& path, const QString& name) {
    resetChildPanels();
    sortRefreshTask_.cancel();
    const FolderSortOrder order = sortOrder();
    const FolderSortDirection direction = sortDirection();
    const platform::FileSystem* files = &env_.fileSystem;
    const platform::Bundles* bundles = &env_.bundles;
    sortRefreshTask_.start<std::optional<FolderLevel>>(
        [files, bundles, path, name, order, direction]() -> std::optional<FolderLevel> {
            if (!files->exists(path)) return std::nullopt;
            FolderLevel level{.path = path, .name = name};
            level.items =
                FolderContentEntry::sortedDockItems(*files, *bundles, platform::fileUrl(path), order, direction);
            level.accessState = accessStateOf(*files, *bundles, path, level.items);
            return level;
        },
        [this](std::optional<FolderLevel> level) {
            if (!level) return;
            if (!navigationStack_.isEmpty() && navigationStack_.last().path == level->path) return;
            navigationStack_.append(*level);
            displayItems_ = level->items;
            contentAnimation_ = kNavigationSpring;
            Q_EMIT levelChanged();
            Q_EMIT displayItemsChanged();
            watchCurrentLevel();
        });
}

void FolderFanOutModel::navigateBack() {
    if (navigationStack_.isEmpty()) return;
    resetChildPanels();
    navigationStack_.removeLast();
    contentAnimation_ = kNavigationSpring;
    Q_EMIT levelChanged();
    refreshDisplayItems(std::nullopt, kNavigationSpring);
    watchCurrentLevel();
}

void FolderFanOutModel::resetChildPanels() {
    if (hooks_.forgetFrames) hooks_.forgetFrames();
    cancelScheduledPreview();
    if (childPanels_.previewedItemID || childPanels_.actionsItemID) {
        childPanels_.previewedItemID.reset();
        childPanels_.actionsItemID.reset();
        if (hooks_.dismissChildPanels) hooks_.dismissChildPanels();
    }
}

// MARK: - Following the folder on disk

void FolderFanOutModel::watchCurrentLevel() {
    watchTask_.cancel();
    watchTask_ = {};
    relistTask_.cancel();
    relistWindow_.cancel();
    changedDuringWindow_ = false;
    const std::optional<QString> path = currentPath();
    if (!shown_ || !env_.monitor || !path) return;
    watchTask_ = platform::spawn(env_.executor.main(),
                                 followChanges(env_.monitor->vnodeStream(*path), alive_, [this] { folderChanged(); }));
}

void FolderFanOutModel::folderChanged() {
    // The first change shows at once; a burst costs one more listing, at the end of the window,
    // which sees the final state.
    if (!relistWindow_.isCancelled()) {
        changedDuringWindow_ = true;
        return;
    }
    relistCurrentLevel();
}

void FolderFanOutModel::relistCurrentLevel() {
    changedDuringWindow_ = false;
    relistWindow_ = env_.executor.main().postAfter(
        std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(kRelistWindowSeconds)),
        [alive = std::weak_ptr<bool>(alive_), this] {
            const auto owner = alive.lock();
            if (!owner || !*owner) return;
            relistWindow_ = {};
            if (changedDuringWindow_) relistCurrentLevel();
        });
    const std::optional<QString> path = currentPath();
    if (!path) return;
    const bool top = navigationStack_.isEmpty();
    const qsizetype depth = navigationStack_.size();
    const FolderSortOrder order = sortOrder();
    const FolderSortDirection direction = sortDirection();
    const platform::FileSystem* files = &env_.fileSystem;
    const platform::Bundles* bundles = &env_.bundles;
    relistTask_.start<Listing>(
        [files, bundles, path = *path, top, order, direction] {
            Listing listing;
            if (top) {
                // The pinned folder's items stay newest first, as the tile's scan gives them.
                FolderScanResult scan = FolderScanResult::scanFolder(*files, *bundles, path);
                listing.state = scan.state;
                listing.levelItems = std::move(scan.items);
                listing.displayItems = FolderContentEntry::sortDockItems(*files, listing.levelItems, order, direction);
            } else {
                listing.levelItems =
                    FolderContentEntry::sortedDockItems(*files, *bundles, platform::fileUrl(path), order, direction);
                listing.state = accessStateOf(*files, *bundles, path, listing.levelItems);
                listing.displayItems = listing.levelItems;
            }
            return listing;
        },
        [this, path = *path, depth](Listing listing) {
            // A level change cancels the relist, so the level is still the one listed.
            if (navigationStack_.size() != depth || currentPath() != path) return;
            if (depth == 0) {
                items_ = std::move(listing.levelItems);
                rootAccessState_ = listing.state;
            } else {
                navigationStack_.last().items = std::move(listing.levelItems);
                navigationStack_.last().accessState = listing.state;
            }
            // A sort of the old items still running would overwrite the fresh listing.
            sortRefreshTask_.cancel();
            setDisplayItems(std::move(listing.displayItems));
        });
}

// MARK: - Opening

void FolderFanOutModel::activateItem(const DockItem& item, bool isFolder) {
    if (isFolder) {
        if (const std::optional<QString> path = itemPath(item)) {
            navigateInto(*path, item.displayName());
            return;
        }
    }
    if (hooks_.openItem) hooks_.openItem(item);
    if (hooks_.onDismiss) hooks_.onDismiss();
}

void FolderFanOutModel::openCurrentFolder() {
    const std::optional<QString> path = currentPath();
    if (!path) return;
    if (hooks_.openFolderInFileManager) hooks_.openFolderInFileManager(platform::fileUrl(*path));
    if (hooks_.onDismiss) hooks_.onDismiss();
}

// MARK: - Swipe

bool FolderFanOutModel::handleScroll(const ScrollWheelEvent& event) {
    using Phase = ScrollWheelEvent::Phase;
    if (event.momentumPhase != Phase::none) return swipe_.triggered;
    if (event.phase == Phase::began) swipe_ = {};
    if (event.phase == Phase::ended || event.phase == Phase::cancelled) {
        swipe_.delta = 0;
        return true;
    }
    swipe_.delta += event.isDirectionInvertedFromDevice ? -event.scrollingDeltaX : event.scrollingDeltaX;
    if (!swipe_.triggered) {
        if (swipe_.delta > kSwipeThreshold) {
            swipe_.triggered = true;
            navigateBack();
        } else if (swipe_.delta < -kSwipeThreshold) {
            swipe_.triggered = true;
            if (hoveredFolder_) navigateInto(hoveredFolder_->path, hoveredFolder_->name);
        }
    }
    return true;
}

// MARK: - Hover and preview

void FolderFanOutModel::handleRowHover(bool hovering, bool isFolder, const DockItem& item) {
    const std::optional<QString> path = itemPath(item);
    if (hovering) {
        if (isFolder && path) {
            hoveredFolder_ = HoveredFolder{*path, item.displayName()};
        } else {
            schedulePreview(item);
        }
        return;
    }
    if (!isFolder) {
        cancelScheduledPreview();
        return;
    }
    const bool wasHovered = path ? (hoveredFolder_ && hoveredFolder_->path == *path) : !hoveredFolder_;
    if (wasHovered) {
        hoveredFolder_.reset();
    } else {
        cancelScheduledPreview();
    }
}

void FolderFanOutModel::schedulePreview(const DockItem& item) {
    if (!env_.defaults.get(k::enableFolderHoverPreview())) return;
    const auto* file = item.as<DockItem::File>();
    if (!file) return;
    if (env_.fileSystem.isDirectory(file->path).value_or(false)) return;
    const QString id = item.id();
    if (childPanels_.previewedItemID == id || childPanels_.scheduledItemID == id) return;
    const QUrl url = platform::fileUrl(file->path);
    if (hooks_.isHoverPreviewable && !hooks_.isHoverPreviewable(url)) return;
    previewTask_.cancel();
    childPanels_.scheduledItemID = id;
    previewTask_ = env_.executor.main().postAfterContinuous(
        std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(kPreviewDelaySeconds)),
        [alive = std::weak_ptr<bool>(alive_), this, item, url] {
            const auto owner = alive.lock();
            if (owner && *owner) previewDue(item, url);
        });
}

void FolderFanOutModel::previewDue(const DockItem& item, const QUrl& url) {
    if (childPanels_.actionsItemID) return;
    childPanels_.scheduledItemID.reset();
    childPanels_.previewedItemID = item.id();
    const std::optional<double> anchor = verticalMiddle(hooks_.screenFrame ? hooks_.screenFrame(item.id()) : std::nullopt);
    if (hooks_.showPreview) hooks_.showPreview(item, url, anchor);
}

void FolderFanOutModel::cancelScheduledPreview() {
    previewTask_.cancel();
    previewTask_ = {};
    childPanels_.scheduledItemID.reset();
}

void FolderFanOutModel::closePreview() {
    cancelScheduledPreview();
    if (!childPanels_.previewedItemID) return;
    childPanels_.previewedItemID.reset();
    if (hooks_.dismissChildPanels) hooks_.dismissChildPanels();
}

// MARK: - Actions

void FolderFanOutModel::showActions(const DockItem& item) {
    closePreview();
    childPanels_.actionsItemID = item.id();
    const std::optional<double> anchor = verticalMiddle(hooks_.screenFrame ? hooks_.screenFrame(item.id()) : std::nullopt);
    if (hooks_.showActions) hooks_.showActions(item, anchor);
}

void FolderFanOutModel::actionsFinished() {
    childPanels_.actionsItemID.reset();
    if (hooks_.dismissChildPanels) hooks_.dismissChildPanels();
    if (hooks_.onDismiss) hooks_.onDismiss();
}

}  // namespace varomint
