#include "VaroMint_Pro/settingsvalues/WindowPanelSortOrder.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Window preview sort order";

QStringView englishTitle(WindowPanelSortOrder value) {
    switch (value) {
    case WindowPanelSortOrder::recentlyUsed: return u"Recently Used";
    case WindowPanelSortOrder::creationTime: return u"Creation Time";
    case WindowPanelSortOrder::appName: return u"App Name";
    case WindowPanelSortOrder::windowTitle: return u"Window Title";
    }
    return {};
}

}  // namespace

QString displayName(WindowPanelSortOrder value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
