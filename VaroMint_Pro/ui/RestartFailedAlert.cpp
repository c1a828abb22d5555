#include "VaroMint_Pro/ui/RestartFailedAlert.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"

namespace varomint {

namespace {

constexpr QLatin1StringView kComment{"Alert shown when the app could not restart"};

}  // namespace

void presentRestartFailedAlert(platform::Platform& platform) {
    const auto& localizer = platform.localizer();
    presentAlertModally(platform, {localizer.localized(QStringLiteral("Could Not Restart"), QString(kComment)),
                                   localizer.localized(QStringLiteral("A new instance of VaroMint Pro could not be "
                                                                      "started, so this one keeps running."),
                                                       QString(kComment)),
                                   platform::Alert::Style::warning,
                                   {},
                                   {}});
}

}  // namespace varomint
