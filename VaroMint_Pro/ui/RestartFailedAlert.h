#pragma once

namespace platform {
class Platform;
}

namespace varomint {

// Tells the user a new instance could not be started and that this one keeps running. [main]
void presentRestartFailedAlert(platform::Platform& platform);

}  // namespace varomint
