#include "RowModels.h"

#include "VaroMint_Pro/dock/view/row/DockRowIds.h"
#include "VaroMint_Pro/dock/view/sections/PinnedZones.h"

#include <gtest/gtest.h>

using namespace dockrow_test;
using varomint::PinnedZones;

namespace {

TEST(PinnedZonesTest, EntriesGoToTheZonesOfTheFirstBoundariesOnlyWhereZonesApply) {
    const QList<DockIconModel> pinned{app("a"), leading(), app("b"), app("c"), trailing(), app("d"), leading(), app("e")};
    struct Case {
        const char* name;
        bool zonesApply;
        QStringList leading, center, trailing;
    };
    const QString a = pinned[0].id(), b = pinned[2].id(), c = pinned[3].id(), d = pinned[5].id(), e = pinned[7].id();
    const Case cases[] = {
        {"floating", false, {}, {a + "@0", b + "@2", c + "@3", d + "@5", e + "@7"}, {}},
        // A later leading boundary is ignored; indices count boundaries.
        {"taskbar", true, {a + "@0"}, {b + "@2", c + "@3"}, {d + "@5", e + "@7"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const PinnedZones zones = PinnedZones::split(pinned, k.zonesApply);
        EXPECT_EQ(labels(zones.leading), k.leading);
        EXPECT_EQ(labels(zones.center), k.center);
        EXPECT_EQ(labels(zones.trailing), k.trailing);
    }
    EXPECT_TRUE(PinnedZones::zonesApply(varomint::DockStyle::taskbar, false));
    EXPECT_TRUE(PinnedZones::zonesApply(varomint::DockStyle::floating, true));
    EXPECT_FALSE(PinnedZones::zonesApply(varomint::DockStyle::floating, false));
}

TEST(PinnedZonesTest, ATrailingBoundaryBeforeTheLeadingOneLeavesTheCenterEmpty) {
    const QList<DockIconModel> pinned{app("a"), trailing(), app("b"), leading(), app("c")};
    const PinnedZones zones = PinnedZones::split(pinned, true);
    EXPECT_EQ(labels(zones.leading), QStringList({pinned[0].id() + "@0", pinned[2].id() + "@2"}));
    EXPECT_TRUE(zones.center.isEmpty());
    EXPECT_EQ(labels(zones.trailing), QStringList({pinned[4].id() + "@4"}));
    // The capture id follows the position in the resolved list.
    EXPECT_EQ(varomint::dockrow::pinnedItemFrameId(zones.trailing.front().index), "profileEditPinnedItem-4");
}

TEST(PinnedZonesTest, ASeparatorBesideAWidgetStackMagnifiesOnlyWhereWidgetsMagnify) {
    // Boundaries and anchors between a separator and a stack do not count as neighbours.
    const QList<DockIconModel> pinned{stack("s"), leading(), separator("1"), app("a"), separator("2"), runningAnchor(),
                                      handoffAnchor(), stack("t"), app("b"), separator("3")};
    EXPECT_FALSE(varomint::hasNoAdjacentWidgetStack(pinned, 2, false));
    EXPECT_FALSE(varomint::hasNoAdjacentWidgetStack(pinned, 4, false));
    EXPECT_TRUE(varomint::hasNoAdjacentWidgetStack(pinned, 9, false));  // no neighbour after it
    EXPECT_TRUE(varomint::hasNoAdjacentWidgetStack(pinned, 2, true));
    EXPECT_TRUE(varomint::hasRunningAppsAnchor(pinned));
    EXPECT_TRUE(varomint::hasHandoffAnchor(pinned));
    EXPECT_FALSE(varomint::hasHandoffAnchor({app("a"), runningAnchor()}));
}

}  // namespace
