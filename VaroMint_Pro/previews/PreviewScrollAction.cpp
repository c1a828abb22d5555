#include "VaroMint_Pro/previews/PreviewScrollAction.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kTitleComment{"Preview scroll action option"};
}

std::optional<PreviewAction> previewAction(PreviewScrollAction action) {
    switch (action) {
        case PreviewScrollAction::none: return std::nullopt;
        case PreviewScrollAction::minimize: return PreviewAction::minimize;
        case PreviewScrollAction::toggleMinimize: return PreviewAction::toggleMinimize;
        case PreviewScrollAction::maximize: return PreviewAction::maximize;
        case PreviewScrollAction::toggleFullScreen: return PreviewAction::fullscreen;
        case PreviewScrollAction::hide: return PreviewAction::hide;
        case PreviewScrollAction::close: return PreviewAction::close;
        case PreviewScrollAction::quit: return PreviewAction::quit;
    }
    return std::nullopt;
}

QString title(PreviewScrollAction action) {
    const platform::Localizer& localizer = platform::Platform::current().localizer();
    const auto text = [&](const char* english) {
        return localizer.localized(QString::fromUtf8(english), kTitleComment);
    };
    switch (action) {
        case PreviewScrollAction::none: return text("No Action");
        case PreviewScrollAction::minimize: return text("Minimize");
        case PreviewScrollAction::toggleMinimize: return text("Toggle Minimize");
        case PreviewScrollAction::maximize: return text("Maximize");
        case PreviewScrollAction::toggleFullScreen: return text("Toggle Full Screen");
        case PreviewScrollAction::hide: return text("Hide App");
        case PreviewScrollAction::close: return text("Close Window");
        case PreviewScrollAction::quit: return text("Quit App");
    }
    return {};
}

}  // namespace varomint
