#include "VaroMint_Pro/settingsvalues/DockAutoHideMode.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Auto-hide mode";
constexpr QStringView kDetailComment = u"Auto-hide mode detail";

QStringView englishTitle(DockAutoHideMode value) {
    switch (value) {
    case DockAutoHideMode::always: return u"Always";
    case DockAutoHideMode::windowOverlap: return u"When Windows Overlap";
    }
    return {};
}

QStringView englishDetail(DockAutoHideMode value) {
    switch (value) {
    case DockAutoHideMode::always: return u"Hide the dock whenever it's not in use.";
    case DockAutoHideMode::windowOverlap:
        return u"Keep the dock visible and hide it only while a window overlaps the dock area.";
    }
    return {};
}

}  // namespace

QString displayName(DockAutoHideMode value) {
    return localizedText(englishTitle(value), kTitleComment);
}

QString detailText(DockAutoHideMode value) {
    return localizedText(englishDetail(value), kDetailComment);
}

}  // namespace varomint
