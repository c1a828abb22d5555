#include "VaroMint_Pro/settingspages/previews/CenterMouseInFocusedWindowSettingsRow.h"

#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

namespace varomint {

// The binding owns its observation, so it lives exactly as long as the row holding it.
CenterMouseInFocusedWindowSettingsRow::CenterMouseInFocusedWindowSettingsRow(const QString& searchId, QWidget* parent)
    : corvalle::SettingsToggle(settingsrows::named("Center Mouse in Focused Window"),
                               settingsrows::description("Move the pointer to the center of a window after focusing "
                                                         "it from previews or the window switcher"),
                               settingValue(nullptr, SettingsKeys::centerMouseInFocusedWindow()), parent) {
    settingsrows::markSearchable(*this, searchId);
}

}  // namespace varomint
