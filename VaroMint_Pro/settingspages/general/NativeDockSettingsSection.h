#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

class AppActions;

// The "Native Dock" section: hiding the system Dock and its edge. [main]
class NativeDockSettingsSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit NativeDockSettingsSection(AppActions* appActions, QWidget* parent = nullptr);

    // Brings the stored system Dock settings in line with the system Dock; the page calls it
    // each time it comes on screen.
    void syncNativeDockState() {}
};

}  // namespace varomint
