#include "VaroMint_Pro/settingsvalues/DockExternalDropBehavior.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"External drop behavior";

QStringView englishTitle(DockExternalDropBehavior value) {
    switch (value) {
    case DockExternalDropBehavior::fileTray: return u"Open File Tray";
    case DockExternalDropBehavior::dragToApp: return u"Open With App";
    case DockExternalDropBehavior::dragToAppExpose: return u"Show App Exposé";
    case DockExternalDropBehavior::injectIntoDock: return u"Add to Dock";
    }
    return {};
}

}  // namespace

QString displayName(DockExternalDropBehavior value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
