#pragma once

#include <QString>

#include <optional>

namespace varomint {

class Defaults;

// The settings of automatic profile switching by the frontmost application, read together.
struct AppSenseSettings {
    bool isEnabled = false;
    bool returnEnabled = false;
    std::optional<QString> returnProfileId{};
    bool waitsForLinkedApps = false;
    double returnDelay = 3.0;  // seconds

    bool operator==(const AppSenseSettings&) const = default;

    // enableAppSense, enableAppSenseReturn, appSenseReturnProfileId,
    // appSenseReturnWaitForLinkedApps and appSenseReturnDelay, as they are now.
    static AppSenseSettings current(const Defaults& defaults);
};

}  // namespace varomint
