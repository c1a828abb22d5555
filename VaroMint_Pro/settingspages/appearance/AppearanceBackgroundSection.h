#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

class AppActions;

// The appearance page's "Background" section. [main]
class AppearanceBackgroundSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit AppearanceBackgroundSection(QWidget* parent = nullptr);
};

}  // namespace varomint
