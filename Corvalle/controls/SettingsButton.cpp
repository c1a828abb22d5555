#include "Corvalle/controls/SettingsButton.h"

namespace corvalle {

SettingsButton::SettingsButton(const QString& title, bool highlighted, std::function<void()> action, QWidget* parent)
    : SettingsCardButton(std::nullopt, title, highlighted, parent) {
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
}

}  // namespace corvalle
