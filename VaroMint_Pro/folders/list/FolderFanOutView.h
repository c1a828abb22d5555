#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/folders/FolderAccessState.h"
#include "VaroMint_Pro/folders/list/FolderViewTransitions.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;

namespace varomint {

class DirectoryMonitor;
class DockItemAnchorRegistry;
class DockItemIconMemo;
class DockProfileManager;
struct DockItemIconMetrics;
class FolderFanOutModel;
class PanelCoordinator;
class ScrollWheelTracker;

// What a folder tile hands its folder panel besides the items. Every field but the panel may stay
// at its default.
struct FolderFanOutViewContext {
    // Follows the shown folder on disk while the panel is open; none shows the items as given.
    DirectoryMonitor* monitor = nullptr;
    // The folder's state at the tile's last scan: an unreadable folder shows it, not emptiness.
    FolderAccessState accessState = FolderAccessState::accessible;
    // The tallest content the panel allows; none shows up to 14 rows.
    std::optional<double> panelMaxContentHeight;
    // The panel its child panels open beside; always given.
    PanelCoordinator* panels = nullptr;
    // Whose custom icon version the items' icons follow.
    const DockProfileManager* profiles = nullptr;
    // Where the items' icons are kept while a folder view is on screen; none keeps each in its row.
    DockItemIconMemo* iconMemo = nullptr;
};

// The panel content of a pinned folder shown in list or grid style: a header (title or back row,
// "Open in" button, sort toggle), the optional sort options, and the items as a navigable list or
// an adaptive grid. Built by the folder tile and shown in the shared panel. Main thread.
class FolderFanOutView : public QWidget {
    Q_OBJECT

public:
    using Context = FolderFanOutViewContext;

    // `items` are the tile's scanned items, newest first (empty before the first scan);
    // `folderPath` the path of the folder or file item; `onDismiss` closes the panel.
    FolderFanOutView(QList<DockItem> items, std::optional<QString> folderPath, std::function<void()> onDismiss,
                     Context context = {}, QWidget* parent = nullptr);
    ~FolderFanOutView() override;

    FolderFanOutModel& model() const { return *model_; }
    ScrollWheelTracker& scrollTracker() const { return *tracker_; }
    int visibleRowLimit() const;
    // Whether the list sits in a scroll view of fixed height (more items than rows).
    bool isListScrolling() const;
    // The sort options with their coming and going; none while they are not shown.
    ScaleFadeTransition* sortOptionsTransition() const { return sortOptions_; }

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void rebuild();
    // A new level or new items: the old content fades out over the new on the model's spring.
    void changeContent();
    void changeSortPicker();
    std::unique_ptr<QWidget> makeHeader();
    std::unique_ptr<QWidget> makeContent();
    std::unique_ptr<QWidget> makeList();
    std::unique_ptr<QWidget> makeGrid();
    std::unique_ptr<QWidget> makeEmptyState();
    std::unique_ptr<QWidget> makeSortOptions();
    std::unique_ptr<QWidget> makeRow(const DockItem& item, const DockItemIconMetrics& metrics);
    PanelCoordinator& panels() const;

    Context context_;
    std::unique_ptr<FolderFanOutModel> model_;
    QVBoxLayout* column_ = nullptr;
    QPointer<QWidget> body_;
    QPointer<ScaleFadeTransition> sortOptions_;
    std::optional<SpringCurve> pickerAnimation_;  // handed over by the sort toggle
    bool listScrolls_ = false;
    std::shared_ptr<DockItemAnchorRegistry> anchorRegistry_;
    ScrollWheelTracker* tracker_ = nullptr;
};

}  // namespace varomint
