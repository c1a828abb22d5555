#include "VaroMint_Pro/settingsvalues/ProfileButtonMode.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kTitleComment{"Profile button scroll mode"};
}

QString title(ProfileButtonMode mode) {
    const platform::Localizer& localizer = platform::Platform::current().localizer();
    switch (mode) {
        case ProfileButtonMode::panel: return localizer.localized(QStringLiteral("Panel"), kTitleComment);
        case ProfileButtonMode::inline_: return localizer.localized(QStringLiteral("Inline"), kTitleComment);
    }
    return {};
}

}  // namespace varomint
