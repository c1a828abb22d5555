#include "VaroMint_Pro/dock/interaction/IconGesturePerformer.h"

#include "VaroMint_Pro/core/DebugLog.h"

namespace varomint {

void IconGesturePerformer::perform(const platform::RunningApplicationRef& app,
                                   const std::function<void()>& showPreviews, IconGestureAction action) {
    if (!app) return;
    switch (action) {
    case IconGestureAction::none: return;
    case IconGestureAction::quit: app->terminate(); return;
    case IconGestureAction::forceQuit: app->forceTerminate(); return;
    case IconGestureAction::hide: app->hide(); return;
    case IconGestureAction::showWindowPreviews:
        if (showPreviews) showPreviews();
        return;
    default:
        debugLog(u"[IconGesture] unavailable", QStringLiteral("action=%1 pid=%2")
                                                   .arg(QString(toRaw(action)))
                                                   .arg(app->processIdentifier()));
        return;
    }
}

}  // namespace varomint
