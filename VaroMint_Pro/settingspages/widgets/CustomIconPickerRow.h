#pragma once

#include "Corvalle/controls/SettingsRow.h"

#include <QString>

#include <functional>
#include <optional>

class QLabel;

namespace corvalle {
class SettingsSecondaryButton;
}

namespace varomint {

// A settings row for a custom image: a preview, "Choose" (an image copied into the custom icon
// folder, its copy's path handed to `onChoose`) and "Reset" (`onReset`). The description is the
// file's name while one is set, else `unsetDescription`. [main]
class CustomIconPickerRow : public corvalle::SettingsRow {
    Q_OBJECT

public:
    CustomIconPickerRow(const QString& title, const QString& unsetDescription, std::optional<QString> configuredIconPath,
                        std::function<void(const QString&)> onChoose, std::function<void()> onReset,
                        QWidget* parent = nullptr);

    void setConfiguredIconPath(std::optional<QString> path);
    const std::optional<QString>& configuredIconPath() const { return path_; }
    corvalle::SettingsSecondaryButton* chooseButton() const { return choose_; }
    // Disabled while no image is set.
    corvalle::SettingsSecondaryButton* resetButton() const { return reset_; }

private:
    QString unsetDescription_;
    std::optional<QString> path_;
    QLabel* preview_;
    corvalle::SettingsSecondaryButton* choose_;
    corvalle::SettingsSecondaryButton* reset_;
};

}  // namespace varomint
