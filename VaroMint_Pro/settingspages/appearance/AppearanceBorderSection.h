#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

class AppActions;
class SettingsChoiceCards;

// The appearance page's "Border" section: the presets of the outline around the dock background
// over their fine-tuning sliders. The panels' own border is set elsewhere. [main]
class AppearanceBorderSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit AppearanceBorderSection(QWidget* parent = nullptr);

    SettingsChoiceCards* presets() const { return presets_; }

private:
    SettingsChoiceCards* presets_;
};

}  // namespace varomint
