#include "VaroMint_Pro/ui/ApplicationAppearance.h"

#include "Platform/app/Application.h"
#include "Platform/app/Constants.h"

namespace varomint {

void applyAppColorScheme(platform::Application& application, AppColorSchemeOverride scheme) {
    switch (scheme) {
    case AppColorSchemeOverride::system: application.setAppearance({}); return;
    case AppColorSchemeOverride::light: application.setAppearance(QString(platform::kNSAppearanceNameAqua)); return;
    case AppColorSchemeOverride::dark: application.setAppearance(QString(platform::kNSAppearanceNameDarkAqua)); return;
    }
}

}  // namespace varomint
