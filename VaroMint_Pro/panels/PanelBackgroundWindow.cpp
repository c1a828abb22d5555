#include "VaroMint_Pro/panels/PanelBackgroundWindow.h"

#include "Platform/core/Platform.h"
#include "Platform/windows/OwnWindows.h"

namespace varomint {

PanelBackgroundWindow::PanelBackgroundWindow() {
    setObjectName(QStringLiteral("PanelBackgroundWindow"));
    platform::WindowAttributes attributes = platform::WindowAttributes::panel();
    attributes.canBecomeKey = false;
    attributes.ignoresMouseEvents = true;
    platform::Platform::current().ownWindows().apply(this, attributes);
}

}  // namespace varomint
