#include "VaroMint_Pro/settingsvalues/LastWindowQuitScope.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Last window quit scope option";

QStringView englishTitle(LastWindowQuitScope value) {
    switch (value) {
    case LastWindowQuitScope::allApps: return u"All Apps";
    case LastWindowQuitScope::selectedApps: return u"Selected Apps";
    case LastWindowQuitScope::allAppsExcept: return u"All Apps Except Selected";
    }
    return {};
}

}  // namespace

QString displayName(LastWindowQuitScope value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
