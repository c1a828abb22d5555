#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

class AppActions;

// The appearance page's "Spacing" section. [main]
class AppearanceSpacingSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit AppearanceSpacingSection(QWidget* parent = nullptr);
};

}  // namespace varomint
