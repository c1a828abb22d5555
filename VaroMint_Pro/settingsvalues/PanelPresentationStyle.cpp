#include "VaroMint_Pro/settingsvalues/PanelPresentationStyle.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Panel animation style option";

QStringView englishTitle(PanelPresentationStyle value) {
    switch (value) {
    case PanelPresentationStyle::scale: return u"Scale";
    case PanelPresentationStyle::fade: return u"Fade";
    case PanelPresentationStyle::slide: return u"Slide";
    case PanelPresentationStyle::instant: return u"Instant";
    }
    return {};
}

}  // namespace

QString displayName(PanelPresentationStyle value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
