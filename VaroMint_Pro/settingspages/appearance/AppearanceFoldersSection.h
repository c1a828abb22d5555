#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

class AppActions;

// The appearance page's "Folders" section. [main]
class AppearanceFoldersSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit AppearanceFoldersSection(QWidget* parent = nullptr);
};

}  // namespace varomint
