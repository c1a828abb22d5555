#pragma once

#include "Platform/app/Application.h"
#include "Platform/core/Platform.h"
#include "Platform/core/Subscription.h"
#include "Platform/ui/Alert.h"
#include "VaroMint_Pro/scripting/ScriptingHost.h"
#include "VaroMint_Pro/settingspages/AppActions.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class ProcessInfo;
class StatusItem;
class Updater;
}  // namespace platform

namespace varomint {

class AppContainer;
class RetiredDockWindows;
class AppSenseController;
class AppSenseModifier;
class AutomaticBackupScheduler;
class DockUpdateDriver;
class IconAppearanceMonitor;
class MenuHandler;
class NativeDockTasks;
class PinchGestureTap;
class ScriptingService;
class ScreenCoordinator;
class SettingsWindowOpener;
class WindowCycler;

// The application delegate: the launch sequence, the one-time start of the services (at once,
// or once onboarding is done), the dock's start and stop, the updater, the status-bar item,
// reopen requests, one instance per user, the script commands, and the shut-down order. [main]
class AppDelegate : public AppActions, public ScriptingHost {
public:
    struct LaunchOptions {
        // Started to replace a running instance (restart), not to hand over to it.
        bool newInstance = false;
        // Called once this launch is the running instance (never when it hands over), before
        // anything else starts: its debug log's session begins there.
        std::function<void()> instanceClaimed;
    };

    static constexpr QLatin1StringView kContextDaemonSuffix{"/intelligencecontextd"};

    explicit AppDelegate(platform::Platform& platform = platform::Platform::current());
    AppDelegate(platform::Platform& platform, LaunchOptions options);
    ~AppDelegate() override;
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // Called once, when launching has finished. A test host only becomes an accessory
    // application; nothing else starts.
    void applicationDidFinishLaunching();
    // The launch handed over to an instance already running; the program is ending.
    bool handedOver() const { return handedOver_; }

    // Once; later calls do nothing.
    void initializeApp() override;
    bool didInitializeApp() const override { return didInitializeApp_; }
    void startDock();
    void stopDock();
    void startUpdater();
    void applicationWillTerminate();
    void installMenuHandlerActions();
    void setDockOverlapAvoidanceEnabled(bool enabled) override;
    void installStatusItem() override;
    void removeStatusItem() override;
    bool hasStatusBarItem() const override { return statusBarItem_ != nullptr; }
    ScreenCoordinator* windowsManager() const override { return windowsManager_.get(); }
    void restartApplication() override;
    PreviewService& varoMintService() override;
    PanelCoordinator& panels() override;
    WindowSwitcherController& windowSwitcherController() override;
    GlanceController& glanceController() override;
    AutomaticBackupScheduler* automaticBackupScheduler() const override;
    // Over the container's update service.
    std::unique_ptr<QWidget> makeUpdateSection() override;
    void statusBarIconClicked();
    // Always false: the framework does nothing of its own.
    bool applicationShouldHandleReopen(bool hasVisibleWindows, std::optional<qint64> senderPid);

    // Opens the settings window (on `page`, with the set-up introduction).
    void openSettingsWindow(std::optional<int> page, bool presentsSetupIntro);
    // Replaces how requests are carried out (tests record them); none drops them.
    void setSettingsWindowOpener(std::function<void(std::optional<int>, bool)> opener);
    SettingsWindowOpener& settingsWindow() { return *settingsWindow_; }

    AppContainer& container() { return *container_; }
    // Once the services started.
    AppSenseController* appSenseController() const { return appSense_.get(); }
    MenuHandler& menuHandler() { return *menuHandler_; }
    const std::shared_ptr<platform::StatusItem>& statusBarItem() const { return statusBarItem_; }
    platform::Updater* updater() const { return updater_.get(); }
    DockUpdateDriver* updateDriver() const { return updateDriver_.get(); }

    // Whether this process hosts a test bundle, told by its environment alone.
    static bool isTestHost(const platform::ProcessInfo& processInfo);
    // The bundle identifier without a trailing ".debug".
    static QString baseIdentifier(const QString& bundleIdentifier);
    // The Edit menu that lets the standard editing keys reach the focused text field.
    static QList<platform::MainMenuItem> editMenu();
    static bool isReopenFromContextDaemon(const platform::ProcessInfo& processInfo, std::optional<qint64> senderPid);

    // Ends the other instances: through the single-instance channel (handing over, or making
    // way for a new instance), and every other running application of our identifier.
    // False when this launch handed over and must end.
    bool enforceSingleInstance();

private:
    void applyApplicationIcon();
    // Tells standard error and the debug log of settings that could not be read, copies them
    // aside, and answers the alert that tells the user; none when all was read.
    std::optional<platform::Alert> takeStockOfUnreadableSettings();
    void migrateDisplayDictionaries();
    void startAppSense();

    platform::Platform& platform_;
    const LaunchOptions options_;
    // First, so that it outlives everything below that reaches its services.
    std::unique_ptr<AppContainer> container_;
    // Dock windows closed but not yet destroyed; next, so that they go after the dock that
    // closed them and before the services their views reach.
    std::unique_ptr<RetiredDockWindows> retiredWindows_;
    // Declared in the order the delegate holds them.
    // Profile switching by the frontmost application: made with the services, followed while
    // the dock runs.
    std::shared_ptr<AppSenseController> appSense_;
    std::unique_ptr<AppSenseModifier> appSenseModifier_;
    std::shared_ptr<ScreenCoordinator> windowsManager_;  // while the dock runs
    // Shared by every display's dock, made at the first start: one memory of cycled windows and
    // one trackpad pinch monitor.
    std::shared_ptr<WindowCycler> windowCycler_;
    std::unique_ptr<PinchGestureTap> pinchTap_;
    std::shared_ptr<platform::StatusItem> statusBarItem_;
    std::unique_ptr<MenuHandler> menuHandler_;
    std::unique_ptr<DockUpdateDriver> updateDriver_;  // outlives the updater that calls it
    std::unique_ptr<platform::Updater> updater_;
    std::shared_ptr<IconAppearanceMonitor> iconAppearanceMonitor_;  // shown while the dock runs
    std::unique_ptr<NativeDockTasks> nativeDock_;
    std::unique_ptr<AutomaticBackupScheduler> backupScheduler_;
    platform::Subscription calendarSources_;  // the named calendar files applied while the app runs
    bool didInitializeApp_ = false;
    bool handedOver_ = false;
    bool terminated_ = false;
    std::function<void(std::optional<int>, bool)> settingsWindowOpener_;
    platform::Subscription statusItemClick_;
    platform::Subscription willTerminate_;
    platform::Subscription reopen_;
    platform::Subscription replace_;
    std::shared_ptr<bool> menuHandlerLifetime_;  // the menu handler's closures test it
    // Near the end, so the settings window and its pages go before everything they reach.
    std::unique_ptr<SettingsWindowOpener> settingsWindow_;
    // Offered from the claim of the instance to quit; goes first, so no command outlives what
    // it reaches.
    std::unique_ptr<ScriptingService> scripting_;
};

}  // namespace varomint
