#include "VaroMint_Pro/dock/window/DockContainerView.h"

#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/view/observers/ProfileChangeObserver.h"
#include "VaroMint_Pro/dock/window/DockBackgroundChoice.h"
#include "VaroMint_Pro/dock/window/ExpansionStateObserver.h"
#include "VaroMint_Pro/dock/window/FileTrayDragEndObserver.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideController.h"
#include "VaroMint_Pro/dock/window/autohide/DockAppearTransitionModifier.h"
#include "VaroMint_Pro/dock/window/autohide/DockEdgeSensorPanel.h"
#include "VaroMint_Pro/dock/window/autohide/FullscreenDockPhaseController.h"
#include "VaroMint_Pro/dock/window/presence/DockIntellihideMonitor.h"
#include "VaroMint_Pro/dock/window/presence/DockPresenceMonitor.h"
#include "VaroMint_Pro/dock/window/presence/FullscreenPresenceReader.h"
#include "VaroMint_Pro/dock/window/presence/MissionControlPresenceReader.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/settingsvalues/HapticIntensity.h"
#include "VaroMint_Pro/dock/window/DockOpaqueOutline.h"
#include "VaroMint_Pro/dock/window/DockPlacement.h"
#include "VaroMint_Pro/dock/window/ElasticDockBackground.h"
#include "VaroMint_Pro/dock/window/LiquidCrestDockBackground.h"
#include "VaroMint_Pro/dock/motion/magnification/ElasticStretchLayerHost.h"
#include "VaroMint_Pro/dock/window/TaskbarBackground.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/HapticFeedback.h"
#include "VaroMint_Pro/ui/background/DockBackgroundView.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"
#include "VaroMint_Pro/dock/window/PlaceholderDockView.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/dock/view/modifiers/UpdateOverlayModifier.h"
#include "VaroMint_Pro/dock/view/DockUpdateStatus.h"
#include "VaroMint_Pro/dock/view/DockView.h"
#include "VaroMint_Pro/dock/icons/tooltips/TooltipOverlay.h"
#include "VaroMint_Pro/dock/motion/magnification/WindowMouseTracker.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/ui/Animation.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/haptics/Haptics.h"
#include "Platform/input/Input.h"
#include "Platform/windows/OwnWindows.h"

#include <QEvent>

namespace varomint {

namespace {

constexpr double kStructuralSlideSeconds = 0.45;

double nowSeconds() {
    return std::chrono::duration<double>(platform::Platform::current().clock().uptime()).count();
}

bool isZero(const QRectF& rect) { return rect == QRectF(); }

}  // namespace

DockContainerView::DockContainerView(DockContainerServices services, DockSettings initialSettings,
                                     DockViewFactory dockView, BackgroundFactory background, QWidget* parent)
    : QWidget(parent), services_(std::move(services)), dockSettings_(std::move(initialSettings)),
      backgroundFactory_(std::move(background)),
      frameRegistry_(*services_.panelCoordinator),
      trackerBinding_(magnification_, trackerHooks()),
      dragMonitor_({.dragActiveChanged =
                        [this](bool active) {
                            if (autoHide_) autoHide_->setDragActive(active);
                        },
                    .dropTargetCleared = [this] { autoHide_->setDropTargeted(false); },
                    // The edge strips come and go with the drag.
                    .dragChanged = [this] { updateHitRect(); }}),
      intellihide_(services_.intellihideMonitor, services_.intellihide, services_.screenIdentifier),
      framePublisher_(intellihide_, services_.varoMintService,
                      *services_.panelCoordinator,
                      services_.screenIdentifier),
      navigation_(services_.dockNavController, services_.screenIdentifier),
      fileTray_(services_.fileTrayState),
      autoHideState_(AutoHideState::initialVisibility(dockSettings_)),
      slide_(platform::Platform::current(), [this] { return slideInputs(); }, [this] { relayout(); }) {
    setLayoutDirection(Qt::LeftToRight);
    platform::Platform& platform = platform::Platform::current();
    autoHide_ = std::make_unique<AutoHideController>(*this, autoHideState_, frameStore_, platform);
    fullscreen_ = std::make_unique<FullscreenDockPhaseController>(*this, autoHideState_, *autoHide_, platform);
    autoHide_->attachFullscreenPhase(fullscreen_.get());
    connect(&autoHideState_, &AutoHideState::visibleChanged, this, [this](bool, AutoHideState::Change change) {
        slideTo(change == AutoHideState::Change::animated);
    });
    // Magnified icons reach past the dock's ground: the drawn outline follows them.
    connect(&magnification_.state(), &DockMagnificationState::changed, this, &DockContainerView::updateOpaqueOutline);
    connect(&frameStore_, &DockFrameStore::frameChanged, this, [this](const QRectF& frame) { slide_.frameChanged(frame); });
    rebuildBackground();
    dockView_ = dockView ? dockView(this) : new PlaceholderDockView(8, this);
    dockView_->installEventFilter(this);
    // The dock fades and grows in about the middle of its edge, once.
    appearTransition_ = new DockAppearTransitionModifier(*this, [this] { return appearAnchor(); });
    tooltipOverlay_ = new TooltipOverlay(this);
    tooltipOverlay_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The edge strips lie over the dock, and over its tooltip, during a drag only.
    dropStrips_ = std::make_unique<DockEdgeDropStrips>([this](bool targeted) { autoHideDragHoverChanged(targeted); },
                                                       [this](bool targeted) { dropTargetedChanged(targeted); }, this);
    // The pill glides on its own spring: the outline keeps its band where it stands.
    connect(tooltipOverlay_, &TooltipOverlay::pillFrameChanged, this, &DockContainerView::updateOpaqueOutline);
    connect(dockView_, &DockView::tooltipChanged, this, [this](const std::optional<TooltipData>& tooltip) {
        tooltip_ = tooltip;
        refreshTooltip();
    });
    if (FileTrayState* tray = services_.fileTrayState)
        new FileTrayDragEndObserver(
            *tray,
            [this] {
                // The window hears no leave while a drag holds the pointer: where it went decides.
                if (WindowMouseTracker* t = tracker()) t->reconcileHover();
                // A dock shown under the pointer counts it as over the dock until told otherwise.
                if (isPointerOverDockFrame() == std::optional(false)) autoHide_->hoverReported(false);
                handleInteractionEnded();
            },
            this);
    if (DockUpdateStatus* update = services_.updateStatus) {
        updateOverlay_ = new UpdateOverlayModifier(*update, *dockView_, *this, platform, this);
        connect(update, &DockUpdateStatus::statusChanged, this, [this] { refreshDockView(); });
    }
    if (DockExpansionController* expansion = services_.expansionController) {
        PanelCoordinator& panel = *services_.panelCoordinator;
        new ExpansionStateObserver(*expansion, magnification_, panel,
                                   {.onPopoverDismissed = [this] { handleInteractionEnded(); },
                                    .onExpansionChanged = [this] { updateHitRect(); },
                                    .onTransitionEnded = [this] { reloadDockFrame(); }},
                                   this);
        connect(expansion, &DockExpansionController::stateChanged, this, [this] { refreshTooltip(); });
        connect(expansion, &DockExpansionController::hasOpenPopoversChanged, this, [this] { refreshTooltip(); });
    }
    if (DockNavController* nav = services_.dockNavController) {
        connect(nav, &DockNavController::popoverRequestIndexChanged, this, [this] { refreshTooltip(); });
        connect(nav, &DockNavController::isDockManuallyHiddenChanged, this, [this] {
            autoHide_->refresh();
            slideTo(true);
            refreshTooltip();
        });
        connect(nav, &DockNavController::isActiveChanged, this, [this] { autoHide_->refresh(); });
    }
    if (DockPresenceMonitor* presence = services_.presenceMonitor) {
        fullscreenReader_ = new FullscreenPresenceReader(
            *presence, services_.screenIdentifier, dockSettings_.hideInFullscreen,
            dockSettings_.hideInFullscreenMaximizedWindows, [this](bool fullscreen) { setFullscreenOnThisDisplay(fullscreen); },
            this);
        missionControlReader_ = new MissionControlPresenceReader(
            *presence, dockSettings_.enableAutoHide && dockSettings_.autoHideRevealInMissionControl,
            [this](bool active) { setMissionControlActive(active); }, this);
    }
    if (DockIntellihideMonitor* intellihide = services_.intellihideMonitor) {
        connect(intellihide, &DockIntellihideMonitor::overlapByScreenChanged, this, [this] { intellihideOverlapChanged(); });
    }
    DockProfileManager& profiles = *services_.profiles;
    // Connected first, so it has seen a change before the handlers below run.
    profileObserver_ = new ProfileChangeObserver(profiles, services_.displayKey, dockSettings_.displayProfileMapping,
                                                 [this] { profileSwitched_ = true; }, this);
    connect(&profiles, &DockProfileManager::profilesChanged, this, [this] { handleProfilesChanged(); });
    connect(&profiles, &DockProfileManager::activeProfileIdChanged, this, [this] { handleProfilesChanged(); });
    refreshDockView();
}

DockProfile DockContainerView::shownProfile() const {
    return services_.profiles->profileForDisplay(services_.displayKey, dockSettings_.displayProfileMapping);
}

void DockContainerView::handleProfilesChanged() {
    // Any profile edit may change this display's row; only another profile is a profile change.
    if (std::exchange(profileSwitched_, false)) {
        handleProfileChanged();
        return;
    }
    refreshDockView();
}

DockContainerView::~DockContainerView() {
    // What the overlay tells while the views below go would reach a container half gone.
    tooltipOverlay_->disconnect(this);
    // A strip taken away under a drag tells the drag's end: it goes while the auto-hide it
    // tells is still here.
    dropStrips_.reset();
    // The dock view reads the coordinator, registry and stores of this container until it goes:
    // it goes first, before them.
    delete std::exchange(updateOverlay_, nullptr);
    delete std::exchange(dockView_, nullptr);
    tearDownContainer();
    // The rules hold the state and the frame store by reference: they go first.
    fullscreen_.reset();
    autoHide_.reset();
}

QPointF DockContainerView::appearAnchor() const {
    const QRectF dock = dockView_ ? QRectF(dockView_->geometry()) : QRectF(rect());
    switch (dockEdge()) {
    case DockPosition::top: return {dock.center().x(), dock.top()};
    case DockPosition::left: return {dock.left(), dock.center().y()};
    case DockPosition::right: return {dock.right(), dock.center().y()};
    case DockPosition::bottom: break;
    }
    return {dock.center().x(), dock.bottom()};
}

DockPosition DockContainerView::dockEdge() const { return dockSettings_.dockPositionForDisplay(services_.displayKey); }

DockMagnificationConfig DockContainerView::magnificationConfig() const {
    return DockMagnificationConfig::of(dockSettings_,
                                       effectiveIconSize_ > 0 ? effectiveIconSize_ : dockSettings_.appearance.iconSize);
}

bool DockContainerView::showsFileTrayDropActivation() const {
    const bool manuallyHidden = navigation_.isDockManuallyHidden();
    const bool superExpanded = services_.expansionController &&
                               services_.expansionController->state() == DockExpansionState::superExpanded;
    return dockSettings_.externalDropBehavior == DockExternalDropBehavior::fileTray && dockSettings_.enableFileTray &&
           !autoHideApplies() && !manuallyHidden && !superExpanded;
}

void DockContainerView::setEffectiveIconSize(double size) {
    if (size == effectiveIconSize_) return;
    effectiveIconSize_ = size;
    applyMagnificationSettings();
    publishDockFrames();
}

double DockContainerView::availableRowLength() const {
    return placement::availableRowLength(dockSettings_, services_.displayKey, services_.screen);
}

double DockContainerView::effectivePinOffset() const {
    return placement::effectivePinOffset(dockSettings_, services_.displayKey, services_.screen);
}

Qt::Alignment DockContainerView::contentAlignment() const {
    return placement::contentAlignment(dockEdge(), dockSettings_.dockStyle, dockSettings_.pinEnabled,
                                       dockSettings_.pinEnd);
}

QRectF DockContainerView::dockStripFrame() const {
    return placement::dockStripFrame(dockEdge(), services_.screen.frame, dockSettings_.edgePadding,
                                     placement::stripThickness(effectiveIconSize_, dockSettings_.appearance.iconSize));
}

// The view reports where its icons are drawn, moved by the auto-hide slide when it lays out
// during one; kept where they rest, as the dock's own frame is, so that a dock shown after a
// layout while hidden does not take its hit region from where it was off screen.
void DockContainerView::liveIconsFrameChanged(const QRectF& rect) {
    const QRectF resting = rect.translated(-QPointF(slide_.offset().toPoint()));
    if (resting == liveIconsFrame_) return;
    liveIconsFrame_ = resting;
    publishDockFrames();
    updateHitRect();
}

void DockContainerView::handleDockGeometry(const QRectF& rect) {
    const bool transitioning = services_.expansionController && services_.expansionController->isTransitioning();
    if (transitioning || magnification_.isStructuralSlideActive() || autoHide_->isSlideGateClosed()) return;
    frameStore_.update(rect);
    publishDockFrames();
    updateHitRect();
}

void DockContainerView::reloadDockFrame() {
    if (const std::optional<QRectF> frame = frameRegistry_.frame(QStringLiteral("dockFrame"))) {
        frameStore_.update(*frame);
    }
    publishDockFrames();
    updateHitRect();
}

bool DockContainerView::fullscreenHidesDock() const {
    return isFullscreenOnThisDisplay_ && fullscreen_->phase() != FullscreenDockPhase::revealed;
}

void DockContainerView::publishDockFrames() {
    const bool manuallyHidden = navigation_.isDockManuallyHidden();
    framePublisher_.publish(
        {
            .strip = dockStripFrame(),
            .hidden = suppressesHover() || fullscreenHidesDock(),
            .superExpanded = services_.expansionController &&
                             services_.expansionController->state() == DockExpansionState::superExpanded,
            .screenFrameWithheld = autoHideApplies() || manuallyHidden || isFullscreenOnThisDisplay_,
            .liveIconsFrame = liveIconsFrame_,
        },
        hostWindow_, dockEdge());
}

WindowMouseTracker* DockContainerView::tracker() const { return DockMouseTrackerBinding::trackerOf(hostWindow_); }

void DockContainerView::updateRevealZone(WindowMouseTracker& t) {
    QRectF zone;
    bool takesDrops = false;
    if (autoHideOverlay_) {
        // The overlay lies over the container's whole area, like the dock's stack.
        const QRectF bounds(QPointF(mapTo(t.window(), QPoint(0, 0))), QSizeF(size()));
        if (autoHideOverlay_->proximityZoneTakesHits()) zone = autoHideOverlay_->proximityZone(bounds);
        if (const std::optional<QRectF> strip = autoHideOverlay_->dragStrip(bounds);
            strip && autoHideOverlay_->dragStripTakesHits()) {
            zone = zone.united(*strip);
            takesDrops = true;
        }
    }
    t.setRevealZone(zone, takesDrops);
}

void DockContainerView::dropTargetedChanged(bool targeted) {
    dragMonitor_.setDropTargeted(targeted);
    autoHide_->setDropTargeted(targeted);
}

void DockContainerView::autoHideDragHoverChanged(bool targeted) {
    dragMonitor_.setDropTargeted(targeted);
    if (autoHideOverlay_) autoHideOverlay_->dragHoverChanged(targeted);
    else if (!targeted) autoHide_->setDropTargeted(false);
}

void DockContainerView::updateHitRect() {
    autoHideOverlay_ = autoHide_->makeAutoHideOverlay(services_.screen.backingScaleFactor);
    if (dropStrips_) {
        dropStrips_->place(QRectF(QPointF(0, 0), QSizeF(size())), autoHideOverlay_, showsFileTrayDropActivation(),
                           dockEdge(), dragMonitor_.isDragActive());
    }
    WindowMouseTracker* t = tracker();
    if (!t) return;
    updateRevealZone(*t);
    const DockHitRegion region = DockHitRegion::compute({
        .edge = dockEdge(),
        .hidden = suppressesHover() || fullscreenHidesDock(),
        .dockFrame = frameRegistry_.frame(QStringLiteral("dockFrame")),
        .liveIconsFrame = liveIconsFrame_,
        .trackerBounds = QRectF(t->rect()),
        .superExpanded = services_.expansionController &&
                         services_.expansionController->state() == DockExpansionState::superExpanded,
        .hasOpenPopovers = services_.expansionController && services_.expansionController->hasOpenPopovers(),
        .backingScaleFactor = services_.screen.backingScaleFactor,
        .iconSize = dockSettings_.appearance.iconSize,
        .enableMagnification = dockSettings_.appearance.enableMagnification,
        .magnification = magnificationConfig(),
    });
    DockMouseTrackerBinding::writeHitRegion(*t, region, dockEdge());
}

bool DockContainerView::isPointerOverDock() const { return autoHide_->isPointerOverDock(); }

std::optional<bool> DockContainerView::isPointerOverDockFrame() const {
    WindowMouseTracker* t = tracker();
    if (isZero(frameStore_.latest()) || !t) return std::nullopt;
    const QRectF windowFrame = platform::Platform::current().ownWindows().frame(hostWindow_);
    const QPointF mouse = pointerLocation();
    // Screen space (y up) into the window's top-left space, then into the tracker's.
    const QPointF inWindow(mouse.x() - windowFrame.x(), windowFrame.y() + windowFrame.height() - mouse.y());
    const QPointF inTracker = inWindow - QPointF(t->mapTo(hostWindow_, QPoint(0, 0)));
    return placement::pointerHoverRect(frameStore_.latest(), dockSettings_.edgePadding,
                                       dockSettings_.appearance.iconSize)
        .contains(inTracker);
}

void DockContainerView::bindHostWindow(QWidget* window) {
    if (window == hostWindow_) return;
    QWidget* previous = hostWindow_;
    hostWindow_ = window;
    frameRegistry_.setWindow(window, services_.screen);
    handleHostWindowChange(previous);
}

void DockContainerView::handleHostWindowChange(QWidget* previous) {
    trackerBinding_.detach(previous);
    frameRegistry_.setWindow(hostWindow_, services_.screen);
    trackerBinding_.attach(hostWindow_);
    fullscreen_->handleWindowRebind();
    publishDockFrames();
    updateHitRect();
}

DockMouseTrackerBinding::Hooks DockContainerView::trackerHooks() {
    QPointer<DockContainerView> self(this);
    return {
        .hoverChanged =
            [self](bool hovering) {
                if (!self || self->suppressesHover()) return;
                self->autoHide_->hoverReported(hovering);
            },
        .revealZoneChanged =
            [self](bool inZone) {
                if (self && self->autoHideOverlay_) self->autoHideOverlay_->pointerProximityChanged(inZone);
            },
        .isPanelShown =
            [self] {
                if (!self) return false;
                return self->services_.panelCoordinator->currentlyDisplayedID().has_value();
            },
        .opaqueOutline = [self](const WindowMouseTracker& t) { return self ? self->opaqueOutline(t) : QPainterPath(); },
    };
}

void DockContainerView::handleInteractionEnded() { autoHide_->handleInteractionEnded(); }

bool DockContainerView::autoHideApplies() const { return autoHide_->autoHideApplies(); }

bool DockContainerView::suppressesHover() const { return autoHide_->suppressesHover(); }

void DockContainerView::setFullscreenOnThisDisplay(bool fullscreen) {
    if (fullscreen == isFullscreenOnThisDisplay_) return;
    isFullscreenOnThisDisplay_ = fullscreen;
    fullscreen_->refresh();
    autoHide_->refresh();
    publishDockFrames();
    updateHitRect();
    refreshTooltip();
}

void DockContainerView::setMissionControlActive(bool active) { autoHide_->setMissionControlActive(active); }

void DockContainerView::intellihideOverlapChanged() {
    autoHide_->refresh();
    slideTo(true);
    refreshTooltip();
}

AutoHideSlideModifier::Inputs DockContainerView::slideInputs() const {
    return {.isVisible = autoHideState_.isVisible(),
            .shouldAutoHide = autoHide_->shouldAutoHide(),
            .autoHideAnimationDuration = dockSettings_.autoHideAnimationDuration,
            .dockPosition = dockEdge(),
            .edgePadding = dockSettings_.edgePadding,
            .iconSize = dockSettings_.appearance.iconSize,
            .dockFrame = frameStore_.frame(),
            .animationSpeed = animationSpeed()};
}

void DockContainerView::slideTo(bool animated) {
    slide_.slide(animated);
    publishDockFrames();
    updateHitRect();
    refreshTooltip();
}

// The auto-hide rules' view of the container.

double DockContainerView::animationSpeed() const { return currentAnimationSpeed(); }

QPointF DockContainerView::pointerLocation() const { return platform::Platform::current().input().mouseLocation(); }

bool DockContainerView::intellihideOverlaps() const { return intellihide_.overlaps(); }

void DockContainerView::updatePresenceReaders() {
    if (fullscreenReader_) {
        fullscreenReader_->setHideInFullscreen(dockSettings_.hideInFullscreen);
        fullscreenReader_->setIncludeMaximizedWindows(dockSettings_.hideInFullscreenMaximizedWindows);
    }
    if (missionControlReader_) {
        missionControlReader_->setRevealsHiddenDock(dockSettings_.enableAutoHide &&
                                                    dockSettings_.autoHideRevealInMissionControl);
    }
}

bool DockContainerView::isDockManuallyHidden() const { return navigation_.isDockManuallyHidden(); }

bool DockContainerView::isNavigationActive() const { return navigation_.isActive(); }

bool DockContainerView::hasNavigationFocus() const { return navigation_.hasFocus(); }

bool DockContainerView::isActiveNavigationScreen() const { return navigation_.isActiveScreen(); }

void DockContainerView::deactivateNavigation() { navigation_.deactivate(); }

void DockContainerView::setDockHovered(bool hovered) { navigation_.setDockHovered(hovered); }

bool DockContainerView::hasOpenPopovers() const {
    return services_.expansionController && services_.expansionController->hasOpenPopovers();
}

bool DockContainerView::isExpansionGestureActive() const {
    return services_.expansionController && services_.expansionController->isGestureActive();
}

std::optional<platform::Duration> DockContainerView::lastExpansionActivation() const {
    if (!services_.expansionController || services_.expansionController->lastActivationTime() <= 0) return std::nullopt;
    return seconds(services_.expansionController->lastActivationTime());
}

void DockContainerView::resetExpansion() {
    if (services_.expansionController) services_.expansionController->reset();
}

void DockContainerView::expandFocusingFileTray() {
    if (services_.expansionController) services_.expansionController->expand(true);
}

bool DockContainerView::hasScrollOverlayHandler() const {
    return scrollRouter_.overlayHandler || scrollRouter_.selectiveOverlayHandler;
}

bool DockContainerView::isDraggingFromFileTray() const { return fileTray_.isDraggingFromTray(); }

void DockContainerView::resetFileTraySelection() { fileTray_.resetSelection(); }

void DockContainerView::clearDockSelection() { selection_.clear(); }

void DockContainerView::hidePanelWithoutAnimation() {
    services_.panelCoordinator->hide(false);
}

void DockContainerView::beginAutoHideSlidePause() { magnification_.beginAutoHideSlide(); }

void DockContainerView::resumeAutoHideSlidePause() {
    magnification_.resume(MagnificationPauseReason::of(MagnificationPauseReason::Kind::autoHideSlide));
}

void DockContainerView::scheduleRevealSeed(double seconds) { magnification_.scheduleRevealSeed(seconds); }

bool DockContainerView::isMagnificationActive() const { return magnification_.isMagnificationActive(); }

void DockContainerView::clearPublishedDockFrames() { framePublisher_.clear(); }

std::optional<QRectF> DockContainerView::registeredDockFrame() const {
    return frameRegistry_.frame(QStringLiteral("dockFrame"));
}

void DockContainerView::hapticIfFull() { varomint::hapticIfFull(); }

bool DockContainerView::setContentViewHidden(bool hidden) {
    WindowMouseTracker* t = tracker();
    if (!t) return false;
    contentViewHidden_ = hidden;
    if (background_) background_->setVisible(!hidden);
    if (dockView_) dockView_->setVisible(!hidden);
    updateOpaqueOutline();
    return true;
}

void DockContainerView::updateOpaqueOutline() {
    if (WindowMouseTracker* t = tracker()) t->invalidateOpaqueOutline();
}

QPainterPath DockContainerView::opaqueOutline(const WindowMouseTracker& t) const {
    return DockOpaqueOutline{.background = background_,
                             .dockView = dockView_,
                             .pill = tooltipOverlay_ ? tooltipOverlay_->pill() : nullptr,
                             .magnification = &magnification_.state(),
                             .edge = dockEdge(),
                             .backgroundRadius = dockSettings_.dockBackgroundRadius}
        .in(t);
}

void DockContainerView::setRevealSlideHidden(bool hidden, std::optional<AutoHideSlideAnimation> animation) {
    slide_.setParked(hidden, animation);
}

std::unique_ptr<DockEdgeSensor> DockContainerView::makeEdgeSensor(const QRectF& screenStrip) {
    return std::make_unique<DockEdgeSensorPanel>(screenStrip, platform::Platform::current().ownWindows());
}

TooltipGate DockContainerView::makeTooltipGate(const std::optional<TooltipData>& tooltip) const {
    const DockSettings& s = dockSettings_;
    TooltipOverlayInputs overlay;
    overlay.dockPosition = dockEdge();
    overlay.dockStyle = s.dockStyle;
    overlay.screen = services_.screen;
    overlay.textSize = s.appearance.adornmentTextSize;
    overlay.dockEdgePadding = s.edgePadding;
    overlay.backgroundConfiguration = dockBackgroundConfiguration(s);
    overlay.magnificationState = &magnification_.state();
    overlay.magnificationCoordinator = &magnification_;
    return TooltipGate{
        .tooltip = tooltip,
        .overlay = overlay,
        .enableTooltips = s.enableTooltips,
        .expansionController = services_.expansionController,
        .dockNavController = services_.dockNavController,
        .shouldSlideOffscreen = suppressesHover(),
        .isContentFaded = fullscreen_->isContentHidden() || fullscreenHidesDock(),
    };
}

void DockContainerView::refreshTooltip() {
    if (tooltipOverlay_) tooltipOverlay_->setInputs(makeTooltipGate(tooltip_).overlayInputs());
    updateOpaqueOutline();
}

// Lifecycle and settings.

void DockContainerView::appear() {
    if (tornDown_) return;
    appeared_ = true;
    magnification_.configureScreen(services_.screenIdentifier);
    QPointer<DockContainerView> self(this);
    magnification_.onStructuralSlideEnded = [self] {
        if (self) self->reloadDockFrame();
    };
    applyMagnificationSettings();
    dragMonitor_.refresh(needsDragMonitor());
    if (fullscreenReader_) fullscreenReader_->appear();
    if (missionControlReader_) missionControlReader_->appear();
    if (!settingsObservation_.isValid()) {
        settingsObservation_ = platform::spawn(platform::Platform::current().executor().main(), observeDockSettings(self));
    }
}

platform::Task<void> DockContainerView::observeDockSettings(QPointer<DockContainerView> self) {
    platform::AsyncStream<Defaults::Changed> changes =
        Defaults::standard().changes(DockSettings::observedKeys(), {.initial = false});
    while (true) {
        const std::optional<Defaults::Changed> changed = co_await changes.next();
        if (!changed || !self) co_return;
        self->receiveSettings(DockSettings::current());
    }
}

void DockContainerView::receiveSettings(const DockSettings& next) {
    const DockSettingsChange change = classifyDockSettingsChange(dockSettings_, next);
    if (change == DockSettingsChange::none) return;
    const bool shortcutsChanged = next.enableKeyboardShortcuts != dockSettings_.enableKeyboardShortcuts;
    if (change == DockSettingsChange::structural) {
        // The row's structure changes under a slide; magnification waits until it settles.
        magnification_.beginStructuralSlide(kStructuralSlideSeconds);
    }
    dockSettings_ = next;
    updatePresenceReaders();
    autoHide_->refresh();
    if (shortcutsChanged) handleShortcutsEnabledChange(dockSettings_.enableKeyboardShortcuts);
    rebuildBackground();
    applyMagnificationSettings();
    dragMonitor_.refresh(needsDragMonitor());
    // The display's profile may be another one now; either way the dock view reads anew.
    profileObserver_->setDisplayProfileMapping(dockSettings_.displayProfileMapping);
    handleProfilesChanged();
    emit dockSettingsChanged(change);
}

void DockContainerView::applyMagnificationSettings() {
    magnification_.configure(
        {.iconSize = effectiveIconSize_ > 0 ? effectiveIconSize_ : dockSettings_.appearance.iconSize,
         .enabled = dockSettings_.appearance.enableMagnification,
         .maxScale = dockSettings_.appearance.magnificationScale,
         .effectDistance = dockSettings_.magnificationDistance,
         .dockPosition = dockEdge(),
         .style = dockSettings_.magnificationStyle});
    updateHitRect();
}

bool DockContainerView::needsDragMonitor() const {
    const bool manuallyHidden = navigation_.isDockManuallyHidden();
    return autoHideApplies() || manuallyHidden ||
           (dockSettings_.externalDropBehavior == DockExternalDropBehavior::fileTray && dockSettings_.enableFileTray);
}

void DockContainerView::installDragMonitor() { dragMonitor_.install(); }

void DockContainerView::removeDragMonitor() { dragMonitor_.remove(); }

void DockContainerView::handleShortcutsEnabledChange(bool enabled) {
    if (enabled) navigation_.registerKeyHandler();
}

void DockContainerView::handleProfileChanged() {
    magnification_.resetForProfileChange();
    magnification_.scrollOffset = 0;
    magnification_.deadZoneSuppressedUntil = nowSeconds() + 1;
    if (services_.expansionController && services_.expansionController->state() == DockExpansionState::superExpanded) {
        magnification_.pause(MagnificationPauseReason::of(MagnificationPauseReason::Kind::fileTrayOpen));
    }
    rebuildBackground();  // it draws the shown profile's image
    refreshDockView();
}

void DockContainerView::tearDownContainer() {
    if (tornDown_) return;
    tornDown_ = true;
    autoHide_->teardown();
    fullscreen_->teardown();
    settingsObservation_.cancel();
    settingsObservation_ = {};
    removeDragMonitor();
    intellihide_.removeScreen();
    trackerBinding_.detach(hostWindow_);
    magnification_.tearDown();
    hostWindow_ = nullptr;
}

// Layout.

bool DockContainerView::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) {
        QWidget* top = window();
        bindHostWindow(top == this ? nullptr : top);
    }
    // The dock starts taking settings and presence once it is first on screen.
    if (event->type() == QEvent::Show && !appeared_) appear();
    return QWidget::event(event);
}

bool DockContainerView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dockView_ && event->type() == QEvent::LayoutRequest) relayout();
    return QWidget::eventFilter(watched, event);
}

void DockContainerView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void DockContainerView::refreshDockView() {
    if (!dockView_) return;
    const DockProfile profile = shownProfile();
    QPointer<DockContainerView> self(this);
    dockView_->setInputs(DockViewInputs{
        .screen = services_.screen,
        .screenIdentifier = services_.screenIdentifier,
        .displayKey = services_.displayKey,
        .mediaService = services_.mediaService,
        .presenceMonitor = services_.presenceMonitor,
        .trashMonitor = services_.trashMonitor,
        .expansionController = services_.expansionController,
        .fileTrayState = services_.fileTrayState,
        .audioService = services_.audioService,
        .weatherService = services_.weatherService,
        .varoMintService = services_.varoMintService,
        .keyboardNavController = services_.dockNavController,
        .magnificationCoordinator = &magnification_,
        .scrollRouter = &scrollRouter_,
        .dockConfig = profile.configuration,
        .dockSelectionState = &selection_,
        .settings = dockSettings_,
        .dockFrameStore = &frameStore_,
        .frameRegistry = &frameRegistry_,
        .panelCoordinator = services_.panelCoordinator,
        .hoverSuppression = services_.hoverSuppression,
        .updateStatus = services_.updateStatus,
        .availableRowLength = availableRowLength(),
        .updateAvailable = updateOverlay_ && updateOverlay_->isUpdateAvailable(),
        .onIconsFrameChange = [self](const QRectF& rect) { if (self) self->liveIconsFrameChanged(rect); },
        .onEffectiveIconSizeChange = [self](double size) { if (self) self->setEffectiveIconSize(size); },
        .isDockHovered = [self] { return self && self->isPointerOverDock(); },
        .setDockDropActive = [self](bool active) { if (self) self->autoHide_->setDockViewDropActive(active); },
    });
    relayout();
    refreshTooltip();
}

QWidget* DockContainerView::makeBackground() {
    if (backgroundFactory_) return backgroundFactory_(dockSettings_, this);
    const DockSettings& s = dockSettings_;
    const DockProfile profile = shownProfile();
    const DockBackgroundConfiguration configuration = dockBackgroundConfiguration(s);
    // The liquid crest needs the system's own glass.
    LiquidGlass* glasses = services_.liquidGlass;
    const bool privateGlass = glasses && glasses->isPrivateGlassUsable();
    const bool glass = glasses && glasses->glass(s.dockLiquidGlassFlavor).has_value();
    switch (chooseDockBackground(s, privateGlass, glass)) {
    case DockBackgroundKind::taskbar: {
        auto* taskbar = new TaskbarBackground(s.dockBackgroundRadius, configuration, profile.backgroundImagePath,
                                              profile.backgroundImageOpacity, profile.backgroundImageScale, this);
        if (glasses) taskbar->surface().setLiquidGlass(*glasses);
        return taskbar;
    }
    case DockBackgroundKind::liquidCrest:
        return new LiquidCrestDockBackground({.position = dockEdge(),
                                              .config = magnificationConfig(),
                                              .cornerRadius = s.dockBackgroundRadius,
                                              .configuration = configuration,
                                              .backgroundImagePath = profile.backgroundImagePath,
                                              .backgroundImageOpacity = profile.backgroundImageOpacity,
                                              .backgroundImageScale = profile.backgroundImageScale,
                                              .glass = glasses},
                                             magnification_, this);
    case DockBackgroundKind::elastic: break;
    }
    auto* elastic = new ElasticDockBackground(dockEdge(), &magnification_,
                                              {s.dockBackgroundRadius, configuration, systemColorScheme()},
                                              profile.backgroundImagePath, profile.backgroundImageOpacity,
                                              profile.backgroundImageScale, this);
    if (glasses) elastic->setLiquidGlass(*glasses);
    return elastic;
}

void DockContainerView::rebuildBackground() {
    delete background_;
    background_ = makeBackground();
    // A child made after the dock is on screen stays hidden until shown.
    background_->setVisible(!contentViewHidden_);
    // A stretched background springs back to rest after the published growth has: the window's
    // outline follows its drawing.
    if (auto* stretched = qobject_cast<ElasticStretchLayerHost*>(background_))
        connect(stretched, &MagnificationLayerHostView::drawnRectChanged, this, &DockContainerView::updateOpaqueOutline);
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);
    background_->lower();
    relayout();
}

void DockContainerView::relayout() {
    if (!dockView_) return;
    const DockPosition edge = dockEdge();
    const DockSettings& s = dockSettings_;
    const bool taskbar = s.dockStyle == DockStyle::taskbar;
    const QRectF area = QRectF(rect())
                            .marginsRemoved(placement::lateralPadding(edge, taskbar, s.pinEnabled, s.pinEnd,
                                                                      effectivePinOffset(), s.screenMargin,
                                                                      s.edgePadding))
                            .marginsRemoved(placement::edgeSideMargins(edge, s.edgePadding));
    const QSizeF ideal = dockView_->sizeHint();
    QSizeF content = ideal;
    const double limit = std::max(0.0, availableRowLength());
    if (isHorizontal(edge)) {
        content.setWidth(taskbar ? area.width() : std::min(ideal.width(), limit));
    } else {
        content.setHeight(taskbar ? area.height() : std::min(ideal.height(), limit));
    }
    const QMarginsF inner = placement::interiorSideMargins(edge, s.appearance.iconSize / 3);
    const QSizeF box(content.width() + inner.left() + inner.right(), content.height() + inner.top() + inner.bottom());
    const Qt::Alignment align = contentAlignment();
    double x = area.left() + (area.width() - box.width()) / 2;
    double y = area.top() + (area.height() - box.height()) / 2;
    if (align & Qt::AlignLeft) x = area.left();
    if (align & Qt::AlignRight) x = area.right() - box.width();
    if (align & Qt::AlignTop) y = area.top();
    if (align & Qt::AlignBottom) y = area.bottom() - box.height();
    const QRectF dockFrame(x + inner.left(), y + inner.top(), content.width(), content.height());
    const QRect aligned = dockFrame.toRect();
    // The slide moves what is drawn; the frames reported stay where the dock belongs.
    const QRect slid = aligned.translated(slide_.offset().toPoint());
    dockView_->setGeometry(slid.marginsAdded(dockView_->drawingOverflow()));
    // The crest overhangs the dock at its ends and on its inner side.
    if (auto* crest = qobject_cast<LiquidCrestDockBackground*>(background_)) crest->placeOver(slid);
    else if (background_) background_->setGeometry(slid);
    if (updateOverlay_) {
        updateOverlay_->setFields(effectiveIconSize_ > 0 ? effectiveIconSize_ : s.appearance.iconSize, edge);
        updateOverlay_->setContentFrame(slid);
    }
    updateOpaqueOutline();
    if (tooltipOverlay_) {
        tooltipOverlay_->setGeometry(rect());
        tooltipOverlay_->raise();
    }
    // The frame in window space: the registry entry and the geometry report.
    const QRectF inWindow(QPointF(mapTo(window(), aligned.topLeft())), QSizeF(aligned.size()));
    frameRegistry_.setFrame(QStringLiteral("dockFrame"), inWindow);
    if (inWindow != lastGeometryReport_) {
        lastGeometryReport_ = inWindow;
        handleDockGeometry(inWindow);
    }
}

}  // namespace varomint
