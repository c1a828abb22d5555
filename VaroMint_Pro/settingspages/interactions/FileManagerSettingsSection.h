#pragma once

#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/settingsvalues/PreferredFileManager.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace corvalle {
class SettingsPicker;
class SettingsRow;
}

namespace varomint {

class ChosenApplicationRow;

// The "File Manager" section: which application opens folders, reveals files and opens the
// Trash, and, for another application, the row that names and chooses it. [main]
class FileManagerSettingsSection : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kRowId = "interactions.fileManager";

    FileManagerSettingsSection(std::shared_ptr<corvalle::ValueBinding<PreferredFileManager>> preferredFileManager,
                               std::shared_ptr<corvalle::ValueBinding<QString>> customFileManagerBundleId,
                               QWidget* parent = nullptr);

    corvalle::SettingsPicker* picker() const { return picker_; }
    // Only while another application is chosen to be the file manager; null otherwise.
    corvalle::SettingsRow* chosenAppRow() const;
    QWidget* chosenAppPlacement() const;
    // Opens the application chooser; the chosen application becomes the file manager.
    void chooseApp();

private:
    void refresh();

    std::shared_ptr<corvalle::ValueBinding<PreferredFileManager>> preferred_;
    std::shared_ptr<corvalle::ValueBinding<QString>> custom_;
    corvalle::SettingsPicker* picker_;
    ChosenApplicationRow* chosen_;
};

}  // namespace varomint
