#include "VaroMint_Pro/dock/icons/DockIcon.h"

#include "VaroMint_Pro/dock/icons/DockIconBadge.h"
#include "VaroMint_Pro/dock/icons/DockIconHoverCardBackground.h"
#include "VaroMint_Pro/dock/icons/DockIconHoverIndicator.h"
#include "VaroMint_Pro/dock/icons/DockIconHoverLabel.h"
#include "VaroMint_Pro/dock/icons/DockIconHoverOpacity.h"
#include "VaroMint_Pro/dock/icons/DockIconInteraction.h"
#include "VaroMint_Pro/dock/icons/DockIconKeyboardRaised.h"
#include "VaroMint_Pro/dock/icons/DockIndicator.h"
#include "VaroMint_Pro/dock/icons/DockPressEffect.h"
#include "VaroMint_Pro/dock/icons/DockScrollVisibilityModifier.h"
#include "VaroMint_Pro/dock/motion/effects/BounceHeadroom.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationNearestSignal.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dock/interaction/DockLongPressModifier.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/DrawingChange.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr double kScrollVisibilityThreshold = 0.01;

double cornerRadiusExtra() { return Defaults::standard().get(SettingsKeys::cardCornerRadiusExtra()); }

QRect outward(const QRectF& rect) { return rect.toAlignedRect(); }

}  // namespace

// The icon face, its overlay, the card's window dots and the badge, over the card.
class DockIcon::Face : public QWidget, public SelfDrawingView {
public:
    explicit Face(DockIcon* tile) : QWidget(tile), tile_(tile) { setAttribute(Qt::WA_TransparentForMouseEvents); }

    bool drawsSelf() const override { return tile_->paintsOnAnyDevice_; }
    void drawSelf(QPainter& painter, const QRegion&) override {
        painter.setRenderHint(QPainter::Antialiasing);
        tile_->paintFace(painter);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        drawSelf(painter, event->region());
    }

private:
    DockIcon* tile_;
};

DockIcon::DockIcon(DockIconInputs inputs, Icon icon, Overlay overlay, DockIconEnvironment environment,
                   QWidget* parent)
    : QWidget(parent),
      icon_(std::move(icon)),
      overlay_(std::move(overlay)),
      panelScreen_(environment.panelScreen),
      interaction_(std::make_unique<DockIconInteraction>(std::move(inputs), std::move(environment))),
      transitions_([this] { relayout(); },
                   [this] {
                       updateLook();
                       redraw(*face_);
                   }),
      press_(new DockPressEffect(this)), nearest_(new MagnificationNearestSignal(this)) {
    setAttribute(Qt::WA_Hover);
    auto* hover = &interaction_->hoverState();
    card_ = new DockIconHoverCardBackground(hover, {}, this);
    face_ = new Face(this);
    hoverOpacity_ = new DockIconHoverOpacity(hover, false, this);
    connect(hoverOpacity_, &DockIconHoverOpacity::opacityChanged, face_, [this] { redraw(*face_); });
    // The label band folds away with the hover only when asked to.
    connect(hover, &DockIconHoverState::isHoveredChanged, this, [this] {
        if (interaction_->inputs().collapseLabelWhenMagnified) rebuild();
        emit tooltipChanged();
    });
    // So does it while the tile is the one nearest to the pointer.
    connect(nearest_, &MagnificationNearestSignal::valueChanged, this, [this] {
        if (interaction_->inputs().collapseLabelWhenMagnified) rebuild();
    });
    connect(press_, &DockPressEffect::lookChanged, this, &DockIcon::updateLook);
    interaction_->setOnChanged([this] {
        updateLook();
        emit tooltipChanged();  // the scroll visibility is part of it
        emit attentionChanged();
    });
    rebuildPressTracker();
    rebuild();
    followKeyboardFocus();
}

DockIcon::~DockIcon() = default;

void DockIcon::followKeyboardFocus() {
    const DockIconInputs& in = inputs();
    if (keyboardRaise_ && raisedFor_ == in.navController && raisedIndex_ == in.keyboardIndex) return;
    delete keyboardRaise_;
    keyboardRaise_ = nullptr;
    raisedFor_ = in.navController;
    raisedIndex_ = in.keyboardIndex;
    DockTileLookEffect::of(*this).setLayer(DockTileLookEffect::Layer::raise, {});
    if (!in.navController || !in.keyboardIndex) return;
    keyboardRaise_ = new DockIconKeyboardRaised(in.navController, in.keyboardIndex, panelScreen_, this);
    keyboardRaise_->applyTo(*this);
    // A focus tooltip comes and goes with the focus.
    DockNavController* nav = in.navController;
    connect(nav, &DockNavController::focusIndexChanged, keyboardRaise_, [this] { emit tooltipChanged(); });
    connect(nav, &DockNavController::activeScreenChanged, keyboardRaise_, [this] { emit tooltipChanged(); });
}

const DockIconInputs& DockIcon::inputs() const { return interaction_->inputs(); }

void DockIcon::setInputs(DockIconInputs inputs) {
    const bool idChanged = inputs.id != this->inputs().id;
    const bool pressChanged = inputs.longPressDelay != this->inputs().longPressDelay ||
                              bool(inputs.onLongPress) != bool(this->inputs().onLongPress) ||
                              inputs.isDraggable != this->inputs().isDraggable;
    interaction_->setInputs(std::move(inputs));
    if (pressChanged) rebuildPressTracker();
    // A tile that moved to another slot may have a new id; its frame follows it.
    if (idChanged && frameRegistry_) setFrameRegistry(frameRegistry_);
    rebuild();
    followKeyboardFocus();
    emit attentionChanged();
}

double DockIcon::launchBounceAmplitude() const {
    const auto& in = inputs();
    return bounceHeadroom(in.appearance.iconSize, in.enableBounceAnimation && interaction_->isLaunchBouncing());
}

void DockIcon::setTopOverlay(Overlay overlay) {
    topOverlay_ = std::move(overlay);
    redraw(*face_);
}

void DockIcon::setFrameRegistry(DockFrameRegistry* registry) {
    frameRegistry_ = registry;
    delete frameCapture_;
    frameCapture_ = registry ? new FrameCapture(this, inputs().id, registry) : nullptr;
    if (frameCapture_) frameCapture_->report();
}

DockIconDerivedValues DockIcon::presented() const {
    const auto& in = inputs();
    return derived().withLabelBand(transitions_.labelBand(), in.appearance.iconSize, in.insetIcon);
}

QVariant DockIcon::contentCrossfadeKey() const {
    QVariantList key{int(inputs().state), int(derived().cardState)};
    if (inputs().iconContentID.isValid()) key << inputs().iconContentID;
    return key;
}

DockIconDerivedValues DockIcon::derived() const {
    // Read only when the label may collapse, so a hover alone does not re-lay the tile out.
    const bool watches = inputs().collapseLabelWhenMagnified;
    return DockIconDerivedValues::of(inputs(), watches && interaction_->hoverState().isHovered(),
                                     watches && nearest_->value(), cornerRadiusExtra());
}

void DockIcon::rebuildPressTracker() {
    const auto& in = inputs();
    const bool plainTap = !in.onLongPress && in.isDraggable;
    auto* interaction = interaction_.get();
    std::function<void()> longPress;
    if (in.onLongPress) longPress = [interaction] { if (const auto act = interaction->inputs().onLongPress) act(); };
    pressTracker_ = std::make_unique<DockLongPressModifier>(
        in.longPressDelay, [interaction] { interaction->handleTap(); }, std::move(longPress),
        [this, plainTap](bool pressed) {
            // A plain tap shows no press.
            if (plainTap) return;
            interaction_->setPressed(pressed);
            press_->setPressed(pressed);
        });
}

void DockIcon::rebuild() {
    const auto& in = inputs();
    const DockIconDerivedValues v = derived();
    transitions_.follow(in, v);

    const auto colors = DockIndicatorColors::current(systemColorScheme());
    const auto dots = in.appearance.indicatorStyle == RunningAppIndicatorStyle::card
                          ? cardWindowCountDots(in.enhancedRunningIndicators, in.showSingleWindowDot, in.windowCount,
                                                in.state, in.appearance.dockPosition, v.cardState, colors)
                          : std::nullopt;
    dotClusterSize_ = dots ? (v.vertical ? dots->size().height() : dots->size().width()) : 0;

    card_->setInputs({.useCardStyle = in.appearance.indicatorStyle == RunningAppIndicatorStyle::card,
                      .iconState = in.state,
                      .cardState = v.cardState,
                      .isNonAppIcon = v.noAppIdle,
                      .isRunningIdle = v.runningIdle,
                      .cornerRadius = v.cornerRadius,
                      .strokeGapWidth = dotClusterSize_,
                      .dockPosition = in.appearance.dockPosition,
                      .opacityScale = in.cardBackgroundOpacity,
                      .tintColors = in.cardTintColors});
    hoverOpacity_->setEnabled(in.appearance.indicatorStyle == RunningAppIndicatorStyle::card);

    // The label stays while its band folds away, and keeps its hover fade across evaluations.
    auto* hover = &interaction_->hoverState();
    const QString labelFor = in.indicatorLabel ? QStringLiteral("%1/%2/%3/%4")
                                                     .arg(*in.indicatorLabel)
                                                     .arg(in.appearance.iconSize)
                                                     .arg(in.appearance.adornmentTextSize)
                                                     .arg(v.tileScale)
                                               : QString();
    if (!in.indicatorLabel || labelFor != labelBuiltFor_) delete label_;
    labelBuiltFor_ = labelFor;
    if (in.indicatorLabel && !label_)
        label_ = new DockIconHoverLabel(*in.indicatorLabel, in.appearance.iconSize, in.appearance.adornmentTextSize,
                                        v.tileScale, hover, this);
    if (label_) label_->setTopAnchored(in.appearance.dockPosition == DockPosition::top);

    const auto indicator = DockIndicator::forTile(in.pinnedIndex.has_value(), hover->isHovered(), in.state,
                                                  in.windowCount, in.enhancedRunningIndicators, in.appearance.iconSize,
                                                  in.appearance.dockPosition, in.focusedAppHandleBar);
    if (DockIconLayout::showsIndicator(in)) {
        if (!indicator_) indicator_ = new DockIconHoverIndicator(hover, indicator, this);
        indicator_->setIndicator(indicator);
    } else {
        delete indicator_;
    }
    scrollVisibility_ = std::make_unique<DockScrollVisibilityModifier>(
        in.appearance.dockPosition, kScrollVisibilityThreshold,
        [interaction = interaction_.get()](bool visible) { interaction->handleScrollVisibility(visible); });
    relayout();
    updateLook();
}

void DockIcon::relayout() {
    if (!face_) return;  // still being made
    layout_ = DockIconLayout::of(inputs(), presented());
    setFixedSize(outward(QRectF(QPointF(), layout_.tileSize)).size());
    card_->setGeometry(outward(layout_.core));
    face_->setGeometry(rect());  // the dots may reach beyond the core
    face_->raise();
    if (label_) {
        // Clipped to its band: a band of 0 shows nothing of it.
        label_->setGeometry(outward(layout_.label));
        label_->setVisible(!layout_.label.isEmpty());
    }
    if (indicator_) {
        indicator_->setGeometry(outward(layout_.indicatorStrip));
        indicator_->show();
    }
    redraw(*face_);
}

void DockIcon::updateLook() {
    auto& effect = DockTileLookEffect::of(*this);
    const DockPressEffect::Look press = press_->look();
    effect.setLayer(DockTileLookEffect::Layer::press, {.scale = press.scale, .brightness = press.brightness});
    effect.setLayer(DockTileLookEffect::Layer::dim, transitions_.dimLook());
    effect.setLayer(DockTileLookEffect::Layer::quitPulse, {.scale = interaction_->quitPulseScale()});
}

void DockIcon::paintFace(QPainter& painter) {
    const auto& in = inputs();
    const DockIconDerivedValues v = presented();
    painter.save();
    painter.setOpacity(hoverOpacity_->opacity());
    if (in.clipIcon) {
        QPainterPath clip;
        clip.addRoundedRect(layout_.face, v.faceClipRadius() / v.tileScale, v.faceClipRadius() / v.tileScale);
        painter.setClipPath(clip);
    }
    if (icon_) icon_(painter, layout_.iconContent, v.cornerRadius);
    painter.restore();

    if (overlay_) {
        painter.save();
        overlay_(painter, layout_.core);
        painter.restore();
    }
    if (in.appearance.indicatorStyle == RunningAppIndicatorStyle::card) {
        const auto colors = DockIndicatorColors::current(systemColorScheme());
        if (const auto dots = cardWindowCountDots(in.enhancedRunningIndicators, in.showSingleWindowDot, in.windowCount,
                                                  in.state, in.appearance.dockPosition, v.cardState, colors))
            dots->paint(painter, layout_.dotsCenter);
    }
    if (transitions_.badgePresence() > 0) {
        const auto count = transitions_.badgeCount();
        const DockIconBadge badge{.count = count ? std::optional<qint64>(*count) : std::nullopt,
                                  .iconSize = v.iconArea,
                                  .textSize = in.appearance.adornmentTextSize,
                                  .renderScale = v.tileScale};
        // Coming and going, it scales about its centre and fades.
        const QSizeF size = badge.metrics().size;
        const QPointF centre = layout_.badgeTopTrailing + QPointF(-size.width() / 2, size.height() / 2);
        const double scale = transitions_.badgeScale();
        painter.save();
        painter.setOpacity(std::clamp(transitions_.badgePresence(), 0.0, 1.0));
        painter.translate(centre);
        painter.scale(scale, scale);
        painter.translate(-centre);
        badge.paint(painter, layout_.badgeTopTrailing, systemColorScheme());
        painter.restore();
    }
    if (topOverlay_) {
        painter.save();
        topOverlay_(painter, layout_.core);
        painter.restore();
    }
}

DockIconTooltipPreference DockIcon::tooltipPreference() const {
    const auto& in = inputs();
    return {.isEnabled = in.showsTooltip,
            .isScrollVisible = interaction_->isScrollVisible(),
            .navController = in.navController.data(),
            .keyboardIndex = in.keyboardIndex,
            .anchorId = in.id,
            .name = in.name,
            .iconState = in.state,
            .isSubdued = in.isSubdued,
            .iconSize = in.appearance.iconSize,
            .maxScale = derived().tileScale,
            .mediaInfo = in.mediaInfo,
            .animationStyle = in.tooltipAnimationStyle};
}

std::optional<TooltipData> DockIcon::tooltip() const {
    const QRectF bounds(QPointF(mapTo(window(), QPoint(0, 0))), QSizeF(size()));
    return tooltipPreference().tooltip(interaction_->hoverState().isHovered() || dropTarget_, panelScreen_, bounds);
}

void DockIcon::setDropTarget(bool target) {
    if (target == dropTarget_) return;
    dropTarget_ = target;
    emit tooltipChanged();
}

QSize DockIcon::sizeHint() const { return outward(QRectF(QPointF(), layout_.tileSize)).size(); }

void DockIcon::enterEvent(QEnterEvent*) { interaction_->handleHover(true); }
void DockIcon::leaveEvent(QEvent*) { interaction_->handleHover(false); }
void DockIcon::showEvent(QShowEvent*) {
    interaction_->appear();
    emit attentionChanged();  // a tile shown while its application launches bounces at once
}
// A hidden tile gets no leave event: its hover must not outlive it.
void DockIcon::hideEvent(QHideEvent*) {
    interaction_->disappear();
    emit attentionChanged();
    // A press of a tile out of view is cancelled: no long press fires and no tap follows.
    pressTracker_->cancelled();
    press_->setPressed(false);
}
void DockIcon::moveEvent(QMoveEvent*) { refreshScrollVisibility(); }

void DockIcon::refreshScrollVisibility() {
    if (scrollVisibility_) scrollVisibility_->update(DockScrollVisibilityModifier::geometryOf(*this));
}

void DockIcon::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        interaction_->handleMiddleClick();
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton && inputs().onRightClick) {
        const DockIconInputs::Action act = inputs().onRightClick;  // the action may replace the inputs
        act();
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) return event->ignore();
    pressTracker_->changed(event->position());
}

void DockIcon::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) pressTracker_->changed(event->position());
}

void DockIcon::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressTracker_->ended();
}

}  // namespace varomint
