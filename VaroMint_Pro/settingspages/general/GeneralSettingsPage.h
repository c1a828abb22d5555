#pragma once

#include "Corvalle/shell/SettingsScrollablePage.h"

namespace varomint {

class AppActions;

// The "Placement & Hiding" page: window behaviour, the dock's edge and displays, auto-hide, the system Dock and start-up. [main]
class GeneralSettingsPage : public corvalle::SettingsScrollablePage {
    Q_OBJECT

public:
    explicit GeneralSettingsPage(AppActions* appActions, QWidget* parent = nullptr);
};

}  // namespace varomint
