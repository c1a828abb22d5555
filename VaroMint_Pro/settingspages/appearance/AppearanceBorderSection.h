#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

class AppActions;

// The appearance page's "Border" section. [main]
class AppearanceBorderSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit AppearanceBorderSection(QWidget* parent = nullptr);
};

}  // namespace varomint
