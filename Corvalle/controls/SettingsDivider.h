#pragma once

#include <QWidget>

namespace corvalle {

// A divider line with 4 points above and below. [main]
class SettingsDivider : public QWidget {
    Q_OBJECT

public:
    explicit SettingsDivider(QWidget* parent = nullptr);
};

}  // namespace corvalle
