#include "VaroMint_Pro/settingsvalues/KeyboardInitializerModifier.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Keyboard initializer modifier key";

QStringView englishTitle(KeyboardInitializerModifier value) {
    switch (value) {
    // Named as the keys of a PC keyboard are; the stored values keep their own names.
    case KeyboardInitializerModifier::option: return u"Alt";
    case KeyboardInitializerModifier::control: return u"Ctrl";
    case KeyboardInitializerModifier::command: return u"Super";
    case KeyboardInitializerModifier::shift: return u"Shift";
    }
    return {};
}

}  // namespace

QString displayName(KeyboardInitializerModifier value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
