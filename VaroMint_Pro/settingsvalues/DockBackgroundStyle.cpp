#include "VaroMint_Pro/settingsvalues/DockBackgroundStyle.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Dock background style";

QStringView englishTitle(DockBackgroundStyle value) {
    switch (value) {
    case DockBackgroundStyle::liquidGlass: return u"Liquid Glass";
    case DockBackgroundStyle::frostedMaterial: return u"Frosted";
    case DockBackgroundStyle::solidColor: return u"Solid";
    case DockBackgroundStyle::clear: return u"Clear";
    }
    return {};
}

}  // namespace

QString displayName(DockBackgroundStyle value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
