#include "VaroMint_Pro/settingspages/marketplace/ProgressSpinner.h"

#include "Corvalle/controls/SettingsColors.h"

namespace varomint {

QColor ProgressSpinner::ringColor() const { return corvalle::SettingsColors::of(*this).secondaryText(); }

}  // namespace varomint
