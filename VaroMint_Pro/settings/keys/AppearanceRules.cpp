#include "VaroMint_Pro/settings/keys/AppearanceRules.h"

#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"

#include <algorithm>

namespace varomint {

namespace {

constexpr double kInnerCornerInset = 10;
constexpr double kMinInnerCornerRadius = 6;

constexpr double kFastPollBelowDelay = 0.1;
constexpr std::chrono::milliseconds kFastPointerPoll{50};
constexpr std::chrono::milliseconds kPointerPoll{100};

}  // namespace

double previewInnerCornerRadius(double panelCornerRadius) {
    return std::max(panelCornerRadius - kInnerCornerInset, kMinInnerCornerRadius);
}

double widgetCardIconSize(double currentIconSize) {
    return std::max(currentIconSize, SettingsKeys::dockIconSize().defaultValue());
}

double fixedDockEdgeGap() { return SettingsKeys::dockEdgePadding().defaultValue(); }

std::chrono::milliseconds panelPointerPollInterval(double dismissDelay) {
    return dismissDelay < kFastPollBelowDelay ? kFastPointerPoll : kPointerPoll;
}

bool panelHidesAnimated(double dismissDelay) { return dismissDelay > 0; }

}  // namespace varomint
