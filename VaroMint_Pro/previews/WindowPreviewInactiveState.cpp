#include "VaroMint_Pro/previews/WindowPreviewInactiveState.h"

#include "Quellarix/model/CapturedWindow.h"
#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

QString label(WindowPreviewInactiveState state) {
    switch (state) {
    case WindowPreviewInactiveState::minimized:
        return localizedText(u"Minimized", u"Preview card label for a minimized window");
    case WindowPreviewInactiveState::hidden:
        return localizedText(u"Hidden", u"Preview card label for a window whose app is hidden");
    }
    return {};
}

std::optional<WindowPreviewInactiveState> inactiveStateForWindow(const quellarix::CapturedWindow& window) {
    if (window.isMinimized) return WindowPreviewInactiveState::minimized;
    if (window.isOwnerHidden) return WindowPreviewInactiveState::hidden;
    const platform::RunningApplicationRef owner = window.ownerApplication();
    if (owner && owner->isHidden()) return WindowPreviewInactiveState::hidden;
    return std::nullopt;
}

}  // namespace varomint
