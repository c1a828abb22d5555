#include "Corvalle/controls/SettingsIconButton.h"

namespace corvalle {

SettingsIconButton::SettingsIconButton(const QString& symbolName, std::function<void()> action, QWidget* parent)
    : SettingsCardButton(symbolName, std::nullopt, false, parent) {
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
}

}  // namespace corvalle
