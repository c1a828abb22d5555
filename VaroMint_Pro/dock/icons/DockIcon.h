#pragma once

#include "VaroMint_Pro/dock/icons/DockIconEnvironment.h"
#include "VaroMint_Pro/dock/icons/DockIconInputs.h"
#include "VaroMint_Pro/dock/icons/DockIconLayout.h"
#include "VaroMint_Pro/dock/icons/DockIconTooltipPreference.h"
#include "VaroMint_Pro/dock/icons/DockIconTransitions.h"
#include "VaroMint_Pro/ui/SelfDrawingView.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QPainter;

namespace varomint {

class DockFrameRegistry;
class DockIconKeyboardRaised;
class DockNavController;
class DockIconHoverCardBackground;
class DockIconHoverIndicator;
class DockIconHoverLabel;
class DockIconHoverOpacity;
class DockIconInteraction;
class DockLongPressModifier;
class DockPressEffect;
class DockScrollVisibilityModifier;
class FrameCapture;
class MagnificationNearestSignal;

// The generic tile of the dock: the icon face with its badge, the card with its window dots,
// the running indicator on the screen-edge side, the optional label, and the press, dimming
// and quit-pulse looks. Its behaviour is the tile's `DockIconInteraction`. [main]
class DockIcon : public QWidget, public SelfDrawingView {
    Q_OBJECT

public:
    // Draws the icon content into `rect`; `cornerRadius` is the tile's R.
    using Icon = std::function<void(QPainter&, const QRectF& rect, double cornerRadius)>;
    // Draws over the tile's core.
    using Overlay = std::function<void(QPainter&, const QRectF& core)>;

    DockIcon(DockIconInputs inputs, Icon icon, Overlay overlay, DockIconEnvironment environment,
             QWidget* parent = nullptr);
    ~DockIcon() override;

    // A new tile value with the same identity; the tile's state carries over.
    void setInputs(DockIconInputs inputs);
    const DockIconInputs& inputs() const;
    // Draws over everything the tile paints, its badge included.
    void setTopOverlay(Overlay overlay);
    // Whether the icon and the overlays draw the same whatever device the painter is on (they
    // read nothing of it): the tile is then drawn into a picture directly (SelfDrawingView).
    void setPaintsOnAnyDevice(bool any) { paintsOnAnyDevice_ = any; }
    // SelfDrawingView: the tile itself draws nothing, its face and card do.
    void drawSelf(QPainter&, const QRegion&) override {}

    // The tile's frame goes to the dock window's registry under its id, the current one.
    void setFrameRegistry(DockFrameRegistry* registry);

    DockIconInteraction& interaction() const { return *interaction_; }
    // Whether the tile stands in the part of a scrolling row that shows, measured again (the
    // row moves the tile's ancestors, not the tile).
    void refreshScrollVisibility();
    DockIconDerivedValues derived() const;
    // The derived values as drawn now: the label band, and the icon area and face with it,
    // where their transition has brought them.
    DockIconDerivedValues presented() const;
    const DockIconLayout& layout() const { return layout_; }
    const DockIconTransitions& transitions() const { return transitions_; }
    // What the tile's magnification container fades between: the state and the card's state,
    // then the icon content's identity when the tile has one.
    QVariant contentCrossfadeKey() const;
    // The card's stroke gap: the window dots' length along the dock, 0 without dots.
    double dotClusterSize() const { return dotClusterSize_; }

    // Whether the tile's slot is the one nearest to the pointer; its magnification container
    // writes it.
    MagnificationNearestSignal& nearestSignal() const { return *nearest_; }

    // What the tile asks the dock's tooltip to show; bounds in the tile's window.
    DockIconTooltipPreference tooltipPreference() const;
    std::optional<TooltipData> tooltip() const;
    // Files dragged over the dock would open with this tile's application: its name shows as
    // while it is hovered, for the pointer brings no hover during a drag.
    void setDropTarget(bool target);

    QSize sizeHint() const override;

    // The launch bounce amplitude the tile's layer is given: 0.15 x the icon size while it
    // bounces for a launch with bounce animations on, else 0.
    double launchBounceAmplitude() const;

signals:
    void tooltipChanged();
    // The launch bounce or the wiggle trigger may have changed.
    void attentionChanged();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class Face;

    void rebuild();
    // Places the parts for the label band as it stands.
    void relayout();
    void rebuildPressTracker();
    // The raise of the keyboard focus and its tooltip follow the tile's navigation.
    void followKeyboardFocus();
    void updateLook();
    void paintFace(QPainter& painter);

    Icon icon_;
    Overlay overlay_;
    Overlay topOverlay_;
    std::optional<QString> panelScreen_;  // the environment's, kept before the interaction takes it
    std::unique_ptr<DockIconInteraction> interaction_;
    std::unique_ptr<DockLongPressModifier> pressTracker_;
    std::unique_ptr<DockScrollVisibilityModifier> scrollVisibility_;
    DockIconTransitions transitions_;
    DockIconLayout layout_;
    QString labelBuiltFor_;  // the text, sizes and scale the label widget was made for
    double dotClusterSize_ = 0;
    DockIconHoverCardBackground* card_ = nullptr;
    Face* face_ = nullptr;
    QPointer<DockIconHoverLabel> label_;
    QPointer<DockIconHoverIndicator> indicator_;
    DockIconHoverOpacity* hoverOpacity_ = nullptr;
    DockPressEffect* press_ = nullptr;
    MagnificationNearestSignal* nearest_;  // child
    FrameCapture* frameCapture_ = nullptr;
    DockFrameRegistry* frameRegistry_ = nullptr;
    DockIconKeyboardRaised* keyboardRaise_ = nullptr;  // child, while the tile has navigation and an index
    QPointer<DockNavController> raisedFor_;
    std::optional<int> raisedIndex_;
    bool dropTarget_ = false;
    bool paintsOnAnyDevice_ = false;
};

}  // namespace varomint
