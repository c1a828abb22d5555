#include "Quellarix/overlay/OverlayAnchor.h"
#include "Quellarix/overlay/OverlayVisibility.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quellarix {
namespace {

struct PlacementCase {
    const char* name;
    OverlayAnchor anchor;
    QRectF screen;
    QSizeF size;
    QRectF frame;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class OverlayAnchorPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(OverlayAnchorPlacement, PlacesTheWindowOnItsScreen) {
    const PlacementCase& c = GetParam();
    const QRectF frame = c.anchor.placement(c.screen, c.size);
    EXPECT_DOUBLE_EQ(frame.x(), c.frame.x());
    EXPECT_DOUBLE_EQ(frame.y(), c.frame.y());
    EXPECT_DOUBLE_EQ(frame.width(), c.frame.width());
    EXPECT_DOUBLE_EQ(frame.height(), c.frame.height());
}

const QRectF kScreen{0, 0, 1440, 900};
const QRectF kSecondScreen{1440, 0, 1920, 1080};
const QSizeF kContent{300, 100};

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlayAnchorPlacement,
    ::testing::Values(
        PlacementCase{"trailingTop", OverlayAnchor::aligned(Qt::AlignTrailing, Qt::AlignTop, 20), kScreen, kContent,
                      {1120, 780, 300, 100}},
        PlacementCase{"leadingBottom", OverlayAnchor::aligned(Qt::AlignLeading, Qt::AlignBottom, 20), kScreen,
                      kContent, {20, 20, 300, 100}},
        PlacementCase{"alignedCentre", OverlayAnchor::aligned(Qt::AlignHCenter, Qt::AlignVCenter, 20), kScreen,
                      kContent, {570, 400, 300, 100}},
        PlacementCase{"trailingTopOnSecondScreen", OverlayAnchor::aligned(Qt::AlignTrailing, Qt::AlignTop, 0),
                      kSecondScreen, kContent, {3060, 980, 300, 100}},
        PlacementCase{"center", OverlayAnchor::center(), kScreen, kContent, {570, 400, 300, 100}},
        PlacementCase{"aboveCenter", OverlayAnchor::aboveCenter(100), kScreen, kContent, {570, 500, 300, 100}},
        PlacementCase{"belowCenter", OverlayAnchor::aboveCenter(-50), kScreen, kContent, {570, 350, 300, 100}},
        PlacementCase{"origin", OverlayAnchor::origin(30, 40), kScreen, kContent, {30, 40, 300, 100}},
        PlacementCase{"originOnSecondScreen", OverlayAnchor::origin(30, 40), kSecondScreen, kContent,
                      {1470, 40, 300, 100}},
        PlacementCase{"frameIgnoresContentSize", OverlayAnchor::frame({10, 20, 500, 60}), kScreen, kContent,
                      {10, 20, 500, 60}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

struct VisibilityCase {
    OverlayVisibility visibility;
    bool locked;
    bool visible;
};

TEST(OverlayVisibility, FollowsTheLockState) {
    const VisibilityCase cases[] = {
        {OverlayVisibility::always, false, true},          {OverlayVisibility::always, true, true},
        {OverlayVisibility::lockScreenOnly, false, false}, {OverlayVisibility::lockScreenOnly, true, true},
        {OverlayVisibility::unlockedOnly, false, true},    {OverlayVisibility::unlockedOnly, true, false},
    };
    for (const VisibilityCase& c : cases)
        EXPECT_EQ(isVisible(c.visibility, c.locked), c.visible) << toRaw(c.visibility).toStdString() << c.locked;
}

TEST(OverlayVisibility, RawValuesAreTheCaseNames) {
    EXPECT_EQ(toRaw(OverlayVisibility::always), QStringLiteral("always"));
    EXPECT_EQ(toRaw(OverlayVisibility::lockScreenOnly), QStringLiteral("lockScreenOnly"));
    EXPECT_EQ(toRaw(OverlayVisibility::unlockedOnly), QStringLiteral("unlockedOnly"));
}

}  // namespace
}  // namespace quellarix
