#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

class AppActions;

// The "Position & Display" section: the dock's edge, screens and per-display choices. [main]
class PerDisplayDockSettingsSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit PerDisplayDockSettingsSection(AppActions* appActions, QWidget* parent = nullptr);
};

}  // namespace varomint
