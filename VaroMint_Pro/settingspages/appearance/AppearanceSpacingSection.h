#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

class AppActions;
class SettingsChoiceCards;

// The appearance page's "Spacing" section: the spacing presets over their fine-tuning sliders.
// [main]
class AppearanceSpacingSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit AppearanceSpacingSection(QWidget* parent = nullptr);

    SettingsChoiceCards* presets() const { return presets_; }

private:
    SettingsChoiceCards* presets_;
};

}  // namespace varomint
