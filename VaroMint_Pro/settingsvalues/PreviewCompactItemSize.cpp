#include "VaroMint_Pro/settingsvalues/PreviewCompactItemSize.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Compact preview item size";

QStringView englishTitle(PreviewCompactItemSize value) {
    switch (value) {
    case PreviewCompactItemSize::xSmall: return u"X-Small";
    case PreviewCompactItemSize::small: return u"Small";
    case PreviewCompactItemSize::medium: return u"Medium";
    case PreviewCompactItemSize::large: return u"Large";
    case PreviewCompactItemSize::xLarge: return u"X-Large";
    }
    return {};
}

}  // namespace

QString displayName(PreviewCompactItemSize value) {
    return localizedText(englishTitle(value), kTitleComment);
}

double automaticIconSize(PreviewCompactItemSize value) {
    switch (value) {
    case PreviewCompactItemSize::xSmall: return 16;
    case PreviewCompactItemSize::small: return 18;
    case PreviewCompactItemSize::medium: return 22;
    case PreviewCompactItemSize::large: return 26;
    case PreviewCompactItemSize::xLarge: return 30;
    }
    return 22;
}

}  // namespace varomint
