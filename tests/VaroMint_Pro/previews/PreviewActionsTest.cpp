#include "PreviewServiceFixture.h"

#include "Quellarix/facade/AppWindowState.h"

namespace previews_test {
namespace {

using varomint::PreviewAction;
using Desktop = platform::sim::Desktop;

struct ActionCase {
    PreviewAction action;
    quint32 window;
    void (*prepare)(Desktop&);
    bool (*done)(const Desktop&);
};

void nothing(Desktop&) {}
bool minimized(const Desktop& d, quint32 id) { return d.window(id) && d.window(id)->minimized; }
bool fullScreen(const Desktop& d) { return d.window(kInbox) && d.window(kInbox)->fullScreen; }
bool mailHidden(const Desktop& d) { return d.application(kMail) && d.application(kMail)->hidden; }
// The window now fills the named part of the main display's visible area (with room for a menu bar).
template <int Left, int Top, int Width, int Height>
bool fills(const Desktop& d) {
    const auto w = d.window(kInbox);
    if (!w) return false;
    const QRectF f = w->frame;
    const auto near = [](double a, double b) { return std::abs(a - b) <= 60; };
    return near(f.x(), 1440.0 * Left / 2) && near(f.y(), 900.0 * Top / 2) && near(f.width(), 1440.0 * Width / 2) &&
           near(f.height(), 900.0 * Height / 2);
}

const ActionCase kActions[] = {
    {PreviewAction::focus, kDraft, nothing, [](const Desktop& d) { return !minimized(d, kDraft); }},
    {PreviewAction::minimize, kInbox, nothing, [](const Desktop& d) { return minimized(d, kInbox); }},
    {PreviewAction::restore, kDraft, nothing, [](const Desktop& d) { return !minimized(d, kDraft); }},
    {PreviewAction::toggleMinimize, kInbox, nothing, [](const Desktop& d) { return minimized(d, kInbox); }},
    {PreviewAction::hide, kInbox, nothing, mailHidden},
    {PreviewAction::unhide, kInbox, [](Desktop& d) { d.setApplicationHidden(kMail, true); },
     [](const Desktop& d) { return !mailHidden(d); }},
    {PreviewAction::toggleHidden, kInbox, nothing, mailHidden},
    {PreviewAction::enterFullScreen, kInbox, nothing, fullScreen},
    {PreviewAction::exitFullScreen, kInbox, [](Desktop& d) { d.setWindowFullScreen(kInbox, true); },
     [](const Desktop& d) { return !fullScreen(d); }},
    {PreviewAction::fullscreen, kInbox, nothing, fullScreen},
    {PreviewAction::maximize, kInbox, nothing, fills<0, 0, 2, 2>},
    {PreviewAction::fillLeftHalf, kInbox, nothing, fills<0, 0, 1, 2>},
    {PreviewAction::fillRightHalf, kInbox, nothing, fills<1, 0, 1, 2>},
    {PreviewAction::fillTopHalf, kInbox, nothing, fills<0, 0, 2, 1>},
    {PreviewAction::fillBottomHalf, kInbox, nothing, fills<0, 1, 2, 1>},
    {PreviewAction::fillTopLeftQuarter, kInbox, nothing, fills<0, 0, 1, 1>},
    {PreviewAction::fillTopRightQuarter, kInbox, nothing, fills<1, 0, 1, 1>},
    {PreviewAction::fillBottomLeftQuarter, kInbox, nothing, fills<0, 1, 1, 1>},
    {PreviewAction::fillBottomRightQuarter, kInbox, nothing, fills<1, 1, 1, 1>},
};

class WindowActionTest : public PreviewServiceTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(WindowActionTest, RunsItsOperationAndLogsNothing) {
    const ActionCase& c = GetParam();
    startSettled();
    c.prepare(sim.desktop());
    advance(1s);
    svc().previewActions().perform(c.action, c.window);
    advance(2s);
    EXPECT_TRUE(c.done(sim.desktop()));
    EXPECT_TRUE(logLines(QStringLiteral("PreviewAction failed")).isEmpty());
}

TEST_P(WindowActionTest, AFailedOperationIsLoggedNotShownAsDone) {
    const ActionCase& c = GetParam();
    startSettled();
    c.prepare(sim.desktop());
    advance(1s);
    for (const char* point : {"ax.setAttributeValue", "ax.performAction"})
        sim.faults().on(QString::fromLatin1(point)).where({{QStringLiteral("pid"), qint64(kMail)}}).fail(platform::Value(qint64(-25204))).always();
    svc().previewActions().perform(c.action, c.window);
    advance(2s);
    EXPECT_FALSE(c.done(sim.desktop()));
    const QStringList lines = logLines(QStringLiteral("PreviewAction failed"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("PreviewAction failed - action=%1 windowId=%2 error=")
                                             .arg(varomint::toRaw(c.action))
                                             .arg(c.window)))
        << lines.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Actions, WindowActionTest, ::testing::ValuesIn(kActions),
                         [](const auto& paramInfo) {
                             const QLatin1StringView raw = varomint::toRaw(paramInfo.param.action);
                             return std::string(raw.data(), std::size_t(raw.size()));
                         });

class PreviewActionTest : public PreviewServiceTest {};

TEST_F(PreviewActionTest, NewWindowActivatesThenPostsCommandNToTheOwner) {
    startSettled();
    sim.journal().clear();
    svc().previewActions().perform(PreviewAction::newWindow, kStartPage);
    advance(1s);
    const auto keys = sim.journal().entries(QStringLiteral("windowServer.keyboardEvent"));
    ASSERT_EQ(keys.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(keys[i].fields.value(QStringLiteral("pid")), platform::Value(qint64(kSafari)));
        EXPECT_EQ(keys[i].fields.value(QStringLiteral("keyCode")), platform::Value(qint64(45)));
        EXPECT_EQ(keys[i].fields.value(QStringLiteral("flags")), platform::Value(qint64(0x100000)));
        EXPECT_EQ(keys[i].fields.value(QStringLiteral("keyDown")), platform::Value(i == 0));
    }
    EXPECT_EQ(sim.desktop().frontmostPid(), kSafari);
}

TEST_F(PreviewActionTest, CloseAndQuitAndAnUnknownWindow) {
    startSettled();
    svc().previewActions().perform(PreviewAction::close, kStartPage);
    advance(1s);
    EXPECT_FALSE(sim.desktop().window(kStartPage).has_value());

    int quitAsked = 0;
    svc().previewActions().perform(PreviewAction::quit, 9999, [&] { ++quitAsked; });  // no such window
    advance(1s);
    EXPECT_EQ(quitAsked, 0);
    svc().previewActions().perform(PreviewAction::quit, kShell, [&] { ++quitAsked; });
    advance(3s);
    EXPECT_EQ(quitAsked, 1);
    EXPECT_FALSE(sim.desktop().application(kTerminal).has_value());
    EXPECT_TRUE(logLines(QStringLiteral("PreviewAction failed")).isEmpty());
}

TEST_F(PreviewActionTest, QuitBringsStashedWindowsBackFirst) {
    startSettled();
    auto terminal = sim.desktop().application(kTerminal);
    terminal->refusesTerminate = true;  // so the window stays to be looked at
    sim.desktop().updateApplication(*terminal);
    sim.desktop().moveWindowsToSpace({kShell}, sim.desktop().createPrivateSpace());
    ASSERT_TRUE(sim.desktop().isStashed(kShell));
    svc().previewActions().perform(PreviewAction::quit, kShell);
    advance(1s);
    EXPECT_FALSE(sim.desktop().isStashed(kShell));
    EXPECT_TRUE(sim.desktop().managedSpacesOf(kShell).size() == 1);
}

TEST_F(PreviewActionTest, BringToCurrentSpaceLogsAFailedMoveAndDoesNotFocus) {
    startSettled();
    sim.faults().on(QStringLiteral("skylight.bridgedClass")).missing().always();
    svc().previewActions().perform(PreviewAction::bringToCurrentSpace, kDocumentation);
    advance(1s);
    const QStringList lines = logLines(QStringLiteral("PreviewAction failed"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("PreviewAction failed - action=bringToCurrentSpace windowId=1202")));
    EXPECT_EQ(sim.desktop().frontmostPid(), kMail);
}

}  // namespace
}  // namespace previews_test
