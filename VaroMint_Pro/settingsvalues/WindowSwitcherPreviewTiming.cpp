#include "VaroMint_Pro/settingsvalues/WindowSwitcherPreviewTiming.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Window switcher preview timing";

QStringView englishTitle(WindowSwitcherPreviewTiming value) {
    switch (value) {
    case WindowSwitcherPreviewTiming::fastTap: return u"Fast Tap";
    case WindowSwitcherPreviewTiming::immediate: return u"Immediate";
    }
    return {};
}

}  // namespace

QString displayName(WindowSwitcherPreviewTiming value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
