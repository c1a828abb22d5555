#include "VaroMint_Pro/dockmodel/DockScreenMode.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kScreenModeComment{"Dock screen mode option"};
}

QString displayName(DockScreenMode mode) {
    const platform::Localizer& localizer = platform::Platform::current().localizer();
    switch (mode) {
    case DockScreenMode::mainScreen: return localizer.localized(QStringLiteral("Main Screen Only"), kScreenModeComment);
    case DockScreenMode::allScreens: return localizer.localized(QStringLiteral("All Screens"), kScreenModeComment);
    }
    return {};
}

}  // namespace varomint
