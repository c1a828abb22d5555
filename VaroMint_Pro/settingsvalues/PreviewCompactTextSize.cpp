#include "VaroMint_Pro/settingsvalues/PreviewCompactTextSize.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Compact preview title text size";

QStringView englishTitle(PreviewCompactTextSize value) {
    switch (value) {
    case PreviewCompactTextSize::automatic: return u"Automatic";
    case PreviewCompactTextSize::extraSmall: return u"Extra Small";
    case PreviewCompactTextSize::small: return u"Small";
    case PreviewCompactTextSize::medium: return u"Medium";
    case PreviewCompactTextSize::large: return u"Large";
    case PreviewCompactTextSize::extraLarge: return u"Extra Large";
    }
    return {};
}

}  // namespace

QString displayName(PreviewCompactTextSize value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
