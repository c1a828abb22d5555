#include "VaroMint_Pro/settings/keys/AppearanceRules.h"

#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr double kInnerCornerInset = 10;
constexpr double kMinInnerCornerRadius = 6;

constexpr double kReflectionDepthFactor = 0.35;
constexpr double kReflectionGapFactor = 0.05;
constexpr double kMinReflectionGap = 2;
constexpr double kReflectionEdge = 1;

constexpr double kFastPollBelowDelay = 0.1;
constexpr std::chrono::milliseconds kFastPointerPoll{50};
constexpr std::chrono::milliseconds kPointerPoll{100};

}  // namespace

double previewInnerCornerRadius(double panelCornerRadius) {
    return std::max(panelCornerRadius - kInnerCornerInset, kMinInnerCornerRadius);
}

double reflectiveShelfExtraThickness(double iconSize) {
    // std::round rounds halves away from zero.
    return std::round(kReflectionDepthFactor * iconSize) +
           std::max(std::round(kReflectionGapFactor * iconSize), kMinReflectionGap) + kReflectionEdge;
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
