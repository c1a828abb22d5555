#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

class AppActions;

// The appearance page's "Material" section. [main]
class AppearanceMaterialSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit AppearanceMaterialSection(QWidget* parent = nullptr);
};

}  // namespace varomint
