#include "VaroMint_Pro/dockmodel/ApplicationLocator.h"

namespace varomint {

const ApplicationLocator& systemApplicationLocator() {
    // The platform offers no workspace lookup of installed applications yet, so none is found.
    static const ApplicationLocator locator = [](const QString&) { return std::optional<QUrl>(); };
    return locator;
}

}  // namespace varomint
