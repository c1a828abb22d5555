#include "Quellarix/overlay/OverlayVisibility.h"

namespace quellarix {

QString toRaw(OverlayVisibility visibility) {
    switch (visibility) {
        case OverlayVisibility::always: return QStringLiteral("always");
        case OverlayVisibility::lockScreenOnly: return QStringLiteral("lockScreenOnly");
        case OverlayVisibility::unlockedOnly: return QStringLiteral("unlockedOnly");
    }
    return {};
}

bool isVisible(OverlayVisibility visibility, bool screenLocked) {
    switch (visibility) {
        case OverlayVisibility::always: return true;
        case OverlayVisibility::lockScreenOnly: return screenLocked;
        case OverlayVisibility::unlockedOnly: return !screenLocked;
    }
    return true;
}

}  // namespace quellarix
