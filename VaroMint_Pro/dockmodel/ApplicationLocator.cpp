#include "VaroMint_Pro/dockmodel/ApplicationLocator.h"

#include "Platform/core/Platform.h"
#include "Platform/workspace/Workspace.h"

namespace varomint {

const ApplicationLocator& systemApplicationLocator() {
    // Asks the workspace of the platform installed at the time of each call.
    static const ApplicationLocator locator = [](const QString& bundleIdentifier) {
        return platform::Platform::current().workspace().urlForApplication(bundleIdentifier);
    };
    return locator;
}

}  // namespace varomint
