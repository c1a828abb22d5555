#include "X11Fixture.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/AXObserver.h"
#include "Platform/windowserver/Constants.h"
#include "Platform/windowserver/WindowServer.h"

namespace varomint::test {
namespace {

using platform::AXElement;
using platform::AXError;
using platform::AXValue;

class X11AccessibilityTest : public X11Fixture {
protected:
    platform::AX& ax() { return *areas.ax; }
    AXValue read(const AXElement& e, const char* attribute) {
        const auto v = ax().copyAttributeValue(e, QString::fromLatin1(attribute));
        return v ? *v : AXValue();
    }
};

TEST_F(X11AccessibilityTest, ApplicationAndWindowElementsAnswerTheirAttributes) {
    QProcess* process = x.startTestWindow("Notes", "#808080", {120, 140, 500, 320});
    const auto window = windowOf(process);
    ASSERT_TRUE(window);
    const qint32 pid = qint32(process->processId());
    const AXElement app = ax().createApplication(pid);
    const AXElement element(pid, window->id);

    EXPECT_EQ(read(app, "AXRole"), AXValue("AXApplication"));
    EXPECT_EQ(read(app, "AXWindows"), AXValue(QList<AXElement>{element}));
    EXPECT_EQ(read(app, "AXTitle"), AXValue("VaroMintTestWindow"));
    EXPECT_EQ(read(element, "AXRole"), AXValue("AXWindow"));
    EXPECT_EQ(read(element, "AXSubrole"), AXValue("AXStandardWindow"));
    EXPECT_EQ(read(element, "AXTitle"), AXValue("Notes"));
    EXPECT_EQ(read(element, "AXSize"), AXValue(QSizeF(500, 320)));
    EXPECT_EQ(read(element, "AXPosition"), AXValue(QPointF(window->bounds.topLeft())));
    EXPECT_EQ(read(element, "AXMinimized"), AXValue(false));
    EXPECT_EQ(read(element, "AXParent"), AXValue(app));
    EXPECT_EQ(ax().getWindow(element), window->id);
    EXPECT_EQ(ax().getPid(element), pid);

    struct Case {
        AXElement element;
        const char* attribute;
        AXError error;
    };
    const QList<Case> errors{
        {element, "AXNoSuchAttribute", AXError::attributeUnsupported},
        {AXElement(pid, 0xDEAD), "AXTitle", AXError::invalidUIElement},
        {AXElement(pid + 100000, window->id), "AXTitle", AXError::invalidUIElement},
        {AXElement(), "AXTitle", AXError::illegalArgument},
    };
    for (const Case& c : errors) {
        const auto v = ax().copyAttributeValue(c.element, QString::fromLatin1(c.attribute));
        ASSERT_FALSE(v) << c.attribute;
        EXPECT_EQ(v.error(), c.error) << c.attribute;
    }
    EXPECT_EQ(read(ax().createSystemWide(), "AXRole"), AXValue("AXSystemWide"));
}

TEST_F(X11AccessibilityTest, WritesAndActionsReachTheWindowThroughTheWindowManager) {
    QProcess* process = x.startTestWindow("Editor", "#808080", {100, 100, 400, 300});
    const auto window = windowOf(process);
    ASSERT_TRUE(window);
    QProcess* other = x.startTestWindow("Other", "#404040", {700, 500, 300, 200});
    const auto otherWindow = windowOf(other);
    ASSERT_TRUE(otherWindow);
    const AXElement element(qint32(process->processId()), window->id);

    EXPECT_EQ(ax().setAttributeValue(element, "AXPosition", AXValue(QPointF(260, 180))), AXError::success);
    EXPECT_EQ(read(element, "AXPosition"), AXValue(QPointF(260, 180)));
    EXPECT_EQ(ax().setAttributeValue(element, "AXSize", AXValue(QSizeF(640, 420))), AXError::success);
    EXPECT_EQ(read(element, "AXSize"), AXValue(QSizeF(640, 420)));
    EXPECT_EQ(read(element, "AXPosition"), AXValue(QPointF(260, 180)));

    EXPECT_EQ(ax().setAttributeValue(element, "AXMain", AXValue(true)), AXError::success);
    EXPECT_EQ(read(element, "AXMain"), AXValue(true));
    EXPECT_EQ(read(AXElement(qint32(other->processId()), otherWindow->id), "AXMain"), AXValue(false));

    EXPECT_EQ(ax().setAttributeValue(element, "AXMinimized", AXValue(true)), AXError::success);
    EXPECT_EQ(read(element, "AXMinimized"), AXValue(true));
    const platform::Value listed = areas.windowServer->copyWindowInfo(platform::kCGWindowListOptionIncludingWindow, window->id);
    ASSERT_EQ(listed.list().size(), 1);
    EXPECT_EQ(listed.list().first()["kCGWindowIsOnscreen"].toBool(), false);
    EXPECT_EQ(ax().setAttributeValue(element, "AXMinimized", AXValue(false)), AXError::success);
    EXPECT_EQ(read(element, "AXMinimized"), AXValue(false));

    EXPECT_EQ(ax().setAttributeValue(element, "AXFullScreen", AXValue(true)), AXError::success);
    EXPECT_EQ(read(element, "AXFullScreen"), AXValue(true));
    EXPECT_TRUE(waitFor([&] { return read(element, "AXSize") == AXValue(QSizeF(1600, 1200)); }));
    const auto zoom = read(element, "AXZoomButton").toElement();
    ASSERT_TRUE(zoom);
    EXPECT_EQ(ax().performAction(*zoom, "AXPress"), AXError::success);
    EXPECT_EQ(read(element, "AXFullScreen"), AXValue(false));

    EXPECT_EQ(ax().setAttributeValue(element, "AXPosition", AXValue("left")), AXError::illegalArgument);
    EXPECT_EQ(ax().setAttributeValue(element, "AXTitle", AXValue("x")), AXError::attributeUnsupported);
    EXPECT_EQ(ax().performAction(element, "AXNoSuchAction"), AXError::actionUnsupported);

    const auto close = read(element, "AXCloseButton").toElement();
    ASSERT_TRUE(close);
    EXPECT_EQ(ax().performAction(*close, "AXPress"), AXError::success);
    EXPECT_TRUE(waitFor([&] { return !clients().window(window->id); }));
    const auto gone = ax().copyAttributeValue(element, "AXTitle");
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.error(), AXError::invalidUIElement);
}

TEST_F(X11AccessibilityTest, ObserversHearWhatHappensToTheApplicationsWindows) {
    QProcess* process = x.startTestWindow("Watched", "#808080", {100, 100, 400, 300});
    const auto window = windowOf(process);
    ASSERT_TRUE(window);
    const qint32 pid = qint32(process->processId());
    const AXElement app = ax().createApplication(pid);
    const AXElement element(pid, window->id);

    QList<std::pair<AXElement, QString>> heard, everything;
    auto observer = ax().createObserver(pid, [&](const AXElement& e, const QString& n) {
        heard.append({e, n});
        everything.append({e, n});
    });
    ASSERT_TRUE(observer);
    for (const char* name : {"AXWindowCreated", "AXUIElementDestroyed", "AXWindowMoved", "AXWindowResized", "AXTitleChanged",
                             "AXWindowMiniaturized", "AXWindowDeminiaturized", "AXFocusedWindowChanged"})
        ASSERT_EQ((*observer)->addNotification(app, QString::fromLatin1(name)), AXError::success) << name;
    EXPECT_EQ((*observer)->addNotification(app, "AXTitleChanged"), AXError::notificationAlreadyRegistered);

    const auto hears = [&](const AXElement& e, const char* name) {
        return pumpUntil([&] { return heard.contains(std::pair{e, QString::fromLatin1(name)}); });
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* notification;
    };
    QProcess* second = x.startTestWindow("Elsewhere", "#808080", {600, 600, 200, 200});
    const auto secondWindow = windowOf(second);
    ASSERT_TRUE(secondWindow);
    const QList<Step> steps{
        {"retitled by the program", [&] { XSession::tell(process, "title Renamed"); }, "AXTitleChanged"},
        {"moved", [&] { areas.session->moveResize(window->id, QPoint(300, 250), std::nullopt); }, "AXWindowMoved"},
        {"resized", [&] { areas.session->moveResize(window->id, std::nullopt, QSize(520, 330)); }, "AXWindowResized"},
        {"minimized", [&] { areas.session->minimize(window->id); }, "AXWindowMiniaturized"},
        {"restored", [&] { areas.session->activate(window->id); }, "AXWindowDeminiaturized"},
        {"focused after another application's window",
         [&] {
             areas.session->activate(secondWindow->id);
             waitFor([&] { return clients().activeWindow() == secondWindow->id; });
             areas.session->activate(window->id);
         },
         "AXFocusedWindowChanged"},
    };
    for (const Step& step : steps) {
        heard.clear();
        step.act();
        EXPECT_TRUE(hears(element, step.notification)) << step.what;
    }
    EXPECT_EQ(read(element, "AXTitle"), AXValue("Renamed"));

    heard.clear();
    XSession::tell(process, "quit");
    EXPECT_TRUE(hears(element, "AXUIElementDestroyed"));
    // The other application's windows were never this observer's.
    for (const auto& [e, name] : everything) EXPECT_EQ(e.pid(), pid) << qPrintable(name);
}

}  // namespace
}  // namespace varomint::test
