#include "VaroMint_Pro/panels/PanelCoordinator.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/screens/Screens.h"
#include "Quellarix/spaces/WindowOverlaySpace.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/panels/ChildPanelRecord.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/DismissalContainer.h"
#include "VaroMint_Pro/panels/PanelAnchorProjection.h"
#include "VaroMint_Pro/panels/PanelBackgroundAttachment.h"
#include "VaroMint_Pro/panels/PanelBackgroundView.h"
#include "VaroMint_Pro/panels/PanelBackgroundWindow.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/panels/PanelContentWrapper.h"
#include "VaroMint_Pro/panels/PanelGeometry.h"
#include "VaroMint_Pro/panels/PanelPresentationState.h"
#include "VaroMint_Pro/panels/PanelWindowTeardown.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/panels/PanelKeys.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <utility>

namespace varomint {

namespace {

namespace k = SettingsKeys;
using namespace panelGeometry;

platform::Queue& mainQueue() { return platform::Platform::current().executor().main(); }
const Defaults& settings() { return Defaults::standard(); }

// A panel delay of `base` seconds at the current animation speed: base / speed, 0 from 3.99 up.
platform::Duration panelDelay(double base) {
    return scaledAnimationDuration(seconds(base), currentAnimationSpeed()).value_or(platform::Duration::zero());
}

QRectF zeroRectAtCentre(const QRectF& r) { return {r.center().x(), midY(r), 0, 0}; }

void orderOutChildPanel(ChildPanelRecord& record) {
    record.backgroundAttachment->detachAndOrderOut();
    record.window->cancelFrameAnimation();
    record.window->orderOut();
}

}  // namespace

PanelCoordinator::PanelCoordinator(ScreenFunctionsState& screenMemory, QObject* parent)
    : QObject(parent),
      window_(std::make_unique<PanelWindow>(QStringLiteral("PanelCoordinator"))),
      anchorProjection_(std::make_unique<PanelAnchorProjection>()),
      screenMemory_(screenMemory) {
    applyAppearance();
}

// The dock windows file their background frames under the display's stable identifier.
QString PanelCoordinator::screenKey(const platform::Screen& screen) const {
    return ScreenFunctions(platform::Platform::current().screens(), screenMemory_).stableIdentifier(screen);
}

PanelCoordinator::~PanelCoordinator() {
    *alive_ = false;
    dismissalWorkItem_.cancel();
    morphWorkItem_.cancel();
    if (magnificationCoordinator_) magnificationCoordinator_->setOnTransformsAdvanced({});
    // The child panels leave the list and the screen while this coordinator is whole: a window
    // that hides tells its watchers, and they ask here about the child panels.
    closeEveryChildPanelNow();
}

void PanelCoordinator::takeDown() {
    hide(false, true);
    if (hostingController_) resetAfterHide();  // a hide still fading out
    closeEveryChildPanelNow();
    // The content shown and any whose deletion still waits for a later turn.
    qDeleteAll(window_->findChildren<PanelContentWrapper*>(Qt::FindDirectChildrenOnly));
}

QRectF PanelCoordinator::frame() const { return window_->frame(); }

PanelContentWrapper* PanelCoordinator::hostingController() const { return hostingController_; }

bool PanelCoordinator::screenExists(const platform::Screen& screen) const {
    for (const platform::Screen& s : platform::Platform::current().screens().screens())
        if (s.objectId == screen.objectId) return true;
    return false;
}

std::optional<platform::Screen> PanelCoordinator::currentScreen() const {
    if (!currentScreen_ || !screenExists(*currentScreen_)) return std::nullopt;
    return currentScreen_;
}

bool PanelCoordinator::isUp() const {
    const QRectF f = frame();
    return window_->isOrderedIn() && f.width() >= 1 && f.height() >= 1 && hostingController_;
}

// MARK: showing

void PanelCoordinator::show(Show request, std::unique_ptr<QWidget> content) {
    debugLog(u"[Panel] show", QStringLiteral("id=%1").arg(request.id));
    const QString effectiveKey = request.anchorFrameKey.value_or(request.id);
    const bool up = isUp();

    if (!currentlyDisplayedID_) {
        // The exit animation of an animated hide may still play.
        if (window_->isOrderedIn()) resetAfterHide();
        present(std::move(request), std::move(content));
        return;
    }
    if (*currentlyDisplayedID_ == request.id) {
        if (up) return;
        hide(false, true);
        present(std::move(request), std::move(content));
        return;
    }
    if (request.freePositioner || !window_->isOrderedIn()) {
        hide(false, false);
        present(std::move(request), std::move(content));
        return;
    }

    // The morph test.
    morphWorkItem_.cancel();
    const auto replace = [&] {
        hide(false, false);
        present(std::move(request), std::move(content));
    };
    if (currentAnchorFrameKey_ && *currentAnchorFrameKey_ == effectiveKey) return replace();
    const QRectF old = currentAnchorRect_.value_or(QRectF());
    const QPointF oc(midX(old), midY(old)), nc(midX(request.anchorRect), midY(request.anchorRect));
    if (std::abs(oc.x() - nc.x()) < 1 && std::abs(oc.y() - nc.y()) < 1) return replace();

    UnitPoint exit, entry;
    if (currentAnchorPosition_ == AnchorPosition::bottom || currentAnchorPosition_ == AnchorPosition::top) {
        const bool right = nc.x() > oc.x();
        exit = right ? UnitPoint::trailing() : UnitPoint::leading();
        entry = right ? UnitPoint::leading() : UnitPoint::trailing();
    } else {
        const bool higher = nc.y() > oc.y();
        exit = higher ? UnitPoint::top() : UnitPoint::bottom();
        entry = higher ? UnitPoint::bottom() : UnitPoint::top();
    }
    if (presentationState_) {
        presentationState_->setMorphAnchor(exit);
        presentationState_->setDismissing(true);
    }
    request.freePositioner = {};
    scheduleMorph(std::move(request), std::move(content), entry);
}

void PanelCoordinator::scheduleMorph(Show request, std::unique_ptr<QWidget> content, UnitPoint entryPoint) {
    QPointer<PanelCoordinator> self(this);
    auto held = std::make_shared<std::unique_ptr<QWidget>>(std::move(content));
    auto args = std::make_shared<Show>(std::move(request));
    morphWorkItem_ = mainQueue().postAfter(seconds(kMorphDelaySeconds), [self, held, args, entryPoint] {
        if (!self) return;
        self->morphWorkItem_ = {};
        self->hide(false, false);
        self->present(std::move(*args), std::move(*held), entryPoint);
    });
}

void PanelCoordinator::showDismissible(DismissibleShow r, const ContentBuilder& content) {
    auto container = std::make_unique<DismissalContainer>(*this, r.anchorRect, r.isAnchorStillHovered,
                                                          r.retainOriginalFrame, hideOnPointerExit(),
                                                          content ? content(r.anchorRect) : nullptr);
    Show s;
    s.id = r.id;
    s.anchorFrameKey = r.anchorFrameKey;
    s.anchorPosition = r.anchorPosition;
    s.anchorRect = r.anchorRect;
    s.crossAxisClampInset = r.crossAxisClampInset;
    s.screen = r.screen;
    s.expansionController = r.expansionController;
    s.magnificationCoordinator = r.magnificationCoordinator;
    s.followsMagnifiedAnchor = r.followsMagnifiedAnchor;
    s.shouldValidate = r.isAnchorStillHovered;
    s.usesBackgroundWindow = r.usesBackgroundWindow;
    s.allowsScrolling = r.allowsScrolling;
    s.playsHaptic = true;
    s.animated = true;
    s.onDismiss = r.onDismiss;
    show(std::move(s), std::move(container));
}

std::function<void()> PanelCoordinator::hideOnPointerExit() {
    QPointer<PanelCoordinator> self(this);
    return [self] {
        if (!self) return;
        const double delay = settings().get(k::panelDismissDelay());
        self->hide(delay > 0, false);
    };
}

void PanelCoordinator::present(Show r, std::unique_ptr<QWidget> content, std::optional<UnitPoint> scaleAnchor) {
    if (r.playsHaptic && playHaptic_) playHaptic_();
    const PanelPresentationStyle style = settings().get(k::panelPresentationStyle());
    const bool animates = r.animated && style != PanelPresentationStyle::instant;

    freePositioner_ = r.freePositioner;
    crossAxisClampInset_ = r.crossAxisClampInset;
    anchorProjection_->setCrossAxisShift(0);
    presentationAnimates_ = animates;
    currentlyDisplayedID_ = r.id;
    currentAnchorFrameKey_ = r.anchorFrameKey.value_or(r.id);
    currentOnDismiss_ = r.onDismiss;  // the previous callback is dropped unrun
    currentAnchorPosition_ = r.anchorPosition;
    currentScreen_ = r.screen;
    expansionController_ = r.expansionController;
    if (magnificationCoordinator_) magnificationCoordinator_->setOnTransformsAdvanced({});
    magnificationCoordinator_ = r.magnificationCoordinator;
    shouldValidate_ = r.shouldValidate;
    currentBaseAnchorRect_ = r.anchorRect;
    followsMagnifiedAnchor_ = r.followsMagnifiedAnchor && r.magnificationCoordinator;
    currentAnchorRect_ = effectiveAnchorRect().value_or(r.anchorRect);
    if (r.magnificationCoordinator && followsMagnifiedAnchor_) {
        QPointer<PanelCoordinator> self(this);
        r.magnificationCoordinator->setOnTransformsAdvanced([self] {
            if (self) self->followMagnifiedAnchor();
        });
    }
    popoverRegistrationID_ = r.expansionController ? std::optional(r.expansionController->beginPopover()) : std::nullopt;
    if (r.magnificationCoordinator)
        magnificationPopoverID_ = r.magnificationCoordinator->beginPopover(r.followsMagnifiedAnchor);
    dismissalWorkItem_.cancel();
    dismissalWorkItem_ = {};
    presentationState_ = std::make_unique<PanelPresentationState>();
    targetContentSize_ = QSizeF(0, 0);
    applyAppearance();

    const UnitPoint anchor = scaleAnchor.value_or(defaultScaleAnchor(r.anchorPosition));
    const QSizeF maxSize = maxContentSize(r.anchorPosition, r.screen);
    const DockBackgroundConfiguration background = DockBackgroundConfiguration::current();
    const double speed = settings().get(k::panelPresentationSpeed());

    QPointer<PanelCoordinator> self(this);
    const AnchorPosition position = r.anchorPosition;
    auto* wrapper = new PanelContentWrapper(
        {.scaleAnchor = anchor,
         .state = presentationState_.get(),
         .maxSize = maxSize,
         .backgroundConfiguration = background,
         .presentationSpeed = speed,
         .presentationStyle = style,
         .showsBackground = false,
         .allowsScrolling = r.allowsScrolling,
         .animatesPresentation = animates,
         .onSizeChange =
             [self, position](QSizeF size) {
                 if (self) self->updateContentSize(position, size.width(), size.height());
             }},
        std::move(content));
    wrapper->setColorScheme(panelColorScheme());

    if (r.usesBackgroundWindow) {
        PanelBackgroundPresentation presentation = PanelBackgroundPresentation::staticPresentation();
        if (animates) presentation = {.animated = true, .scaleAnchor = anchor, .state = presentationState_.get(),
                                      .presentationSpeed = speed, .style = style};
        backgroundAttachment_ = std::make_unique<PanelBackgroundAttachment>(background, presentation, panelColorScheme());
    }

    if (hostingController_ && hostingController_ != wrapper) {
        window_->removeContentView(hostingController_);
        hostingController_->deleteLater();
    }
    hostingController_ = wrapper;
    const QRectF start = zeroRectAtCentre(*currentAnchorRect_);
    window_->setFrame(start);
    if (backgroundAttachment_) backgroundAttachment_->backgroundWindow().setFrame(start);
    window_->setContentView(wrapper);
    window_->setWindowOpacity(1);
    attachToOverlaySpace();
    window_->orderFront();
    suppressScrollers(wrapper, 3);
}

void PanelCoordinator::hide(bool animated, bool skipOnDismiss) {
    debugLog(u"[Panel] hide", QStringLiteral("id=%1 animated=%2")
                                  .arg(currentlyDisplayedID_.value_or(QStringLiteral("nil")),
                                       animated ? QStringLiteral("true") : QStringLiteral("false")));
    dismissChildPanels(animated, 0);
    if (!currentlyDisplayedID_) return;
    std::function<void()> callback = skipOnDismiss ? std::function<void()>() : currentOnDismiss_;
    currentlyDisplayedID_.reset();
    currentAnchorFrameKey_.reset();
    currentAnchorRect_.reset();
    currentBaseAnchorRect_.reset();
    followsMagnifiedAnchor_ = false;
    if (magnificationCoordinator_) magnificationCoordinator_->setOnTransformsAdvanced({});
    currentOnDismiss_ = {};
    if (popoverRegistrationID_) {
        if (expansionController_) {
            expansionController_->holdPopoverGrace(kPopoverGraceSeconds);
            expansionController_->endPopover(*popoverRegistrationID_);
        }
        popoverRegistrationID_.reset();
    }
    expansionController_.clear();
    if (magnificationPopoverID_) {
        if (magnificationCoordinator_) magnificationCoordinator_->endPopover(*magnificationPopoverID_);
        magnificationPopoverID_.reset();
    }
    magnificationCoordinator_.clear();
    shouldValidate_ = {};
    if (callback) callback();

    // An animated hide also abandons a morph that has not run yet, so the hidden panel does
    // not come back with the next content.
    morphWorkItem_.cancel();
    if (animated && presentationAnimates_ && presentationState_) {
        presentationState_->setDismissing(true);
        QPointer<PanelCoordinator> self(this);
        dismissalWorkItem_ = mainQueue().postAfter(panelDelay(kHideSeconds), [self] {
            if (self && !self->currentlyDisplayedID_) self->resetAfterHide();
        });
        return;
    }
    resetAfterHide();
}

void PanelCoordinator::resetAfterHide() {
    std::vector<std::shared_ptr<ChildPanelRecord>> records = std::move(childPanels_);
    childPanels_.clear();
    closeChildPanelRecords(std::move(records));
    isWindowDragActive = false;
    isFileDragActive = false;
    QPointer<PanelContentWrapper> hosting = hostingController_;
    std::shared_ptr<PanelBackgroundAttachment> background(std::move(backgroundAttachment_));
    hostingController_.clear();
    currentScreen_.reset();
    mouseIsWithinPanel = false;
    targetContentSize_ = QSizeF(0, 0);
    presentationState_.reset();
    dismissalWorkItem_.cancel();
    dismissalWorkItem_ = {};
    morphWorkItem_.cancel();
    morphWorkItem_ = {};
    freePositioner_ = {};
    crossAxisClampInset_ = 0;
    presentationAnimates_ = true;

    tearDownPanelWindow(window_.get(), std::move(background), hosting);
}

void PanelCoordinator::applyAppearance() {
    const ColorScheme scheme = panelColorScheme();
    if (hostingController_) hostingController_->setColorScheme(scheme);
    if (backgroundAttachment_) backgroundAttachment_->setColorScheme(scheme);
    for (const auto& record : childPanels_) {
        if (record->hostingController) record->hostingController->setColorScheme(scheme);
        if (record->backgroundAttachment) record->backgroundAttachment->setColorScheme(scheme);
    }
}

std::shared_ptr<quellarix::WindowOverlaySpace> PanelCoordinator::overlaySpace() const { return window_->overlaySpace(); }

void PanelCoordinator::setOverlaySpace(std::shared_ptr<quellarix::WindowOverlaySpace> space) {
    window_->setOverlaySpace(std::move(space));
    attachToOverlaySpace();
}

void PanelCoordinator::attachToOverlaySpace() {
    const auto space = window_->overlaySpace();
    for (const auto& record : childPanels_) {
        for (FloatingWindow* w : {static_cast<FloatingWindow*>(record->window.get()),
                                  static_cast<FloatingWindow*>(&record->backgroundAttachment->backgroundWindow())}) {
            w->storeOverlaySpace(space);
            w->joinOverlaySpace();
        }
    }
    if (backgroundAttachment_) backgroundAttachment_->backgroundWindow().setOverlaySpace(space);
}

std::optional<QRectF> PanelCoordinator::effectiveAnchorRect() const {
    if (!followsMagnifiedAnchor_ || !magnificationCoordinator_ || !currentAnchorFrameKey_ || !currentBaseAnchorRect_)
        return std::nullopt;
    return magnificationCoordinator_->magnifiedSlotFrame(*currentAnchorFrameKey_, *currentBaseAnchorRect_);
}

void PanelCoordinator::followMagnifiedAnchor() {
    if (const auto anchor = effectiveAnchorRect()) updateAnchorRect(*anchor);
}

// MARK: sizing and placement

QRectF PanelCoordinator::panelScreenFrame(const platform::Screen& screen) const {
    return panelGeometry::panelScreenFrame(screen, settings().get(k::dockStyle()));
}

namespace {

PlacementContext contextFor(const PanelCoordinator& c, PanelAnchorPosition position, const platform::Screen& screen,
                            bool freePositioner, bool frozen, double inset) {
    return {.position = position,
            .screenArea = c.panelScreenFrame(screen),
            .visibleFrame = screen.visibleFrame,
            .dockBackground = c.dockBackgroundFrames.value(c.screenKey(screen)),
            .gap = settings().get(k::dockEdgePadding()),
            .frozen = frozen,
            .crossAxisClampInset = inset,
            .freePositioner = freePositioner};
}

}  // namespace

QSizeF PanelCoordinator::maxContentSize(AnchorPosition position, const platform::Screen& screen) const {
    return panelGeometry::maxContentSize(contextFor(*this, position, screen, bool(freePositioner_), false, 0));
}

QRectF PanelCoordinator::placementFrame(AnchorPosition position, const platform::Screen& screen, QSizeF size,
                                        const QRectF& anchor) const {
    if (freePositioner_) return freePositioner_(size, screen);
    const bool frozen = magnificationCoordinator_ && magnificationCoordinator_->hasFrozenLivePopovers();
    return panelGeometry::placementFrame(contextFor(*this, position, screen, false, frozen, crossAxisClampInset_), size,
                                         anchor);
}

void PanelCoordinator::setPanelFrame(const QRectF& f) {
    window_->cancelFrameAnimation();
    window_->setFrame(f);
    if (backgroundAttachment_) {
        backgroundAttachment_->backgroundWindow().cancelFrameAnimation();
        backgroundAttachment_->backgroundWindow().setFrame(f);
    }
}

void PanelCoordinator::animatePanelFrame(const QRectF& f) {
    const platform::Duration d = panelDelay(kFrameAnimationSeconds);
    window_->animateFrame(f, d, TimingCurve::panelFrame());
    if (backgroundAttachment_) backgroundAttachment_->backgroundWindow().animateFrame(f, d, TimingCurve::panelFrame());
}

namespace {

// The frame as the window system would keep it on its screen: moved inside the screen's frame.
QRectF constrainedToScreen(const QRectF& f, const platform::Screen& screen) {
    const QRectF& s = screen.frame;
    const double x = geometry::clamp(f.x(), s.x(), s.x() + s.width() - f.width());
    const double y = geometry::clamp(f.y(), s.y(), s.y() + s.height() - f.height());
    return {x, y, f.width(), f.height()};
}

}  // namespace

void PanelCoordinator::updateContentSize(AnchorPosition position, double width, double height) {
    const auto screen = currentScreen();
    if (!screen || !currentAnchorRect_) return;
    const bool first = targetContentSize_.width() == 0 && targetContentSize_.height() == 0;
    if (first) {
        debugLog(u"[Panel] initialSize", QStringLiteral("id=%1 w=%2 h=%3")
                                             .arg(currentlyDisplayedID_.value_or(QStringLiteral("nil")))
                                             .arg(qint64(width))
                                             .arg(qint64(height)));
    } else {
        if (std::abs(width - targetContentSize_.width()) <= kResizeThreshold &&
            std::abs(height - targetContentSize_.height()) <= kResizeThreshold)
            return;
        if (!childPanels_.empty()) dismissChildPanels(false, 0);
    }
    targetContentSize_ = QSizeF(width, height);
    const QRectF f = placementFrame(position, *screen, targetContentSize_, *currentAnchorRect_);
    updateAnchorProjection(position, constrainedToScreen(f, *screen), *currentAnchorRect_);
    if (!first && presentationState_ && presentationState_->acceptsAnchorAnimations()) {
        animatePanelFrame(f);
        return;
    }
    setPanelFrame(f);
    if (backgroundAttachment_) backgroundAttachment_->orderBelowPanel(window_.get(), window_->frame());
    if (first && presentationState_) markPresentationReady(presentationState_.get());
}

void PanelCoordinator::updateAnchorRect(const QRectF& rect) {
    if (!currentlyDisplayedID_) return;
    if (currentAnchorRect_ && *currentAnchorRect_ == rect) return;
    currentAnchorRect_ = rect;
    const auto screen = currentScreen();
    const bool sized = !(targetContentSize_.width() == 0 && targetContentSize_.height() == 0);
    if (screen && sized) {
        const QRectF f = placementFrame(currentAnchorPosition_, *screen, targetContentSize_, rect);
        const bool frozen = magnificationCoordinator_ && magnificationCoordinator_->hasFrozenLivePopovers();
        const bool animated = !frozen && presentationState_ && presentationState_->acceptsAnchorAnimations();
        const QRectF current = window_->frame();
        if (std::abs(current.x() - f.x()) <= kMoveThreshold && std::abs(current.y() - f.y()) <= kMoveThreshold) return;
        updateAnchorProjection(currentAnchorPosition_, constrainedToScreen(f, *screen), rect);
        if (animated) animatePanelFrame(f);
        else setPanelFrame(f);
        repositionChildPanels(f, animated);
        return;
    }
    const QRectF current = window_->frame();
    if (current.width() == 0 && current.height() == 0) {
        window_->setFrame(zeroRectAtCentre(rect));
        if (backgroundAttachment_) backgroundAttachment_->backgroundWindow().setFrame(zeroRectAtCentre(rect));
    }
}

void PanelCoordinator::updateAnchorProjection(AnchorPosition position, const QRectF& panelFrame, const QRectF& anchorRect) {
    if (freePositioner_) return;
    const QRectF anchor = !followsMagnifiedAnchor_ && currentBaseAnchorRect_ ? *currentBaseAnchorRect_ : anchorRect;
    const double shift = crossAxisShift(position, panelFrame, anchor);
    if (std::abs(anchorProjection_->crossAxisShift() - shift) > kMoveThreshold) anchorProjection_->setCrossAxisShift(shift);
}

void PanelCoordinator::markPresentationReady(PanelPresentationState* state) {
    if (!state || state->isPresentationReady()) return;
    QPointer<PanelPresentationState> weak(state);
    mainQueue().post([weak] {
        if (weak && !weak->dismissing() && !weak->isPresentationReady()) weak->setPresentationReady(true);
    });
}

void PanelCoordinator::fadeAlpha(double alpha) {
    const platform::Duration d = panelDelay(kAlphaFadeSeconds);
    window_->animateAlpha(alpha, d);
    if (backgroundAttachment_) backgroundAttachment_->backgroundWindow().animateAlpha(alpha, d);
}

void PanelCoordinator::suppressScrollers(QWidget* view, int retries) {
    if (!view) return;
    QList<QAbstractScrollArea*> areas = view->findChildren<QAbstractScrollArea*>();
    if (auto* self = qobject_cast<QAbstractScrollArea*>(view)) areas.prepend(self);
    for (QAbstractScrollArea* area : areas) {
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    if (retries < 1) return;
    QPointer<QWidget> weak(view);
    QPointer<PanelCoordinator> self(this);
    mainQueue().postAfter(seconds(kScrollerRetrySeconds), [self, weak, retries] {
        if (self && weak) self->suppressScrollers(weak, retries - 1);
    });
}

// MARK: child panels

void PanelCoordinator::showChildPanel(int depth, bool retainOriginalFrame, std::optional<double> sourceScreenY,
                                      std::unique_ptr<QWidget> content) {
    if (depth < 0) return;
    dismissChildPanels(false, depth);
    const auto screen = currentScreen();
    if (!screen) return;
    if (depth > 0 && depth > int(childPanels_.size())) return;

    auto record = std::make_shared<ChildPanelRecord>();
    record->presentationState = std::make_unique<PanelPresentationState>();
    const UnitPoint anchor = currentAnchorPosition_ == AnchorPosition::right ? UnitPoint::trailing() : UnitPoint::leading();
    const QRectF parent = childPanelFrames(depth);
    const QSizeF maxSize(std::max(std::min(availableSpace(*screen, parent), kChildMaxWidth), kChildMinSize),
                         std::max(maxContentSize(currentAnchorPosition_, *screen).height(), kChildMinSize));
    const DockBackgroundConfiguration background = DockBackgroundConfiguration::current();
    const double speed = settings().get(k::panelPresentationSpeed());
    const PanelPresentationStyle style = settings().get(k::panelPresentationStyle());
    const bool animates = style != PanelPresentationStyle::instant;

    QPointer<PanelCoordinator> self(this);
    auto* wrapper = new PanelContentWrapper(
        {.scaleAnchor = anchor,
         .state = record->presentationState.get(),
         .maxSize = maxSize,
         .backgroundConfiguration = background,
         .presentationSpeed = speed,
         .presentationStyle = style,
         .showsBackground = false,
         .allowsScrolling = true,
         .animatesPresentation = animates,
         .onSizeChange =
             [self, depth](QSizeF size) {
                 if (self) self->updateChildPanelContentSize(depth, size.width(), size.height());
             }},
        std::move(content));
    wrapper->setColorScheme(panelColorScheme());
    record->window = std::make_unique<PanelWindow>(QStringLiteral("ChildPanelWindow-%1").arg(depth));
    record->hostingController = wrapper;
    PanelBackgroundPresentation presentation = PanelBackgroundPresentation::staticPresentation();
    if (animates) presentation = {.animated = true, .scaleAnchor = anchor, .state = record->presentationState.get(),
                                  .presentationSpeed = speed, .style = style};
    record->backgroundAttachment = std::make_unique<PanelBackgroundAttachment>(background, presentation, panelColorScheme());
    record->retainOriginalFrame = retainOriginalFrame;
    if (sourceScreenY) record->sourceAnchorOffsetY = *sourceScreenY - minY(frame());
    childPanels_.push_back(record);

    // The padding setting is read here as placement reads it, so the first frame and the later
    // ones agree.
    const double gap = settings().get(k::dockEdgePadding());
    const QRectF first(maxX(parent) + gap, midY(parent), 0, 0);
    record->window->setContentView(wrapper);
    layoutChildPanels(int(childPanels_.size()) - 1, first);
    attachToOverlaySpace();
    record->window->orderFront();
    suppressScrollers(wrapper, 3);
}

void PanelCoordinator::dismissChildPanels(bool animated, int fromDepth) {
    if (fromDepth < 0 || fromDepth >= int(childPanels_.size())) return;
    std::vector<std::shared_ptr<ChildPanelRecord>> taken(childPanels_.begin() + fromDepth, childPanels_.end());
    childPanels_.erase(childPanels_.begin() + fromDepth, childPanels_.end());
    for (const auto& record : taken) record->presentationState->setDismissing(true);
    if (animated && settings().get(k::panelPresentationStyle()) != PanelPresentationStyle::instant) {
        const std::vector<std::weak_ptr<ChildPanelRecord>> fading(taken.begin(), taken.end());
        leavingChildPanels_.insert(leavingChildPanels_.end(), taken.begin(), taken.end());
        QPointer<PanelCoordinator> self(this);
        mainQueue().postAfter(panelDelay(kHideSeconds), [self, fading] {
            if (self) self->closeChildPanelRecords(self->takeLeaving(fading));
        });
        return;
    }
    closeChildPanelRecords(std::move(taken));
}

void PanelCoordinator::closeChildPanelRecords(std::vector<std::shared_ptr<ChildPanelRecord>> records) {
    for (const auto& record : records) orderOutChildPanel(*record);
    // Detach the contents on the next turn; the records go with it.
    const std::vector<std::weak_ptr<ChildPanelRecord>> closing(records.begin(), records.end());
    leavingChildPanels_.insert(leavingChildPanels_.end(), records.begin(), records.end());
    QPointer<PanelCoordinator> self(this);
    mainQueue().post([self, closing] {
        if (!self) return;
        for (const auto& record : self->takeLeaving(closing))
            if (record->hostingController && record->window->contentView() == record->hostingController)
                record->window->removeContentView(record->hostingController);
    });
}

std::vector<std::shared_ptr<ChildPanelRecord>> PanelCoordinator::takeLeaving(
    const std::vector<std::weak_ptr<ChildPanelRecord>>& records) {
    std::vector<std::shared_ptr<ChildPanelRecord>> taken;
    for (const auto& weak : records) {
        const std::shared_ptr<ChildPanelRecord> record = weak.lock();
        const auto at = std::find(leavingChildPanels_.begin(), leavingChildPanels_.end(), record);
        if (!record || at == leavingChildPanels_.end()) continue;
        leavingChildPanels_.erase(at);
        taken.push_back(record);
    }
    return taken;
}

void PanelCoordinator::closeEveryChildPanelNow() {
    std::vector<std::shared_ptr<ChildPanelRecord>> records = std::exchange(childPanels_, {});
    records.insert(records.end(), leavingChildPanels_.begin(), leavingChildPanels_.end());
    for (const auto& record : records) orderOutChildPanel(*record);
    leavingChildPanels_.clear();
    // The windows go with their records here, and their contents with them.
}

bool PanelCoordinator::isChildPanelVisible(int depth) const {
    return depth >= 0 && depth < int(childPanels_.size()) && childPanels_[std::size_t(depth)]->window->isOrderedIn();
}

std::optional<QList<QWidget*>> PanelCoordinator::visibleChildPanelWindows() const {
    QList<QWidget*> out;
    for (const auto& record : childPanels_)
        if (record->window->isOrderedIn()) out.append(record->window.get());
    if (out.isEmpty()) return std::nullopt;
    return out;
}

std::optional<QRectF> PanelCoordinator::childPanelFootprint() {
    std::optional<QRectF> out;
    for (const auto& record : childPanels_) {
        if (!record->window->isOrderedIn()) continue;
        const QRectF f = record->window->frame();
        const QRectF r = record->retainOriginalFrame ? record->footprint.retainLargestSize(f) : f;
        out = out ? out->united(r) : r;
    }
    return out;
}

QRectF PanelCoordinator::childPanelFrames(int depth) const {
    if (depth > 0 && depth <= int(childPanels_.size())) return childPanels_[std::size_t(depth - 1)]->window->frame();
    return frame();
}

double PanelCoordinator::availableSpace(const platform::Screen& screen, const QRectF& f) const {
    return panelGeometry::availableSpace(currentAnchorPosition_, panelScreenFrame(screen), f,
                                         settings().get(k::dockEdgePadding()));
}

void PanelCoordinator::layoutChildPanels(int index, const QRectF& f) {
    if (index < 0 || index >= int(childPanels_.size())) return;
    ChildPanelRecord& record = *childPanels_[std::size_t(index)];
    record.window->setFrame(f);
    record.backgroundAttachment->backgroundWindow().setFrame(f);
}

QRectF PanelCoordinator::childFrameFor(ChildPanelRecord& record, int, QSizeF size, const QRectF& parent, const QRectF& main) {
    const auto screen = currentScreen();
    const QRectF s = screen ? panelScreenFrame(*screen) : QRectF();
    const double gap = settings().get(k::dockEdgePadding());
    if (!record.trailsLeft) record.trailsLeft = childPanelSide(currentAnchorPosition_, s, parent, size.width(), gap);
    return childPanelFrame(currentAnchorPosition_, s, parent, main, size, record.sourceAnchorOffsetY,
                           record.trailsLeft.value_or(false), gap);
}

void PanelCoordinator::updateChildPanelContentSize(int depth, double width, double height) {
    if (!currentScreen() || depth < 0 || depth >= int(childPanels_.size())) return;
    ChildPanelRecord& record = *childPanels_[std::size_t(depth)];
    const bool first = record.contentSize.width() == 0 && record.contentSize.height() == 0;
    if (!first && std::abs(width - record.contentSize.width()) <= kResizeThreshold &&
        std::abs(height - record.contentSize.height()) <= kResizeThreshold)
        return;
    record.contentSize = QSizeF(width, height);
    const QRectF f = childFrameFor(record, depth, record.contentSize, childPanelFrames(depth), frame());
    if (first) {
        layoutChildPanels(depth, f);
        syncChildPanelBackground(depth);
        markPresentationReady(record.presentationState.get());
        return;
    }
    const platform::Duration d = panelDelay(kFrameAnimationSeconds);
    record.window->animateFrame(f, d, TimingCurve::panelFrame());
    record.backgroundAttachment->backgroundWindow().animateFrame(f, d, TimingCurve::panelFrame());
}

void PanelCoordinator::repositionChildPanels(std::optional<QRectF> parentFrame, bool animated) {
    if (!currentScreen() || childPanels_.empty()) return;
    const QRectF main = parentFrame.value_or(frame());
    QRectF parent = main;
    std::vector<QRectF> frames;
    for (std::size_t i = 0; i < childPanels_.size(); ++i) {
        ChildPanelRecord& record = *childPanels_[i];
        QSizeF size = record.contentSize;
        if (size.width() == 0 && size.height() == 0) size = record.window->frame().size();
        const QRectF f = childFrameFor(record, int(i), size, parent, main);
        frames.push_back(f);
        parent = f;
    }
    const platform::Duration d = panelDelay(kFrameAnimationSeconds);
    for (std::size_t i = 0; i < frames.size() && i < childPanels_.size(); ++i) {
        ChildPanelRecord& record = *childPanels_[i];
        if (animated) {
            record.window->animateFrame(frames[i], d, TimingCurve::panelFrame());
            record.backgroundAttachment->backgroundWindow().animateFrame(frames[i], d, TimingCurve::panelFrame());
        } else {
            record.window->setFrame(frames[i]);
            record.backgroundAttachment->backgroundWindow().setFrame(frames[i]);
        }
        record.footprint.capturedFrame = frames[i];
    }
}

void PanelCoordinator::syncChildPanelBackground(int index) {
    if (index < 0 || index >= int(childPanels_.size())) return;
    ChildPanelRecord& record = *childPanels_[std::size_t(index)];
    record.backgroundAttachment->orderBelowPanel(record.window.get(), record.window->frame());
}

ChildPanelRecord::ChildPanelRecord() = default;
ChildPanelRecord::~ChildPanelRecord() {
    // The content goes with the window; the window goes after its background.
    backgroundAttachment.reset();
}

}  // namespace varomint
