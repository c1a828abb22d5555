#include "VaroMint_Pro/dock/appsense/AppSenseFrontmostWatch.h"

#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dock/appsense/AppSenseController.h"

namespace varomint {

namespace {

std::optional<qint32> pidOf(const platform::RunningApplicationRef& application) {
    if (!application) return std::nullopt;
    return application->processIdentifier();
}

}  // namespace

AppSenseFrontmostWatch::AppSenseFrontmostWatch(quellarix::Quellarix& facade, AppSenseController& controller)
    : facade_(facade), controller_(controller), frontmostPID_(pidOf(facade.frontmostApplication())),
      isEnabled_(controller.settings().isEnabled) {
    connect(&facade_, &quellarix::Quellarix::frontmostApplicationChanged, this,
            &AppSenseFrontmostWatch::frontmostChanged);
}

void AppSenseFrontmostWatch::frontmostChanged() {
    const std::optional<qint32> pid = pidOf(facade_.frontmostApplication());
    if (pid == frontmostPID_) return;
    frontmostPID_ = pid;
    if (!isEnabled_) return;
    // Read again: the controller gets the application as the facade holds it now.
    controller_.handleFrontmostApp(facade_.frontmostApplication());
}

}  // namespace varomint
