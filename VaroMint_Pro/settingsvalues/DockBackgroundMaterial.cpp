#include "VaroMint_Pro/settingsvalues/DockBackgroundMaterial.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Dock background material";

QStringView englishTitle(DockBackgroundMaterial value) {
    switch (value) {
    case DockBackgroundMaterial::ultraThin: return u"Ultra Thin";
    case DockBackgroundMaterial::thin: return u"Thin";
    case DockBackgroundMaterial::regular: return u"Regular";
    case DockBackgroundMaterial::thick: return u"Thick";
    case DockBackgroundMaterial::ultraThick: return u"Ultra Thick";
    }
    return {};
}

}  // namespace

QString displayName(DockBackgroundMaterial value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
