#include "VaroMint_Pro/dock/window/autohide/FullscreenDockPhase.h"

namespace varomint {

QStringView logText(FullscreenDockPhase phase) {
    switch (phase) {
    case FullscreenDockPhase::none: return u"none";
    case FullscreenDockPhase::hidden: return u"hidden";
    case FullscreenDockPhase::revealed: return u"revealed";
    case FullscreenDockPhase::dismissing: return u"dismissing";
    }
    return u"none";
}

}  // namespace varomint
