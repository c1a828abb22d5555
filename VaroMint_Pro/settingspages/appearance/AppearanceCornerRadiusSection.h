#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

class AppActions;

// The appearance page's "Corner Radius" section. [main]
class AppearanceCornerRadiusSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit AppearanceCornerRadiusSection(QWidget* parent = nullptr);
};

}  // namespace varomint
