#include "VaroMint_Pro/ui/NothingOpensAlert.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"

namespace varomint {

namespace {

constexpr QStringView kNothingOpensComment = u"Alert when nothing installed opens what a widget opens on a click";

}  // namespace

platform::Alert nothingOpensAlert(platform::SystemDestination destination) {
    using platform::SystemDestination;
    const auto alert = [](QStringView message, QStringView information) {
        return platform::Alert{localizedText(message, kNothingOpensComment), localizedText(information, kNothingOpensComment),
                               platform::Alert::Style::informational, {}};
    };
    switch (destination) {
    case SystemDestination::clockApplication:
        return alert(u"No clock or calendar application is installed.",
                     u"The clock widget opens your desktop's clock or calendar application.");
    case SystemDestination::calendarApplication:
        return alert(u"No calendar application is installed.", u"The widget opens your desktop's calendar application.");
    case SystemDestination::weatherApplication:
        return alert(u"No weather application is installed.",
                     u"The weather widget opens a weather application such as GNOME Weather or KWeather.");
    case SystemDestination::batterySettings:
        return alert(u"No power settings application is installed.",
                     u"The battery widget opens your desktop's power settings or those of a power manager.");
    case SystemDestination::soundSettings:
        return alert(u"No sound settings or sound mixer application is installed.",
                     u"The audio device widget opens your desktop's sound settings or a sound mixer.");
    }
    return {};
}

void tellNothingOpens(platform::Platform& platform, platform::SystemDestination destination) {
    platform.executor().main().post([&platform, alert = nothingOpensAlert(destination)] { presentAlertModally(platform, alert); });
}

}  // namespace varomint
