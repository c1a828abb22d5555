#include "VaroMint_Pro/dock/appsense/AppSenseController.h"

#include "VaroMint_Pro/dock/appsense/AppSenseFrontmostWatch.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"

#include <algorithm>

namespace varomint {

AppSenseController::AppSenseController(AppSenseSettings settings, Rules rules)
    : settings_(std::move(settings)), rules_(std::move(rules)) {}

AppSenseController::AppSenseController(AppSenseSettings settings, AppSenseSwitcher::Environment environment)
    : settings_(std::move(settings)) {
    environment.settings = [this]() -> const AppSenseSettings& { return settings_; };
    switcher_ = AppSenseSwitcher::create(std::move(environment));
    rules_ = {.frontmostChanged = [this](const platform::RunningApplicationRef& application) {
                  switcher_->handleFrontmostApp(application);
              },
              .resetSession = [this] { switcher_->resetSession(); }};
}

AppSenseController::~AppSenseController() = default;

void AppSenseController::handleFrontmostApp(const platform::RunningApplicationRef& application) {
    if (rules_.frontmostChanged) rules_.frontmostChanged(application);
}

void AppSenseController::resetSession() {
    if (rules_.resetSession) rules_.resetSession();
}

std::shared_ptr<AppSenseFrontmostWatch> AppSenseController::frontmostWatch(quellarix::Quellarix& facade) {
    std::shared_ptr<AppSenseFrontmostWatch> watch = frontmostWatch_.lock();
    if (!watch) {
        watch = std::make_shared<AppSenseFrontmostWatch>(facade, *this);
        frontmostWatch_ = watch;
    }
    return watch;
}

std::optional<QString> AppSenseController::validProfileID(const std::optional<QString>& returnProfileId,
                                                          const std::optional<QString>& previousProfileId,
                                                          const QList<DockProfile>& profiles) {
    const auto enabled = [&profiles](const QString& id) {
        return std::any_of(profiles.cbegin(), profiles.cend(),
                           [&id](const DockProfile& p) { return p.isEnabled && p.id == id; });
    };
    if (returnProfileId && enabled(*returnProfileId)) return returnProfileId;
    if (previousProfileId && enabled(*previousProfileId)) return previousProfileId;
    for (const DockProfile& profile : profiles)
        if (profile.isEnabled) return profile.id;
    return std::nullopt;
}

}  // namespace varomint
