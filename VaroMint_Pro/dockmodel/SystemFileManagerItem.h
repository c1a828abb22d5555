#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <optional>

namespace platform {
class Workspace;
}

namespace varomint {

// The pinned item of the system's file manager: the Finder as "Finder", any other named by its
// installed copy (its identifier when it has no name); none when the system has no application
// that shows folders.
std::optional<DockItem::App> systemFileManagerItem(platform::Workspace& workspace);

}  // namespace varomint
