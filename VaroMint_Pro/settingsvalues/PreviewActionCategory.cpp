#include "VaroMint_Pro/settingsvalues/PreviewActionCategory.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kTitleComment{"Preview action category"};
}

QString title(PreviewActionCategory category) {
    const platform::Localizer& localizer = platform::Platform::current().localizer();
    switch (category) {
        case PreviewActionCategory::appAndWindow: return localizer.localized(QStringLiteral("Window"), kTitleComment);
        case PreviewActionCategory::minimize:
            return localizer.localized(QStringLiteral("Minimize & Restore"), kTitleComment);
        case PreviewActionCategory::visibility:
            return localizer.localized(QStringLiteral("App Visibility"), kTitleComment);
        case PreviewActionCategory::size: return localizer.localized(QStringLiteral("Size"), kTitleComment);
        case PreviewActionCategory::tiling: return localizer.localized(QStringLiteral("Tiling"), kTitleComment);
    }
    return {};
}

}  // namespace varomint
