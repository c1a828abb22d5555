#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/ui/ApplicationsFolder.h"

#include <QString>

#include <functional>
#include <optional>

namespace varomint {

// Asks the user for one application in an open panel: the completion receives the dock item
// made from the chosen file, or none when the panel was cancelled. [main]
using ApplicationPicker =
    std::function<void(const std::optional<QString>& startDirectory, std::function<void(std::optional<DockItem>)>)>;

// The system's open panel, titled "Select an application" with the button "Add App", one file,
// applications only, activating the program first.
void presentApplicationPicker(const std::optional<QString>& startDirectory,
                              std::function<void(std::optional<DockItem>)> completion);

}  // namespace varomint
