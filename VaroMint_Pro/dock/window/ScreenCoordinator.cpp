#include "VaroMint_Pro/dock/window/ScreenCoordinator.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/screens/Screens.h"
#include "Quellarix/spaces/WindowOverlaySpace.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dock/keyboard/DockNavKeyHandler.h"
#include "VaroMint_Pro/dock/view/DockView.h"
#include "VaroMint_Pro/dock/window/DockContainerServices.h"
#include "VaroMint_Pro/dock/window/DockContainerView.h"
#include "VaroMint_Pro/dock/window/DockWindow.h"
#include "VaroMint_Pro/dock/window/DockWindowFrame.h"
#include "VaroMint_Pro/dock/window/DockWindowThickness.h"
#include "VaroMint_Pro/dock/window/RetiredDockWindows.h"
#include "VaroMint_Pro/dock/window/ScreenLayoutSignature.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/window/presence/DockIntellihideMonitor.h"
#include "VaroMint_Pro/dock/window/presence/DockPresenceMonitor.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/nowplaying/MediaServiceProtocol.h"
#include "VaroMint_Pro/folders/DirectoryMonitor.h"
#include "VaroMint_Pro/folders/TrashStatusMonitor.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/panels/PanelGeometry.h"
#include "VaroMint_Pro/keyboard/InitializerShortcuts.h"
#include "VaroMint_Pro/keyboard/ShortcutMatching.h"
#include "VaroMint_Pro/keyboard/ShortcutRules.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/previews/ActiveWindowHider.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/WindowPreviewKeyboardConfig.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/settings/ScreenIdentity.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QStringList>

#include <chrono>

namespace varomint {

namespace keys = SettingsKeys;

namespace {

QString modeName(DockScreenMode mode) { return QString(toRaw(mode)); }

}  // namespace

// The intellihide monitor is made first and goes last: the presence monitor reports to it. The
// windows the hide-active-window shortcut stashed come back when the dock stops.
struct ScreenCoordinator::SharedServices {
    SharedServices(platform::Platform& platform, ScreenFunctionsState& screenMemory, quellarix::Quellarix& facade,
                   KeyboardInputRouter* router)
        : dockNavController(router),
          activeWindowHider(facade),
          intellihideMonitor(platform),
          presenceMonitor(platform, screenMemory, facade, intellihideMonitor),
          directoryMonitor(platform.folderWatcher()),
          trashMonitor(platform, directoryMonitor) {}
    ~SharedServices() { activeWindowHider.restoreAll(); }

    DockNavController dockNavController;
    ActiveWindowHider activeWindowHider;
    DockIntellihideMonitor intellihideMonitor;
    DockPresenceMonitor presenceMonitor;
    DirectoryMonitor directoryMonitor;  // before the trash monitor, which watches through it
    TrashStatusMonitor trashMonitor;
    std::unique_ptr<DockNavKeyHandler> navKeys;
};

ScreenCoordinator::ScreenCoordinator(platform::Platform& platform, Defaults& store, Services services)
    : platform_(platform), store_(store), services_(std::move(services)),
      screenFunctions_(platform.screens(), services_.screenMemory) {
    if (!services_.makeOverlaySpace)
        services_.makeOverlaySpace = [agents = services_.floatingAgents] {
            return quellarix::WindowOverlaySpace::create(kOverlaySpaceLevel, agents);
        };
    if (!services_.contentFactory)
        services_.contentFactory = [this](const DockWindowContext& context) { return makeContainer(context); };
    shared_ = std::make_shared<SharedServices>(platform_, services_.screenMemory, services_.previews.facade(),
                                               services_.keyboardInputRouter);
    wireKeyboardNavigation();
    shared_->trashMonitor.start();
    if (services_.mediaService) services_.mediaService->activate();
    observeScreenChanges();
    observeThicknessSettings();
    debugLog(u"[Screen] init", QStringLiteral("screens=%1").arg(screenFunctions_.screens().size()));
    platform_.executor().main().post([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) setupWindows();
    });
}

ScreenCoordinator::~ScreenCoordinator() {
    *alive_ = false;
    screenChangeWorkItem_.cancel();
    // The dock may be stopped from inside one of its own views.
    closeWindows(std::exchange(windows_, {}));
}

void ScreenCoordinator::wireKeyboardNavigation() {
    DockNavController& nav = shared_->dockNavController;
    Defaults& store = store_;
    quellarix::Quellarix* facade = services_.facade;
    // Copies: the shared services, and so these, may outlive this coordinator by a turn.
    const ScreenFunctions screens = screenFunctions_;
    nav.setEnvironment({
        .keyboardConfig = [] { return WindowPreviewKeyboardConfig::current(PreviewContext::dockPreview); },
        .displayUnderPointer = [screens] { return screens.stableIdentifier(screens.screenUnderMouse(PointerState::system())); },
        .frontmost = [facade]() -> std::optional<DockNavController::Frontmost> {
            const platform::RunningApplicationRef app = facade ? facade->frontmostApplication() : nullptr;
            if (!app) return std::nullopt;
            return DockNavController::Frontmost{app->bundleIdentifier().value_or(QString()), AppRuntimeIdentity::appKey(app),
                                                app->processIdentifier()};
        },
        .panels = &services_.panel,
        .letterNavEnabled = [&store] { return store.get(keys::enableLetterNav()); },
    });
    // The store judges modifier sides by its own copy; the shortcuts follow the initializer
    // modifier and the drawer's switch as they are stored now.
    const ShortcutContext shortcuts{store, platform_.shortcuts(), [router = QPointer(services_.keyboardInputRouter)] {
                                        if (router) router->updateTapEnabled();
                                    }};
    applyModifierKeySide(shortcuts);
    InitializerShortcuts(shortcuts).applyModifier();
    applyControlPanelDrawerShortcut(shortcuts);
    shared_->navKeys = std::make_unique<DockNavKeyHandler>(
        nav, platform_.shortcuts(), platform_.executor().main(),
        DockNavKeyHandler::Settings{
            .shortcutsEnabled = [&store] { return store.get(keys::enableKeyboardShortcuts()); },
            .initializerModifier = [&store] { return eventModifierFlags(carbonModifier(store.get(keys::keyboardInitializerModifier()))); },
            .directProfile =
                [shortcuts, &profiles = services_.profiles](const platform::KeyEvent& event) {
                    return matchDirectProfileShortcut(shortcuts, profiles.profiles(),
                                                      {event.keyCode, carbonModifiers(event.modifierFlags)},
                                                      std::uint32_t(event.modifierFlags));
                }},
        DockNavKeyHandler::Commands{
            .switchDirectProfile =
                [&store, &profiles = services_.profiles](const QString& id) {
                    profiles.switchToProfile(id, store.get(keys::directProfileShortcutTarget()));
                },
            .openControlPanelDrawer = [&nav, screens] {
                nav.openControlPanelDrawer(screens.stableIdentifier(screens.screenUnderMouse(PointerState::system())));
            },
            // Its failures are its own to log.
            .hideActiveWindow = [&hider = shared_->activeWindowHider] { (void)hider.hideActiveWindow(); },
            .panels = &services_.panel});
    nav.setKeyHandler([keys = shared_->navKeys.get()](const platform::KeyEvent& event) { return keys->handle(event); });
    // Held from the start: the navigator's own shortcut reaches the handler through it.
    nav.registerKeyHandler();
    if (facade) nav.observeWake(*facade, platform_.executor().main());
}

DockNavController& ScreenCoordinator::dockNavController() const { return shared_->dockNavController; }
DockIntellihideMonitor& ScreenCoordinator::intellihideMonitor() const { return shared_->intellihideMonitor; }
DockPresenceMonitor& ScreenCoordinator::presenceMonitor() const { return shared_->presenceMonitor; }
ActiveWindowHider& ScreenCoordinator::activeWindowHider() const { return shared_->activeWindowHider; }
TrashStatusMonitor& ScreenCoordinator::trashMonitor() const { return shared_->trashMonitor; }

DockWindowContent ScreenCoordinator::makeContainer(const DockWindowContext& context) {
    DockContainerServices services{.screen = context.screen,
                                   .screenIdentifier = context.screenIdentifier,
                                   .displayKey = context.displayKey,
                                   .mediaService = services_.mediaService,
                                   .expansionController = context.expansionController.get(),
                                   .fileTrayState = context.fileTrayState.get(),
                                   .audioService = services_.audioService,
                                   .weatherService = services_.weatherService,
                                   .varoMintService = &services_.previews,
                                   .dockNavController = &shared_->dockNavController,
                                   .presenceMonitor = &shared_->presenceMonitor,
                                   .trashMonitor = &shared_->trashMonitor,
                                   .updateStatus = services_.updateStatus,
                                   .panelCoordinator = &services_.panel,
                                   .profiles = &services_.profiles,
                                   .hoverSuppression = services_.hoverSuppression,
                                   .liquidGlass = services_.liquidGlass,
                                   .intellihideMonitor = &shared_->intellihideMonitor};
    // The footer zone always has a page to show while the file tray is on.
    return DockWindowContent{std::make_unique<DockContainerView>(std::move(services), DockSettings::current(store_),
                                                                 services_.dockViewFactory),
                             {},
                             [&store = store_] { return store.get(keys::enableFileTray()); }};
}

QList<quint32> ScreenCoordinator::displayIDs() const {
    QList<quint32> ids;
    for (const auto& [id, record] : windows_) ids.append(id);
    return ids;
}

DockWindow* ScreenCoordinator::window(quint32 displayID) const {
    const auto it = windows_.find(displayID);
    return it == windows_.end() ? nullptr : it->second.window.get();
}

DockExpansionController* ScreenCoordinator::expansionController(quint32 displayID) const {
    const auto it = windows_.find(displayID);
    return it == windows_.end() ? nullptr : it->second.expansionController.get();
}

FileTrayState* ScreenCoordinator::fileTrayState(quint32 displayID) const {
    const auto it = windows_.find(displayID);
    return it == windows_.end() ? nullptr : it->second.fileTrayState.get();
}

DockScreenMode ScreenCoordinator::screenMode() const { return store_.get(keys::dockScreenMode()); }

void ScreenCoordinator::setupWindows() {
    teardownWindows();
    const DockScreenMode mode = screenMode();
    const QList<platform::Screen> targets = targetScreens(mode);
    const std::optional<platform::Screen> primary = screenFunctions_.mainDisplayScreen();
    QStringList descriptions;
    for (const platform::Screen& s : targets) descriptions.append(screenFunctions_.logDescription(s));
    debugLog(u"[Screen] setupWindows",
             QStringLiteral("mode=%1 targetScreens=%2 primaryDisplay=%3 targets=[%4]")
                 .arg(modeName(mode))
                 .arg(targets.size())
                 .arg(primary ? screenFunctions_.logDescription(*primary) : QStringLiteral("nil"))
                 .arg(descriptions.join(QStringLiteral(" | "))));
    for (const platform::Screen& s : targets) createWindow(s);
    services_.panel.setOverlaySpace(overlaySpace_);
    lastAppliedLayoutSignature_ = layoutSignature(mode, targets);
    emit windowsChanged();
}

QList<platform::Screen> ScreenCoordinator::targetScreens(DockScreenMode mode) const {
    const QMap<QString, bool> enabled =
        mode == DockScreenMode::allScreens ? store_.get(keys::displayDockEnabledMapping()) : QMap<QString, bool>{};
    std::optional<ScreenIdentity> main;
    if (mode == DockScreenMode::mainScreen)
        if (const std::optional<platform::Screen> s = screenFunctions_.mainDisplayScreen())
            main = ScreenIdentity{screenFunctions_.stableIdentifier(*s), ScreenFunctions::displayID(*s)};
    QList<platform::Screen> targets;
    for (const platform::Screen& s : screenFunctions_.screens()) {
        // The key is only looked up where the rule reads it, with every form its entries may stand under.
        ScreenIdentity identity{QString(), ScreenFunctions::displayID(s)};
        if (mode == DockScreenMode::allScreens) {
            const DisplayKey key = screenFunctions_.displayKey(s);
            identity.stableIdentifier = key.stableIdentifier;
            identity.lookUpForms = key.lookUpForms;
        }
        if (isDockEnabledOnScreen(identity, main, mode, enabled)) targets.append(s);
    }
    return targets;
}

QString ScreenCoordinator::layoutSignature(DockScreenMode mode, const QList<platform::Screen>& screens) const {
    QList<SignatureScreen> parts;
    parts.reserve(screens.size());
    for (const platform::Screen& s : screens)
        parts.append({screenFunctions_.stableIdentifier(s), s.frame, s.visibleFrame, s.backingScaleFactor});
    return varomint::layoutSignature(mode, parts);
}

QRectF ScreenCoordinator::windowFrame(const platform::Screen& screen) const {
    const auto it = windows_.find(ScreenFunctions::displayID(screen));
    if (it != windows_.end() && it->second.expansionController->hasOpenPopovers()) return screen.visibleFrame;
    const DockSettings settings = DockSettings::current(store_);
    const DockPosition edge = settings.dockPositionForDisplay(screenFunctions_.displayKey(screen));
    return dockWindowStrip(panelGeometry::panelScreenFrame(screen, settings.dockStyle), edge,
                           dockWindowThickness(settings, edge));
}

void ScreenCoordinator::createWindow(const platform::Screen& screen) {
    const quint32 displayID = ScreenFunctions::displayID(screen);
    // A new window starts with a new expansion state, so no popover widens its first frame.
    windows_.erase(displayID);
    const QRectF frame = windowFrame(screen);
    WindowRecord record;
    record.expansionController = std::make_shared<DockExpansionController>();
    record.fileTrayState = std::make_shared<FileTrayState>(services_.fileTray, services_.folderContents, platform_);
    record.window = std::make_unique<DockWindow>(frame, &services_.previews.facade());
    DockWindowContent content =
        services_.contentFactory({screen, screenFunctions_.stableIdentifier(screen), screenFunctions_.displayKey(screen), displayID,
                                  record.expansionController, record.fileTrayState, &record.window->mouseTracker()});
    record.expansionController->setTierContent(content.secondTierHasContent ? std::move(content.secondTierHasContent)
                                                                            : [] { return false; });
    // The dock is never mirrored for right-to-left languages.
    if (content.view) content.view->setLayoutDirection(Qt::LeftToRight);
    record.window->setContent(std::move(content.view), std::move(content.clickViews));
    record.window->setFrame(frame);
    record.window->storeOverlaySpace(ensureOverlaySpace());
    record.window->orderFront();
    windows_.emplace(displayID, std::move(record));
    debugLog(u"[Screen] createWindow",
             QStringLiteral("displayID=%1 frame=%2").arg(displayID).arg(ScreenFunctions::describe(frame)));
}

void ScreenCoordinator::teardownWindows() {
    debugLog(u"[Screen] teardownWindows", QStringLiteral("closing %1 windows").arg(windows_.size()));
    closeWindows(std::exchange(windows_, {}));
    services_.previews.dockOverlap().setDockScreenFrames({});
    services_.panel.dockBackgroundFrames.clear();
    emit windowsChanged();
}

void ScreenCoordinator::closeWindows(std::map<quint32, WindowRecord> records) {
    if (records.empty()) return;
    for (auto& [id, record] : records) {
        record.window->orderOut();
        record.window->close();
        if (QWidget* content = record.window->content())
            for (DockView* view : content->findChildren<DockView*>()) view->retire();
    }
    // The views go a turn later: the event or notification that led here may still be running
    // inside one of them. Their containers use the shared services, which must outlive them
    // also when the coordinator goes first.
    struct Closing {
        std::shared_ptr<SharedServices> shared;
        std::map<quint32, WindowRecord> records;  // destroyed first
    };
    services_.retiredWindows.keepForATurn(std::make_shared<Closing>(Closing{shared_, std::move(records)}));
}

std::shared_ptr<quellarix::WindowOverlaySpace> ScreenCoordinator::ensureOverlaySpace() {
    if (overlaySpace_) return overlaySpace_;
    auto made = services_.makeOverlaySpace();
    if (!made) {
        debugLog(u"[Screen] overlay space unavailable", made.error().description());
        return nullptr;
    }
    overlaySpace_ = std::move(*made);
    return overlaySpace_;
}

void ScreenCoordinator::resetExpansionControllers() {
    for (const auto& [id, record] : windows_) record.expansionController->reset();
}

void ScreenCoordinator::observeScreenChanges() {
    screenChangeObserver_ = platform_.screens().onParametersChanged(
        platform_.executor().main(), [this, screens = screenFunctions_, alive = std::weak_ptr<bool>(alive_)] {
            // Identifiers are worked out afresh whether or not the coordinator is still here: a
            // display whose twin came or went changes form.
            screens.displaysChanged();
            if (alive.lock()) scheduleScreenChange();
        });
}

void ScreenCoordinator::scheduleScreenChange() {
    screenChangeWorkItem_.cancel();
    screenChangeWorkItem_ = platform_.executor().main().postAfter(
        seconds(kScreenChangeDelaySeconds), [this, alive = std::weak_ptr<bool>(alive_)] {
            if (alive.lock()) handleScreenChange();
        });
}

void ScreenCoordinator::handleScreenChange() {
    const DockScreenMode mode = screenMode();
    const QList<platform::Screen> targets = targetScreens(mode);
    const QString signature = layoutSignature(mode, targets);
    const bool changed = !lastAppliedLayoutSignature_ || *lastAppliedLayoutSignature_ != signature;
    debugLog(u"[Screen] handleScreenChange", QStringLiteral("mode=%1 screens=%2 changed=%3")
                                                 .arg(modeName(mode))
                                                 .arg(screenFunctions_.screens().size())
                                                 .arg(changed ? QStringLiteral("true") : QStringLiteral("false")));
    if (!changed && !hasStaleWindowFrame(targets)) {
        debugLog(u"[Screen] ignoring screen notification with unchanged geometry");
        return;
    }
    services_.panel.hide(false);
    teardownWindows();
    services_.panel.window().orderOut();
    setupWindows();
}

std::vector<ScreenCoordinator::StaleFrame> ScreenCoordinator::staleWindows(const QList<platform::Screen>& targets,
                                                                           bool stopAtFirst) {
    std::vector<StaleFrame> stale;
    for (const auto& [id, record] : windows_) {
        const auto target = std::find_if(targets.begin(), targets.end(),
                                         [id](const platform::Screen& s) { return ScreenFunctions::displayID(s) == id; });
        if (target == targets.end()) continue;
        const QRectF expected = windowFrame(*target);
        if (framesMatch(expected, record.window->frame(), kFrameTolerance)) continue;
        stale.push_back({id, expected});
        if (stopAtFirst) break;
    }
    return stale;
}

bool ScreenCoordinator::hasStaleWindowFrame(const QList<platform::Screen>& targets) {
    const std::vector<StaleFrame> stale = staleWindows(targets, true);
    if (stale.empty()) return false;
    debugLog(u"[Screen] stale window frame with unchanged signature",
             QStringLiteral("displayID=%1 actual=%2")
                 .arg(stale.front().displayID)
                 .arg(ScreenFunctions::describe(window(stale.front().displayID)->frame())));
    return true;
}

// Settings arrive on the writing thread; the resize runs once on the main queue for a burst.
void ScreenCoordinator::observeThicknessSettings() {
    const auto onChange = [this, alive = std::weak_ptr<bool>(alive_)](const auto&) {
        platform_.executor().main().post([this, alive] {
            if (alive.lock()) resizeToSettings();
        });
    };
    settingsObservers_.push_back(store_.observe(keys::dockIconSize(), {}, onChange));
    settingsObservers_.push_back(store_.observe(keys::enableMagnification(), {}, onChange));
    settingsObservers_.push_back(store_.observe(keys::magnificationScale(), {}, onChange));
    settingsObservers_.push_back(store_.observe(keys::enableBounceAnimation(), {}, onChange));
    settingsObservers_.push_back(store_.observe(keys::dockReflectiveShelf(), {}, onChange));
    settingsObservers_.push_back(store_.observe(keys::dockPosition(), {}, onChange));
    settingsObservers_.push_back(store_.observe(keys::displayDockPositionMapping(), {}, onChange));
    settingsObservers_.push_back(store_.observe(keys::dockStyle(), {}, onChange));
}

void ScreenCoordinator::resizeToSettings() {
    for (const StaleFrame& s : staleWindows(targetScreens(screenMode()), false))
        if (DockWindow* w = window(s.displayID)) w->setFrame(s.expected);
}

}  // namespace varomint
