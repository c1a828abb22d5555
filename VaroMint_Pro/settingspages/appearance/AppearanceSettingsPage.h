#pragma once

#include "Corvalle/shell/SettingsScrollablePage.h"

namespace varomint {

class AppActions;

// The "Appearance" page: every look-and-feel setting of the dock and its panels. [main]
class AppearanceSettingsPage : public corvalle::SettingsScrollablePage {
    Q_OBJECT

public:
    explicit AppearanceSettingsPage(QWidget* parent = nullptr);
};

}  // namespace varomint
