#include "VaroMint_Pro/settings/KeyboardInitializerModifier.h"

#include "VaroMint_Pro/settings/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Keyboard initializer modifier key";

QStringView englishTitle(KeyboardInitializerModifier value) {
    switch (value) {
    case KeyboardInitializerModifier::option: return u"Option";
    case KeyboardInitializerModifier::control: return u"Control";
    case KeyboardInitializerModifier::command: return u"Command";
    case KeyboardInitializerModifier::shift: return u"Shift";
    }
    return {};
}

}  // namespace

QString displayName(KeyboardInitializerModifier value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
