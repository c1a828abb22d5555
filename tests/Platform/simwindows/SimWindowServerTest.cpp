#include "SimWindowsFixture.h"

#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimWindowServer.h"

#include <QColor>

namespace {

using platform::CGError;
using platform::Value;
using platform::ValueList;
using platform::ValueMap;
using platform::sim::PermissionStatus;
using platform::sim::SimWindowServer;

QList<quint32> idsOf(const Value& list) {
    QList<quint32> ids;
    for (const Value& entry : list.list()) ids.append(quint32(entry["kCGWindowNumber"].toInteger().value_or(0)));
    return ids;
}

const Value* entryFor(const Value& list, quint32 id) {
    for (const Value& entry : list.list())
        if (entry["kCGWindowNumber"].toInteger() == qint64(id)) return &entry;
    return nullptr;
}

// Front to back: 101 Finder, 901 Mail, 1201 Safari, 1401 Terminal, 1203 Safari (unlisted),
// 1202 Safari (on space 5, not shown), 902 Mail (minimized).
class SimWindowServerTest : public SimWindowsTest {
protected:
    explicit SimWindowServerTest(const char* scenario = "default") : SimWindowsTest(scenario) {}
    SimWindowServer ws{sim.desktop(), sim.exec(), passTime()};
    const qint32 cid = ws.mainConnectionID();
};

TEST_F(SimWindowServerTest, ListsWindowsFrontToBackPerOption) {
    struct Case {
        const char* what;
        quint32 options;
        quint32 relativeTo;
        QList<quint32> expected;
    };
    const Case cases[] = {
        {"all, our own included", 0, 0, {101, 901, 1201, 1401, 1203, 1202, 902}},
        {"on screen only", 1, 0, {101, 901, 1201, 1401, 1203}},
        {"on screen, no desktop elements", 17, 0, {101, 901, 1201, 1401, 1203}},
        {"one window", 8, 1202, {1202}},
        {"above a window", 2, 1401, {101, 901, 1201}},
        {"below a window", 4, 1401, {1203}},
        {"an unknown window", 8, 4242, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(idsOf(ws.copyWindowInfo(c.options, c.relativeTo)), c.expected);
    }

    platform::sim::WindowState desktopIcons;
    desktopIcons.layer = ws.windowLevelForKey(18);
    desktopIcons.frame = QRectF(0, 0, 100, 100);
    ASSERT_TRUE(sim.desktop().openWindow(180, desktopIcons));
    EXPECT_EQ(ws.copyWindowInfo(0, 0).list().size(), 8);
    EXPECT_EQ(ws.copyWindowInfo(16, 0).list().size(), 7);
}

TEST_F(SimWindowServerTest, EntriesCarryTheWindowInfoKeys) {
    const Value list = ws.copyWindowInfo(0, 0);
    const Value* inbox = entryFor(list, 901);
    ASSERT_TRUE(inbox);
    EXPECT_EQ((*inbox)["kCGWindowName"], Value("Inbox"));
    EXPECT_EQ((*inbox)["kCGWindowOwnerPID"], Value(qint64(412)));
    EXPECT_EQ((*inbox)["kCGWindowLayer"], Value(qint64(0)));
    EXPECT_EQ((*inbox)["kCGWindowAlpha"], Value(1.0));
    EXPECT_EQ((*inbox)["kCGWindowIsOnscreen"], Value(true));
    EXPECT_EQ((*inbox)["kCGWindowBounds"],
              Value(ValueMap{{"X", 200.0}, {"Y", 120.0}, {"Width", 1000.0}, {"Height", 640.0}}));
    EXPECT_EQ((*entryFor(list, 902))["kCGWindowIsOnscreen"], Value(false));
}

TEST_F(SimWindowServerTest, InjectedEntriesAndAnswers) {
    ws.corruptInfo(901, "kCGWindowNumber", "text");
    ws.corruptInfo(1201, "kCGWindowBounds", Value());
    const Value list = ws.copyWindowInfo(0, 0);
    EXPECT_EQ(list.list()[1]["kCGWindowNumber"], Value("text"));
    EXPECT_EQ(list.list()[1]["kCGWindowOwnerPID"], Value(qint64(412)));  // the rest is intact
    EXPECT_FALSE(list.list()[2]["kCGWindowBounds"].isValid());

    sim.faults().on("windowServer.copyWindowInfo").fail().times(1);
    sim.faults().on("windowServer.copyWindowInfo").respond(ValueList{Value("not a dictionary")}).times(1);
    EXPECT_FALSE(ws.copyWindowInfo(0, 0).isValid());
    EXPECT_EQ(ws.copyWindowInfo(0, 0), Value(ValueList{Value("not a dictionary")}));
    EXPECT_EQ(ws.copyWindowInfo(0, 0).list().size(), 7);
}

TEST_F(SimWindowServerTest, LevelsTitlesAndSpaces) {
    const std::pair<qint32, qint32> levels[] = {{4, 0}, {7, 20}, {11, 101}, {17, 19}};
    for (const auto& [key, level] : levels) EXPECT_EQ(ws.windowLevelForKey(key), level) << key;
    EXPECT_LT(ws.windowLevelForKey(18), ws.windowLevelForKey(4));

    editWindow(1401, [](auto& w) {
        w.layer = 3;
        w.wsTitle = "zsh";
    });
    EXPECT_EQ(ws.getWindowLevel(cid, 1401), std::pair(CGError::success, 3));
    EXPECT_EQ(ws.copyWindowProperty(cid, 1401, "kCGSWindowTitle"), std::pair(CGError::success, Value("zsh")));
    EXPECT_EQ(ws.copyWindowProperty(cid, 901, "kCGSWindowTitle"), std::pair(CGError::success, Value("Inbox")));
    EXPECT_NE(ws.copyWindowProperty(cid, 4242, "kCGSWindowTitle").first, CGError::success);

    EXPECT_EQ(ws.copySpacesForWindows(cid, 7, {901, 1202}), Value(ValueList{qint64(1), qint64(5)}));
    EXPECT_EQ(ws.copySpacesForWindows(cid, 7, {1202}), Value(ValueList{qint64(5)}));
    sim.faults().on("windowServer.copySpacesForWindows").fail();
    EXPECT_FALSE(ws.copySpacesForWindows(cid, 7, {901}).isValid());
}

TEST_F(SimWindowServerTest, PostedEventsAndScreenCaptureRequestsAreJournalled) {
    EXPECT_TRUE(ws.postKeyboardEvent(412, 53, true, 0));
    EXPECT_EQ(ws.warpMouseCursorPosition(QPointF(10, 20)), CGError::success);
    ASSERT_EQ(sim.journal().count("windowServer.keyboardEvent"), 1);
    EXPECT_EQ(sim.journal().entries("windowServer.keyboardEvent")[0].fields["keyCode"], Value(qint64(53)));
    EXPECT_EQ(sim.journal().count("windowServer.warpMouse"), 1);

    EXPECT_TRUE(ws.requestScreenCaptureAccess());
    EXPECT_EQ(sim.journal().count("windowServer.screenCapturePrompt"), 0);
    setPermissions([](auto& p) {
        p.screenRecording = PermissionStatus::notDetermined;
        p.onRequest = PermissionStatus::granted;
    });
    EXPECT_FALSE(ws.preflightScreenCaptureAccess());
    EXPECT_FALSE(ws.requestScreenCaptureAccess());
    EXPECT_EQ(sim.journal().count("windowServer.screenCapturePrompt"), 1);
    EXPECT_TRUE(ws.preflightScreenCaptureAccess());

    EXPECT_TRUE(ws.getProcessForPID(412));
    EXPECT_FALSE(ws.getProcessForPID(4242));
}

class SimWindowCaptureTest : public SimWindowServerTest {
protected:
    SimWindowCaptureTest() : SimWindowServerTest("two-displays") {}
};

// Finder's 101 (920 × 560) is on the main display at scale 2; Mail's 812 (1200 × 800) on the
// second display at scale 1.
TEST_F(SimWindowCaptureTest, CapturesAtTheDisplayScaleOrAtOne) {
    struct Case {
        quint32 window;
        quint32 options;
        QSize pixels;
    };
    const Case cases[] = {
        {101, 0x80900, {1840, 1120}},
        {101, 0x80a00, {920, 560}},
        {812, 0x80900, {1200, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const auto images = ws.hwCaptureWindowList(cid, {c.window}, c.options);
        ASSERT_TRUE(images);
        ASSERT_EQ(images->size(), 1);
        EXPECT_EQ(images->first().size(), c.pixels);
    }
    const auto both = ws.hwCaptureWindowList(cid, {101, 4242, 812}, 0x80a00);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->size(), 2);
}

TEST_F(SimWindowCaptureTest, DrawsTheContentColourWithABorder) {
    editWindow(101, [](auto& w) { w.content = platform::ValueMap{{"color", "#336699"}}; });
    const auto images = ws.hwCaptureWindowList(cid, {101}, 0x80a00);
    ASSERT_TRUE(images && images->size() == 1);
    const QImage& image = images->first();
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor("#336699"));
    EXPECT_NE(image.pixelColor(0, 0), QColor("#336699"));
}

TEST_F(SimWindowCaptureTest, NothingWithoutPermission) {
    setPermissions([](auto& p) { p.screenRecording = PermissionStatus::denied; });
    EXPECT_FALSE(ws.hwCaptureWindowList(cid, {101}, 0x80900));
}

}  // namespace
