#include "Corvalle/controls/SettingsDangerButton.h"

#include "Corvalle/controls/SettingsSheetQuestion.h"

#include "Platform/ui/Constants.h"

namespace corvalle {

SettingsDangerButton::SettingsDangerButton(const QString& symbolName, std::optional<QString> title,
                                           const QString& confirmTitle, const QString& confirmMessage,
                                           std::function<void()> action, QWidget* parent)
    : SettingsCardButton(symbolName, std::move(title), false, parent), confirmTitle_(confirmTitle),
      confirmMessage_(confirmMessage), action_(std::move(action)) {
    setTint(QColor(255, 59, 48));
    connect(this, &QAbstractButton::clicked, this, &SettingsDangerButton::confirm);
}

void SettingsDangerButton::confirm() {
    const int response = askInSheet(*this, confirmTitle_, confirmMessage_,
                                    {localizedButtonTitle(QStringLiteral("Cancel")), localizedButtonTitle(QStringLiteral("Confirm"))});
    if (response == platform::kAlertFirstButtonReturn + 1 && action_) action_();
}

}  // namespace corvalle
