#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QString>

#include <functional>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// Asks the user for one application in an open panel: the completion receives the dock item
// made from the chosen file, or none when the panel was cancelled. [main]
using ApplicationPicker =
    std::function<void(const std::optional<QString>& startDirectory, std::function<void(std::optional<DockItem>)>)>;

// The system's open panel, titled "Select an application" with the button "Add App", one file,
// applications only, activating the program first.
void presentApplicationPicker(const std::optional<QString>& startDirectory,
                              std::function<void(std::optional<DockItem>)> completion);

// Where installed applications live: the computer's applications folder the platform names when
// it exists, else the desktop's own applications folder (the system's XDG data folder); none
// when neither exists.
std::optional<QString> applicationsStartDirectory(platform::Platform& platform);

}  // namespace varomint
