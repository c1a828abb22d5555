#pragma once

#include <QWidget>

#include <optional>

namespace corvalle {

// A master list of a fixed width beside a detail pane that takes the rest, 16 points apart.
// [main]
class SettingsListDetailPanel : public QWidget {
    Q_OBJECT

public:
    enum class Height { fixed, minimum };

    SettingsListDetailPanel(double listWidth, std::optional<double> height, Height kind, QWidget* list, QWidget* detail,
                            QWidget* parent = nullptr);
};

}  // namespace corvalle
