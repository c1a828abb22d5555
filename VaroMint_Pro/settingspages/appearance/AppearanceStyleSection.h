#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

class AppActions;

// The appearance page's "Style" section. [main]
class AppearanceStyleSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit AppearanceStyleSection(QWidget* parent = nullptr);
};

}  // namespace varomint
