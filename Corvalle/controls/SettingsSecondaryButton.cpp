#include "Corvalle/controls/SettingsSecondaryButton.h"

namespace corvalle {

SettingsSecondaryButton::SettingsSecondaryButton(const QString& title, std::optional<QString> symbolName, bool isLoading,
                                                 bool isDisabled, std::function<void()> action, QWidget* parent)
    : QPushButton(title, parent), loading_(isLoading), disabled_(isDisabled) {
    if (symbolName) setProperty("symbolName", *symbolName);
    connect(this, &QPushButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
    refreshEnabled();
}

void SettingsSecondaryButton::setLoading(bool loading) {
    loading_ = loading;
    refreshEnabled();
}

void SettingsSecondaryButton::refreshEnabled() { setEnabled(!loading_ && !disabled_); }

}  // namespace corvalle
