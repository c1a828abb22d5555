#pragma once

#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedDockControlItem.h"
#include "VaroMint_Pro/dock/icons/tooltips/TooltipData.h"
#include "VaroMint_Pro/dock/view/DockFrameStore.h"
#include "VaroMint_Pro/dock/motion/scroll/IndicatorStrip.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedDockControlIcon.h"
#include "VaroMint_Pro/dockmodel/DockTileAppearance.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/EdgeAccessoryLayout.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class DockFrameRegistry;
class DockIcon;
class DockHoverActivation;
class DockPressEffect;
class DockIconHoverState;
class DockIconHoverSuppression;
class DockMagnificationState;
class DockScrollRouter;
class PagedScrollOverlay;
class PagedScrollState;

// A dock tile standing for a set of items of which one is current: it shows the current item's
// icon (and optionally a page indicator beside it), pages the items by scrolling while the
// pointer rests on it, runs the creator's action on a click and advances one item each time
// the creator bumps its cycle counter. The items, the live count and index, and what
// committing means belong to the creator. It says when its drawing changes. [main]
class PagedDockControl : public QWidget, public ReportsDrawingChanges {
    Q_OBJECT

public:
    // The tile reacts to the pointer this far beyond its drawn bounds.
    static constexpr double kHitMargin = 20;
    static constexpr double kCycleDismissDelay = 1.5;
    static constexpr double kIndicatorGap = 4;
    // How the page indicator is attached to the tile.
    static EdgeAccessoryLayout indicatorLayout(DockPosition position);
    // The room the page indicator takes before the tile along the dock.
    static double indicatorLead(bool drawsIndicator);

    // The page indicator's segment slides on this spring.
    static constexpr SpringCurve kIndicatorSpring{0.2, 1};

    struct Fields {
        QString iconId;
        QList<PagedDockControlItem> items;
        double iconSize = 48;
        DockPosition dockPosition = DockPosition::bottom;
        bool compact = false;
        bool showsIndicator = false;
        bool showsPanel = false;
        bool isActive = false;
        std::optional<double> cardBackgroundRadius;  // none: no card
        bool dockControlsCardBackground = true;
        double cardBackgroundOpacity = 1;
        bool profileButtonIconStyling = false;
        // How a styled custom image shows: as a dock icon of the dock's look, placed at the
        // control's size and edge.
        struct ApplicationIconLook {
            DockTileAppearance appearance;
            double iconInsetPadding = 0;
            double longPressDelay = 0.3;
            QPointer<MagnificationCoordinator> hoverIntentCoordinator;
        };
        ApplicationIconLook applicationIcon;
        QMap<QString, double> customIconScales;
        PagedDockControlIcon::ImageLoader loadImage;  // the custom icon manager's when none
        int cycleGeneration = 0;  // the creator's counter when the tile is built: no cycle
        // The dock background's rounded ends, which the page indicator is shortened to fit
        // inside when its bars are fitted to the dock.
        double dockBackgroundRadius = 0;
        bool sizeBarsInsideDockContainer = false;
        QPointer<DockFrameStore> dockFrameStore;
    };
    struct Callbacks {
        std::function<int()> liveItemCount;
        std::function<int()> liveCurrentIndex;
        std::function<void(int)> onPreview;  // optional
        std::function<void(int)> onCommit;
        std::function<void()> onPrimaryAction;
        std::function<void()> haptic;  // the light-or-above feedback when none
    };
    // The shared panel as the tile uses it for its picker.
    struct Picker {
        std::function<std::optional<QString>()> displayedId;
        // The frame registered under `id` on screen; none before it was registered.
        std::function<std::optional<QRectF>(const QString& id)> anchorFrame;
        std::function<bool()> hasPanelScreen;
        // Shows `content` as `panelId` anchored at the frame of `anchorId`; the panel stays while
        // `holds` answers true, and `onDismiss` runs whenever it goes away.
        std::function<void(const QString& panelId, const QString& anchorId, const QRectF& anchor,
                           std::unique_ptr<QWidget> content, std::function<bool()> holds,
                           std::function<void()> onDismiss)>
            show;
        std::function<void()> hide;
    };
    // Where the tile's display is, and the pointer: only the dock on the pointer's display cycles.
    struct Display {
        std::function<std::optional<QRectF>()> screenFrame;
        std::function<QPointF()> pointer;
    };
    struct Paging {
        QString owner;
        double pointsPerItem = 35;
        bool usesPagingAxisFallback = false;
    };

    PagedDockControl(Fields fields, Callbacks callbacks, Picker picker, Display display, Paging paging,
                     QWidget* parent = nullptr);
    ~PagedDockControl() override;

    void setScrollRouter(DockScrollRouter* router);
    // Hover then activates after the paged control's delays, deferred while the dock scrolls;
    // without it the pointer's arrival activates at once.
    void setHoverSuppression(DockIconHoverSuppression& suppression);
    // The dock's magnification, for the indicator's length; none means at rest.
    void setMagnificationState(const DockMagnificationState* state);
    // The creator's counter: each change advances to the next item.
    void setCycleGeneration(int generation);
    // The creator's items anew (the tile and its paging state stay).
    void setItems(QList<PagedDockControlItem> items);
    // The item's active look (the symbol in the accent colour).
    void setActive(bool active);
    // The creator's current index may have moved by other means than this tile: the tile
    // follows when it did.
    void currentIndexChanged();
    // The tile's frame (without the hit margin and the indicator) goes to the dock window's
    // registry under the tile's id.
    void setFrameRegistry(DockFrameRegistry* registry);

    const Fields& fields() const { return fields_; }
    const PagedScrollOverlay& pager() const { return *pager_; }
    const PagedScrollState& pagerState() const;
    // What the picker lists, over the pager's state.
    std::unique_ptr<QWidget> makePickerContent() const;
    DockIconHoverState& hoverState() const { return *hoverState_; }
    QString pickerId() const { return fields_.iconId + QStringLiteral("-pagedPicker"); }

    // The tile shows the item paging previews without a panel, else the committed one.
    int liveIndex() const;
    PagedDockControlIcon::Inputs iconInputs() const;
    bool showsStyledCustomIcon() const;
    // The dock icon that shows a styled custom image; none for the other looks.
    DockIcon* applicationIcon() const;
    bool drawsIndicator() const;
    bool isPressed() const { return isPressed_; }
    double scrollStretch() const { return scrollStretch_; }
    // The tile's drawn scale across and along the dock: the press's spring (to 0.92) and the
    // stretch together.
    QSizeF drawnScale() const;
    // The rectangle of the tile inside the widget, without the indicator and the hit margin:
    // the tile and the indicator's lane are centred in the widget, so a widget given only their
    // size (as the dock row does) shows both in full.
    QRectF tileRect() const;
    // Where the page indicator is drawn; none without one.
    std::optional<QRectF> indicatorRect() const;
    // Where the page indicator's segment stands, counted in items: it slides to the live item
    // on the indicator's spring.
    double indicatorPosition() const { return indicatorPosition_.value(); }
    // The indicator's length now, and its segment's offset from the start of that length.
    std::optional<IndicatorStrip::Layout> indicatorLayout() const;
    double indicatorAvailableLength() const;
    // 0 at rest, 1 hovered: the card's light, on its way while the hover spring runs.
    double cardHoverProgress() const { return cardHover_.value(); }
    // What the dock's tooltip shows while the tile is hovered: the current item's name.
    std::optional<TooltipData> tooltip() const;

    // The pointer arriving on (or leaving) the tile after the hover delays.
    void activateHover();
    void deactivateHover();
    void press();
    void release();

    QSize sizeHint() const override;

signals:
    void tooltipChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showPicker();
    void hidePicker();
    void cycle();
    QSizeF tileSize() const;
    QList<EdgeAccessoryLayout::Subview> layoutSubviews() const;
    QSizeF layoutSize() const;
    EdgeAccessoryLayout::Placement placement() const;
    // The live item may have changed: the tile and its tooltip follow.
    void liveItemChanged();
    // The segment heads for the live item; the first one it is given it stands on.
    void followLiveIndex();
    // A styled custom image of the live item shows as a dock icon laid on the tile.
    void syncApplicationIcon();

    Fields fields_;
    Callbacks callbacks_;
    Picker picker_;
    Display display_;
    std::shared_ptr<PagedScrollState> state_;
    std::unique_ptr<PagedScrollOverlay> pager_;
    DockIconHoverState* hoverState_;  // child
    DockHoverActivation* hoverActivation_ = nullptr;  // child
    QWidget* tileProbe_;  // child: the tile's frame, for the frame registry
    QPointer<DockIcon> appIcon_;  // child
    QString appIconKey_;          // what the icon was made for
    DockPressEffect* pressEffect_;  // child
    QPointer<DockScrollRouter> scrollRouter_;
    QPointer<QWidget> shownPicker_;  // the picker content while the panel shows it
    const DockMagnificationState* magnification_ = nullptr;
    bool isPressed_ = false;
    double scrollStretch_ = 1;
    AnimatedValue cardHover_;
    AnimatedValue indicatorPosition_;
    std::optional<int> indicatorTarget_;
    mutable EdgeAccessoryLayout::Cache layoutCache_;
    int cycleGeneration_ = 0;
    platform::WorkItem cycleDismiss_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varomint
