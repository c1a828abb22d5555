#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

#include <optional>

namespace quellarix {
struct CapturedWindow;
}

namespace varomint {

// Why a preview is drawn dimmed.
enum class WindowPreviewInactiveState { minimized, hidden };
VAROMINT_SETTINGS_ENUM(WindowPreviewInactiveState, rawValue, minimized, hidden);

// The card label: "Minimized" or "Hidden", localized.
QString label(WindowPreviewInactiveState state);

// Minimized first; else hidden when the window says its owner is hidden or the owner application
// reports itself hidden; else none (also when the owner process is gone).
std::optional<WindowPreviewInactiveState> inactiveStateForWindow(const quellarix::CapturedWindow& window);

}  // namespace varomint
