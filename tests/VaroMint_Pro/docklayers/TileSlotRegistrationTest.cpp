#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/TileSlotRegistration.h"

#include <gtest/gtest.h>

#include <memory>

using namespace varomint;
using Tile = TileSlotRegistration::Tile;

namespace {

Tile icon(const QString& id, int span = 1, bool flexible = false, double iconSize = 48) {
    return {.id = id, .iconSize = iconSize, .slotSpan = span, .flexibleContent = flexible};
}

struct RegistrationFixture : ::testing::Test {
    platform::test::SimScope sim;
    MagnificationCoordinator coordinator;

    std::unique_ptr<TileSlotRegistration> tile(const Tile& t) {
        return std::make_unique<TileSlotRegistration>(&coordinator, t, [] { return TileSlotRegistration::Callbacks{}; });
    }
    const IconSlot* active(const QString& id) const { return coordinator.registry().activeSlot(id); }
};

TEST(TileSlotGeometryTest, HalfWidthAndFallbackSizeFollowTheSlotSpan) {
    EXPECT_EQ(TileSlotRegistration::slotHalfWidth(icon("a"), std::nullopt), 0);
    EXPECT_EQ(TileSlotRegistration::slotHalfWidth(icon("a", 3, false, 50), std::nullopt), 54);
    EXPECT_EQ(TileSlotRegistration::slotHalfWidth(icon("a", 2), std::nullopt), 26);  // (48 + 4) / 2
    EXPECT_EQ(TileSlotRegistration::fallbackSize(icon("a", 3, false, 50)), QSizeF(158, 50));
    Tile left = icon("a", 3, false, 50);
    left.dockPosition = DockPosition::left;
    EXPECT_EQ(TileSlotRegistration::fallbackSize(left), QSizeF(50, 158));
    // Flexible content measures its laid-out frame along the dock.
    EXPECT_EQ(TileSlotRegistration::slotHalfWidth(icon("s", 1, true), QRectF(0, 0, 8, 48)), -20);
    EXPECT_EQ(TileSlotRegistration::slotHalfWidth(icon("s", 1, true), std::nullopt), 0);
    EXPECT_EQ(TileSlotRegistration::slotCenter(QRectF(10, 20, 40, 60), DockPosition::right), 50);
}

TEST_F(RegistrationFixture, ATileWithoutASizeRegistersAtItsFirstCentre) {
    for (bool flexible : {true, false}) {
        const QString id = flexible ? "flex" : "wide";
        auto t = tile(icon(id, 2, flexible));
        t->appeared(QRectF(0, 0, 0, 0));
        EXPECT_TRUE(t->needsRegistration());
        EXPECT_FALSE(active(id));
        t->centerChanged(120);
        ASSERT_TRUE(active(id));
        EXPECT_EQ(active(id)->centerAxis, 120);
        EXPECT_EQ(active(id)->halfWidth, flexible ? 0 : 26);
        EXPECT_EQ(active(id)->anchorTracksTransform, flexible);
        EXPECT_FALSE(t->needsRegistration());
    }
}

TEST_F(RegistrationFixture, MovesAndSizeChangesUpdateTheSlotInPlace) {
    auto t = tile(icon("a"));
    t->appeared(QRectF(100, 0, 48, 48));
    const std::uint64_t generation = t->registrationGeneration();
    EXPECT_EQ(active("a")->centerAxis, 124);
    t->centerChanged(200);
    t->setSlotSpan(3, QRectF(176, 0, 152, 48));
    EXPECT_EQ(active("a")->centerAxis, 200);
    EXPECT_EQ(active("a")->halfWidth, 52);
    EXPECT_EQ(active("a")->generation, generation);  // not registered again
}

TEST_F(RegistrationFixture, ANewIdMovesTheRegistrationWithANewerGeneration) {
    auto other = tile(icon("x"));
    other->appeared(QRectF(0, 0, 48, 48));
    auto t = tile(icon("old"));
    t->appeared(QRectF(100, 0, 48, 48));
    const std::uint64_t before = t->registrationGeneration();
    t->setId("new", QRectF(100, 0, 48, 48));
    EXPECT_FALSE(coordinator.hasSlotOwners("old"));
    ASSERT_TRUE(active("new"));
    EXPECT_EQ(t->registrationGeneration(), before + 1);
    EXPECT_EQ(t->intendedSlotId(), QString("new"));

    // A change of whether it magnifies registers it again, too.
    t->setMagnifies(false, QRectF(100, 0, 48, 48));
    EXPECT_FALSE(active("new")->magnifies);
    EXPECT_EQ(t->registrationGeneration(), before + 2);
}

TEST_F(RegistrationFixture, TwoTilesOfOneIdHandTheSlotToEachOther) {
    for (bool firstLeavesFirst : {true, false}) {
        const QString id = firstLeavesFirst ? "a" : "b";
        auto first = tile(icon(id));
        auto second = tile(icon(id));
        first->appeared(QRectF(0, 0, 48, 48));
        second->appeared(QRectF(100, 0, 48, 48));
        EXPECT_EQ(active(id)->ownerID, second->ownerID());
        if (firstLeavesFirst) {
            first->disappeared();
            EXPECT_EQ(active(id)->ownerID, second->ownerID());
        } else {
            second->disappeared();
            ASSERT_TRUE(active(id));
            EXPECT_EQ(active(id)->ownerID, first->ownerID());
            EXPECT_EQ(active(id)->centerAxis, 24);
        }
    }
}

TEST_F(RegistrationFixture, AnOlderGenerationRemovesNothing) {
    auto t = tile(icon("a"));
    t->appeared(QRectF(0, 0, 48, 48));
    const std::uint64_t first = t->registrationGeneration();
    t->setMagnifies(false, QRectF(0, 0, 48, 48));
    coordinator.unregisterSlot("a", t->ownerID(), first);
    EXPECT_TRUE(coordinator.isSlotRegistered("a", t->ownerID()));
}

TEST_F(RegistrationFixture, ADroppedSlotComesBackOnTheNextMoveUnlessRetiredHeldOrGone) {
    auto t = tile(icon("a"));
    t->appeared(QRectF(0, 0, 48, 48));
    // Dropped behind the tile's back: the next move takes it back.
    coordinator.unregisterSlot("a", t->ownerID(), t->registrationGeneration());
    t->centerChanged(60);
    ASSERT_TRUE(active("a"));
    EXPECT_EQ(active("a")->centerAxis, 60);

    // Retired by the dock (the item left the list): moves do not bring it back...
    coordinator.retireSlot("a");
    coordinator.unregisterSlot("a", t->ownerID(), t->registrationGeneration());
    t->centerChanged(70);
    EXPECT_FALSE(active("a"));
    // ...coming into view again does, and clears the retirement.
    t->appeared(QRectF(46, 0, 48, 48));
    ASSERT_TRUE(active("a"));
    EXPECT_FALSE(coordinator.registry().isRetired("a"));

    // Another tile holds the id now: no second registration from this one.
    auto holder = tile(icon("a"));
    holder->appeared(QRectF(200, 0, 48, 48));
    coordinator.unregisterSlot("a", t->ownerID(), t->registrationGeneration());
    t->centerChanged(80);
    EXPECT_FALSE(coordinator.isSlotRegistered("a", t->ownerID()));
    EXPECT_EQ(active("a")->ownerID, holder->ownerID());

    // Gone: a late move never registers it.
    holder->disappeared();
    holder->centerChanged(300);
    EXPECT_FALSE(coordinator.hasSlotOwners("a"));
}

TEST_F(RegistrationFixture, RetiredTilesComeBackWhenTheDockListsThemAgain) {
    auto a = tile(icon("a"));
    auto b = tile(icon("b"));
    a->appeared(QRectF(0, 0, 48, 48));
    b->appeared(QRectF(52, 0, 48, 48));
    coordinator.retireSlot("a");
    EXPECT_FALSE(active("a"));
    a->centerChanged(30);  // still shown while it animates out: its own entry moves along
    coordinator.reviveRetiredSlots({"a", "b"});
    ASSERT_TRUE(active("a"));
    EXPECT_EQ(active("a")->centerAxis, 30);
}

TEST(TileSlotRegistrationTest, WithoutACoordinatorNothingIsRegistered) {
    platform::test::SimScope sim;
    TileSlotRegistration t(nullptr, icon("a"), {});
    t.appeared(QRectF(0, 0, 48, 48));
    t.centerChanged(40);
    EXPECT_EQ(t.registrationGeneration(), 0u);
    EXPECT_EQ(t.intendedSlotId(), QString("a"));
}

}  // namespace
