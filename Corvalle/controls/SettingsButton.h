#pragma once

#include "Corvalle/controls/SettingsCardButton.h"
#include <functional>

namespace corvalle {

// A text button on the card, washed with the accent while highlighted.
class SettingsButton : public SettingsCardButton {
    Q_OBJECT

public:
    SettingsButton(const QString& title, bool highlighted, std::function<void()> action, QWidget* parent = nullptr);
};

}  // namespace corvalle
