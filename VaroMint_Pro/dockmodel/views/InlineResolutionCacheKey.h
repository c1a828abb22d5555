#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"

#include <QtGlobal>

namespace platform {
class RunningApplication;
}

namespace varomint {

// Everything a view's resolved presentation depends on.
struct InlineResolutionCacheKey {
    DockItem item;
    bool darkColorScheme = false;
    qint64 customIconVersion = 0;
    DockItemIconMetrics metrics{};
    const platform::RunningApplication* runningAppIdentity = nullptr;  // none for item resolutions
    // Resolved on behalf of a running application (which may be absent) rather than the item.
    bool forRunningApp = false;

    bool operator==(const InlineResolutionCacheKey&) const = default;
};

}  // namespace varomint
