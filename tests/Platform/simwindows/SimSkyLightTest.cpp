#include "SimWindowsFixture.h"

#include "Platform/exec/Queue.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimSkyLight.h"
#include "Platform/sim/SimWindowServer.h"

#include <QtEndian>

#include <chrono>
#include <cstring>

namespace {

using namespace std::chrono_literals;
using platform::CGError;
using platform::SkyLight;
using platform::Value;
using platform::ValueList;
using platform::ValueMap;
using platform::sim::SimSkyLight;

constexpr const char* kFramework = "/System/Library/PrivateFrameworks/SkyLight.framework/SkyLight";

class SimSkyLightTest : public SimWindowsTest {
protected:
    void SetUp() override { ASSERT_TRUE(sky.open(kFramework)); }

    SimSkyLight sky{sim.desktop(), sim.exec()};
    platform::sim::SimWindowServer ws{sim.desktop(), sim.exec()};
    const qint32 cid = ws.mainConnectionID();
};

TEST(SimSkyLightOpen, OpensOnlyTheFrameworkAndHasItsTenEntryPoints) {
    platform::test::SimScope sim;
    SimSkyLight sky{sim.desktop(), sim.exec()};
    EXPECT_FALSE(sky.hasSymbol("SLSShowSpaces"));  // not opened yet
    EXPECT_FALSE(sky.open("/usr/lib/libSkyLight.so"));
    sim.faults().on("skylight.open").fail().times(1);
    EXPECT_FALSE(sky.open(kFramework));
    ASSERT_TRUE(sky.open(kFramework));
    for (const char* name : {"_SLPSSetFrontProcessWithOptions", "SLPSPostEventRecordTo", "SLSSpaceCreate",
                             "SLSSpaceSetAbsoluteLevel", "SLSShowSpaces", "SLSCopyWindowsWithOptionsAndTags",
                             "SLSSpaceAddWindowsAndRemoveFromSpaces", "SLSCopyManagedDisplaySpaces",
                             "SLSRegisterConnectionNotifyProc", "SLSRemoveConnectionNotifyProc"})
        EXPECT_TRUE(sky.hasSymbol(name)) << name;
    EXPECT_FALSE(sky.hasSymbol("SLSNothing"));
    sim.faults().on("skylight.symbol").where({{"name", "SLSShowSpaces"}}).missing();
    EXPECT_FALSE(sky.hasSymbol("SLSShowSpaces"));
    EXPECT_TRUE(sky.hasSymbol("SLSSpaceCreate"));
}

TEST_F(SimSkyLightTest, TheSecondEventRecordFocusesItsWindow) {
    const auto psn = ws.getProcessForPID(523);
    ASSERT_TRUE(psn);
    sky.SLPSSetFrontProcessWithOptions(*psn, 1401, 0x200);  // Terminal's window: only journalled
    SkyLight::EventRecord record{};
    record[0x04] = 0xF8;
    record[0x08] = 0x01;
    record[0x3A] = 0x10;
    qToLittleEndian<quint32>(1202, record.data() + 0x3C);
    sky.SLPSPostEventRecordTo(*psn, record);
    EXPECT_EQ(sim.desktop().frontmostPid(), 180);
    record[0x08] = 0x02;
    sky.SLPSPostEventRecordTo(*psn, record);
    EXPECT_EQ(sim.desktop().frontmostPid(), 523);
    EXPECT_EQ(sim.desktop().focusedWindow(523), 1202u);
    EXPECT_EQ(sim.desktop().windowOrder().first(), 1202u);
    EXPECT_EQ(sim.journal().count("skylight.setFrontProcess"), 1);
    EXPECT_EQ(sim.journal().count("skylight.postEventRecord"), 2);
}

TEST_F(SimSkyLightTest, ManagedDisplaysComeInTheSystemsShape) {
    const Value answer = sky.SLSCopyManagedDisplaySpaces(cid);
    ASSERT_EQ(answer.list().size(), 1);
    const Value display = answer.list().first();
    const auto model = sim.desktop().spaces().first();
    QString uuid;
    for (const auto& d : sim.desktop().displays())
        if (d.id == model.display) uuid = d.uuid;
    EXPECT_EQ(display["Display Identifier"], Value(uuid));
    const auto entry = [](const platform::sim::SpaceState& s) {
        return Value(ValueMap{{"ManagedSpaceID", qint64(s.id)}, {"id64", qint64(s.id)}, {"uuid", s.uuid}, {"type", s.type}});
    };
    EXPECT_EQ(display["Current Space"], entry(model.spaces[0]));
    EXPECT_EQ(display["Spaces"], Value(ValueList{entry(model.spaces[0]), entry(model.spaces[1])}));
    EXPECT_EQ(display["Current Space"]["ManagedSpaceID"], Value(qint64(1)));
}

TEST_F(SimSkyLightTest, SpacesShowListAndMoveWindows) {
    quint64 setTags = 0, clearTags = 0;
    EXPECT_EQ(sky.SLSCopyWindowsWithOptionsAndTags(cid, 0, {5}, 2, setTags, clearTags), Value(ValueList{qint64(1202)}));
    const Value onFirst = sky.SLSCopyWindowsWithOptionsAndTags(cid, 0, {1}, 2, setTags, clearTags);
    EXPECT_EQ(onFirst.list().size(), 6);
    EXPECT_EQ(onFirst.list().first(), Value(qint64(101)));

    sky.SLSShowSpaces(cid, {5});
    EXPECT_TRUE(sim.desktop().currentSpaces().contains(5));
    EXPECT_TRUE(sim.desktop().isOnScreen(1202));
    sky.SLSSpaceAddWindowsAndRemoveFromSpaces(cid, 5, {901}, 7);
    EXPECT_EQ(sim.desktop().window(901)->spaces, QList<quint64>{5});
}

TEST_F(SimSkyLightTest, PrivateSpacesAreNumberedAndKeepTheirLevels) {
    const quint64 first = sky.SLSSpaceCreate(cid, 1, 0);
    EXPECT_EQ(first, 1000001u);
    sky.SLSSpaceSetAbsoluteLevel(cid, first, 12);
    EXPECT_EQ(sky.spaceLevel(first), 12);
    sim.faults().on("skylight.spaceCreate").fail().times(1);
    EXPECT_EQ(sky.SLSSpaceCreate(cid, 1, 0), 0u);
    EXPECT_EQ(sky.SLSSpaceCreate(cid, 1, 0), 1000002u);
}

struct Heard {
    quint32 event = 0;
    quint32 window = 0;
    int calls = 0;
};

void onNotify(std::uint32_t event, const void* data, std::uint32_t length, std::uintptr_t context) {
    auto* heard = reinterpret_cast<Heard*>(context);
    ++heard->calls;
    heard->event = event;
    if (length >= 12) heard->window = qFromLittleEndian<quint32>(static_cast<const uchar*>(data) + 8);
}

TEST_F(SimSkyLightTest, NotifyProcsAreKeptAndCalledWithTheWindowId) {
    Heard heard;
    const auto context = reinterpret_cast<std::uintptr_t>(&heard);
    ASSERT_EQ(sky.SLSRegisterConnectionNotifyProc(cid, onNotify, 1325, context), CGError::success);
    EXPECT_TRUE(sky.hasNotifyProc(1325));
    sky.postWindowNotification(1325, 901);
    EXPECT_EQ(heard.calls, 0);  // delivered on the simulator's event queue
    sim.exec().advance(0ms);
    EXPECT_EQ(heard.calls, 1);
    EXPECT_EQ(heard.event, 1325u);
    EXPECT_EQ(heard.window, 901u);

    EXPECT_EQ(sky.SLSRemoveConnectionNotifyProc(cid, onNotify, 1325, context), CGError::success);
    EXPECT_FALSE(sky.hasNotifyProc(1325));
    EXPECT_NE(sky.SLSRemoveConnectionNotifyProc(cid, onNotify, 1325, context), CGError::success);
    sky.postWindowNotification(1325, 901);
    sim.exec().advance(0ms);
    EXPECT_EQ(heard.calls, 1);
}

}  // namespace
