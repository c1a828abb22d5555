#include "VaroMint_Pro/app/AppDelegate.h"

#include "VaroMint_Pro/app/Restart.h"

#include "VaroMint_Pro/dock/interaction/WindowCycler.h"

#include "VaroMint_Pro/dock/interaction/PinchGestureTap.h"

#include "VaroMint_Pro/app/AppContainer.h"
#include "VaroMint_Pro/keyboard/ShortcutClaims.h"
#include "VaroMint_Pro/menubar/MenuBarService.h"
#include "VaroMint_Pro/settingspages/root/SettingsView.h"
#include "VaroMint_Pro/settingspages/root/SettingsWindowOpener.h"
#include "VaroMint_Pro/calendar/CalendarSources.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dock/appsense/AppSenseController.h"
#include "VaroMint_Pro/dock/icons/AppSenseModifier.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/app/DisplayKeyMigration.h"
#include "VaroMint_Pro/app/DockUpdateDriver.h"
#include "VaroMint_Pro/app/LibraryLogForwarding.h"
#include "VaroMint_Pro/app/MenuHandler.h"
#include "VaroMint_Pro/app/UnreadableSettingsNotice.h"
#include "VaroMint_Pro/app/UpdateSection.h"
#include "VaroMint_Pro/app/UpdaterDockStatus.h"
#include "VaroMint_Pro/app/UpdaterState.h"
#include "VaroMint_Pro/dock/window/IconAppearanceMonitor.h"
#include "VaroMint_Pro/dock/window/NativeDockTasks.h"
#include "VaroMint_Pro/dock/window/RetiredDockWindows.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/TrayStorageFolders.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/window/ScreenCoordinator.h"
#include "VaroMint_Pro/previews/ActiveWindowHider.h"
#include "VaroMint_Pro/dock/window/presence/DockPresenceMonitor.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/dock/SystemDockPreviewHover.h"
#include "VaroMint_Pro/previews/glance/GlanceController.h"
#include "VaroMint_Pro/scripting/ScriptingService.h"
#include "VaroMint_Pro/settings/AutomaticBackupScheduler.h"
#include "VaroMint_Pro/settingspages/about/AppIconChoice.h"
#include "VaroMint_Pro/settingspages/about/BackupFolderReveal.h"
#include "VaroMint_Pro/app/Restart.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/panels/PanelKeys.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/switcher/WindowSwitcherController.h"
#include "VaroMint_Pro/ui/ApplicationAppearance.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"
#include "VaroMint_Pro/widgets/catalogue/DisplayableWidgets.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"

#include "Quellarix/Quellarix.h"
#include "Quellarix/tracking/WindowTracker.h"

#include "Platform/app/Constants.h"
#include "Platform/app/SingleInstance.h"
#include "Platform/bundle/Bundles.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Task.h"
#include "Platform/files/FileSystem.h"
#include "Platform/locale/Localizer.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/process/Constants.h"
#include "Platform/process/ProcessInfo.h"
#include "Platform/statusbar/StatusBar.h"
#include "Platform/statusbar/StatusItem.h"
#include "Platform/update/SoftwareUpdate.h"
#include "Platform/update/Updater.h"
#include "Platform/windowserver/Constants.h"
#include "Platform/windowserver/WindowServer.h"
#include "Platform/workspace/RunningApplication.h"
#include "Platform/workspace/Workspace.h"

#include <QMenu>

#include <cstdio>
#include <tuple>

namespace varomint {

namespace {

constexpr QLatin1StringView kDebugSuffix{".debug"};
const QString kStatusItemSymbol = QStringLiteral("dock.rectangle");
const QString kStatusItemDescription = QStringLiteral("VaroMintPro");

// Which installed widgets have a newer build; a failure leaves the dock's marks as they were.
// With no marketplace widget installed none can have one: the network is left alone.
platform::Task<void> checkForWidgetUpdates(platform::Platform& platform, WidgetMarketplace& marketplace) {
    const Defaults defaults(platform.defaults().standard());
    if (defaults.get(SettingsKeys::installedMarketplaceWidgetHashes()).isEmpty()) {
        if (!defaults.get(SettingsKeys::marketplaceWidgetIdsWithUpdates()).isEmpty())
            defaults.set(SettingsKeys::marketplaceWidgetIdsWithUpdates(), {});
        co_return;
    }
    (void)co_await marketplace.checkForUpdates();
}

}  // namespace

AppDelegate::AppDelegate(platform::Platform& platform) : AppDelegate(platform, LaunchOptions{}) {}

AppDelegate::AppDelegate(platform::Platform& platform, LaunchOptions options)
    : platform_(platform), options_(options), container_(std::make_unique<AppContainer>(platform)),
      retiredWindows_(std::make_unique<RetiredDockWindows>(platform.executor().main())),
      menuHandler_(std::make_unique<MenuHandler>(platform, this)),
      iconAppearanceMonitor_(std::make_shared<IconAppearanceMonitor>(platform, *container_->dockProfiles)),
      nativeDock_(std::make_unique<NativeDockTasks>(platform)),
      backupScheduler_(std::make_unique<AutomaticBackupScheduler>(platform, backupFolderReveal(platform))),
      settingsWindow_(std::make_unique<SettingsWindowOpener>(*this, *container_->dockProfiles, *container_->screenMemory,
                                                             *container_->panels,
                                                             *container_->widgetMarketplace, *container_->permissions,
                                                             *container_->fileTray, *container_->pinnedFolderBookmarks,
                                                             *container_->liquidGlass, *container_->dockItemIcons,
                                                             *container_->weatherService, platform)),
      scripting_(std::make_unique<ScriptingService>(platform.scriptChannel(), this, *container_->dockProfiles,
                                                    *container_->windowLibrary, *container_->screenMemory)) {
    settingsWindowOpener_ = [this](std::optional<int> page, bool intro) { settingsWindow_->openSettingsWindow(page, intro); };
}

AppDelegate::~AppDelegate() {
    // The shared update state outlives us; it must not keep reaching our updater.
    if (container_) container_->updaterState->setUpdater(nullptr);
}

bool AppDelegate::isTestHost(const platform::ProcessInfo& processInfo) {
    return processInfo.environment(QString(platform::kXCTestConfigurationFilePath)).has_value();
}

QString AppDelegate::baseIdentifier(const QString& bundleIdentifier) {
    return bundleIdentifier.endsWith(kDebugSuffix) ? bundleIdentifier.chopped(kDebugSuffix.size()) : bundleIdentifier;
}

void AppDelegate::applicationDidFinishLaunching() {
    // No Dock icon of its own, also as a test host, which starts nothing beyond this.
    if (isTestHost(platform_.processInfo())) {
        platform_.application().setActivationPolicy(platform::Application::ActivationPolicy::accessory);
        return;
    }
    platform_.application().setActivationPolicy(platform::Application::ActivationPolicy::accessory);
    willTerminate_ = platform_.application().onWillTerminate([this] { applicationWillTerminate(); });
    applyApplicationIcon();
    if (!enforceSingleInstance()) return;
    if (options_.instanceClaimed) options_.instanceClaimed();
    // Only the running instance answers scripts; one that handed over offers nothing.
    if (!scripting_->start()) debugLog(u"[Scripting] the script channel did not take the script commands");

    const Defaults defaults(platform_.defaults().standard());
    defaults.set(SettingsKeys::settingsWindowVisible(), false);

    auto& windowServer = platform_.windowServer();
    const qint32 connection = windowServer.mainConnectionID();
    windowServer.setConnectionProperty(connection, connection, QString(platform::kCGSSetsCursorInBackground), true);

    platform_.application().setMainMenu(editMenu());
    // The file tray's leftovers go before the tray reads its Shelf, which is before any dock
    // window shows it.
    const TrayStorageFolders trayFolders(platform_);
    trayFolders.removeDropsFolderAtLaunch();
    trayFolders.purgeTrayShelfAtLaunch();
    container_->fileTray->restoreShelf();
    container_->dockProfiles->removeStaleCustomIcons();
    const std::optional<platform::Alert> unreadableSettings = takeStockOfUnreadableSettings();
    // The plug-in widgets load before any dock window builds its widget stacks, once what an
    // interrupted install left behind is gone.
    container_->widgetMarketplace->removeInstallLeftovers();
    container_->widgetMarketplace->loadAll();
    // The user keeps the system Dock hidden: hide it again when something brought it back.
    nativeDock_->hideIfDisabled();
    migrateDisplayDictionaries();
    (void)platform::spawn(platform_.executor().main(), checkForWidgetUpdates(platform_, *container_->widgetMarketplace));

    // Before the dock and the tour: settings that could not be read never greet the user as
    // new without a word, and nothing the start shows covers the notice.
    if (unreadableSettings) presentAlertModally(platform_, *unreadableSettings);
    if (terminated_) return;
    // Onboarding finishes on the set-up page, which then starts the services. Without a settings
    // window nothing would ever start them: they then start at once, and onboarding stays to be done.
    if (defaults.get(SettingsKeys::hasCompletedOnboarding()) || !settingsWindowOpener_) {
        initializeApp();
        return;
    }
    // The tour ending unfinished starts them too, and so does its window going with it, which
    // takes the tour away unended: onboarding stays to be done, and the tour comes back next start.
    QObject::connect(settingsWindow_.get(), &SettingsWindowOpener::windowClosed, settingsWindow_.get(),
                     [this] {
                         if (!terminated_) initializeApp();
                     });
    openSettingsWindow(SettingsView::kSetupPage, true);
}

std::optional<platform::Alert> AppDelegate::takeStockOfUnreadableSettings() {
    platform::DefaultsDomain& domain = platform_.defaults().standard();
    std::optional<platform::DefaultsLoadFailure> file = domain.loadFailure();
    if (file) {
        // The file goes where the user is told it is kept before they are told; where it
        // cannot, it stays as it is and nothing is saved over it.
        (void)domain.synchronize();
        if (!platform_.fileSystem().exists(file->keptAs)) file->keptAs.clear();
        const QString line = unreadableSettingsNotice(*file);
        std::fputs(QStringLiteral("VaroMintPro: %1\n").arg(line).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        debugLog(u"Settings file unreadable", line);
    }
    return unreadableSettingsAlert(platform_.localizer(), file, container_->dockProfiles->setAsideUnreadableProfiles());
}

void AppDelegate::applyApplicationIcon() {
    applyAppIconSelection(platform_.application(),
                          Defaults(platform_.defaults().standard()).get(SettingsKeys::appIconSelection()));
}

bool AppDelegate::enforceSingleInstance() {
    const std::optional<QString> identifier = platform_.bundles().mainBundle().bundleIdentifier();
    if (!identifier) return true;
    const QString base = baseIdentifier(*identifier);

    auto& instance = platform_.singleInstance();
    const auto mode = options_.newInstance ? platform::SingleInstance::Mode::replace
                                           : platform::SingleInstance::Mode::handOver;
    const platform::SingleInstance::Claim claim = instance.claim(base, mode);
    if (claim.outcome == platform::SingleInstance::Outcome::handedOver) {
        debugLog(u"[Instance] handed over to the running instance");
        handedOver_ = true;
        platform_.application().terminate();
        return false;
    }
    if (claim.foundStale) debugLog(u"[Instance] no running instance answered; starting normally");
    reopen_ = instance.onReopen([this](std::optional<qint64> sender) { applicationShouldHandleReopen(false, sender); });
    replace_ = instance.onReplaceRequest([this] {
        debugLog(u"[Instance] a new instance takes over");
        platform_.application().terminate();
    });

    const qint64 ownPid = platform_.processInfo().processIdentifier();
    QList<platform::RunningApplicationRef> others;
    for (const platform::RunningApplicationRef& app : platform_.workspace().runningApplications()) {
        if (!app || app->processIdentifier() == ownPid) continue;
        const std::optional<QString> otherIdentifier = app->bundleIdentifier();
        if (!otherIdentifier) continue;
        if (baseIdentifier(*otherIdentifier) == base) others.append(app);
    }
    if (others.isEmpty()) return true;
    debugLog(QStringLiteral("[Instance] terminating %1 other instance(s) of %2").arg(others.size()).arg(base));
    for (const platform::RunningApplicationRef& app : others)
        if (!app->terminate()) app->forceTerminate();
    return true;
}

QList<platform::MainMenuItem> AppDelegate::editMenu() {
    // Not localized: the menu is never shown, only its key equivalents act.
    const QList<platform::MainMenuItem> items{
        {QStringLiteral("Cut"), QStringLiteral("cut:"), QStringLiteral("x"), {}},
        {QStringLiteral("Copy"), QStringLiteral("copy:"), QStringLiteral("c"), {}},
        {QStringLiteral("Paste"), QStringLiteral("paste:"), QStringLiteral("v"), {}},
        {QStringLiteral("Select All"), QStringLiteral("selectAll:"), QStringLiteral("a"), {}},
    };
    return {{QStringLiteral("Edit"), {}, {}, items}};
}

void AppDelegate::migrateDisplayDictionaries() {
    const Defaults defaults(platform_.defaults().standard());
    migrateDisplayKeyedDictionary(defaults, SettingsKeys::displayDockEnabledMapping());
    migrateDisplayKeyedDictionary(defaults, SettingsKeys::displayProfileMapping());
    migrateDisplayKeyedDictionary(defaults, SettingsKeys::displayDockPositionMapping());
    migrateDisplayKeyedDictionary(defaults, SettingsKeys::displayDockPinOffsetMapping());
}

void AppDelegate::initializeApp() {
    if (didInitializeApp_) return;
    didInitializeApp_ = true;
    const Defaults defaults(platform_.defaults().standard());

    installLibraryLogForwarding();
    quellarix::Quellarix::setLoggingEnabled(defaults.get(SettingsKeys::debugModeEnabled()));

    calendarSources_ = followCalendarSources(platform_);
    // The preview service starts the library's tracking; the switcher and glance follow it.
    container_->varoMintService->startTracking();
    container_->windowSwitcherController->start();
    container_->glanceController->start();
    container_->shortcutClaims->start();
    startAppSense();

    applyAppColorScheme(platform_.application(), defaults.get(SettingsKeys::appColorScheme()));

    startDock();
    installMenuHandlerActions();
    if (defaults.get(SettingsKeys::showMenuBarIcon())) installStatusItem();
    startUpdater();
    backupScheduler_->start();
}

void AppDelegate::startAppSense() {
    DockProfileManager& profiles = *container_->dockProfiles;
    Defaults& defaults = Defaults::standard();
    appSense_ = std::make_shared<AppSenseController>(
        AppSenseSettings::current(defaults),
        AppSenseSwitcher::Environment{.profiles = profiles,
                                      .defaults = defaults,
                                      .facade = *container_->windowLibrary,
                                      .main = platform_.executor().main(),
                                      .attachedDisplays = [&profiles] { return profiles.attachedDisplays(); },
                                      .settings = {}});
    // A settings import drops the switch record with its pending return.
    profiles.setAppSenseSessionReset([weak = std::weak_ptr<AppSenseController>(appSense_)] {
        if (const auto controller = weak.lock()) controller->resetSession();
    });
}

void AppDelegate::startDock() {
    // The previews of the Dock's items show while the dock runs.
    container_->dockPreviews->start();
    if (windowsManager_) return;
    quellarix::Quellarix& facade = *container_->windowLibrary;
    if (!windowCycler_) {
        windowCycler_ = std::make_shared<WindowCycler>(
            platform_.executor().main(), facade,
            WindowCycler::Services{.centreMouse = [service = std::weak_ptr(container_->varoMintService)](
                                                      const quellarix::CapturedWindow& window) {
                if (const auto s = service.lock()) s->windowActions().centerMouseInFocusedWindow(window);
            }});
    }
    if (!pinchTap_) pinchTap_ = std::make_unique<PinchGestureTap>(platform_);
    // The dock's windows share one watch of the frontmost application.
    if (appSense_)
        appSenseModifier_ = std::make_unique<AppSenseModifier>(facade, *appSense_,
                                                               Defaults::standard(), platform_.executor().main());
    windowsManager_ = std::make_shared<ScreenCoordinator>(
        platform_, Defaults::standard(),
        ScreenCoordinator::Services{.previews = *container_->varoMintService,
                                    .panel = *container_->panels,
                                    .profiles = *container_->dockProfiles,
                                    .retiredWindows = *retiredWindows_,
                                    .fileTray = *container_->fileTray,
                                    .folderContents = *container_->pinnedFolderContents,
                                    .screenMemory = *container_->screenMemory,
                                    .mediaService = container_->mediaService,
                                    .audioService = container_->audioService,
                                    .weatherService = container_->weatherService,
                                    .keyboardInputRouter = container_->keyboardInputRouter.get(),
                                    .updateStatus = container_->dockUpdateStatus.get(),
                                    .hoverSuppression = container_->hoverSuppression.get(),
                                    .liquidGlass = container_->liquidGlass.get(),
                                    .dockViewFactory = [this, facade = &facade](QWidget* parent) -> DockView* {
                                        DockRootView::ProgramUnits units{
                                            .windowCycler = windowCycler_,
                                            .pinchMonitor = &pinchTap_->monitor(),
                                            .activeWindowHider =
                                                windowsManager_ ? &windowsManager_->activeWindowHider() : nullptr,
                                            .openSettingsWindow = [this] { openSettingsWindow(std::nullopt, false); },
                                            .displayableWidgets = [&marketplace = *container_->widgetMarketplace](
                                                                      const WidgetStackConfig& stack, bool isVerticalDock) {
                                                return displayableInstances(stack, isVerticalDock, marketplace);
                                            },
                                            .menuBar = container_->menuBarService.get(),
                                            .nowPlayingPins = container_->nowPlayingPins.get(),
                                            .volume = container_->volume.get(),
                                            .fileThumbnails = container_->fileThumbnails.get(),
                                            .iconMemo = container_->dockItemIcons.get()};
                                        return new DockRootView(*facade, platform_, *container_->screenMemory,
                                                                *container_->dockProfiles,
                                                                *container_->widgetMarketplace, std::move(units), parent);
                                    },
                                    .floatingAgents = &facade.tracker().floatingAgents(),
                                    .facade = &facade});
    if (updateDriver_)
        updateDriver_->setResetDockExpansion([weak = std::weak_ptr<ScreenCoordinator>(windowsManager_)] {
            if (const auto coordinator = weak.lock()) coordinator->resetExpansionControllers();
        });
    iconAppearanceMonitor_->start();
}

void AppDelegate::stopDock() {
    iconAppearanceMonitor_->stop();
    container_->dockPreviews->stop();
    if (!windowsManager_) return;
    windowsManager_->teardownWindows();
    windowsManager_->dockNavController().deactivate();
    windowsManager_->dockNavController().unregisterKeyHandler();
    if (updateDriver_) updateDriver_->setResetDockExpansion({});
    windowsManager_.reset();
    appSenseModifier_.reset();
}

void AppDelegate::startUpdater() {
    if (updater_) return;
    const platform::Bundle bundle = platform_.bundles().mainBundle();
    const std::shared_ptr<UpdaterState> state = container_->updaterState;
    auto driver = std::make_unique<DockUpdateDriver>(platform_, bundle, state);
    auto updater = platform_.softwareUpdate().makeUpdater(bundle, *driver, *state);
    if (const auto started = updater->start(); !started) {
        debugLog(u"[Updater] Failed to start", started.error().text);
        return;
    }
    updateDriver_ = std::move(driver);
    updater_ = std::move(updater);
    state->setUpdater(updater_.get());
    state->checkInBackgroundIfAutomatic();
}

void AppDelegate::applicationWillTerminate() {
    if (terminated_) return;
    terminated_ = true;
    scripting_->stop();
    // The switcher stops first, glance after it, then the dock.
    container_->windowSwitcherController->stop();
    container_->glanceController->stop();
    stopDock();
    // A failure is in the debug log already, and the process ends next: nothing is left to do.
    std::ignore = nativeDock_->restoreAtQuitAndWait();
    // An open shared panel goes at once, its dismissal told, before the process ends.
    container_->panels->hide(false);
    removeStatusItem();
    // Let a new instance take the channel at once.
    platform_.singleInstance().release();
}

void AppDelegate::installMenuHandlerActions() {
    // Each closure writes the setting even after the delegate is gone.
    auto* delegate = this;
    auto alive = std::make_shared<bool>(true);
    platform::Platform& platform = platform_;
    menuHandler_->setToggleMenuBarIcon([&platform, delegate, weak = std::weak_ptr<bool>(alive)] {
        Defaults(platform.defaults().standard()).set(SettingsKeys::showMenuBarIcon(), false);
        if (weak.lock()) delegate->removeStatusItem();
    });
    menuHandler_->setShowMenuBarIcon([&platform, delegate, weak = std::weak_ptr<bool>(alive)] {
        Defaults(platform.defaults().standard()).set(SettingsKeys::showMenuBarIcon(), true);
        if (weak.lock()) delegate->installStatusItem();
    });
    menuHandlerLifetime_ = std::move(alive);
}

void AppDelegate::restartApplication() { varomint::restartApplication(platform_); }

PreviewService& AppDelegate::varoMintService() { return *container_->varoMintService; }

PanelCoordinator& AppDelegate::panels() { return *container_->panels; }

WindowSwitcherController& AppDelegate::windowSwitcherController() { return *container_->windowSwitcherController; }

GlanceController& AppDelegate::glanceController() { return *container_->glanceController; }

AutomaticBackupScheduler* AppDelegate::automaticBackupScheduler() const { return backupScheduler_.get(); }

std::unique_ptr<QWidget> AppDelegate::makeUpdateSection() {
    return std::make_unique<UpdateSection>(container_->updateService, nullptr, &platform_);
}

void AppDelegate::setDockOverlapAvoidanceEnabled(bool enabled) {
    PreviewService& service = *container_->varoMintService;
    if (enabled) {
        if (!service.isTrackingActive()) service.startTracking();
        service.windowEvents().subscribe();
        service.dockOverlap().update();
    } else {
        service.dockOverlap().reset();  // no pending correction outlives the setting
    }
    if (windowsManager_) windowsManager_->presenceMonitor().recompute();
}

void AppDelegate::installStatusItem() {
    if (statusBarItem_) return;
    statusBarItem_ = platform_.statusBar().createItem(platform::StatusBar::kVariableLength);
    statusBarItem_->setImage(kStatusItemSymbol);
    statusBarItem_->setAccessibilityDescription(kStatusItemDescription);
    statusItemClick_ = statusBarItem_->onClick([this] { statusBarIconClicked(); });
}

void AppDelegate::removeStatusItem() {
    if (!statusBarItem_) return;
    statusItemClick_.cancel();
    platform_.statusBar().removeItem(statusBarItem_);
    statusBarItem_.reset();
}

void AppDelegate::statusBarIconClicked() {
    if (!statusBarItem_) return;
    // Built anew for every click and detached when it closes.
    const std::shared_ptr<platform::StatusItem> item = statusBarItem_;
    const std::unique_ptr<QMenu> menu = menuHandler_->makeMenu();
    item->setMenu(menu.get());
    item->performClick();
    item->setMenu(nullptr);
}

bool AppDelegate::isReopenFromContextDaemon(const platform::ProcessInfo& processInfo, std::optional<qint64> senderPid) {
    if (!senderPid || *senderPid <= 0) return false;
    const std::optional<QString> path = processInfo.executablePath(*senderPid);
    return path && path->endsWith(kContextDaemonSuffix);
}

bool AppDelegate::applicationShouldHandleReopen(bool /*hasVisibleWindows*/, std::optional<qint64> senderPid) {
    if (isReopenFromContextDaemon(platform_.processInfo(), senderPid)) {
        debugLog(u"[Reopen] Ignoring reopen event from system context daemon");
        return false;
    }
    openSettingsWindow(std::nullopt, false);
    return false;
}

void AppDelegate::openSettingsWindow(std::optional<int> page, bool presentsSetupIntro) {
    if (settingsWindowOpener_) {
        settingsWindowOpener_(page, presentsSetupIntro);
        return;
    }
    debugLog(u"[Settings] open requested", page ? QString::number(*page) : QStringLiteral("none"));
}

void AppDelegate::setSettingsWindowOpener(std::function<void(std::optional<int>, bool)> opener) {
    settingsWindowOpener_ = std::move(opener);
}

}  // namespace varomint
