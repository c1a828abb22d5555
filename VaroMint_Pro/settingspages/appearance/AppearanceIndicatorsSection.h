#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

class AppActions;

// The appearance page's "Indicators" section. [main]
class AppearanceIndicatorsSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit AppearanceIndicatorsSection(QWidget* parent = nullptr);
};

}  // namespace varomint
