#include "VaroMint_Pro/widgets/stack/WidgetStackInteraction.h"

#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/icons/DockHoverStatusState.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"
#include "VaroMint_Pro/widgets/stack/WidgetVolumeScroll.h"

#include <algorithm>

namespace varomint {

namespace {

const QString kTrashTypeId = QStringLiteral("trash");
const QString kNowPlayingTypeId = QStringLiteral("nowPlaying");
const QString kWeatherTypeId = QStringLiteral("weather");
const QString kControlPanelTypeId = QStringLiteral("controlPanelActions");

bool isFluid(const ScrollInput& input) { return input.device == ScrollInput::Device::fluidGesture; }

}  // namespace

WidgetStackInteraction::WidgetStackInteraction(Tile tile, Services services)
    : tile_(std::move(tile)), services_(std::move(services)) {
    // Paging on from the last widget reaches the first.
    scrollState_.wrapsAround = true;
}

WidgetStackInteraction::~WidgetStackInteraction() {
    // The router must not keep handlers into a tile that is gone.
    if (services_.scrollRouter) services_.scrollRouter->releaseOverlay(scrollOwnerID());
    if (scrollHandlingProvider_) releasePluginScrollHandler();
}

QString WidgetStackInteraction::tileID() const { return QStringLiteral("widgetStack-") + tile_.stackId; }
QString WidgetStackInteraction::scrollOwnerID() const { return QStringLiteral("widgetStackScroll-") + tile_.stackId; }

std::shared_ptr<WidgetProvider> WidgetStackInteraction::loadedPlugin(const QString& typeId) const {
    return services_.marketplace ? services_.marketplace->loadedProvider(typeId) : nullptr;
}

std::optional<WidgetInstance> WidgetStackInteraction::activeInstance() const {
    const QList<WidgetInstance> instances = tile_.displayableInstances ? tile_.displayableInstances() : QList<WidgetInstance>{};
    if (instances.isEmpty()) return std::nullopt;
    const int index = tile_.activeIndex ? tile_.activeIndex() : 0;
    return instances.at(std::clamp<qsizetype>(index, 0, instances.size() - 1));
}

QString WidgetStackInteraction::hoverCategory(const std::optional<QString>& typeId) {
    return typeId == kTrashTypeId ? QStringLiteral("trash") : QStringLiteral("widgets");
}

// ---- Press, click and right click ----------------------------------------------------------

void WidgetStackInteraction::handlePressing(bool pressing) {
    isPressed_ = pressing;
    if (pressing) {
        longPressReset_.cancel();
        return;
    }
    // A tap delivered with the same release must still see the long press.
    longPressReset_.schedule(0, [weak = std::weak_ptr(self_)] {
        if (const auto self = weak.lock()) (*self)->didLongPress_ = false;
    });
}

void WidgetStackInteraction::handleLongPress() {
    if (tile_.isBeingDragged && tile_.isBeingDragged()) return;
    const std::optional<WidgetInstance> active = activeInstance();
    if (!active || !services_.hasPanel || !services_.hasPanel(active->typeId)) return;
    didLongPress_ = true;
    if (services_.openPanel) services_.openPanel();
}

void WidgetStackInteraction::togglePanel() {
    if (services_.isTilePanelShown && services_.isTilePanelShown()) {
        if (services_.hidePanel) services_.hidePanel();
    } else if (services_.openPanel) {
        services_.openPanel();
    }
}

void WidgetStackInteraction::handleTap() {
    if (didLongPress_) return;
    if (tile_.isBeingDragged && tile_.isBeingDragged()) return;
    cancelHoverPanel();
    hoverActivated_ = true;
    const std::optional<WidgetInstance> active = activeInstance();
    if (!active) return;
    if (active->typeId == kTrashTypeId && tile_.settings && tile_.settings().trashClickShowsMenu) {
        togglePanel();
        return;
    }
    if (services_.performClick) services_.performClick(active->typeId, active);
}

void WidgetStackInteraction::handleRightClick() {
    const std::optional<WidgetInstance> active = activeInstance();
    if (!active || !services_.hasPanel || !services_.hasPanel(active->typeId)) return;
    togglePanel();
}

// ---- Hover ---------------------------------------------------------------------------------

void WidgetStackInteraction::handleHover(bool inside) {
    double enterDelay = 0;
    if (inside) {
        routeScroll();
        if (services_.hoverIntentCoordinator) enterDelay = kHoverIntentEnterDelay;
        if (!hoverSession_.isActive()) {
            MagnificationCoordinator* sweeps = services_.hoverIntentCoordinator ? services_.hoverIntentCoordinator.data()
                                                                                : services_.magnificationCoordinator.data();
            if (sweeps && sweeps->registerHoverEntry()) enterDelay = kHoverIntentEnterDelay;
        }
    }
    applyHoverDecision(hoverSession_.transition(inside, enterDelay, kHoverExitDelay));
}

void WidgetStackInteraction::applyHoverDecision(const DockHoverSessionGate::Transition& decision) {
    using Kind = DockHoverSessionGate::Transition::Kind;
    const std::weak_ptr weak(self_);
    switch (decision.kind) {
        case Kind::scheduleEntry:
            hoverDeactivateWork_.cancel();
            hoverEntryWork_.schedule(decision.delay, [weak, generation = decision.generation] {
                const auto self = weak.lock();
                if (self && (*self)->hoverSession_.commitEntry(generation)) (*self)->activateHover();
            });
            break;
        case Kind::scheduleExit:
            hoverDeactivateWork_.schedule(decision.delay, [weak, generation = decision.generation] {
                if (const auto self = weak.lock()) (*self)->commitHoverExit(generation);
            });
            break;
        case Kind::activateNow:
            hoverDeactivateWork_.cancel();
            activateHover();
            break;
        case Kind::cancelEntry:
            hoverEntryWork_.cancel();
            endScrollRouting();
            break;
        case Kind::cancelExit:
            hoverDeactivateWork_.cancel();
            break;
        case Kind::none:
            break;
    }
}

void WidgetStackInteraction::activateHover() {
    if (services_.hoverState) services_.hoverState->setHovered(true);
    if (services_.hoverStatusState)
        services_.hoverStatusState->show(tileID(), tile_.tooltipText ? tile_.tooltipText() : QString());
    routeScroll();
    prefetchWeather();
    scheduleHoverPanel();
}

void WidgetStackInteraction::scheduleHoverPanel() {
    if (!tile_.settings) return;
    const WidgetStackSettings settings = tile_.settings();
    if (!settings.hoverToActivate) return;
    const std::optional<WidgetInstance> active = activeInstance();
    const std::optional<QString> typeId = active ? std::optional(active->typeId) : std::nullopt;
    if (settings.hoverActivateExcludedCategories.contains(hoverCategory(typeId))) return;
    if (typeId == kControlPanelTypeId && !settings.controlPanelHoverToActivate) return;
    if (!typeId || !services_.hasPanel || !services_.hasPanel(*typeId)) return;
    if (hoverActivated_) return;
    const bool instant =
        settings.instantHoverWhenPanelOpen && services_.isAnyPanelShown && services_.isAnyPanelShown();
    hoverWorkItem_.schedule(instant ? 0 : settings.hoverActivateDelay, [weak = std::weak_ptr(self_)] {
        if (const auto self = weak.lock()) (*self)->openPanelFromHover();
    });
}

void WidgetStackInteraction::openPanelFromHover() {
    const bool hovered = services_.hoverState && services_.hoverState->isHovered();
    if (hovered && !hoverActivated_) {
        hoverActivated_ = true;
        if (services_.openPanel) services_.openPanel();
    }
}

void WidgetStackInteraction::cancelHoverPanel() { hoverWorkItem_.cancel(); }

void WidgetStackInteraction::commitHoverExit(quint64 generation) {
    if (!hoverSession_.commitExit(generation)) return;
    deactivateHover();
    cancelHoverPanel();
    hoverActivated_ = false;
}

void WidgetStackInteraction::deactivateHover() {
    if (services_.hoverState) services_.hoverState->setHovered(false);
    if (services_.hoverStatusState) services_.hoverStatusState->clear(tileID(), false);
    endScrollRouting();
}

void WidgetStackInteraction::cancelHoverWork() {
    hoverEntryWork_.cancel();
    hoverDeactivateWork_.cancel();
}

void WidgetStackInteraction::handleDisappear() {
    hoverSession_.reset();
    cancelHoverWork();
    deactivateHover();
    cancelHoverPanel();
    hoverActivated_ = false;
}

void WidgetStackInteraction::tooltipTextChanged(const QString& text) {
    if (services_.hoverState && services_.hoverState->isHovered() && services_.hoverStatusState)
        services_.hoverStatusState->show(tileID(), text);
}

void WidgetStackInteraction::prefetchWeather() {
    const std::optional<WidgetInstance> active = activeInstance();
    if (!active || active->typeId != kWeatherTypeId || !services_.prefetchWeather) return;
    services_.prefetchWeather(*active);
}

// ---- Scroll routing ------------------------------------------------------------------------

std::shared_ptr<WidgetProvider> WidgetStackInteraction::pluginScrollHandler() const {
    const QList<WidgetInstance> instances = tile_.displayableInstances ? tile_.displayableInstances() : QList<WidgetInstance>{};
    if (instances.size() != 1) return nullptr;
    std::shared_ptr<WidgetProvider> provider = loadedPlugin(instances.front().typeId);
    return provider && provider->scrollHandling() ? provider : nullptr;
}

void WidgetStackInteraction::routeScroll() {
    const QList<WidgetInstance> instances = tile_.displayableInstances ? tile_.displayableInstances() : QList<WidgetInstance>{};
    if (instances.size() == 1 && instances.front().typeId == kNowPlayingTypeId) {
        releasePluginScrollHandler();
        claimVolumeScroll();
        return;
    }
    std::shared_ptr<WidgetProvider> handler = pluginScrollHandler();
    if (!handler) {
        releasePluginScrollHandler();
        claimPagingScroll(int(instances.size()));
        return;
    }
    if (scrollHandlingProvider_ != handler) releasePluginScrollHandler();
    claimPluginScroll(std::move(handler));
}

void WidgetStackInteraction::releasePluginScrollHandler() {
    if (!scrollHandlingProvider_) return;
    // Emptied first: the handler's end may route scrolls again.
    const std::shared_ptr<WidgetProvider> provider = std::exchange(scrollHandlingProvider_, nullptr);
    if (WidgetScrollHandling* handling = provider->scrollHandling()) handling->endScrollHandling();
}

void WidgetStackInteraction::claim(std::function<void(const ScrollInput&)> handler,
                                   std::function<bool(const ScrollInput&)> selective) {
    DockScrollRouter* router = services_.scrollRouter;
    if (!router) return;
    router->overlayHandler = std::move(handler);
    router->selectiveOverlayHandler = std::move(selective);
    router->overlayOwner = scrollOwnerID();
    router->setOverlayBlocksScroll(false);
    router->setOverlayAcceptsWheelFallback(true);
}

void WidgetStackInteraction::claimVolumeScroll() {
    claim(
        [weak = std::weak_ptr(self_)](const ScrollInput& input) {
            if (const auto self = weak.lock()) (*self)->handleVolumeScroll(input);
        },
        nullptr);
}

void WidgetStackInteraction::claimPluginScroll(std::shared_ptr<WidgetProvider> provider) {
    scrollHandlingProvider_ = std::move(provider);
    claim(nullptr, [weak = std::weak_ptr(self_)](const ScrollInput& input) {
        const auto self = weak.lock();
        return self && (*self)->handlePluginScroll(input);
    });
}

void WidgetStackInteraction::claimPagingScroll(int count) {
    claim(nullptr, [weak = std::weak_ptr(self_), count](const ScrollInput& input) {
        const auto self = weak.lock();
        return self && (*self)->handlePagingScroll(input, count);
    });
}

void WidgetStackInteraction::takeScrollInput() {
    cancelHoverPanel();
    hoverActivated_ = true;
}

bool WidgetStackInteraction::handlePagingScroll(const ScrollInput& input, int count) {
    if (count < 2) return false;
    takeScrollInput();
    if (services_.isAnyPanelShown && services_.isAnyPanelShown() && services_.hidePanel) services_.hidePanel();
    if (!scrollState_.isActive()) scrollState_.beginPaging(tile_.activeIndex ? tile_.activeIndex() : 0, count);
    if (isFluid(input) && input.is(ScrollInput::Phases(ScrollPhase::ended) | ScrollPhase::cancelled)) {
        if (tile_.setActiveIndex) tile_.setActiveIndex(scrollState_.currentIndex());
        scrollState_.reset();
        return true;
    }
    scrollState_.applyScroll(!isFluid(input), -input.delta, kPixelsPerItem);
    if (tile_.setActiveIndex) tile_.setActiveIndex(scrollState_.currentIndex());
    return true;
}

void WidgetStackInteraction::handleVolumeScroll(const ScrollInput& input) {
    takeScrollInput();
    if (!services_.volume) return;
    if (services_.volume->handleScroll(isFluid(input), input.delta) && services_.isTilePanelShown &&
        services_.isTilePanelShown() && services_.hidePanel)
        services_.hidePanel();
}

bool WidgetStackInteraction::handlePluginScroll(const ScrollInput& input) {
    WidgetScrollHandling* handling = scrollHandlingProvider_ ? scrollHandlingProvider_->scrollHandling() : nullptr;
    if (!handling) return false;
    takeScrollInput();
    const bool consumed = handling->handleScroll(isFluid(input), input.delta);
    if (consumed && services_.isTilePanelShown && services_.isTilePanelShown() && services_.hidePanel)
        services_.hidePanel();
    return consumed;
}

void WidgetStackInteraction::endScrollRouting() {
    if (scrollState_.isActive()) {
        if (tile_.setActiveIndex) tile_.setActiveIndex(scrollState_.currentIndex());
        scrollState_.reset();
    }
    const bool released = services_.scrollRouter && services_.scrollRouter->releaseOverlay(scrollOwnerID());
    if (scrollHandlingProvider_)
        releasePluginScrollHandler();
    else if (released && services_.volume)
        services_.volume->endScrollInteraction();
}

}  // namespace varomint
