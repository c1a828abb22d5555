#include "X11Fixture.h"

#include "Platform/exec/Executor.h"
#include "Platform/skylight/BridgedOperation.h"
#include "Platform/skylight/SkyLight.h"
#include "Platform/windowserver/WindowServer.h"
#include "Platform/workspace/Constants.h"
#include "Platform/workspace/Workspace.h"

#include <QtEndian>

namespace varomint::test {
namespace {

using platform::Value;

struct Heard {
    std::mutex mutex;
    QList<std::pair<quint32, quint32>> events;  // event, window
};

void notified(std::uint32_t event, const void* data, std::uint32_t length, std::uintptr_t context) {
    auto* heard = reinterpret_cast<Heard*>(context);
    quint32 window = 0;
    if (data && length >= 12) window = qFromLittleEndian<quint32>(static_cast<const uchar*>(data) + 8);
    std::lock_guard lock(heard->mutex);
    heard->events.append({event, window});
}

class X11SpacesTest : public X11Fixture {};

TEST_F(X11SpacesTest, DesktopsAreSpacesAndWindowsMoveBetweenThem) {
    platform::SkyLight& sky = *areas.skyLight;
    ASSERT_TRUE(sky.open("/System/Library/PrivateFrameworks/SkyLight.framework/SkyLight"));
    EXPECT_TRUE(sky.hasSymbol("SLSCopyManagedDisplaySpaces"));
    EXPECT_FALSE(sky.hasSymbol("SLSSpaceCreate"));
    EXPECT_FALSE(sky.makeOperation("SLSBridgedSpaceCreateOperation", "initWithOptions:values:", {0, QVariantMap()}));

    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.display());
    tool.setProcessEnvironment(env);
    tool.start("xdotool", {"set_num_desktops", "3"});
    ASSERT_TRUE(tool.waitForFinished(5000));
    ASSERT_TRUE(waitFor([&] { return clients().desktopCount() == 3; }));

    const Value displays = sky.SLSCopyManagedDisplaySpaces(1);
    ASSERT_EQ(displays.list().size(), 1);
    const Value display = displays.list().first();
    EXPECT_EQ(display["Current Space"]["ManagedSpaceID"].toInteger(), 1);
    ASSERT_EQ(display["Spaces"].list().size(), 3);
    EXPECT_EQ(display["Spaces"].list().at(1)["id64"].toInteger(), 2);
    EXPECT_FALSE(display["Display Identifier"].toString().value_or("").isEmpty());

    Heard heard;
    for (const quint32 event : {1325u, 1326u})
        ASSERT_EQ(sky.SLSRegisterConnectionNotifyProc(1, &notified, event, reinterpret_cast<std::uintptr_t>(&heard)),
                  platform::CGError::success);

    QProcess* process = x.startTestWindow("Traveller", "#808080", {100, 100, 300, 200});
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
    EXPECT_EQ(server.copySpacesForWindows(1, 7, {window->id}), Value(platform::ValueList{qint64(2)}));
    EXPECT_EQ(server.copySpacesForWindows(1, 1, {window->id}), Value(platform::ValueList{}));
    EXPECT_TRUE(waitFor([&] { return !clients().window(window->id)->viewable; }));
    const auto heardMove = [&] {
        std::lock_guard lock(heard.mutex);
        return heard.events.contains(std::pair{1326u, window->id}) && heard.events.contains(std::pair{1325u, window->id});
    };
    EXPECT_TRUE(pumpUntil(heardMove));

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
    EXPECT_EQ(sky.SLSRemoveConnectionNotifyProc(1, &notified, 1325, reinterpret_cast<std::uintptr_t>(&heard)),
              platform::CGError::success);
    EXPECT_EQ(sky.SLSRemoveConnectionNotifyProc(1, &notified, 1325, reinterpret_cast<std::uintptr_t>(&heard)),
              platform::CGError::illegalArgument);
    sky.SLSRemoveConnectionNotifyProc(1, &notified, 1326, reinterpret_cast<std::uintptr_t>(&heard));
}

}  // namespace
}  // namespace varomint::test
