#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

class AppActions;
class SettingsChoiceCards;

// The appearance page's "Corner Radius" section: the corner presets over their fine-tuning
// sliders. [main]
class AppearanceCornerRadiusSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit AppearanceCornerRadiusSection(QWidget* parent = nullptr);

    SettingsChoiceCards* presets() const { return presets_; }

private:
    SettingsChoiceCards* presets_;
};

}  // namespace varomint
