#include "X11Fixture.h"

#include "Platform/skylight/SkyLight.h"

namespace varomint::test {
namespace {

class X11ShowDesktopTest : public X11Fixture {};

// The system dock's notification toggles the window manager's showing-desktop mode; any other
// notification leaves the windows alone.
TEST_F(X11ShowDesktopTest, TheShowDesktopNotificationTogglesTheWindowManagersShowingDesktop) {
    ChildProcess* process = x.startTestWindow("Cover", "#806040", {100, 100, 300, 200});
    const auto window = windowOf(process);
    ASSERT_TRUE(window);
    ASSERT_TRUE(waitFor([&] { return clients().window(window->id)->viewable; }));
    platform::SkyLight& sky = *areas.skyLight;

    sky.CoreDockSendNotification(QStringLiteral("com.apple.expose.awake"));
    sky.CoreDockSendNotification(QStringLiteral("com.apple.showdesktop.awake"));
    EXPECT_TRUE(waitFor([&] { return !clients().window(window->id)->viewable; }));

    sky.CoreDockSendNotification(QStringLiteral("com.apple.showdesktop.awake"));
    EXPECT_TRUE(waitFor([&] { return clients().window(window->id)->viewable; }));
}

}  // namespace
}  // namespace varomint::test
