#include "VaroMint_Pro/settingsvalues/PreviewPanelScrollDirection.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Preview panel scroll direction";

QStringView englishTitle(PreviewPanelScrollDirection value) {
    switch (value) {
    case PreviewPanelScrollDirection::vertical: return u"Vertical";
    case PreviewPanelScrollDirection::horizontal: return u"Horizontal";
    }
    return {};
}

}  // namespace

QString displayName(PreviewPanelScrollDirection value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
