#include "VaroMint_Pro/previews/PreviewElementVisibility.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kTitleComment{"Preview element visibility"};
}

QString title(PreviewElementVisibility visibility) {
    const platform::Localizer& localizer = platform::Platform::current().localizer();
    switch (visibility) {
        case PreviewElementVisibility::always: return localizer.localized(QStringLiteral("Always"), kTitleComment);
        case PreviewElementVisibility::onHover: return localizer.localized(QStringLiteral("On Hover"), kTitleComment);
        case PreviewElementVisibility::dimmedOnHover:
            return localizer.localized(QStringLiteral("Dimmed \u2192 Hover"), kTitleComment);
        case PreviewElementVisibility::hidden: return localizer.localized(QStringLiteral("Hidden"), kTitleComment);
    }
    return {};
}

}  // namespace varomint
