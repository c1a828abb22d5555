#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace corvalle {
class SettingsPicker;
}

namespace varomint {

class AppActions;

// The appearance page's "Material" section: the blur of the frosted background. It is shown only
// while the dock's background is frosted, and hides itself otherwise. [main]
class AppearanceMaterialSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit AppearanceMaterialSection(QWidget* parent = nullptr);

    corvalle::SettingsPicker* blurStyle() const { return blurStyle_; }

private:
    void refresh();

    corvalle::SettingsPicker* blurStyle_;
};

}  // namespace varomint
