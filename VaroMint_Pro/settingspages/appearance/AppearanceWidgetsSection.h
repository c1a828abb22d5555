#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

class AppActions;

// The appearance page's "Widgets" section. [main]
class AppearanceWidgetsSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit AppearanceWidgetsSection(QWidget* parent = nullptr);
};

}  // namespace varomint
