#include "VaroMint_Pro/settings/SwitcherFeatureNames.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

const QString& altTabSwitcherFeatureName() {
    static const QString name = localizedText(u"Alt Tab Window Switcher",
                                              u"Shared feature name for the all-window keyboard switcher");
    return name;
}

const QString& currentAppSwitcherFeatureName() {
    static const QString name = localizedText(u"Current App Alt-Tab",
                                              u"Shared feature name for the current-app keyboard switcher");
    return name;
}

}  // namespace varomint
