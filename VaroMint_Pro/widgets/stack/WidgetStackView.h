#pragma once

#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/SelfDrawingView.h"
#include "VaroMint_Pro/dock/icons/tooltips/TooltipData.h"
#include "VaroMint_Pro/dock/view/sections/WidgetStackTileFields.h"
#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/widgets/content/WidgetContentServices.h"
#include "VaroMint_Pro/widgets/panels/WidgetPanelBuilders.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackContext.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackPages.h"

#include <QColor>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringView>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Queue;
}

namespace varomint {

class DockContentScalerView;
class DockFrameRegistry;
class DockFrameStore;
class DockIconHoverState;
class DockScrollRouter;
class MagnificationNearestSignal;
class DropReceiverExclusionCapture;
class DropReceiverExclusionStore;
class EdgePressArea;
class PanelCoordinator;
class WidgetMarketplace;
class WidgetPanelPresenter;
class WidgetAutoReturnTimer;
class WidgetPageAnimator;
class WidgetStackInteraction;
class WidgetStackPageIndicator;

// One widget stack in the dock: a tile one to three slots long that shows one widget of the
// stack at a time, pages between them, returns to the primary page after a delay and draws each
// page as a card or with a dot below. The dock builds it for a stack entry and hands it the
// stack's binding; the tile writes nothing but the page. [main]
class WidgetStackView : public QWidget, public ReportsDrawingChanges, public SelfDrawingView {
    Q_OBJECT

public:
    struct Services {
        WidgetStackPages::Binding binding;
        QPointer<DockScrollRouter> scrollRouter;
        WidgetContentServices content;
        QPointer<DockFrameStore> dockFrameStore;
        DockFrameRegistry* frameRegistry = nullptr;
        DropReceiverExclusionStore* dropExclusionStore = nullptr;  // for tiles of the content region
        QPointer<PanelCoordinator> panels;  // the shared panel when none is given
        std::optional<platform::Screen> panelScreen;
        std::optional<platform::Screen> tileScreen;
        platform::Queue* main = nullptr;  // the auto-return countdown's; the platform's main queue when none
        double cardCornerRadiusExtra = 0;
        // The panels of the widgets whose views live with their own services.
        WidgetPanelBuilders builders;
        // Opens the preferred calendar application (a click on a calendar widget); unset: nothing.
        std::function<void()> openCalendarApp;
        // The tile is being dragged to another place.
        std::function<bool()> isBeingDragged;
    };

    // The marketplace's loaded plug-ins are among the widgets the tile shows.
    WidgetStackView(WidgetStackTileFields fields, Services services, WidgetMarketplace& marketplace,
                    QWidget* parent = nullptr);
    ~WidgetStackView() override;

    // "widgetStack-" and "widgetStackScroll-" followed by the stack id.
    static QString tileID(QStringView stackId);
    static QString scrollOwnerID(QStringView stackId);
    QString tileID() const;
    QString scrollOwnerID() const;

    const WidgetStackTileFields& fields() const { return fields_; }
    const Services& services() const { return services_; }
    // The dock evaluated the tile anew: same stack, new size, settings or page.
    void setFields(WidgetStackTileFields fields);

    WidgetStackPages& pages() { return *pages_; }
    const WidgetStackPages& pages() const { return *pages_; }
    WidgetStackContext context() const { return pages_->context(); }
    WidgetStackContext makeContext(qint64 index) const { return pages_->makeContext(index); }
    void setActiveIndex(qint64 index, bool animated) { pages_->setActiveIndex(index, animated); }

    // The tile's size at its icon size, and the size every widget content is laid out at.
    QSizeF tileSize() const;
    QSizeF layoutSize() const;
    // The active type id, "-", then the marketplace generation.
    QString contentIdentity() const;
    QString tooltipText() const;
    // What the tile asks the dock's tooltip to show while hovered; bounds in the tile's window.
    std::optional<TooltipData> tooltip() const;
    // Told by the tile's magnification container whether the tile is nearest the pointer.
    MagnificationNearestSignal& nearestSignal() const;
    bool showsUpdateBadge() const;
    // 0.92 while pressed, else 1.
    double pressScale() const { return pressScale_; }
    void setPressed(bool pressed);

    std::optional<QString> controlPanelHoveredButton() const { return controlPanelHoveredButton_; }
    void setControlPanelHoveredButton(std::optional<QString> title);

    DockIconHoverState& hoverState() const;
    WidgetAutoReturnTimer& autoReturnTimer() const;
    WidgetStackInteraction* interaction() const;
    const WidgetPanelPresenter& panelPresenter() const;
    WidgetPageAnimator* pageAnimator() const;
    // Null while the tile places no indicator.
    WidgetStackPageIndicator* pageIndicator() const;
    // The content widget of the page shown now; null without an active widget.
    QWidget* pageContentWidget() const;

    QSize sizeHint() const override;
    // Where the tile takes presses, in its coordinates: its rectangle and 20 points beyond its
    // side that faces the screen edge.
    QRectF pressArea() const;
    // SelfDrawingView: nothing of its own.
    void drawSelf(QPainter&, const QRegion&) override {}

signals:
    void tooltipChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Page;
    QWidget* pageContent(qint64 index, QWidget* parent);
    void buildAnimator();
    void layoutChildren();
    void pageChanged(std::optional<SpringCurve> spring);
    void repaintWhile(double seconds);
    void updateIndicator();
    void updateDropExclusion();
    void tooltipMayHaveChanged();
    void contentChanged();
    void cancelLongPress();
    // A left press at a point of the tile, its moves and its release: the press look and the
    // long press.
    void beginPress(QPointF at);
    void followPress(QPointF at);
    void endPress();

    WidgetStackTileFields fields_;
    Services services_;
    WidgetMarketplace& marketplace_;
    std::unique_ptr<WidgetStackPages> pages_;
    QPointer<DockIconHoverState> hoverState_;
    QPointer<MagnificationNearestSignal> nearest_;
    QPointer<WidgetAutoReturnTimer> timer_;
    std::unique_ptr<WidgetPanelPresenter> panel_;
    std::unique_ptr<WidgetStackInteraction> interaction_;
    DropReceiverExclusionCapture* dropExclusion_ = nullptr;
    EdgePressArea* pressArea_ = nullptr;  // child
    QPointer<DockContentScalerView> scaler_;
    QPointer<QWidget> host_;  // the page animator and indicator, at the layout size
    QPointer<WidgetPageAnimator> animator_;
    QPointer<WidgetStackPageIndicator> indicator_;
    std::optional<QString> controlPanelHoveredButton_;
    Animation repaint_;
    Animation press_;
    platform::WorkItem longPress_;
    QPointF pressAt_;
    QString lastTooltip_;
    QString builtIdentity_;
    qint64 builtGeneration_ = 0;
    double pressScale_ = 1;
    double pressProgress_ = 0;
    bool appeared_ = false;
};

}  // namespace varomint
