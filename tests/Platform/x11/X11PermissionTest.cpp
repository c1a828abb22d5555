#include "X11Fixture.h"

#include "Platform/ax/AX.h"
#include "Platform/windowserver/WindowServer.h"

namespace varomint::test {
namespace {

// The desktop's accessibility grant is what the display offers: input synthesis on a live
// server with an EWMH window manager. No prompt exists, so asking answers the same.
class X11PermissionTest : public X11Fixture {};

TEST_F(X11PermissionTest, ALiveDisplayWithInputSynthesisIsTrusted) {
    EXPECT_TRUE(areas.session->connection().hasXTest());
    EXPECT_TRUE(areas.ax->isProcessTrusted());
    EXPECT_TRUE(areas.ax->isProcessTrustedWithOptions(true));
    // Capturing windows needs no grant on X11.
    EXPECT_TRUE(areas.windowServer->preflightScreenCaptureAccess());
}

TEST_F(X11PermissionTest, ALostDisplayIsNotTrusted) {
    x.killServer();
    ASSERT_TRUE(waitFor([this] { return areas.session->connection().isLost(); }, 10s));
    EXPECT_FALSE(areas.ax->isProcessTrusted());
}

class X11WithoutInputSynthesisTest : public ::testing::Test {
protected:
    XSession x{XSession::WindowManagerKeys::standard, {QStringLiteral("-extension"), QStringLiteral("XTEST")}};
};

TEST_F(X11WithoutInputSynthesisTest, IsNotTrusted) {
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    platform::RealClock clock;
    platform::RealExecutor executor(clock);
    RecordingLog log;
    {
        auto made = platform::x11::makeX11DesktopAreas(executor, &log, x.display());
        ASSERT_TRUE(made) << qPrintable(made.error());
        EXPECT_FALSE(made->session->connection().hasXTest());
        EXPECT_FALSE(made->ax->isProcessTrusted());
        EXPECT_FALSE(made->ax->isProcessTrustedWithOptions(true));
    }
    executor.shutdown();
}

}  // namespace
}  // namespace varomint::test
