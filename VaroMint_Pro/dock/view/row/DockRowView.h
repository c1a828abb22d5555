#pragma once

#include "VaroMint_Pro/dock/view/row/DockRowChangeAnimation.h"
#include "VaroMint_Pro/dock/view/row/DockRowGeometry.h"
#include "VaroMint_Pro/dock/view/row/DockRowPlan.h"
#include "VaroMint_Pro/dock/motion/scroll/ScrollEvent.h"
#include "VaroMint_Pro/dock/motion/scroll/ScrollableDockIconsRow.h"

#include <QHash>
#include <QMimeData>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>

namespace varomint {

class DockExpansionController;
class DockIconHoverState;
class DockNavController;
class DockScrollRouter;
class MagnificationCoordinator;
class DockRowMagnificationGeometry;
class DockRowTileFactory;
class FeatheredRowEffect;

// The dock row on screen: the settings pill, the zone stack and the masked center row,
// placed by the row's geometry. Tiles keep their widgets (and private state) while their slot
// id and kind stay; the row only follows the plan it is given. [main]
class DockRowView : public QWidget {
    Q_OBJECT

public:
    struct Controls {
        QPointer<DockExpansionController> expansionController;
        std::function<void()> openSettingsWindow;
        bool showsPillBackground = false;
        bool compactControls = true;
        // What the scrolling center row reports to and asks of.
        QPointer<MagnificationCoordinator> magnificationCoordinator;
        QPointer<DockScrollRouter> scrollRouter;
        QPointer<DockNavController> navController;
        // Hides the shared panel when the row scrolls; none hides nothing.
        std::function<void()> hideDisplayedPanel;
    };

    // Points a wheel notch scrolls the row by.
    static constexpr double kWheelNotch = 40;

    DockRowView(DockRowTileFactory& factory, Controls controls, QWidget* parent = nullptr);
    ~DockRowView() override;

    // The spring a change of the shown widget stacks moves the row on.
    static constexpr double kWidgetLayoutSpringResponse = 0.3;

    // `availableLength`: the room along the dock; none lays the row out at its natural length.
    // With `animation` the tiles move to their new places on that spring, running tiles fading in
    // and out; a change of the shown widget stacks always moves on its own spring (at the
    // global animation speed).
    void setPlan(DockRowPlan plan, std::optional<double> availableLength = std::nullopt,
                 std::optional<SpringCurve> animation = std::nullopt);
    const DockRowChangeAnimation& change() const { return change_; }
    // Whether the profile button takes its compact length; taken at the next plan.
    void setCompactControls(bool compact) { controls_.compactControls = compact; }
    void setScrollOffset(double offset);
    // A wheel turned over the dock scrolls an overfull row along it, whichever way the wheel
    // turns (most mice turn only up and down). True when the row can scroll, even when it stood
    // at the end already: the turn is the row's, not the dock's.
    bool scrollByWheel(const ScrollEvent& event);
    double scrollOffset() const { return scroll_.scrollOffset(); }
    const ScrollableDockIconsRow& scrolling() const { return scroll_; }
    // The magnification's live spreads and occlusions at the row's ends, and its count of eases
    // to rest (a new one eases the mask to its rest). True when they changed and the row was laid
    // out again.
    bool setMaskSpread(double leading, double trailing, double leadingOcclusion = 0, double trailingOcclusion = 0,
                       int easeSession = 0);

    // Where the row reports its geometry: the zone stack's and the content's frames and the
    // profile button slot's, in window coordinates, whenever they may have moved. Not owned.
    void setMagnificationGeometry(DockRowMagnificationGeometry* geometry);

    const DockRowPlan& plan() const { return plan_; }
    const DockRowGeometry& geometry() const { return geometry_; }
    // The row's size as it shows now: the geometry's, or on its way there during a change.
    QSizeF shownSize() const { return change_.sizeAt(geometry_.size); }
    // Room kept around the row for what the mask lets overflow it.
    QMarginsF overflowMargins() const;
    // The tile widget of a slot id; none when the slot shows nothing.
    QWidget* tile(const QString& slotId) const;
    DockIconHoverState& settingsPillHoverState() const { return *pillHover_; }
    // The pinned drop area: the widget that holds the center row's tiles (drags over them reach
    // it), which spans the row's overflow mask; and a probe that covers exactly the center row,
    // padding included, whose frame is the drop area's frame.
    QWidget* pinnedDropAreaHost() const { return centerRow_; }
    QWidget* pinnedDropAreaFrame() const { return dropAreaProbe_; }
    QWidget* settingsPill() const { return pill_; }
    // What fades the center row's ends.
    const FeatheredRowEffect& feather() const { return *feather_; }

    QSize sizeHint() const override;
    // A drag of files, links, images or data is over the dock; drops themselves are taken by
    // the center row's layers and the tiles.
    bool isDropTargeted() const { return isDropTargeted_; }
    // The content a drag over the dock is noticed for.
    static bool isNoticedDrag(const QMimeData& data);

protected:
    // A wheel or swipe along the dock that the dock's tracker left alone scrolls the row.
    void wheelEvent(QWheelEvent* event) override;

signals:
    void scrollEdgesChanged(const varomint::DockScrollEdges& edges);
    void dropTargetedChanged(bool targeted);
    // The size the row asks for changed (also on each step of a change that resizes it).
    void sizeHintChanged();
    // The mask came to rest after moving: the room it kept on its way is given up.
    void overflowSettled();

protected:
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Tile {
        DockRowSlot::Kind kind;
        QPointer<QWidget> widget;
    };

    QWidget* makeTile(const DockRowSlot& slot, QWidget* parent);
    // Where each tile shows now, in this widget's coordinates.
    QHash<QString, QRectF> shownFrames() const;
    void reconcile();
    void relayout();
    void reportGeometry();
    void rehover();
    // The center tiles measure again whether they show in the scrolled row.
    void refreshScrollVisibility();
    void setDropTargeted(bool targeted);

    DockRowTileFactory& factory_;
    Controls controls_;
    DockRowPlan plan_;
    std::optional<double> availableLength_;
    ScrollableDockIconsRow scroll_;
    DockRowGeometry geometry_;
    QWidget* centerRow_;  // child, spanning the center row's mask
    QWidget* space_;  // child over the magnification space: the coordinates slot centres are measured in
    QWidget* dropAreaProbe_;  // child of centerRow_
    DockIconHoverState* pillHover_;  // child
    FeatheredRowEffect* feather_;  // centerRow_'s effect
    std::optional<int> easeSession_;  // none until the magnification tells one
    QPointer<QWidget> pill_;
    // The pill as the row places it: in the wrapper through which it takes part in magnification
    // (a child cannot be drawn outside its parent, so the pill moves or grows as a whole).
    QPointer<QWidget> pillShown_;
    QString pillKey_;  // what the pill was built from
    QHash<QString, Tile> tiles_;
    QList<QPointer<QWidget>> watchedAncestors_;  // their moves move the row in its window
    DockRowMagnificationGeometry* magnification_ = nullptr;
    QPointF origin_;  // the row's top-left inside this widget, past the overflow room
    bool reportedLeadingControls_ = false;
    std::optional<QSet<SlotRegion>> reportedRegions_;
    bool isDropTargeted_ = false;
    DockRowChangeAnimation change_;
    QSize reportedSizeHint_;
    std::optional<QRectF> visibleBounds_;  // what the tiles last measured against
    double visibilityOffset_ = 0;
};

}  // namespace varomint
