#include "FacadeFixture.h"

namespace facade_test {
namespace {

using quellarix::CapturedWindow;
using quellarix::WindowOperationResult;

using Operation = platform::Task<WindowOperationResult<>> (*)(Quellarix&, CapturedWindow);
using Check = void (*)(const quellarix::WindowRepository&, const platform::sim::Desktop&);

struct OperationCase {
    const char* name;
    quint32 windowID;
    Operation operation;
    Check check;
};

std::optional<CapturedWindow> storedWindow(const quellarix::WindowRepository& store, quint32 id) {
    return store.window(id);
}

const OperationCase kOperations[] = {
    {"minimize", kInbox, [](Quellarix& f, CapturedWindow w) { return f.minimizeWindow(std::move(w)); },
     [](const quellarix::WindowRepository& s, const platform::sim::Desktop& d) {
         EXPECT_TRUE(storedWindow(s, kInbox)->isMinimized);
         EXPECT_TRUE(d.window(kInbox)->minimized);
     }},
    {"restore", kDraft, [](Quellarix& f, CapturedWindow w) { return f.restoreWindow(std::move(w)); },
     [](const quellarix::WindowRepository& s, const platform::sim::Desktop& d) {
         EXPECT_FALSE(storedWindow(s, kDraft)->isMinimized);
         EXPECT_FALSE(d.window(kDraft)->minimized);
     }},
    {"focus", kDraft, [](Quellarix& f, CapturedWindow w) { return f.focusWindow(std::move(w)); },
     [](const quellarix::WindowRepository& s, const platform::sim::Desktop& d) {
         EXPECT_FALSE(storedWindow(s, kDraft)->isMinimized);
         EXPECT_EQ(d.frontmostPid(), kMail);
     }},
    {"hide", kInbox, [](Quellarix& f, CapturedWindow w) { return f.hideApp(std::move(w)); },
     [](const quellarix::WindowRepository& s, const platform::sim::Desktop& d) {
         for (const auto& w : s.windows(kMail)) EXPECT_TRUE(w.isOwnerHidden) << w.id;
         EXPECT_TRUE(d.application(kMail)->hidden);
     }},
    {"enter full screen", kInbox, [](Quellarix& f, CapturedWindow w) { return f.enterFullScreen(std::move(w)); },
     [](const quellarix::WindowRepository& s, const platform::sim::Desktop& d) {
         EXPECT_TRUE(storedWindow(s, kInbox)->isFullscreen);
         EXPECT_TRUE(d.window(kInbox)->fullScreen);
     }},
    {"close", kInbox, [](Quellarix& f, CapturedWindow w) { return f.closeWindow(std::move(w)); },
     [](const quellarix::WindowRepository& s, const platform::sim::Desktop& d) {
         EXPECT_FALSE(storedWindow(s, kInbox).has_value());  // at once, before the server's report
         EXPECT_FALSE(d.window(kInbox).has_value());
     }},
};

class WindowOperationTest : public FacadeTest, public ::testing::WithParamInterface<OperationCase> {};

TEST_P(WindowOperationTest, PassesThroughToTheTrackerAndUpdatesTheStore) {
    const OperationCase& c = GetParam();
    startSettled();
    const auto target = store().window(c.windowID);
    ASSERT_TRUE(target);
    const auto state = facade().appWindowStateForPID(kMail);
    const quint64 before = state->windowVersion();

    const WindowOperationResult<> result = await(c.operation(facade(), *target));
    EXPECT_TRUE(result.has_value());
    c.check(store(), sim.desktop());
    settle();
    EXPECT_GT(state->windowVersion(), before);  // through the store's change events
}

INSTANTIATE_TEST_SUITE_P(Operations, WindowOperationTest, ::testing::ValuesIn(kOperations),
                         [](const auto& paramInfo) {
                             std::string name = paramInfo.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

class QueriesTest : public FacadeTest {};

TEST_F(QueriesTest, TogglesReturnTheNewState) {
    startSettled();
    const auto inbox = *store().window(kInbox);
    const auto minimized = await(facade().toggleMinimizeWindow(inbox));
    ASSERT_TRUE(minimized.has_value());
    EXPECT_TRUE(*minimized);
    EXPECT_TRUE(store().window(kInbox)->isMinimized);

    const auto hidden = await(facade().toggleAppHidden(*store().window(kInbox)));
    ASSERT_TRUE(hidden.has_value());
    EXPECT_TRUE(*hidden);
    EXPECT_TRUE(sim.desktop().application(kMail)->hidden);
}

TEST_F(QueriesTest, AnIgnoredProcessIsLeftAlone) {
    startSettled();
    facade().setIgnoredPIDs({kMail});
    const auto inbox = *store().window(kInbox);
    const auto result = await(facade().toggleMinimizeWindow(inbox));
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    EXPECT_FALSE(sim.desktop().window(kInbox)->minimized);
    EXPECT_EQ(facade().ignoredPIDs(), QSet<qint32>{kMail});
}

TEST_F(QueriesTest, ListsComeMostRecentlyUsedFirst) {
    startSettled();
    ASSERT_TRUE(sim.desktop().activateApplication(kMail));
    ASSERT_TRUE(sim.desktop().raiseWindow(kInbox));
    advance(2s);
    facade().tracker().emitWindowChanged(kInbox, kMail);  // just used
    settle();

    const QList<CapturedWindow> mail = await(facade().windowsForPID(kMail));
    ASSERT_FALSE(mail.isEmpty());
    EXPECT_EQ(mail.first().id, kInbox);
    EXPECT_EQ(idsOf(await(facade().windowsForApplication(running(kMail)))), idsOf(mail));
    EXPECT_EQ(idsOf(await(facade().windowsForBundleIdentifier(QStringLiteral("com.apple.mail")))), idsOf(mail));
    EXPECT_EQ(idsOf(facade().appWindowStateForPID(kMail)->windows()), idsOf(mail));

    const QList<CapturedWindow> all = await(facade().allWindows());
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(all.first().id, kInbox);
    for (int i = 1; i < all.size(); ++i) EXPECT_GE(all[i - 1].lastInteractionTime, all[i].lastInteractionTime);
}

TEST_F(QueriesTest, WindowWithIDFindsStoredWindowsOnly) {
    startSettled();
    const auto inbox = await(facade().windowWithID(kInbox));
    ASSERT_TRUE(inbox);
    EXPECT_EQ(inbox->ownerPID, kMail);
    ASSERT_TRUE(sim.desktop().closeWindow(kInbox));
    advance(2s);
    EXPECT_FALSE(await(facade().windowWithID(kInbox)).has_value());
}

TEST_F(QueriesTest, APreviewIsCachedForTheCacheDuration) {
    startSettled();
    facade().setPreviewCacheDuration(30.0);
    int captured = 0;
    auto subscription = facade().windowEvents([&](const quellarix::WindowEvent& event) {
        if (std::holds_alternative<quellarix::WindowEvent::PreviewCaptured>(event.payload)) ++captured;
    });

    const auto first = await(facade().capturePreview(kInbox));
    ASSERT_TRUE(first);
    EXPECT_EQ(captured, 1);
    EXPECT_TRUE(facade().windowIDsWithFreshPreviews().contains(kInbox));

    advance(10s);
    EXPECT_TRUE(await(facade().captureWindowPreview(kInbox)).has_value());
    EXPECT_EQ(captured, 1);  // the cached one

    advance(31s);
    EXPECT_TRUE(await(facade().captureWindowPreview(kInbox)).has_value());
    EXPECT_EQ(captured, 2);
}

TEST_F(QueriesTest, HeadlessRefusesCaptures) {
    startSettled();
    facade().setHeadless(true);
    EXPECT_FALSE(await(facade().capturePreview(kInbox)).has_value());
    facade().setHeadless(false);
}

struct QuitCase {
    const char* name;
    bool refuses;
    double timeout;
    bool removed;
    int ignoredLines;
};

TEST_F(QueriesTest, AQuitIsWatchedUntilTheApplicationExits) {
    const QuitCase cases[] = {
        {"exits", false, 5.0, true, 0},
        {"ignores the request", true, 1.0, false, 1},
        {"no time to wait", true, 0.0, false, 1},
    };
    startSettled();
    qint32 pid = 800;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++pid;
        auto application = app(pid, QStringLiteral("com.example.App%1").arg(pid), 0s, {window(quint32(pid) * 10, "Doc")});
        application.refusesTerminate = c.refuses;
        ASSERT_TRUE(sim.desktop().launchApplication(application));
        advance(2s);
        const auto doc = store().window(quint32(pid) * 10);
        ASSERT_TRUE(doc);
        const auto state = facade().appWindowStateForPID(pid);
        logs.clear();

        facade().quitApplication(*doc, false, c.timeout);
        advance(std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(c.timeout)) + 500ms);

        EXPECT_EQ(facade().appWindowStateForPID(pid) != state, c.removed);
        EXPECT_EQ(store().windows(pid).empty(), c.removed);
        EXPECT_EQ(countLogs("App ignored quit request"), c.ignoredLines);
        if (c.refuses) sim.desktop().crashApplication(pid);
        advance(1s);
    }
}

}  // namespace
}  // namespace facade_test
