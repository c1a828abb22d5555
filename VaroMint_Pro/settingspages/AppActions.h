#pragma once

#include <memory>

class QWidget;

namespace varomint {

class AutomaticBackupScheduler;
class GlanceController;
class ScreenCoordinator;
class PreviewService;

// What the settings pages reach of the running application; the application delegate is the one
// implementation, and a page without it still writes its settings but runs no side effects. [main]
class AppActions {
public:
    virtual ~AppActions() = default;

    // The one-time start of the services once onboarding is done; later calls return at once.
    virtual void initializeApp() = 0;
    virtual bool didInitializeApp() const = 0;
    // Applies a change of "avoidDockOverlap" to the running services.
    virtual void setDockOverlapAvoidanceEnabled(bool enabled) = 0;
    // Creates the status-bar item unless one exists.
    virtual void installStatusItem() = 0;
    // Takes the status-bar item off the status bar and forgets it.
    virtual void removeStatusItem() = 0;
    virtual bool hasStatusBarItem() const = 0;
    // The dock's screen coordinator, while the dock runs.
    virtual ScreenCoordinator* windowsManager() const = 0;
    // The program's own restart: a new instance takes over, or the user is told it could not.
    virtual void restartApplication() = 0;
    // The window preview service of the service container.
    virtual PreviewService& varoMintService() = 0;
    // The glance controller of the service container.
    virtual GlanceController& glanceController() = 0;
    // The daily settings backups of the running program; none where the program runs none.
    virtual AutomaticBackupScheduler* automaticBackupScheduler() const = 0;
    // The about page's updates section over the program's update service, made for the page that
    // shows it; the section lives with the application, which the pages cannot reach directly.
    virtual std::unique_ptr<QWidget> makeUpdateSection() = 0;
};

}  // namespace varomint
