#pragma once

#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/settingsvalues/FileTrayShareTarget.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace corvalle {
class SettingsPicker;
}

namespace varomint {

class ChosenApplicationRow;

// Where files sent from the shelf go: AirDrop, or an application the user picks. Rows only, for
// the section that holds them. [main]
class FileTrayShareTargetSettingsSection : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kRowId = "fileTray.shareTarget";

    FileTrayShareTargetSettingsSection(std::shared_ptr<corvalle::ValueBinding<FileTrayShareTarget>> shareTarget,
                                       std::shared_ptr<corvalle::ValueBinding<QString>> shareAppBundleId,
                                       QWidget* parent = nullptr);

    corvalle::SettingsPicker* picker() const { return picker_; }
    // Stands only while a chosen application receives the files.
    ChosenApplicationRow* chosenAppRow() const { return chosen_; }

private:
    void refresh();

    std::shared_ptr<corvalle::ValueBinding<FileTrayShareTarget>> shareTarget_;
    corvalle::SettingsPicker* picker_;
    ChosenApplicationRow* chosen_;
};

}  // namespace varomint
