#include "VaroMint_Pro/previews/PreviewHoverAction.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kTitleComment{"Preview hover action option"};
}

QString title(PreviewHoverAction action) {
    const platform::Localizer& localizer = platform::Platform::current().localizer();
    switch (action) {
        case PreviewHoverAction::none: return localizer.localized(QStringLiteral("No Action"), kTitleComment);
        case PreviewHoverAction::previewFullSize:
            return localizer.localized(QStringLiteral("Show Full-Size Window"), kTitleComment);
    }
    return {};
}

}  // namespace varomint
