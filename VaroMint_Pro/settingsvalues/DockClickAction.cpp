#include "VaroMint_Pro/settingsvalues/DockClickAction.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Dock click action option";

QStringView englishTitle(DockClickAction value) {
    switch (value) {
    case DockClickAction::minimize: return u"Minimize Windows";
    case DockClickAction::hide: return u"Hide Application";
    case DockClickAction::cycleWindows: return u"Cycle Windows";
    case DockClickAction::doNothing: return u"Do Nothing";
    }
    return {};
}

}  // namespace

QString displayName(DockClickAction value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
