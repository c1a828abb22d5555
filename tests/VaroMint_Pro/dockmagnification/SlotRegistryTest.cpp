#include "MagnificationTestSupport.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

using namespace varomint;
using namespace varomint::test;
using Reason = MagnificationPauseReason;

namespace {

struct SlotRegistryTest : ::testing::Test {
    platform::test::SimScope sim;
    MagnificationCoordinator m;
    void SetUp() override { m.configure(bottomDock()); }
};

TEST_F(SlotRegistryTest, ANewCoordinatorStartsAtRest) {
    MagnificationCoordinator fresh;
    EXPECT_FALSE(fresh.enabled);
    EXPECT_EQ(fresh.maxScale, 1);
    EXPECT_EQ(fresh.effectDistance, 0);
    EXPECT_EQ(fresh.currentSpeed(), 80);
    EXPECT_EQ(fresh.registry().nearestSlotIndex, -1);
    EXPECT_EQ(fresh.activeHoverRegions().size(), 3);
    EXPECT_TRUE(fresh.hoverSpansDirty());
    EXPECT_FALSE(fresh.state().contentPosition());
}

TEST_F(SlotRegistryTest, TheNewestOwnerOfAnIdIsActiveAndAnOlderOneTakesOverAtTheSameIndex) {
    m.registerSlot(makeSlot("a", 28));
    const QUuid oldOwner = QUuid::createUuid(), newOwner = QUuid::createUuid();
    const auto oldGen = m.registerSlot(makeSlot("b", 84, nullptr, 0, SlotRegion::content, true, oldOwner));
    const auto newGen = m.registerSlot(makeSlot("b", 84, nullptr, 0, SlotRegion::content, true, newOwner));
    m.registerSlot(makeSlot("c", 140));
    EXPECT_GT(newGen, oldGen);
    ASSERT_EQ(m.registry().activeSlot("b")->ownerID, newOwner);
    m.unregisterSlot("b", oldOwner, oldGen);  // the inactive one: nothing visible changes
    EXPECT_EQ(m.registry().activeSlot("b")->ownerID, newOwner);
    EXPECT_FALSE(m.isSlotRegistered("b", oldOwner));

    const auto again = m.registerSlot(makeSlot("b", 84, nullptr, 0, SlotRegion::content, true, oldOwner));
    m.unregisterSlot("b", oldOwner, again);
    m.registerSlot(makeSlot("b", 84, nullptr, 0, SlotRegion::content, true, oldOwner));
    m.unregisterSlot("b", newOwner, newGen);
    EXPECT_EQ(m.registry().activeSlot("b")->ownerID, oldOwner);
    EXPECT_EQ(*m.registry().indexOf("b"), 1);
    EXPECT_EQ(slotIds(m), (std::vector<QString>{"a", "b", "c"}));
}

TEST_F(SlotRegistryTest, AStaleGenerationNeverRemovesANewerRegistration) {
    const QUuid owner = QUuid::createUuid();
    const auto first = m.registerSlot(makeSlot("a", 28, nullptr, 0, SlotRegion::content, true, owner));
    m.registerSlot(makeSlot("a", 28, nullptr, 0, SlotRegion::content, true, owner));
    m.unregisterSlot("a", owner, first);
    EXPECT_TRUE(m.isSlotRegistered("a", owner));
    EXPECT_TRUE(m.registry().activeSlot("a"));
}

TEST_F(SlotRegistryTest, CentreMovesFromHalfAPointOnReSortAndTheNearestFollowsItsId) {
    m.registerSlot(makeSlot("a", 28));
    const QUuid owner = QUuid::createUuid();
    m.registerSlot(makeSlot("b", 84, nullptr, 0, SlotRegion::content, true, owner));
    m.registerSlot(makeSlot("c", 140));
    m.updateSlotCenter("b", owner, 84.4);
    EXPECT_EQ(m.registry().activeSlot("b")->centerAxis, 84);
    m.updateSlotCenter("b", owner, 84.5);
    EXPECT_EQ(m.registry().activeSlot("b")->centerAxis, 84.5);

    m.handlePointerMoved(false, {});  // no frame yet: nothing
    m.updateViewportFrame({0, 0, 168, 70}, 0);
    m.handlePointerMoved(false, {84, 40});
    ASSERT_EQ(m.registry().nearestSlotIndex, 1);
    m.updateSlotCenter("b", owner, 200);
    sim.exec().advance(std::chrono::milliseconds(1));  // the coalesced recompute
    EXPECT_EQ(slotIds(m), (std::vector<QString>{"a", "c", "b"}));
    EXPECT_EQ(m.registry().nearestSlotIndex, 2);
    for (int i : m.registry().activeSpringIndices()) EXPECT_TRUE(m.registry().iconSlots()[size_t(i)].hasSpring);
}

TEST_F(SlotRegistryTest, RetiringAndRevivingKeepRegistrationsAndTheOrder) {
    m.registerSlot(makeSlot("a", 28));
    m.registerSlot(makeSlot("b", 84));
    m.registerSlot(makeSlot("c", 140));
    m.updateViewportFrame({0, 0, 168, 70}, 0);
    m.handlePointerMoved(false, {84, 40});
    ASSERT_EQ(m.registry().nearestSlotIndex, 1);

    m.retireSlot("b");
    EXPECT_FALSE(m.registry().activeSlot("b"));
    EXPECT_TRUE(m.hasSlotOwners("b"));
    EXPECT_TRUE(m.registry().isRetired("b"));
    EXPECT_NE(m.registry().nearestSlotIndex, 1);

    m.reviveRetiredSlots({"a", "b", "c"});
    EXPECT_EQ(slotIds(m), (std::vector<QString>{"a", "b", "c"}));
    EXPECT_FALSE(m.registry().isRetired("b"));
    // An id never retired is left alone; one without registrations only loses its tombstone.
    m.retireSlot("zz");
    m.reviveRetiredSlots({"zz"});
    EXPECT_FALSE(m.registry().isRetired("zz"));
    EXPECT_EQ(m.registry().iconSlots().size(), 3u);
}

TEST_F(SlotRegistryTest, TheRegionSpansFollowTheSlots) {
    m.registerSlot(makeSlot("lead", 28, nullptr, 0, SlotRegion::leadingAccessory));
    m.registerSlot(makeSlot("a", 100, nullptr, 10));
    m.registerSlot(makeSlot("sep", 160, nullptr, 0, SlotRegion::content, false));
    ASSERT_TRUE(m.registry().contentSpan());
    EXPECT_EQ(*m.registry().contentSpan(), (AxisSpan{66, 184}));
    EXPECT_EQ(*m.registry().leadingAccessorySpan(), (AxisSpan{4, 52}));
    EXPECT_FALSE(m.registry().trailingAccessorySpan());
    EXPECT_EQ(*m.registry().magnifyingBounds(), (AxisSpan{4, 134}));
    EXPECT_TRUE(m.hoverSpansDirty());
}

TEST_F(SlotRegistryTest, RemovingTheLastSlotWithNothingMovingGoesIdle) {
    const QUuid owner = QUuid::createUuid();
    const auto g = m.registerSlot(makeSlot("a", 28, nullptr, 0, SlotRegion::content, true, owner));
    m.updateViewportFrame({0, 0, 56, 70}, 0);
    m.handlePointerMoved(false, {28, 40});
    ASSERT_TRUE(m.isFrameClockRunning());
    sim.exec().advance(std::chrono::seconds(2));  // settles
    m.releaseToRest();
    sim.exec().advance(std::chrono::seconds(2));
    m.unregisterSlot("a", owner, g);
    EXPECT_FALSE(m.isFrameClockRunning());
}

TEST_F(SlotRegistryTest, DuringAScrollPauseCentreUpdatesWaitForTheScrollToEnd) {
    const QUuid owner = QUuid::createUuid();
    m.registerSlot(makeSlot("a", 28));
    m.registerSlot(makeSlot("b", 84, nullptr, 0, SlotRegion::content, true, owner));
    m.pause(Reason::of(Reason::Kind::scroll));
    for (int i = 0; i < 50; ++i) m.updateSlotCenter("b", owner, 84 - 2.0 * (i + 1));
    sim.exec().advance(std::chrono::milliseconds(10));
    EXPECT_EQ(slotIds(m), (std::vector<QString>{"a", "b"}));  // nothing recomputed
    m.resume(Reason::of(Reason::Kind::scroll));
    EXPECT_EQ(slotIds(m), (std::vector<QString>{"b", "a"}));
}

}  // namespace
