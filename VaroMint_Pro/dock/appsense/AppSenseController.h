#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/dock/appsense/AppSenseSwitcher.h"
#include "VaroMint_Pro/settings/AppSenseSettings.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quellarix {
class Quellarix;
}

namespace varomint {

class AppSenseFrontmostWatch;
class DockProfile;

// Automatic switching of dock profiles by the frontmost application: its settings, the rules it
// applies to each newly frontmost application, and the switch record those rules keep. [main]
class AppSenseController {
public:
    // The profile side of the rules: switching to the linked profile or arming the timed return,
    // and dropping the switch record with its pending return.
    struct Rules {
        std::function<void(const platform::RunningApplicationRef& frontmost)> frontmostChanged;
        std::function<void()> resetSession;
    };

    explicit AppSenseController(AppSenseSettings settings = {}, Rules rules = {});
    // Switches the profiles of `environment` (whose settings are this controller's).
    AppSenseController(AppSenseSettings settings, AppSenseSwitcher::Environment environment);
    ~AppSenseController();
    AppSenseController(const AppSenseController&) = delete;
    AppSenseController& operator=(const AppSenseController&) = delete;

    const AppSenseSettings& settings() const { return settings_; }
    void setSettings(AppSenseSettings settings) { settings_ = std::move(settings); }

    // Applies the rules for the application now frontmost (none: nothing is).
    void handleFrontmostApp(const platform::RunningApplicationRef& application);
    // Cancels a pending return and forgets the switch record; the profile stays.
    void resetSession();
    // The profile switching, when this controller does it.
    const AppSenseSwitcher* switcher() const { return switcher_.get(); }

    // The one watch of the facade's frontmost process that every dock window shares, so that a
    // change reaches handleFrontmostApp once however many windows carry the AppSense modifier.
    // Lives while a window holds it; the controller outlives it (it lives as long as the process).
    std::shared_ptr<AppSenseFrontmostWatch> frontmostWatch(quellarix::Quellarix& facade);

    // The chosen return profile when it is enabled, else the profile in force before the switch
    // when it is enabled, else the first enabled profile; nothing when none is enabled.
    static std::optional<QString> validProfileID(const std::optional<QString>& returnProfileId,
                                                 const std::optional<QString>& previousProfileId,
                                                 const QList<DockProfile>& profiles);

private:
    AppSenseSettings settings_;
    Rules rules_;
    std::shared_ptr<AppSenseSwitcher> switcher_;
    std::weak_ptr<AppSenseFrontmostWatch> frontmostWatch_;
};

}  // namespace varomint
