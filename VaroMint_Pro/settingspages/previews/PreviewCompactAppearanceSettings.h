#pragma once

#include "Corvalle/controls/SettingsSection.h"
#include "VaroMint_Pro/settings/PreviewContext.h"

namespace varomint {

// "List Appearance": how the compact list of one preview surface looks. Writes only its
// context's keys. [main]
class PreviewCompactAppearanceSettings : public corvalle::SettingsSection {
public:
    explicit PreviewCompactAppearanceSettings(PreviewContext context, QWidget* parent = nullptr);
};

}  // namespace varomint
