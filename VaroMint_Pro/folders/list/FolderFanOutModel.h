#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/folders/FolderAccessState.h"
#include "VaroMint_Pro/folders/FolderSort.h"
#include "VaroMint_Pro/folders/FolderSortRefresh.h"
#include "VaroMint_Pro/folders/list/FolderLevel.h"
#include "VaroMint_Pro/previews/scroll/ScrollWheelEvent.h"
#include "VaroMint_Pro/settingsvalues/FolderViewStyle.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Bundles;
class Executor;
class FileSystem;
}  // namespace platform

namespace varomint {

class Defaults;
class DirectoryMonitor;

// The state of a folder panel in list or grid style: the levels opened inside it, the items shown
// and their order, the sort settings of the pinned folder, the pending preview and the open child
// panel. The widget draws it; everything the panel does on screen goes through the hooks, so the
// logic runs without widgets. Main thread.
class FolderFanOutModel : public QObject {
    Q_OBJECT

public:
    // What the model reads and where its background work runs.
    struct Environment {
        Defaults& defaults;
        const platform::FileSystem& fileSystem;
        const platform::Bundles& bundles;
        platform::Executor& executor;
        // Follows the shown folder on disk while set; none shows the items as given.
        DirectoryMonitor* monitor = nullptr;
    };
    // What the model asks of the panel around it. Any hook may be empty.
    struct Hooks {
        std::function<void()> onDismiss;                       // closes the folder panel
        std::function<void(const DockItem&)> openItem;         // opens with its application
        std::function<void(const QUrl&)> openFolderInFileManager;
        // Shows the preview or the actions of an item as the depth-0 child panel, anchored at the
        // vertical middle of its row on screen when known.
        std::function<void(const DockItem&, const QUrl&, std::optional<double>)> showPreview;
        std::function<void(const DockItem&, std::optional<double>)> showActions;
        std::function<void()> dismissChildPanels;
        // The row's or cell's frame on screen, by item id; none when it is not known.
        std::function<std::optional<QRectF>(const QString&)> screenFrame;
        // Called whenever the level changes: the recorded frames are stale then.
        std::function<void()> forgetFrames;
        // Whether a file's type gets a hover preview; empty lets every file have one.
        std::function<bool(const QUrl&)> isHoverPreviewable;
    };
    struct Swipe {
        double delta = 0;
        bool triggered = false;
    };
    struct HoveredFolder {
        QString path;
        QString name;
        bool operator==(const HoveredFolder&) const = default;
    };
    // Bookkeeping of the preview and actions child panels.
    struct ItemChildPanelState {
        std::optional<QString> actionsItemID;
        std::optional<QString> previewedItemID;
        std::optional<QString> scheduledItemID;
    };

    static constexpr double kRowHeight = 38;
    static constexpr double kListVerticalInset = 8;
    static constexpr int kMaxVisibleRows = 14;
    static constexpr double kPreviewDelaySeconds = 0.3;
    static constexpr double kSwipeThreshold = 30;
    // A burst of changes on disk is listed at its first change and once more this long after.
    static constexpr double kRelistWindowSeconds = 0.1;
    // Going into or out of a subfolder, and a change of the sort, animate the list on these.
    static constexpr SpringCurve kNavigationSpring{0.2, 1.0};
    static constexpr SpringCurve kSortSpring{0.25, 0.85};

    FolderFanOutModel(QList<DockItem> items, std::optional<QString> folderPath, Environment environment, Hooks hooks,
                      FolderAccessState accessState = FolderAccessState::accessible, QObject* parent = nullptr);
    ~FolderFanOutModel() override;

    // Starts the deferred sort and the watch of the shown folder; the widget calls it once shown.
    void viewShown();
    // Stops the pending work; the widget calls it when it leaves the screen.
    void viewHidden();

    const QList<DockItem>& items() const { return items_; }
    const std::optional<QString>& folderPath() const { return folderPath_; }
    const QList<FolderLevel>& navigationStack() const { return navigationStack_; }
    const QList<DockItem>& displayItems() const { return displayItems_; }
    bool showSortAttributePicker() const { return showSortAttributePicker_; }
    void setShowSortAttributePicker(bool shown);
    const std::optional<HoveredFolder>& hoveredFolder() const { return hoveredFolder_; }
    Swipe swipe() const { return swipe_; }
    const ItemChildPanelState& childPanels() const { return childPanels_; }
    bool isRefreshPending() const;

    QList<DockItem> currentItems() const;
    std::optional<QString> currentPath() const;
    // Whether the shown level could be read when it was last listed.
    FolderAccessState currentAccessState() const;
    FolderViewStyle effectiveViewStyle() const;
    FolderSortOrder sortOrder() const;
    FolderSortDirection sortDirection() const;
    double maxPanelWidth() const;
    QString folderTitle() const;
    QString sortTooltip() const;
    // The title of the header row: the folder's title at the top, else the last level's name.
    QString headerTitle() const;

    // Rows shown before the list scrolls, for the panel's tallest allowed content.
    static int visibleRowLimit(std::optional<double> panelMaxContentHeight);
    // The file manager's name of the folder, else its last path component, else the path.
    static QString folderTitle(const platform::FileSystem& files, const std::optional<QString>& folderPath);
    static QString sortTooltip(FolderSortOrder order, FolderSortDirection direction);
    // The items shown first: sorted at once unless the sort belongs in the background.
    static QList<DockItem> initialDisplayItems(const platform::FileSystem& files, const QList<DockItem>& items,
                                               const std::optional<QString>& folderPath, FolderSort sort);

    // Sorting.
    void refreshDisplayItems(std::optional<QList<DockItem>> items = std::nullopt,
                             std::optional<SpringCurve> animation = std::nullopt);
    // The spring the latest change of the level or of `displayItems` asked for, as built (the
    // view applies the animation speed); none: at once.
    std::optional<SpringCurve> contentAnimation() const { return contentAnimation_; }
    void selectSortOrder(FolderSortOrder order);
    void cycleSortDirection();

    // Navigation.
    void navigateInto(const QString& path, const QString& name);
    void navigateBack();
    void resetChildPanels();

    // Opening.
    void activateItem(const DockItem& item, bool isFolder);
    void openCurrentFolder();

    // The swipe along the horizontal axis the tracker hands over (fingers towards the trailing
    // edge go back, towards the leading edge into the folder under the pointer); answers whether
    // the event is consumed.
    bool handleScroll(const ScrollWheelEvent& event);

    // Hover and preview.
    void handleRowHover(bool hovering, bool isFolder, const DockItem& item);
    void schedulePreview(const DockItem& item);
    void cancelScheduledPreview();
    void closePreview();

    // Actions.
    void showActions(const DockItem& item);
    // The actions panel finished: its item is no longer shown and the folder panel closes.
    void actionsFinished();

Q_SIGNALS:
    void displayItemsChanged();
    void levelChanged();
    void sortChanged();
    void sortAttributePickerChanged();

private:
    void setDisplayItems(QList<DockItem> items, std::optional<SpringCurve> animation = std::nullopt);
    void watchCurrentLevel();
    void folderChanged();
    void relistCurrentLevel();
    void previewDue(const DockItem& item, const QUrl& url);

    QList<DockItem> items_;
    std::optional<QString> folderPath_;
    Environment env_;
    Hooks hooks_;
    FolderAccessState rootAccessState_;
    QList<FolderLevel> navigationStack_;
    bool showSortAttributePicker_ = false;
    std::optional<HoveredFolder> hoveredFolder_;
    Swipe swipe_;
    QList<DockItem> displayItems_;
    FolderSortRefresh sortRefreshTask_;
    std::optional<SpringCurve> contentAnimation_;
    FolderSortRefresh relistTask_;
    ItemChildPanelState childPanels_;
    platform::WorkItem previewTask_;
    platform::TaskHandle<void> watchTask_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<platform::Subscription> settingsObservations_;
    bool shown_ = false;
    // Open for a while after each relist; changes meanwhile make one more at its end.
    platform::WorkItem relistWindow_;
    bool changedDuringWindow_ = false;
};

}  // namespace varomint
