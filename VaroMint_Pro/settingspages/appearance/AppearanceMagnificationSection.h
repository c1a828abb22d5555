#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

class AppActions;

// The appearance page's "Magnification" section. [main]
class AppearanceMagnificationSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit AppearanceMagnificationSection(QWidget* parent = nullptr);
};

}  // namespace varomint
