#pragma once

#include <QString>

#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// Where the panels that pick an application start: the computer's applications folder (the
// last of the platform's application folders that exists: the system's desktop entries on a
// Linux desktop), else the user's; none when none exists.
std::optional<QString> applicationsStartDirectory(platform::Platform& platform);

}  // namespace varomint
