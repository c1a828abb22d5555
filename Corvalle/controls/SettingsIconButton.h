#pragma once

#include "Corvalle/controls/SettingsCardButton.h"
#include <functional>

namespace corvalle {

// A button showing one symbol on the card.
class SettingsIconButton : public SettingsCardButton {
    Q_OBJECT

public:
    SettingsIconButton(const QString& symbolName, std::function<void()> action, QWidget* parent = nullptr);
};

}  // namespace corvalle
