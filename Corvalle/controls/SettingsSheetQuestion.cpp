#include "Corvalle/controls/SettingsSheetQuestion.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/ui/ModalUI.h"

#include <QWidget>

namespace corvalle {

int askInSheet(QWidget& host, const QString& title, const QString& message, const QStringList& buttons) {
    const platform::Alert alert{.messageText = title,
                                .informativeText = message,
                                .style = platform::Alert::Style::warning,
                                .buttons = buttons};
    return platform::Platform::current().modalUI().runSheet(*host.window(), alert);
}

QString localizedButtonTitle(const QString& english) {
    return platform::Platform::current().localizer().localized(english);
}

}  // namespace corvalle
