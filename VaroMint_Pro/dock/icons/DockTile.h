#pragma once

#include "VaroMint_Pro/dock/icons/DockIconTooltipPreference.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/SlotRegion.h"
#include "VaroMint_Pro/dockmodel/DockTileAppearance.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class DockFrameRegistry;
class DockIconHoverState;
class DockLongPressModifier;
class DockPressEffect;
class FrameCapture;
class TooltipAnchorRegistry;

// The light tile of a dock item that is no application (an orphaned minimized window): a
// square of the dock's icon size showing its content inset by a ratio, its name as a tooltip
// while hovered (no delay, no hover session), press feedback, a tap and a middle click. [main]
class DockTile : public QWidget {
    Q_OBJECT

public:
    using Content = std::function<void(QPainter&, const QRectF&)>;

    struct Fields {
        QString id;
        QString name;
        // The dock's look at the tile's size and edge; the name size and indicator go unused.
        DockTileAppearance appearance;
        // The dock window's; none: the tile is shown without a magnification container.
        QPointer<MagnificationCoordinator> magnificationCoordinator;
        SlotRegion magnificationRegion = SlotRegion::content;
        double insetRatio = 0;
        bool showsTooltip = true;
        double longPressDelay = 0.3;  // seconds
        std::function<void()> onTap;
        std::function<void()> onMiddleClick;  // none: a middle click does nothing
        Content content;
    };

    explicit DockTile(Fields fields, QWidget* parent = nullptr);
    ~DockTile() override;

    // The tile's scale while magnified: the largest magnification when it magnifies, else 1.
    static double tileScale(bool enableMagnification, double magnificationScale);
    // Where the content draws inside a square of `iconSize` at the origin.
    static QRectF contentRect(double iconSize, double insetRatio);

    const Fields& fields() const { return fields_; }
    DockIconHoverState& hoverState() const { return *hoverState_; }
    const DockPressEffect& pressEffect() const { return *press_; }
    bool isPressed() const;
    // The tile's frame goes to the dock window's registry under its id.
    void setFrameRegistry(DockFrameRegistry* registry);
    // The dock window's tooltips: the tile publishes there under its id, at its place in the
    // dock's view order, until it goes.
    void setTooltipRegistry(TooltipAnchorRegistry* registry, int viewOrder);
    // What the tile asks the dock's tooltip to show; bounds in the tile's window.
    std::optional<TooltipData> tooltip() const;
    DockIconTooltipPreference tooltipPreference() const;

    QSize sizeHint() const override;

signals:
    void tooltipChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Fields fields_;
    DockIconHoverState* hoverState_;  // child
    DockPressEffect* press_;          // child
    std::unique_ptr<DockLongPressModifier> pressTracker_;
    FrameCapture* frameCapture_ = nullptr;  // child
    QPointer<TooltipAnchorRegistry> tooltipRegistry_;
    int viewOrder_ = 0;

    void publishTooltip();
};

}  // namespace varomint
