#pragma once

#include "Corvalle/controls/SettingsCardButton.h"
#include <functional>

namespace corvalle {

// A red symbol-and-text button that runs its action only after "Confirm" in an alert.
class SettingsDangerButton : public SettingsCardButton {
    Q_OBJECT

public:
    SettingsDangerButton(const QString& symbolName, std::optional<QString> title, const QString& confirmTitle,
                         const QString& confirmMessage, std::function<void()> action, QWidget* parent = nullptr);

private:
    void confirm();

    QString confirmTitle_;
    QString confirmMessage_;
    std::function<void()> action_;
};

}  // namespace corvalle
