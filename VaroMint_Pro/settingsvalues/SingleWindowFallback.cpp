#include "VaroMint_Pro/settingsvalues/SingleWindowFallback.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Single window fallback option";

QStringView englishTitle(SingleWindowFallback value) {
    switch (value) {
    case SingleWindowFallback::doNothing: return u"Do Nothing";
    case SingleWindowFallback::minimize: return u"Minimize Window";
    case SingleWindowFallback::hide: return u"Hide Application";
    }
    return {};
}

}  // namespace

QString displayName(SingleWindowFallback value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
