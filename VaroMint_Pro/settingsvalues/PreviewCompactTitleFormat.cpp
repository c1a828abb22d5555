#include "VaroMint_Pro/settingsvalues/PreviewCompactTitleFormat.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Compact preview title format";

QStringView englishTitle(PreviewCompactTitleFormat value) {
    switch (value) {
    case PreviewCompactTitleFormat::titleOnly: return u"Window Title Only";
    case PreviewCompactTitleFormat::appNameAndTitle: return u"App Name + Window Title";
    case PreviewCompactTitleFormat::appNameOnly: return u"App Name Only";
    }
    return {};
}

}  // namespace

QString displayName(PreviewCompactTitleFormat value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
