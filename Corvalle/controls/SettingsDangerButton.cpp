#include "Corvalle/controls/SettingsDangerButton.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/ui/ModalUI.h"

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
    platform::Platform& platform = platform::Platform::current();
    const platform::Localizer& l = platform.localizer();
    const platform::Alert alert{.messageText = confirmTitle_,
                                .informativeText = confirmMessage_,
                                .style = platform::Alert::Style::warning,
                                .buttons = {l.localized(QStringLiteral("Cancel")), l.localized(QStringLiteral("Confirm"))}};
    const int response = platform.modalUI().runSheet(*window(), alert);
    if (response == platform::kAlertFirstButtonReturn + 1 && action_) action_();
}

}  // namespace corvalle
