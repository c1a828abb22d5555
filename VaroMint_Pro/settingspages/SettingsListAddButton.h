#pragma once

#include "Corvalle/controls/SettingsPlainButton.h"

#include <QString>

namespace corvalle {
class SettingsListAddLabel;
}

namespace varomint {

// The add button under a settings list: the list's dashed add label with `title` and "plus",
// 8 points in from every edge, pressable as a whole. [main]
class SettingsListAddButton : public corvalle::SettingsPlainButton {
    Q_OBJECT

public:
    explicit SettingsListAddButton(const QString& title, QWidget* parent = nullptr);

    QString title() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintButton(QPainter&) override {}
    corvalle::SettingsListAddLabel& label() const { return *label_; }

private:
    corvalle::SettingsListAddLabel* label_;
};

}  // namespace varomint
