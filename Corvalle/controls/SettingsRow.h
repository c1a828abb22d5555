#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include <optional>

namespace corvalle {

// A settings row: its title with an optional description beneath on the left, its control on
// the right. [main]
class SettingsRow : public QWidget {
    Q_OBJECT

public:
    SettingsRow(const QString& title, std::optional<QString> description, QWidget* control, QWidget* parent = nullptr);

    QString title() const { return title_->text(); }
    // None while the row shows no description.
    std::optional<QString> description() const;
    void setDescription(std::optional<QString> description);
    QWidget* control() const { return control_; }

private:
    QLabel* title_;
    QLabel* description_;
    QWidget* control_;
};

}  // namespace corvalle
