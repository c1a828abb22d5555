#include "VaroMint_Pro/filetray/FooterRunningAppsAlignment.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kTitleComment{"Open Apps alignment"};
}

QString title(FooterRunningAppsAlignment alignment) {
    const platform::Localizer& localizer = platform::Platform::current().localizer();
    switch (alignment) {
        case FooterRunningAppsAlignment::leading: return localizer.localized(QStringLiteral("Leading"), kTitleComment);
        case FooterRunningAppsAlignment::center: return localizer.localized(QStringLiteral("Center"), kTitleComment);
        case FooterRunningAppsAlignment::trailing:
            return localizer.localized(QStringLiteral("Trailing"), kTitleComment);
    }
    return {};
}

}  // namespace varomint
