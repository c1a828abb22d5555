#include "X11Fixture.h"

#include "Platform/ax/AX.h"
#include "Platform/exec/Executor.h"
#include "Platform/skylight/BridgedOperation.h"
#include "Platform/skylight/SkyLight.h"
#include "Platform/windowserver/WindowServer.h"
#include "Platform/workspace/Constants.h"
#include "Platform/workspace/Workspace.h"

namespace varomint::test {
namespace {

using platform::Value;

class X11SpacesTest : public X11Fixture {};

TEST_F(X11SpacesTest, DesktopsAreTheSpacesOfOneDisplayWithoutPrivateOnes) {
    platform::SkyLight& sky = *areas.skyLight;
    ASSERT_TRUE(sky.open("/System/Library/PrivateFrameworks/SkyLight.framework/SkyLight"));
    EXPECT_TRUE(sky.hasSymbol("SLSCopyManagedDisplaySpaces"));
    EXPECT_FALSE(sky.hasSymbol("SLSSpaceCreate"));
    EXPECT_FALSE(sky.makeOperation("SLSBridgedSpaceCreateOperation", "initWithOptions:values:", {0, QVariantMap()}));

    ASSERT_TRUE(x.setDesktopCount(3));
    ASSERT_TRUE(waitFor([&] { return clients().desktopCount() == 3; }));

    const Value displays = sky.SLSCopyManagedDisplaySpaces(1);
    ASSERT_EQ(displays.list().size(), 1);
    const Value display = displays.list().first();
    EXPECT_EQ(display["Current Space"]["ManagedSpaceID"].toInteger(), 1);
    ASSERT_EQ(display["Spaces"].list().size(), 3);
    EXPECT_EQ(display["Spaces"].list().at(1)["id64"].toInteger(), 2);
    EXPECT_FALSE(display["Display Identifier"].toString().value_or("").isEmpty());

    ChildProcess* process = x.startTestWindow("Traveller", "#808080", {100, 100, 300, 200});
    const auto window = windowOf(process);
    ASSERT_TRUE(window);
    platform::WindowServer& server = *areas.windowServer;
    EXPECT_EQ(server.copySpacesForWindows(1, 7, {window->id}), Value(platform::ValueList{qint64(1)}));

    const auto move = sky.makeOperation("SLSBridgedMoveWindowsToManagedSpaceOperation", "initWithWindows:spaceID:",
                                        {QVariantList{QVariant::fromValue(window->id)}, QVariant::fromValue(quint64(2))});
    ASSERT_TRUE(move);
    ASSERT_TRUE(move->respondsTo("performWithWMBridgeDelegate"));
    move->performWithWMBridgeDelegate();
    EXPECT_EQ(clients().window(window->id)->desktop, 1u);
    EXPECT_TRUE(waitFor([&] { return !clients().window(window->id)->viewable; }));
    // Off the shown desktop is not minimized.
    EXPECT_EQ(areas.ax->copyAttributeValue(platform::AXElement(qint32(process->processId()), window->id), "AXMinimized"),
              platform::AXValue(false));

    bool spaceChanged = false;
    const auto changed = areas.workspace->observe(QString(platform::NSWorkspaceActiveSpaceDidChangeNotification),
                                                  executor->main(), [&](const auto&) { spaceChanged = true; });
    sky.SLSShowSpaces(1, {2});
    EXPECT_TRUE(pumpUntil([&] { return spaceChanged; }));
    EXPECT_EQ(clients().currentDesktop(), 1u);
    EXPECT_TRUE(waitFor([&] { return clients().window(window->id)->viewable; }));
    quint64 setTags = 0, clearTags = 0;
    const Value onShown = sky.SLSCopyWindowsWithOptionsAndTags(1, 0, {2}, 2, setTags, clearTags);
    EXPECT_EQ(onShown, Value(platform::ValueList{qint64(window->id)}));
}

}  // namespace
}  // namespace varomint::test
