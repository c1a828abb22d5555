#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

class AppActions;

// The appearance page's "Colors" section. [main]
class AppearanceColorsSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit AppearanceColorsSection(QWidget* parent = nullptr);
};

}  // namespace varomint
