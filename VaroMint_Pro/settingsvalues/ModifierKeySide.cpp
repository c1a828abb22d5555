#include "VaroMint_Pro/settingsvalues/ModifierKeySide.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Modifier key side";

QStringView englishTitle(ModifierKeySide value) {
    switch (value) {
    case ModifierKeySide::both: return u"Both Sides";
    case ModifierKeySide::leftOnly: return u"Left Only";
    case ModifierKeySide::rightOnly: return u"Right Only";
    }
    return {};
}

}  // namespace

QString displayName(ModifierKeySide value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
