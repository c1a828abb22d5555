#include "Corvalle/controls/SettingsRestartDialog.h"

#include "Corvalle/controls/SettingsRestart.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/ui/ModalUI.h"

#include <QWidget>

namespace corvalle {

SettingsRestartDialog::SettingsRestartDialog(QString title, QString body, std::function<void()> onRestart,
                                             SettingsRestart& restart)
    : title_(std::move(title)), body_(std::move(body)), onRestart_(std::move(onRestart)), restart_(restart) {}

bool SettingsRestartDialog::present(QWidget& host) const {
    platform::Platform& platform = platform::Platform::current();
    const platform::Localizer& l = platform.localizer();
    const platform::Alert alert{.messageText = title_,
                                .informativeText = body_,
                                .style = platform::Alert::Style::warning,
                                .buttons = {l.localized(QStringLiteral("Later")), l.localized(QStringLiteral("Restart"))}};
    if (platform.modalUI().runSheet(*host.window(), alert) != platform::kAlertFirstButtonReturn + 1) return false;
    if (onRestart_) onRestart_();
    restart_.restart();
    return true;
}

}  // namespace corvalle
