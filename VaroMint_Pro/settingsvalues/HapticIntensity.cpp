#include "VaroMint_Pro/settingsvalues/HapticIntensity.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Haptic intensity option";

QStringView englishTitle(HapticIntensity value) {
    switch (value) {
    case HapticIntensity::off: return u"Off";
    case HapticIntensity::light: return u"Light";
    case HapticIntensity::moderate: return u"Moderate";
    case HapticIntensity::medium: return u"Medium";
    case HapticIntensity::full: return u"Full";
    }
    return {};
}

}  // namespace

QString displayName(HapticIntensity value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
