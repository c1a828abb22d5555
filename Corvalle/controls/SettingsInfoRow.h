#pragma once

#include "Corvalle/controls/SettingsStyle.h"

#include <QString>

namespace corvalle {

// A label in the secondary colour and its value at the trailing edge, on a row card. [main]
class SettingsInfoRow : public SettingsStyledCard {
    Q_OBJECT

public:
    SettingsInfoRow(const QString& label, const QString& value, QWidget* parent = nullptr);
};

}  // namespace corvalle
