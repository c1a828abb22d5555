#include "VaroMint_Pro/settingsvalues/DirectProfileShortcutTarget.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Direct profile shortcut target";

QStringView englishTitle(DirectProfileShortcutTarget value) {
    switch (value) {
    case DirectProfileShortcutTarget::screenUnderMouse: return u"Screen Under Mouse";
    case DirectProfileShortcutTarget::allDisplays: return u"All Displays";
    }
    return {};
}

}  // namespace

QString displayName(DirectProfileShortcutTarget value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
