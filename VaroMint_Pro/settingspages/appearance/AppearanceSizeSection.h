#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

class AppActions;

// The appearance page's "Size" section. [main]
class AppearanceSizeSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit AppearanceSizeSection(QWidget* parent = nullptr);
};

}  // namespace varomint
