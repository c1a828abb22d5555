#include "VaroMint_Pro/previews/PreviewElementPosition.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kTitleComment{"Preview element position"};
}

QString title(PreviewElementPosition position) {
    const platform::Localizer& localizer = platform::Platform::current().localizer();
    const auto text = [&](const char* english) {
        return localizer.localized(QString::fromUtf8(english), kTitleComment);
    };
    switch (position) {
        case PreviewElementPosition::topLeading: return text("Top Leading");
        case PreviewElementPosition::topCenter: return text("Top Center");
        case PreviewElementPosition::topTrailing: return text("Top Trailing");
        case PreviewElementPosition::bottomLeading: return text("Bottom Leading");
        case PreviewElementPosition::bottomCenter: return text("Bottom Center");
        case PreviewElementPosition::bottomTrailing: return text("Bottom Trailing");
    }
    return {};
}

}  // namespace varomint
