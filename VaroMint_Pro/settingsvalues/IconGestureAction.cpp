#include "VaroMint_Pro/settingsvalues/IconGestureAction.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

namespace varomint {

QString title(IconGestureAction action, const QString& revealMenuTitle) {
    const platform::Localizer& localizer = platform::Platform::current().localizer();
    const auto text = [&](const char* english, const char* comment) {
        return localizer.localized(QString::fromUtf8(english), QString::fromUtf8(comment));
    };
    switch (action) {
        case IconGestureAction::none: return text("None", "Gesture action: no action");
        case IconGestureAction::quit: return text("Quit", "Gesture action: quit app");
        case IconGestureAction::forceQuit: return text("Force Quit", "Gesture action: force quit app");
        case IconGestureAction::hide: return text("Hide / Unhide", "Gesture action: toggle hide");
        case IconGestureAction::minimizeAll: return text("Minimize All", "Gesture action: minimize all windows");
        case IconGestureAction::closeAll: return text("Close All Windows", "Gesture action: close all windows");
        case IconGestureAction::newWindow: return text("New Window", "Gesture action: open a new window");
        case IconGestureAction::showWindowPreviews:
            return text("Show Window Previews", "Gesture action: show window previews");
        case IconGestureAction::showInFinder: return revealMenuTitle;
        case IconGestureAction::relaunch: return text("Relaunch", "Gesture action: quit and relaunch app");
        case IconGestureAction::showExpose: return text("Show Expos\u00e9", "Gesture action: trigger App Expos\u00e9");
    }
    return {};
}

bool closesTheWindowOnly(IconGestureAction action) {
    return action == IconGestureAction::quit || action == IconGestureAction::forceQuit ||
           action == IconGestureAction::closeAll;
}

}  // namespace varomint
