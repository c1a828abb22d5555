#include "Quellarix/windowserver/WindowServerBridge.h"

#include "Platform/core/Value.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/SimWindowServer.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/windowserver/SkyLightSymbols.h"

#include <gtest/gtest.h>

namespace {

using platform::Value;
using platform::ValueList;
using platform::ValueMap;

QList<quint32> idsOf(const QList<quellarix::CGWindowDescriptor>& descriptors) {
    QList<quint32> out;
    for (const auto& d : descriptors) out.append(d.windowID);
    return out;
}

// The default desktop: Mail (412) 901, 902; Safari (523) 1201, 1203 on space 1 and 1202 on 5.
class WindowServerBridgeTest : public ::testing::Test {
protected:

    platform::test::SimScope sim;
};

TEST_F(WindowServerBridgeTest, DescriptorsOfOneProcessAreItsLayerZeroWindows) {
    platform::sim::WindowState panel;
    panel.id = 950;
    panel.frame = QRectF(0, 0, 100, 100);
    panel.layer = 3;
    ASSERT_TRUE(sim.desktop().openWindow(412, panel));
    const QList<quint32> mail = idsOf(quellarix::windowDescriptors(412));
    EXPECT_EQ(QSet<quint32>(mail.begin(), mail.end()), (QSet<quint32>{901, 902}));
}

TEST_F(WindowServerBridgeTest, MalformedEntriesAndListsGiveLess) {
    sim.windowServer().corruptInfo(901, QStringLiteral("kCGWindowNumber"), Value("text"));
    EXPECT_EQ(idsOf(quellarix::windowDescriptors(412)), QList<quint32>{902});

    sim.faults().on(QStringLiteral("windowServer.copyWindowInfo")).respond(Value(ValueList{Value(1), Value(2)}));
    EXPECT_TRUE(quellarix::windowDescriptors(412).isEmpty());
    EXPECT_FALSE(quellarix::windowDescriptorForID(902));
}

TEST_F(WindowServerBridgeTest, DescriptorForIDIgnoresTheLayer) {
    const auto d = quellarix::windowDescriptorForID(1201);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ownerPID, 523);
    EXPECT_FALSE(quellarix::windowDescriptorForID(424242));
}

TEST_F(WindowServerBridgeTest, SpacesByWindowMapsEachWindowToItsGivenSpaces) {
    ASSERT_TRUE(sim.desktop().setWindowSpaces(1201, {5, 1}));
    const qint32 connection = quellarix::mainConnectionID();
    EXPECT_TRUE(quellarix::spacesByWindow(connection, {1, 5}, {}).isEmpty());
    const auto map = quellarix::spacesByWindow(connection, {1, 5}, {1201, 1202, 901});
    EXPECT_EQ(map.value(1201), (QList<quint64>{1, 5}));
    EXPECT_EQ(map.value(1202), (QList<quint64>{5}));
    EXPECT_EQ(map.value(901), (QList<quint64>{1}));
    EXPECT_FALSE(map.contains(1203));
}

TEST_F(WindowServerBridgeTest, SpacesByWindowWithoutTheEntryPointIsEmpty) {
    sim.faults().on(QStringLiteral("skylight.symbol")).where({{"name", "SLSCopyWindowsWithOptionsAndTags"}}).missing();
    EXPECT_TRUE(quellarix::spacesByWindow(quellarix::mainConnectionID(), {1, 5}, {1201}).isEmpty());
}

TEST_F(WindowServerBridgeTest, SpacesForWindow) {
    EXPECT_EQ(quellarix::spacesForWindow(quellarix::mainConnectionID(), 1202), QList<quint64>{5});
    sim.faults().on(QStringLiteral("windowServer.copySpacesForWindows")).respond(Value("no list"));
    EXPECT_TRUE(quellarix::spacesForWindow(quellarix::mainConnectionID(), 1202).isEmpty());
}

TEST_F(WindowServerBridgeTest, VisibleSpacesComeFromTheDisplays) {
    EXPECT_EQ(quellarix::visibleSpaceIDs(), QSet<quint64>{1});
}

TEST_F(WindowServerBridgeTest, VisibleSpacesFallBackToOnScreenWindows) {
    // The managed-display read fails (no entry point), then yields no space (an empty list).
    sim.faults().on(QStringLiteral("skylight.symbol")).where({{"name", "SLSCopyManagedDisplaySpaces"}}).missing();
    sim.faults().on(QStringLiteral("windowServer.copySpacesForWindows")).respond(Value(ValueList{Value(77)}));
    EXPECT_EQ(quellarix::visibleSpaceIDs(), QSet<quint64>{77});
}

TEST_F(WindowServerBridgeTest, VisibleSpacesWithNoWindowOnScreenAreEmpty) {
    sim.faults().on(QStringLiteral("skylight.symbol")).where({{"name", "SLSCopyManagedDisplaySpaces"}}).missing();
    sim.faults().on(QStringLiteral("windowServer.copyWindowInfo")).respond(Value(ValueList{
        Value(ValueMap{{"kCGWindowNumber", 1}, {"kCGWindowLayer", 0}}),
        Value(ValueMap{{"kCGWindowNumber", 2}, {"kCGWindowLayer", 3}, {"kCGWindowIsOnscreen", true}}),
    }));
    EXPECT_TRUE(quellarix::visibleSpaceIDs().isEmpty());
}

TEST_F(WindowServerBridgeTest, SkyLightIsOpenedAgainAfterAFailedOpen) {
    sim.faults().on(QStringLiteral("skylight.open")).fail().times(1);
    quellarix::loadSkyLightSymbols();
    EXPECT_FALSE(quellarix::SkyLightSymbols::current().handle);
    quellarix::loadSkyLightSymbols();
    const auto symbols = quellarix::SkyLightSymbols::current();
    EXPECT_TRUE(symbols.handle);
    EXPECT_TRUE(symbols.SLSShowSpaces);
}

TEST_F(WindowServerBridgeTest, RemoteTokenLayout) {
    const QByteArray token = quellarix::remoteToken(0x01020304, 0x1122334455667788ull);
    EXPECT_EQ(token.toHex(), QByteArray("04030201000000006f636f638877665544332211"));
}

TEST_F(WindowServerBridgeTest, TitlesAndLevels) {
    const qint32 connection = quellarix::mainConnectionID();
    EXPECT_EQ(quellarix::windowServerTitle(connection, 901), sim.desktop().window(901)->wsTitle.value_or(
                                                                  sim.desktop().window(901)->title));
    EXPECT_FALSE(quellarix::windowServerTitle(connection, 424242));
    EXPECT_EQ(quellarix::windowServerLevel(connection, 424242), 0);
    EXPECT_FALSE(quellarix::captureWindowImages(connection, {}, quellarix::CaptureOptions::bestQuality));
}

}  // namespace
