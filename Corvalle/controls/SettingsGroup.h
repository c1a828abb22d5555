#pragma once

#include "Corvalle/controls/SettingsStyle.h"

class QVBoxLayout;

namespace corvalle {

// Several controls stacked on one row card, washed with the accent while highlighted. [main]
class SettingsGroup : public SettingsStyledCard {
    Q_OBJECT

public:
    SettingsGroup(double spacing, bool highlighted, QWidget* parent = nullptr);

    void addWidget(QWidget* widget);

private:
    QVBoxLayout* stack_;
};

}  // namespace corvalle
