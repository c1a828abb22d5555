#include "VaroMint_Pro/settingsvalues/PreviewPanelPlacementStrategy.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Preview panel placement";

QStringView englishTitle(PreviewPanelPlacementStrategy value) {
    switch (value) {
    case PreviewPanelPlacementStrategy::screenWithMouse: return u"Screen With Mouse";
    case PreviewPanelPlacementStrategy::screenWithLastActiveWindow: return u"Screen With Last Active Window";
    case PreviewPanelPlacementStrategy::pinnedToScreen: return u"Pinned Screen";
    }
    return {};
}

}  // namespace

QString displayName(PreviewPanelPlacementStrategy value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
