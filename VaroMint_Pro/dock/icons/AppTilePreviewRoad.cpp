#include "VaroMint_Pro/dock/icons/AppTilePreviewRoad.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Quellarix/model/WindowNumber.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dock/icons/PreviewCaptureSelection.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/menubar/MenuBarCommands.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/capture/PreviewCaptureScheduler.h"
#include "VaroMint_Pro/previews/capture/SwitcherCaptureRequests.h"
#include "VaroMint_Pro/previews/dock/DockLiveWindowPreviewSource.h"
#include "VaroMint_Pro/previews/dock/DockLiveWindowPreviewView.h"
#include "VaroMint_Pro/previews/dock/FilterPreviewsToWindow.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/dock/icons/TilePanelIds.h"

#include <chrono>
#include <limits>
#include <utility>

namespace varomint {

struct AppTilePreviewRoad::State {
    State(platform::Platform& p, Environment e, Tile t) : platform(p), env(std::move(e)), tile(std::move(t)) {}

    platform::Platform& platform;
    Environment env;
    Tile tile;
    bool hovered = false;
    bool sideEffectsActive = false;
    bool noWindowsTooltip = false;
    std::function<void(bool)> noWindowsTooltipChanged;
    std::optional<QList<WindowPreview>> windowPreviews;
    std::optional<ProcessStats> processStats;
    platform::WorkItem hoverWork;
    // The fetches in flight, cancelled with the road.
    QList<platform::TaskHandle<void>> fetches;

    bool showsOwnPreviews() const { return env.panel && env.panel->currentlyDisplayedID() == tile.iconId; }
    bool isActionsPanelShown() const {
        return env.panel && env.panel->currentlyDisplayedID() == TilePanelIds::actionsPanelId(tile.iconId);
    }
    bool isPopoverRequested() const {
        return env.navController && tile.keyboardIndex && env.navController->popoverRequestIndex() == tile.keyboardIndex;
    }
    // Navigation runs and its popover is this tile's.
    bool isKeyboardPopover() const { return isPopoverRequested() && env.navController->isActive(); }
    bool isPanelAnchorActive() const { return hovered || isPopoverRequested(); }
    void setNoWindowsTooltip(bool on) {
        if (noWindowsTooltip == on) return;
        noWindowsTooltip = on;
        if (noWindowsTooltipChanged) noWindowsTooltipChanged(on);
    }
    SwitcherCaptureRequests* captures() const {
        if (env.captures) return env.captures;
        return env.service ? &env.service->captureScheduler() : nullptr;
    }
    void prefetchMenuBar() const {
        if (!env.menuBar) return;
        env.menuBar->prefetchSnapshot(tile.bundleIdentifier,
                                      tile.runningApp ? std::optional(tile.runningApp->processIdentifier()) : std::nullopt);
    }
    void beginSideEffects() {
        sideEffectsActive = true;
        if (env.registerScrollGestures) env.registerScrollGestures();
        prefetchMenuBar();
    }
    void endSideEffects() {
        sideEffectsActive = false;
        if (env.unregisterScrollGestures) env.unregisterScrollGestures();
    }
    void showPanel(std::optional<ProcessStats> stats, const std::weak_ptr<State>& weak);
    void selectWindow(qint64 id);
    void panelDismissed() {
        if (SwitcherCaptureRequests* queue = captures()) queue->cancelAll();
        processStats.reset();
        if (isPopoverRequested()) env.navController->clearPopoverSelection();
    }
    // The popover found no windows: navigation moves on or ends.
    void popoverEmptied() {
        processStats.reset();
        setNoWindowsTooltip(true);
        if (!env.navController) return;
        env.navController->updatePopoverWindows({});
        env.navController->handlePreviewsEmptied();
    }
    bool focusStillHere() const {
        return env.navController && tile.keyboardIndex && env.navController->focusIndex() == tile.keyboardIndex;
    }
};

namespace {

QString rectText(const QRectF& r) {
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A bound window beyond 32 bits is no window: the filter is given one no preview carries.
QList<WindowPreview> keepBoundWindow(std::optional<qint64> windowID, QList<WindowPreview> previews) {
    if (!windowID) return previews;
    const std::optional<quint32> window = quellarix::windowNumber(*windowID);
    if (!window) return {};
    return filterPreviewsToWindow(*window, std::move(previews));
}

platform::Task<void> focusEntry(QPointer<PreviewService> service, qint64 id) {
    if (!service) co_return;
    if (id >= 0)
        co_await service->windowActions().focusWindow(id);
    else
        co_await service->windowActions().focusEntry(id);
}

platform::Task<std::optional<ProcessStats>> sampleStats(qint32 pid) { co_return co_await ProcessStats::sample(pid); }

// The tile's process sampled while its previews are fetched, when the panel shows its stats.
std::optional<platform::TaskHandle<std::optional<ProcessStats>>> sampleStatsBeside(platform::Platform& platform,
                                                                                   const AppTilePreviewRoad::Tile& tile) {
    const qint32 pid = tile.runningApp ? tile.runningApp->processIdentifier() : 0;
    if (pid <= 0 || !Defaults::standard().get(SettingsKeys::previewShowProcessStats())) return std::nullopt;
    return platform::spawn(platform.executor().global(platform::QoS::utility), sampleStats(pid));
}

}  // namespace

AppTilePreviewRoad::AppTilePreviewRoad(platform::Platform& platform, Environment environment, Tile tile)
    : state_(std::make_shared<State>(platform, std::move(environment), std::move(tile))) {
    followNavigation();
}

void AppTilePreviewRoad::followNavigation() {
    DockNavController* nav = state_->env.navController;
    if (!nav) return;
    navigation_ = std::make_unique<QObject>();
    lastPopoverRequest_ = nav->popoverRequestIndex();
    QObject::connect(nav, &DockNavController::popoverRequestIndexChanged, navigation_.get(),
                     [this] { handlePopoverRequest(); });
    QObject::connect(nav, &DockNavController::popoverSelectionChanged, navigation_.get(),
                     [this] { handlePopoverSelection(); });
}

void AppTilePreviewRoad::handlePopoverRequest() {
    State& s = *state_;
    DockNavController* nav = s.env.navController;
    if (!nav) return;
    const std::optional<int> old = std::exchange(lastPopoverRequest_, nav->popoverRequestIndex());
    const std::optional<int>& index = s.tile.keyboardIndex;
    if (!index) return;
    if (lastPopoverRequest_ != index) {
        if (old != index) return;
        s.setNoWindowsTooltip(false);
        s.processStats.reset();
        if (s.showsOwnPreviews()) s.env.panel->hide(true);
        return;
    }
    if (!s.tile.previewable || s.showsOwnPreviews() || s.isActionsPanelShown()) return;
    if (!nav->isActiveScreen(s.env.panelScreenIdentifier)) return;
    const qint32 pid = s.tile.runningApp ? s.tile.runningApp->processIdentifier() : 0;
    if (pid > 0 && s.env.hasWindows && !s.env.hasWindows(pid)) {
        s.popoverEmptied();
        return;
    }
    s.fetches.removeIf([](const platform::TaskHandle<void>& fetch) { return fetch.isDone(); });
    s.fetches.append(platform::spawn(s.platform.executor().main(), fetchForPopover(state_)));
}

void AppTilePreviewRoad::handlePopoverSelection() {
    State& s = *state_;
    if (!s.isPopoverRequested() || !s.windowPreviews) return;
    const int index = s.env.navController->selectedWindowIndex().value_or(-1);
    if (index < 0 || index >= s.windowPreviews->size()) return;
    s.env.navController->selectWindow(index, (*s.windowPreviews)[index].windowId);
}

AppTilePreviewRoad::~AppTilePreviewRoad() {
    navigation_.reset();
    cancelDeferredWork();
}

void AppTilePreviewRoad::setTile(Tile tile) { state_->tile = std::move(tile); }
const AppTilePreviewRoad::Tile& AppTilePreviewRoad::tile() const { return state_->tile; }
bool AppTilePreviewRoad::isHovered() const { return state_->hovered; }
bool AppTilePreviewRoad::sideEffectsActive() const { return state_->sideEffectsActive; }
bool AppTilePreviewRoad::noWindowsTooltip() const { return state_->noWindowsTooltip; }

void AppTilePreviewRoad::setOnNoWindowsTooltipChanged(std::function<void(bool)> changed) {
    state_->noWindowsTooltipChanged = std::move(changed);
}
const std::optional<QList<WindowPreview>>& AppTilePreviewRoad::windowPreviews() const { return state_->windowPreviews; }
const std::optional<ProcessStats>& AppTilePreviewRoad::windowPreviewProcessStats() const {
    return state_->processStats;
}
bool AppTilePreviewRoad::isPanelAnchorActive() const { return state_->isPanelAnchorActive(); }

void AppTilePreviewRoad::cancelDeferredWork() {
    State& s = *state_;
    s.hoverWork.cancel();
    s.hoverWork = {};
    if (s.env.hoverSuppression) s.env.hoverSuppression->cancelDeferredResume(kHoverScope, s.tile.iconId);
    for (const platform::TaskHandle<void>& fetch : s.fetches) fetch.cancel();
    s.fetches.clear();
}

void AppTilePreviewRoad::handleHover(bool inside) {
    State& s = *state_;
    s.hoverWork.cancel();
    s.hoverWork = {};
    const std::weak_ptr<State> weak = state_;
    if (inside) {
        s.hovered = true;
        if (s.env.hoverSuppression && s.env.hoverSuppression->isSuppressed()) {
            s.env.hoverSuppression->deferResume(kHoverScope, s.tile.iconId, [weak] {
                const std::shared_ptr<State> live = weak.lock();
                if (!live) return;
                live->hovered = true;
                live->beginSideEffects();
            });
            return;
        }
        const bool fast = s.env.magnificationCoordinator &&
                          s.env.magnificationCoordinator->smoothedCursorSpeed > kFastCursorSpeed;
        const double delay = fast ? kFastSideEffectsDelay : kSideEffectsDelay;
        s.hoverWork = s.platform.executor().main().postAfter(
            seconds(delay), [weak] {
                const std::shared_ptr<State> live = weak.lock();
                if (live && live->hovered) live->beginSideEffects();
            });
        return;
    }
    if (s.env.hoverSuppression) s.env.hoverSuppression->cancelDeferredResume(kHoverScope, s.tile.iconId);
    if (!s.hovered) return;
    s.hovered = false;
    if (!s.sideEffectsActive) return;
    s.endSideEffects();
    s.setNoWindowsTooltip(false);
    const bool panelOfTile = s.env.panel && (s.showsOwnPreviews() || s.isActionsPanelShown());
    if (!panelOfTile) s.processStats.reset();
    if (s.env.resetWindowCycler) s.env.resetWindowCycler();
}

void AppTilePreviewRoad::handleDisappear() {
    cancelDeferredWork();
    State& s = *state_;
    if (!s.hovered) return;
    s.hovered = false;
    s.endSideEffects();
}

void AppTilePreviewRoad::handlePanelDismissed() { state_->panelDismissed(); }
void AppTilePreviewRoad::handleWindowSelected(qint64 windowOrEntryId) {
    state_->selectWindow(windowOrEntryId);
    if (state_->env.panel) state_->env.panel->hide(true);
}

void AppTilePreviewRoad::State::selectWindow(qint64 id) {
    // A window picked here is an activation: a dock revealed over a full-screen window holds on.
    if (env.expansionController)
        env.expansionController->setLastActivationTime(
            std::chrono::duration<double>(platform.clock().uptime()).count());
    if (id < 0 && !quellarix::processOfEntry(id)) return;
    platform::spawn(platform.executor().main(), focusEntry(env.service, id));
}

void AppTilePreviewRoad::requestPreviews() {
    State& s = *state_;
    if (s.showsOwnPreviews()) return;
    // Finished fetches leave their handles behind; only the live ones are worth cancelling.
    s.fetches.removeIf([](const platform::TaskHandle<void>& fetch) { return fetch.isDone(); });
    s.fetches.append(platform::spawn(s.platform.executor().main(), fetchAndShowPreviews(state_)));
}

platform::Task<void> AppTilePreviewRoad::fetchAndShowPreviews(std::weak_ptr<State> weak) {
    std::shared_ptr<State> s = weak.lock();
    if (!s || !s->env.service) co_return;
    const Tile tile = s->tile;
    const QPointer<PreviewService> service = s->env.service;
    platform::Platform& platform = s->platform;

    std::optional<platform::TaskHandle<std::optional<ProcessStats>>> statsTask = sampleStatsBeside(platform, tile);
    const auto cancelStats = [&statsTask] {
        if (statsTask) statsTask->cancel();
    };

    // Measured on the monotonic clock: a wall-clock step would show as a fetch time.
    const platform::Duration start = platform.executor().clock().uptime();
    s.reset();  // the tile may go away while the fetch runs
    QList<WindowPreview> fetched =
        co_await service->fetchPreviews(tile.bundleIdentifier, tile.runningApp, true, PreviewContext::dockPreview);
    s = weak.lock();
    if (!s || (co_await platform::isCancelled())) {
        cancelStats();
        co_return;
    }
    const QList<WindowPreview> kept = keepBoundWindow(tile.windowID, std::move(fetched));
    const double ms = std::chrono::duration<double, std::milli>(platform.executor().clock().uptime() - start).count();
    debugLog(u"[DockPreview] fetched",
             QStringLiteral("count=%1 ms=%2").arg(kept.size()).arg(ms, 0, 'f', 1));
    if (s->isActionsPanelShown()) {
        cancelStats();
        co_return;
    }
    s->windowPreviews = kept;
    if (kept.isEmpty()) {
        cancelStats();
        s->processStats.reset();
        s->setNoWindowsTooltip(true);
        co_return;
    }

    std::optional<ProcessStats> stats;
    if (statsTask) {
        s.reset();
        stats = co_await *statsTask;
        s = weak.lock();
        if (!s) co_return;
    }
    if ((co_await platform::isCancelled()) || s->isActionsPanelShown()) {
        s->processStats.reset();
        co_return;
    }
    s->processStats = stats;

    const QList<quint32> missing = leadingCaptureWindowIDs(kept);
    if (SwitcherCaptureRequests* captures = s->captures(); captures && !missing.isEmpty())
        captures->scheduleCapture(missing, {});
    debugLog(u"[DockPreview] showPanel", QStringLiteral("count=%1").arg(kept.size()));
    s->showPanel(stats, weak);
}

// The keyboard's road to the panel: no log lines and no captures of its own; the focus moving
// on drops what it fetched.
platform::Task<void> AppTilePreviewRoad::fetchForPopover(std::weak_ptr<State> weak) {
    std::shared_ptr<State> s = weak.lock();
    if (!s || !s->env.service) co_return;
    const Tile tile = s->tile;
    const QPointer<PreviewService> service = s->env.service;
    platform::Platform& platform = s->platform;

    std::optional<platform::TaskHandle<std::optional<ProcessStats>>> statsTask = sampleStatsBeside(platform, tile);
    const auto cancelStats = [&statsTask] {
        if (statsTask) statsTask->cancel();
    };
    s.reset();
    QList<WindowPreview> fetched =
        co_await service->fetchPreviews(tile.bundleIdentifier, tile.runningApp, true, PreviewContext::dockPreview);
    s = weak.lock();
    if (!s || (co_await platform::isCancelled())) {
        cancelStats();
        co_return;
    }
    const QList<WindowPreview> kept = keepBoundWindow(tile.windowID, std::move(fetched));
    if (!s->focusStillHere() || s->isActionsPanelShown()) {
        cancelStats();
        co_return;
    }
    s->windowPreviews = kept;
    if (kept.isEmpty()) {
        cancelStats();
        s->popoverEmptied();
        co_return;
    }
    std::optional<ProcessStats> stats;
    if (statsTask) {
        s.reset();
        stats = co_await *statsTask;
        s = weak.lock();
        if (!s) co_return;
    }
    if ((co_await platform::isCancelled()) || !s->focusStillHere() || s->isActionsPanelShown()) {
        s->processStats.reset();
        co_return;
    }
    s->processStats = stats;
    s->showPanel(stats, weak);
    if (s->env.navController) s->env.navController->updatePopoverWindows(kept);
}

void AppTilePreviewRoad::State::showPanel(std::optional<ProcessStats> stats, const std::weak_ptr<State>& weak) {
    if (isActionsPanelShown()) {
        processStats.reset();
        return;
    }
    const std::optional<QRectF> anchor = env.frameRegistry ? env.frameRegistry->screenFrame(tile.iconId) : std::nullopt;
    if (!env.panelScreen || !anchor || !env.panel) {
        processStats.reset();
        debugLog(u"[Preview] showPanel guard FAILED",
                 QStringLiteral("iconId=%1 panelScreen=%2 hasFrame=%3")
                     .arg(tile.iconId, env.panelScreen ? env.panelScreen->localizedName : QStringLiteral("nil"),
                          anchor ? QStringLiteral("true") : QStringLiteral("false")));
        return;
    }
    const platform::Screen& screen = *env.panelScreen;
    debugLog(u"[Preview] showPanel", QStringLiteral("iconId=%1 screen=%2 anchor=%3 screenVisible=%4")
                                         .arg(tile.iconId, screen.localizedName, rectText(*anchor),
                                              rectText(screen.visibleFrame)));

    const QPointer<PanelCoordinator> panel = env.panel;
    DockLiveWindowPreviewSource source;
    source.panel.varoMintService = env.service;
    if (!tile.icon.isNull()) source.panel.appIcon = tile.icon;
    source.panel.appName = tile.name;
    source.panel.screen = screen;
    source.panel.runningApp = tile.runningApp;
    source.panel.prefetchedProcessStats = stats;
    source.panel.navController = env.navController.data();
    source.panel.keyboardIndex = tile.keyboardIndex;
    source.panel.keyboardInputRouter = env.navController ? env.navController->keyboardInputRouter() : nullptr;
    if (env.highlightColors) source.panel.highlightColors = env.highlightColors(tile.appKey);
    if (tile.windowID) source.boundWindowID = quellarix::windowNumber(*tile.windowID);
    source.captures = captures();
    source.onPreviewsChanged = [weak](const QList<WindowPreview>& previews) {
        const std::shared_ptr<State> live = weak.lock();
        if (!live) return false;
        live->windowPreviews = previews;
        live->setNoWindowsTooltip(previews.isEmpty());
        const bool popover = live->isKeyboardPopover();
        if (popover) live->env.navController->updatePopoverWindows(previews);
        if (!previews.isEmpty()) return false;
        live->processStats.reset();
        if (Defaults::standard().get(SettingsKeys::dockPreviewKeepOnAppTerminate())) return true;
        if (popover) return live->env.navController->handlePreviewsEmptied();
        if (live->showsOwnPreviews()) live->env.panel->hide(true);
        return true;
    };
    source.onWindowSelected = [weak, panel](qint64 id) {
        if (const std::shared_ptr<State> live = weak.lock()) live->selectWindow(id);
        if (panel) panel->hide(true);
    };
    source.onDismiss = [panel] {
        if (panel) panel->hide(true);
    };

    PanelCoordinator::DismissibleShow request;
    request.id = tile.iconId;
    request.anchorPosition = env.dockPosition;
    request.anchorRect = *anchor;
    request.screen = screen;
    // Registered as the dock's open popover: the dock stays shown and its name pill hides.
    request.expansionController = env.expansionController.data();
    request.magnificationCoordinator = env.magnificationCoordinator;
    request.followsMagnifiedAnchor = env.keepMagnificationWithPanels;
    request.isAnchorStillHovered = [weak] {
        const std::shared_ptr<State> live = weak.lock();
        return live && live->isPanelAnchorActive();
    };
    request.retainOriginalFrame = true;
    request.usesBackgroundWindow = Defaults::standard().get(SettingsKeys::previewShowPanelBackground());
    request.onDismiss = [weak] {
        if (const std::shared_ptr<State> live = weak.lock()) live->panelDismissed();
    };
    const PreviewPanelViewFactory factory = env.viewFactory;
    panel->showDismissible(std::move(request), [source, factory](std::optional<QRectF>) -> std::unique_ptr<QWidget> {
        return std::make_unique<DockLiveWindowPreviewView>(source, factory);
    });
}

}  // namespace varomint
