#include "VaroMint_Pro/dock/view/root/AppTileUnits.h"

#include "Platform/core/Platform.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppWindowState.h"
#include "Platform/exec/Executor.h"
#include "VaroMint_Pro/dock/icons/AppStateIconUnitBinding.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/OptimisticLaunchGate.h"
#include "VaroMint_Pro/dock/interaction/IconGestureActionPerformer.h"
#include "VaroMint_Pro/dock/interaction/WindowCycler.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"
#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"
#include "VaroMint_Pro/panels/PanelAnchorForDock.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/ActiveWindowHider.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/glance/PreviewPanelViewFactory.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"

namespace varomint {

namespace {

// One tile's units. The gestures go last: the road lets go of them when it goes.
struct UnitSet {
    std::unique_ptr<AppTileGestures> gestures;
    std::unique_ptr<AppTilePreviewRoad> road;
    // Made at the first click, when the tile's launch gate exists.
    std::unique_ptr<AppTileClickHandler> clicks;
};

AppTileClickHandler::Services clickServices(const AppTileUnits::Services& s, AppStateIconView& view) {
    const std::weak_ptr<WindowCycler> cycler = s.cycler;
    return {.activeWindowHider = s.activeWindowHider,
            .selection = s.selection,
            .expansion = s.expansionController,
            .panels = s.panel,
            .optimisticLaunch = &view.optimisticLaunch(),
            .cycle = [cycler](const DockAppState& state) {
                if (auto live = cycler.lock()) live->cycle(state);
            },
            .activateWindowTile = [cycler](const DockAppState& state) {
                if (auto live = cycler.lock()) live->activateWindowTile(state);
            },
            .centerMouseInFocusedWindow = [service = s.service](const quellarix::CapturedWindow& window) {
                if (service) service->windowActions().centerMouseInFocusedWindow(window);
            }};
}

// The highlight gradient the display's profile keeps for the application; the "default" profile's
// for a tile on no display.
QList<QColor> highlightColors(const DockProfileManager& profiles, const QString& screenIdentifier,
                              const QString& appKey) {
    std::optional<DockProfile> profile;
    if (!screenIdentifier.isEmpty()) {
        profile = profiles.profileForDisplay(DisplayKey(screenIdentifier),
                                             Defaults::standard().get(SettingsKeys::displayProfileMapping()));
    } else {
        for (const DockProfile& p : profiles.profiles())
            if (p.id == QStringLiteral("default")) profile = p;
    }
    QList<QColor> colors;
    if (!profile) return colors;
    for (const CodableColor& c : profile->highlightedAppGradients.value(appKey)) colors.append(c.color());
    return colors;
}

}  // namespace

AppStateIconUnits AppTileUnits::build(const Services& s, const AppStateIconFields& fields) {
    auto set = std::make_shared<UnitSet>();
    UnitSet* units = set.get();  // the set outlives every call below: the tile's units hold it

    set->gestures = std::make_unique<AppTileGestures>(
        AppTileGestureServices{
            .pinchMonitor = s.pinchMonitor,
            .scrollRouter = s.scrollRouter,
            .expansionController = s.expansionController.data(),
            .bindings = [] { return Defaults::standard().get(SettingsKeys::iconGestureBindings()); },
            .perform =
                [performer = s.performer](const platform::RunningApplicationRef& app,
                                          const std::function<void()>& showPreviews, IconGestureAction action) {
                    if (performer) performer->perform(app, action, showPreviews);
                },
            .haptic = s.gestureHaptic,
            .isPointerInsideDockWindow = s.isPointerInsideDockWindow,
            .facade = s.facade},
        AppStateIconUnitBinding::gestureInputs(fields, [units] { units->road->requestPreviews(); }));

    set->road = std::make_unique<AppTilePreviewRoad>(
        *s.platform,
        AppTilePreviewRoad::Environment{
            .service = s.service,
            .panel = s.panel,
            .frameRegistry = s.frameRegistry,
            .panelScreen = s.screen,
            .dockPosition = panelAnchorFor(s.dockPosition),
            .magnificationCoordinator = s.magnificationCoordinator,
            .hoverSuppression = s.hoverSuppression,
            .menuBar = s.menuBar,
            .captures = s.captures,
            .viewFactory = standardPreviewPanelView(),
            .registerScrollGestures = [units] { units->gestures->armGestures(); },
            .unregisterScrollGestures = [units] { units->gestures->disarmGestures(); },
            .resetWindowCycler = [cycler = s.cycler] {
                if (auto live = cycler.lock()) live->reset();
            },
            .expansionController = s.expansionController,
            .keepMagnificationWithPanels = s.keepMagnificationWithPanels,
            .navController = s.navController,
            .panelScreenIdentifier = s.screenIdentifier.isEmpty() ? std::nullopt : std::optional(s.screenIdentifier),
            .highlightColors = [profiles = s.profiles, display = s.screenIdentifier](const QString& appKey) {
                return profiles ? highlightColors(*profiles, display, appKey) : QList<QColor>();
            },
            .hasWindows = [facade = s.facade](qint32 pid) {
                if (!facade) return true;
                const std::shared_ptr<quellarix::AppWindowState> state = facade->appWindowStateForPID(pid);
                return !state || state->hasWindows();
            }},
        AppStateIconUnitBinding::previewTile(fields));

    quellarix::Quellarix* facade = s.facade;
    const Services services = s;
    AppStateIconUnits bound = AppStateIconUnitBinding::bind(
        *set->road, *set->gestures, [units, facade, services](AppStateIconView& view) {
            if (!units->clicks)
                units->clicks = std::make_unique<AppTileClickHandler>(services.platform->executor().main(), *facade,
                                                                      clickServices(services, view));
            AppStateIconUnitBinding::tap(*units->clicks)(view);
        });
    // The tile keeps its units through this call.
    bound.disappeared = [set, disappeared = std::move(bound.disappeared)](AppStateIconView& view) {
        if (disappeared) disappeared(view);
    };
    return bound;
}

std::function<void(AppStateIconView&)> AppTileUnits::rightClick(AppTileActionsPanel::Services services) {
    return [services = std::move(services)](AppStateIconView& view) {
        const AppStateIconFields& f = view.fields();
        AppTileActionsPanel::presentAt({.state = f.state,
                                        .selection = f.dockSelectionState,
                                        .iconId = view.iconId(),
                                        .dockPosition = f.appearance.dockPosition,
                                        .keepsMagnificationLive = f.keepMagnificationWithPanels},
                                       services);
    };
}

}  // namespace varomint
