#pragma once

#include "VaroMint_Pro/settingsvalues/AppIconSelection.h"

#include <QWidget>

namespace corvalle {
class SettingsPicker;
}

namespace varomint {

// The "App Icon" picker over "appIconSelection". A change of the setting seen while the row
// exists becomes the application's icon at once; the stored choice is not applied again when the
// row is built. [main]
class AppIconSettingsRow : public QWidget {
    Q_OBJECT

public:
    explicit AppIconSettingsRow(QWidget* parent = nullptr);

    corvalle::SettingsPicker* picker() const { return picker_; }

private:
    void selectionChanged(AppIconSelection selection);

    corvalle::SettingsPicker* picker_;
    AppIconSelection shown_;
};

}  // namespace varomint
