#pragma once

#include "Corvalle/controls/SettingsPlainButton.h"

namespace corvalle {
class SettingsListAddLabel;
}

namespace varomint {

// The dashed add label below a list, clickable as a whole. [main]
class ListAddButton : public corvalle::SettingsPlainButton {
    Q_OBJECT

public:
    ListAddButton(const QString& title, const QString& symbol, QWidget* parent = nullptr);

    QString title() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintButton(QPainter&) override {}

private:
    corvalle::SettingsListAddLabel* label_;
};

}  // namespace varomint
