#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimSkyLight.h"
#include "Platform/sim/SimWindowServer.h"
#include "Platform/skylight/BridgedOperation.h"
#include "Platform/test/SimScope.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

using Received = std::vector<std::pair<quint32, std::optional<quint32>>>;

void record(std::uint32_t event, const void* data, std::uint32_t length, std::uintptr_t context) {
    auto* received = reinterpret_cast<Received*>(context);
    std::optional<quint32> window;
    if (data && length >= 12) window = qFromLittleEndian<quint32>(static_cast<const uchar*>(data) + 8);
    received->emplace_back(event, window);
}

class SimPrivateSpacesTest : public ::testing::Test {
protected:
    SimPrivateSpacesTest() { EXPECT_TRUE(sim.skyLight().open("/System/Library/PrivateFrameworks/SkyLight.framework/SkyLight")); }

    std::shared_ptr<platform::BridgedOperation> op(const char* cls, const char* init, const QVariantList& args) {
        return sim.skyLight().makeOperation(cls, init, args);
    }
    // Runs the create operation; the id its answer gives, absent when any step is missing.
    std::optional<qint64> createSpace() {
        const auto create = op("SLSBridgedSpaceCreateOperation", "initWithOptions:values:", {1, QVariantMap{}});
        if (!create || !create->respondsTo("performWithWMBridgeDelegate")) return std::nullopt;
        const auto answer = create->performWithWMBridgeDelegate();
        if (!answer || !answer->respondsTo("spaceID")) return std::nullopt;
        return answer->value("spaceID").toInteger();
    }
    void perform(const char* cls, const char* init, const QVariantList& args) {
        const auto o = op(cls, init, args);
        ASSERT_TRUE(o);
        ASSERT_TRUE(o->respondsTo("performWithWMBridgeDelegate"));
        o->performWithWMBridgeDelegate();
    }
    bool listedOnSpaces(quint32 window) {
        const auto spaces = sim.windowServer().copySpacesForWindows(sim.windowServer().mainConnectionID(), 7, {window});
        return spaces.isList() && !spaces.list().isEmpty();
    }

    platform::test::SimScope sim;
};

}  // namespace

TEST_F(SimPrivateSpacesTest, StashCycleThroughBridgedOperations) {
    const auto space = createSpace();
    ASSERT_EQ(space, 1000001);
    perform("SLSBridgedSpaceSetAbsoluteLevelOperation", "initWithSpaceID:level:", {qulonglong(*space), 400});
    EXPECT_EQ(sim.skyLight().spaceLevel(quint64(*space)), 400);

    perform("SLSBridgedSpaceAddWindowsAndRemoveFromSpacesOperation", "initWithSpaceID:windows:options:",
            {qulonglong(*space), QVariantList{1401u}, 7});
    EXPECT_TRUE(sim.desktop().isStashed(1401));
    EXPECT_FALSE(sim.desktop().isOnScreen(1401));
    EXPECT_FALSE(listedOnSpaces(1401));

    perform("SLSBridgedMoveWindowsToManagedSpaceOperation", "initWithWindows:spaceID:", {QVariantList{1401u}, 1ull});
    EXPECT_FALSE(sim.desktop().isStashed(1401));
    EXPECT_TRUE(sim.desktop().isOnScreen(1401));
    EXPECT_TRUE(listedOnSpaces(1401));

    perform("SLSBridgedSpaceDestroyOperation", "initWithSpaceID:", {qulonglong(*space)});
    EXPECT_FALSE(sim.desktop().privateSpace(quint64(*space)));
    EXPECT_EQ(createSpace(), 1000002) << "ids are never reused";
    EXPECT_EQ(sim.journal().count("skylight.operation"), 6);
}

TEST_F(SimPrivateSpacesTest, DestroyingASpaceBringsItsWindowsBack) {
    const quint64 space = sim.desktop().createPrivateSpace();
    ASSERT_TRUE(sim.desktop().moveWindowsToSpace({1401, 101}, space));
    ASSERT_TRUE(sim.desktop().isStashed(101));
    ASSERT_TRUE(sim.desktop().destroyPrivateSpace(space));
    for (const quint32 window : {1401u, 101u}) {
        EXPECT_EQ(sim.desktop().window(window)->spaces, QList<quint64>{1});
        EXPECT_TRUE(sim.desktop().isOnScreen(window));
    }
    EXPECT_FALSE(sim.desktop().destroyPrivateSpace(space));
    EXPECT_FALSE(sim.desktop().moveWindowsToSpace({1401}, space)) << "an unknown space is refused";
}

TEST_F(SimPrivateSpacesTest, ShownPrivateSpaceShowsItsWindows) {
    const quint64 space = sim.skyLight().SLSSpaceCreate(sim.windowServer().mainConnectionID(), 1, 0);
    ASSERT_EQ(space, 1000001u);
    sim.skyLight().SLSSpaceAddWindowsAndRemoveFromSpaces(sim.windowServer().mainConnectionID(), space, {1401}, 7);
    EXPECT_FALSE(sim.desktop().isOnScreen(1401));
    sim.skyLight().SLSShowSpaces(sim.windowServer().mainConnectionID(), {space});
    EXPECT_TRUE(sim.desktop().isOnScreen(1401));
}

TEST_F(SimPrivateSpacesTest, FaultsMakeEachPartMissing) {
    struct Case {
        const char* name;
        std::function<void(platform::sim::Faults&)> inject;
        std::optional<qint64> created;
    };
    const Case cases[] = {
        {"class", [](auto& f) { f.on("skylight.bridgedClass").where({{"class", "SLSBridgedSpaceCreateOperation"}}).missing(); },
         std::nullopt},
        {"perform method",
         [](auto& f) { f.on("skylight.bridgedMethod").where({{"selector", "performWithWMBridgeDelegate"}}).missing(); },
         std::nullopt},
        {"spaceID method", [](auto& f) { f.on("skylight.bridgedMethod").where({{"selector", "spaceID"}}).missing(); },
         std::nullopt},
        {"perform answers nothing", [](auto& f) { f.on("skylight.bridgedPerform").fail(); }, std::nullopt},
        {"id reads 0", [](auto& f) { f.on("skylight.spaceCreate").fail(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.inject(sim.faults());
        EXPECT_EQ(createSpace(), c.created);
        sim.faults().clear();
    }
    EXPECT_FALSE(op("SLSBridgedSpaceDestroyOperation", "initWithSpaceID:level:", {1}))
        << "a class answers only its own initializer";
    // Only the run without a readable id made a space; the others stopped before the model.
    EXPECT_EQ(sim.desktop().privateSpaces().size(), 1);
}

TEST_F(SimPrivateSpacesTest, ConnectionNotificationsFollowTheModel) {
    Received received;
    const auto context = reinterpret_cast<std::uintptr_t>(&received);
    const qint32 cid = sim.windowServer().mainConnectionID();
    for (const quint32 event : {1325u, 1326u, 1327u, 1508u})
        ASSERT_EQ(sim.skyLight().SLSRegisterConnectionNotifyProc(cid, &record, event, context), platform::CGError::success);

    platform::sim::WindowState w;
    w.id = 4711;
    w.title = "New";
    w.spaces = {1};
    ASSERT_TRUE(sim.desktop().openWindow(610, w));
    ASSERT_TRUE(sim.desktop().moveWindowsToSpace({4711}, 5));
    ASSERT_TRUE(sim.desktop().closeWindow(4711));
    sim.desktop().missionControl();
    ASSERT_TRUE(sim.desktop().crashApplication(180));  // Finder's one window goes with it
    sim.exec().runUntilIdle();

    const Received expected{{1325, 4711}, {1326, 4711}, {1325, 4711}, {1326, 4711},
                            {1327, std::nullopt}, {1508, std::nullopt}, {1326, 101}};
    EXPECT_EQ(received, expected);

    for (const quint32 event : {1325u, 1326u, 1327u, 1508u})
        sim.skyLight().SLSRemoveConnectionNotifyProc(cid, &record, event, context);
    sim.desktop().missionControl();
    sim.exec().runUntilIdle();
    EXPECT_EQ(received.size(), expected.size());
}
