#include "X11Fixture.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/AXObserver.h"

namespace varomint::test {
namespace {

using platform::AXElement;
using platform::AXError;
using platform::AXValue;

// What the shared contract leaves to the X11 backend: application elements follow the window
// manager's focus, and full screen is the manager's.
class X11AccessibilityTest : public X11Fixture {
protected:
    platform::AX& ax() { return *areas.ax; }
    AXValue read(const AXElement& e, const char* attribute) {
        const auto v = ax().copyAttributeValue(e, QString::fromLatin1(attribute));
        return v ? *v : AXValue();
    }
};

TEST_F(X11AccessibilityTest, ApplicationElementsFollowTheWindowManagersFocus) {
    ChildProcess* first = x.startTestWindow("First", "#808080", {100, 100, 400, 300});
    ChildProcess* second = x.startTestWindow("Second", "#404040", {700, 500, 300, 200}, 1, "VaroMintOtherWindow");
    const auto firstWindow = windowOf(first);
    const auto secondWindow = windowOf(second);
    ASSERT_TRUE(firstWindow && secondWindow);
    const qint32 pid = qint32(first->processId());
    const AXElement app = ax().createApplication(pid);
    const AXElement element(pid, firstWindow->id);
    const AXElement other(qint32(second->processId()), secondWindow->id);

    EXPECT_EQ(read(app, "AXWindows"), AXValue(QList<AXElement>{element}));
    // Named after the window class when no desktop entry names it.
    EXPECT_EQ(read(app, "AXTitle"), AXValue("VaroMintTestWindow"));
    EXPECT_EQ(read(ax().createSystemWide(), "AXRole"), AXValue("AXSystemWide"));

    QList<std::pair<AXElement, QString>> heard;
    auto observer = ax().createObserver(pid, [&](const AXElement& e, const QString& n) { heard.append({e, n}); });
    ASSERT_TRUE(observer);
    ASSERT_EQ((*observer)->addNotification(app, "AXFocusedWindowChanged"), AXError::success);
    ASSERT_EQ((*observer)->addNotification(app, "AXWindowMoved"), AXError::success);

    EXPECT_EQ(ax().setAttributeValue(other, "AXMain", AXValue(true)), AXError::success);
    EXPECT_EQ(read(other, "AXMain"), AXValue(true));
    EXPECT_EQ(read(app, "AXFrontmost"), AXValue(false));
    // An application's key window stays its own while another application is active.
    EXPECT_EQ(read(app, "AXFocusedWindow"), AXValue(element));
    ax().setAttributeValue(other, "AXPosition", AXValue(QPointF(650, 450)));

    EXPECT_EQ(ax().setAttributeValue(element, "AXMain", AXValue(true)), AXError::success);
    EXPECT_EQ(read(app, "AXFrontmost"), AXValue(true));
    EXPECT_EQ(read(other, "AXMain"), AXValue(false));
    EXPECT_TRUE(pumpUntil([&] { return heard.contains(std::pair{element, QString("AXFocusedWindowChanged")}); }));
    // The other application's move was never this observer's.
    for (const auto& [e, name] : heard) EXPECT_EQ(e, element) << qPrintable(name);
}

// Focusing a window on another desktop shows that desktop with the window active (the window
// manager alone would only mark it); a window that takes no input focus is raised, and that is
// all that is asked of it.
TEST_F(X11AccessibilityTest, FocusReachesWindowsOnOtherDesktopsAndRaisesThoseThatTakeNoFocus) {
    ASSERT_TRUE(x.setDesktopCount(2));
    ASSERT_TRUE(waitFor([&] { return clients().desktopCount() == 2; }));
    ChildProcess* here = x.startTestWindow("Here", "#808080", {100, 100, 400, 300});
    ChildProcess* away = x.startTestWindow("Away", "#404040", {300, 200, 400, 300}, 1, "VaroMintOtherWindow");
    const auto hereWindow = windowOf(here);
    const auto awayWindow = windowOf(away);
    ASSERT_TRUE(hereWindow && awayWindow);
    ASSERT_TRUE(areas.session->moveToDesktop(awayWindow->id, 1));
    ASSERT_TRUE(waitFor([&] { return clients().window(awayWindow->id)->desktop == 1 && clients().activeWindow() == hereWindow->id; }, 10s));

    const AXElement awayElement(qint32(away->processId()), awayWindow->id);
    EXPECT_EQ(ax().setAttributeValue(awayElement, "AXMain", AXValue(true)), AXError::success);
    EXPECT_TRUE(waitFor([&] { return clients().currentDesktop() == 1 && clients().activeWindow() == awayWindow->id; }, 10s))
        << "desktop " << clients().currentDesktop() << ", active window " << clients().activeWindow();

    ChildProcess* xclock = x.start(QStringLiteral("xclock"), {QStringLiteral("-geometry"), QStringLiteral("200x200+350+250")});
    const auto clockWindow = windowOf(xclock);
    ASSERT_TRUE(clockWindow) << "xclock (x11-apps) is installed";
    ASSERT_FALSE(clockWindow->acceptsFocus);
    ASSERT_TRUE(areas.session->raise(awayWindow->id));
    ASSERT_TRUE(waitFor([&] { return clients().windows().front().id == awayWindow->id; }));
    const AXElement clockElement(qint32(xclock->processId()), clockWindow->id);
    EXPECT_EQ(ax().setAttributeValue(clockElement, "AXMain", AXValue(true)), AXError::success);
    EXPECT_TRUE(waitFor([&] { return clients().windows().front().id == clockWindow->id; })) << "raised";
    EXPECT_EQ(clients().activeWindow(), awayWindow->id) << "the focus stays where it was";
}

TEST_F(X11AccessibilityTest, FullScreenCoversTheScreenAndGivesTheFrameBack) {
    ChildProcess* process = x.startTestWindow("Wide", "#808080", {100, 100, 400, 300});
    const auto window = windowOf(process);
    ASSERT_TRUE(window);
    const AXElement element(qint32(process->processId()), window->id);
    EXPECT_EQ(ax().setAttributeValue(element, "AXFullScreen", AXValue(true)), AXError::success);
    EXPECT_EQ(read(element, "AXFullScreen"), AXValue(true));
    EXPECT_TRUE(waitFor([&] { return read(element, "AXSize") == AXValue(QSizeF(1600, 1200)); }));
    EXPECT_EQ(ax().setAttributeValue(element, "AXFullScreen", AXValue(false)), AXError::success);
    EXPECT_TRUE(waitFor([&] { return read(element, "AXSize") == AXValue(QSizeF(400, 300)); }));
}

}  // namespace
}  // namespace varomint::test
