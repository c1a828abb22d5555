#pragma once

#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

#include <optional>

namespace varomint {

// The window action run by scrolling up or down over a preview thumbnail. Stored in settings as
// the JSON text of its raw value.
enum class PreviewScrollAction { none, minimize, toggleMinimize, maximize, toggleFullScreen, hide, close, quit };
VAROMINT_SETTINGS_ENUM(PreviewScrollAction, json, none, minimize, toggleMinimize, maximize, toggleFullScreen, hide,
                       close, quit);

// The preview action that carries the scroll action out; none for `none`.
std::optional<PreviewAction> previewAction(PreviewScrollAction action);

// Localized title for the settings picker.
QString title(PreviewScrollAction action);

}  // namespace varomint
