#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QString>

#include <functional>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// Asks for one application, file or folder in an open panel starting in `startFolder` and hands
// `completion` its dock item, or none when the user cancels or the choice names nothing. [main]
void chooseDockItem(platform::Platform& platform, const QString& startFolder,
                    std::function<void(std::optional<DockItem>)> completion);

}  // namespace varomint
