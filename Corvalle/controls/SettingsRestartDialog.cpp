#include "Corvalle/controls/SettingsRestartDialog.h"

#include "Corvalle/controls/SettingsRestart.h"
#include "Corvalle/controls/SettingsSheetQuestion.h"

#include "Platform/ui/Constants.h"

namespace corvalle {

SettingsRestartDialog::SettingsRestartDialog(QString title, QString body, std::function<void()> onRestart,
                                             SettingsRestart& restart)
    : title_(std::move(title)), body_(std::move(body)), onRestart_(std::move(onRestart)), restart_(restart) {}

bool SettingsRestartDialog::present(QWidget& host) const {
    const int response = askInSheet(host, title_, body_,
                                    {localizedButtonTitle(QStringLiteral("Later")), localizedButtonTitle(QStringLiteral("Restart"))});
    if (response != platform::kAlertFirstButtonReturn + 1) return false;
    if (onRestart_) onRestart_();
    restart_.restart();
    return true;
}

}  // namespace corvalle
