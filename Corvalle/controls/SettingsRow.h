#pragma once

#include "Corvalle/controls/SettingsStyle.h"

#include <QString>

#include <optional>

namespace corvalle {

class SettingsTitleBlock;

// A settings row on its card: its title with an optional description beneath on the left, its
// control at the trailing edge, centred against the texts. [main]
class SettingsRow : public SettingsStyledCard {
    Q_OBJECT

public:
    SettingsRow(const QString& title, std::optional<QString> description, QWidget* control, QWidget* parent = nullptr);

    QString title() const;
    // None while the row shows no description.
    std::optional<QString> description() const;
    void setDescription(std::optional<QString> description);
    QWidget* control() const { return control_; }

private:
    SettingsTitleBlock* titles_;
    QWidget* control_;
};

}  // namespace corvalle
