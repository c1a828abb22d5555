#include "VaroMint_Pro/settingsvalues/PanelColorSchemeOverride.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Panel color scheme option";

QStringView englishTitle(PanelColorSchemeOverride value) {
    switch (value) {
    case PanelColorSchemeOverride::automatic: return u"Auto";
    case PanelColorSchemeOverride::light: return u"Light";
    case PanelColorSchemeOverride::dark: return u"Dark";
    }
    return {};
}

}  // namespace

QString displayName(PanelColorSchemeOverride value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
