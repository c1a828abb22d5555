#include "TrackerFixture.h"

#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/core/Value.h"
#include "Platform/sim/Faults.h"

namespace tracking_test {
namespace {

using quellarix::WindowEvent;

TEST_F(TrackerOperationsTest, SuccessfulCloseSuppressesAndReportsOnce) {
    startSettled();
    const auto result = runToEnd(this, tracker->closeWindow(*stored(412, 901)));
    ASSERT_TRUE(result && *result);
    EXPECT_EQ(disappearedIDs(), (std::vector<quint32>{901}));
    EXPECT_FALSE(stored(412, 901));
}

TEST_F(TrackerOperationsTest, FailedCloseLeavesWindowAndSendsNothing) {
    startSettled();
    auto mail = *sim.desktop().application(412);
    for (auto& w : mail.windows) w.hasCloseButton = false;  // nothing to press
    sim.desktop().updateApplication(mail);
    auto window = *stored(412, 901);
    window.closeButton.reset();
    const auto result = runToEnd(this, tracker->closeWindow(window));
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result);
    EXPECT_TRUE(disappearedIDs().empty());
    EXPECT_TRUE(stored(412, 901));
}

TEST_F(TrackerOperationsTest, ToggleFullScreenStoresTheWindowsRealState) {
    startSettled();
    sim.desktop().setWindowFullScreen(901, true);
    advance(1s);
    auto stale = *stored(412, 901);
    stale.isFullscreen = false;  // the caller's copy predates the change
    clearRecords();
    const auto result = runToEnd(this, tracker->toggleFullScreen(stale));
    ASSERT_TRUE(result && *result);
    const bool real = sim.desktop().window(901)->fullScreen;
    EXPECT_EQ(stored(412, 901)->isFullscreen, real);
}

TEST_F(TrackerOperationsTest, OperationsOnIgnoredOwnerAreSilentNoOps) {
    startSettled();
    tracker->repository().setIgnoredPIDs({412});
    auto window = *stored(412, 902);
    const auto toggled = runToEnd(this, tracker->toggleMinimized(window));
    ASSERT_TRUE(toggled && *toggled);
    EXPECT_EQ(**toggled, window.isMinimized);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sim.desktop().window(902)->minimized);
}

TEST_F(TrackerOperationsTest, MinimizeStoresFlagAndPublishesChange) {
    startSettled();
    const auto result = runToEnd(this, tracker->minimizeWindow(*stored(412, 901)));
    ASSERT_TRUE(result && *result);
    EXPECT_TRUE(sim.desktop().window(901)->minimized);
    EXPECT_TRUE(stored(412, 901)->isMinimized);
    EXPECT_GE(eventsOf<WindowEvent::WindowChanged>().size(), 1u);
}

// --- The remaining operations through the store and the events, one table row each ---

using quellarix::CapturedWindow;
using quellarix::WindowOperationResult;
using quellarix::WindowTracker;
using platform::sim::Desktop;

platform::Task<WindowOperationResult<bool>> asDone(platform::Task<WindowOperationResult<>> task) {
    const WindowOperationResult<> result = co_await std::move(task);
    if (!result) co_return std::unexpected(result.error());
    co_return true;
}

struct Flags {
    bool minimized = false;
    bool ownerHidden = false;
    bool fullscreen = false;
    bool operator==(const Flags&) const = default;
};

Flags flagsOf(const CapturedWindow& w) { return {w.isMinimized, w.isOwnerHidden, w.isFullscreen}; }

struct OperationCase {
    const char* name;
    void (*prepare)(Desktop&);
    platform::Task<WindowOperationResult<bool>> (*operate)(WindowTracker&, CapturedWindow);
    bool expectedResult;  // the toggles' new state; true for the others
    Flags inbox;          // 901 after success
    Flags draft;          // 902 after success
    std::vector<quint32> changed;
    // The accessibility call that makes the operation fail.
    const char* failingPoint;
    const char* failingName;
};

void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.name; }

void nothing(Desktop&) {}
void minimizeInbox(Desktop& d) { d.setWindowMinimized(901, true); }
void hideMail(Desktop& d) { d.setApplicationHidden(412, true); }
void hideMailAndMinimizeInbox(Desktop& d) {
    d.setWindowMinimized(901, true);
    d.setApplicationHidden(412, true);
}
void inboxFullScreen(Desktop& d) { d.setWindowFullScreen(901, true); }

constexpr const char* kAction = "ax.performAction";
constexpr const char* kWrite = "ax.setAttributeValue";

const OperationCase kOperationCases[] = {
    {"restore", minimizeInbox,
     [](WindowTracker& t, CapturedWindow w) { return asDone(t.restoreWindow(std::move(w))); }, true, {}, {}, {901},
     kWrite, "AXMinimized"},
    {"focus", hideMailAndMinimizeInbox,
     [](WindowTracker& t, CapturedWindow w) { return asDone(t.focusWindow(std::move(w))); }, true, {}, {},
     {901, 901, 902}, kAction, "AXRaise"},  // un-minimized, then every window shown: two reports
    {"hideOwner", nothing, [](WindowTracker& t, CapturedWindow w) { return asDone(t.hideOwner(std::move(w))); },
     true, {false, true, false}, {false, true, false}, {901, 902}, kWrite, "AXHidden"},
    {"unhideOwner", hideMail,
     [](WindowTracker& t, CapturedWindow w) { return asDone(t.unhideOwner(std::move(w))); }, true, {}, {},
     {901, 902}, kWrite, "AXHidden"},
    {"toggleMinimized", nothing,
     [](WindowTracker& t, CapturedWindow w) { return t.toggleMinimized(std::move(w)); }, true, {true, false, false},
     {}, {901}, kAction, "AXPress"},
    {"toggleMinimizedBack", minimizeInbox,
     [](WindowTracker& t, CapturedWindow w) { return t.toggleMinimized(std::move(w)); }, false, {}, {}, {901},
     kWrite, "AXMinimized"},
    {"toggleOwnerHidden", nothing,
     [](WindowTracker& t, CapturedWindow w) { return t.toggleOwnerHidden(std::move(w)); }, true,
     {false, true, false}, {false, true, false}, {901, 902}, kWrite, "AXHidden"},
    {"enterFullScreen", nothing,
     [](WindowTracker& t, CapturedWindow w) { return asDone(t.enterFullScreen(std::move(w))); }, true,
     {false, false, true}, {}, {901}, kAction, "AXPress"},
    {"exitFullScreen", inboxFullScreen,
     [](WindowTracker& t, CapturedWindow w) { return asDone(t.exitFullScreen(std::move(w))); }, true, {}, {},
     {901}, kAction, "AXPress"},
};

// Not tracking, so the store changes only through the operation under test.
class TrackerWindowOperationTest : public TrackerTest, public ::testing::WithParamInterface<OperationCase> {
protected:
    void SetUp() override {
        GetParam().prepare(sim.desktop());
        auto scan = platform::spawn(sim.exec().main(), tracker->performFullScan());
        advance(1s);
        ASSERT_TRUE(scan.isDone());
        ASSERT_TRUE(stored(412, 901) && stored(412, 902));
        clearRecords();
    }

    std::optional<WindowOperationResult<bool>> operate() {
        auto handle = platform::spawn(sim.exec().main(), GetParam().operate(*tracker, *stored(412, 901)));
        sim.exec().runUntilIdle();
        return handle.isDone() ? handle.value() : std::nullopt;
    }

    std::vector<quint32> changedIDs() const {
        std::vector<quint32> ids;
        for (const auto& e : eventsOf<WindowEvent::WindowChanged>()) ids.push_back(e.window.id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_P(TrackerWindowOperationTest, SuccessUpdatesTheStoreAndPublishesTheChange) {
    const OperationCase& c = GetParam();
    const auto result = operate();
    ASSERT_TRUE(result && *result) << "the operation did not succeed";
    EXPECT_EQ(**result, c.expectedResult);
    EXPECT_EQ(flagsOf(*stored(412, 901)), c.inbox);
    EXPECT_EQ(flagsOf(*stored(412, 902)), c.draft);
    EXPECT_EQ(changedIDs(), c.changed);
    EXPECT_EQ(events.size(), c.changed.size());  // nothing but the changes
}

TEST_P(TrackerWindowOperationTest, FailureLeavesTheStoreAndTheEvents) {
    const OperationCase& c = GetParam();
    const QString argument = QString::fromLatin1(c.failingPoint) == QLatin1String(kAction) ? QStringLiteral("action")
                                                                                          : QStringLiteral("attribute");
    sim.faults()
        .on(QString::fromLatin1(c.failingPoint))
        .where({{argument, QString::fromLatin1(c.failingName)}})
        .fail(platform::Value(qint64(-25204)));
    const Flags inbox = flagsOf(*stored(412, 901));
    const Flags draft = flagsOf(*stored(412, 902));
    const auto result = operate();
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result) << "the injected failure was not reported";
    EXPECT_EQ(flagsOf(*stored(412, 901)), inbox);
    EXPECT_EQ(flagsOf(*stored(412, 902)), draft);
    EXPECT_TRUE(events.empty());
}

INSTANTIATE_TEST_SUITE_P(Operations, TrackerWindowOperationTest, ::testing::ValuesIn(kOperationCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace tracking_test
