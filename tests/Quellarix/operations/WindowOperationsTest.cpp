#include "OperationsFixture.h"

#include "Platform/core/Value.h"
#include "Platform/exec/Clock.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Quellarix/model/FrontProcessEventRecord.h"
#include "Quellarix/model/WindowEvent.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/tracking/WindowTracker.h"

#include <QtEndian>

namespace operations_test {
namespace {

using quellarix::AccessibilityError;
using quellarix::WindowManipulationError;

void failAction(platform::test::SimScope& sim, const char* action, qint64 code) {
    sim.faults()
        .on(QStringLiteral("ax.performAction"))
        .where({{QStringLiteral("action"), QString::fromLatin1(action)}})
        .fail(platform::Value(code));
}

void failWrite(platform::test::SimScope& sim, const char* attribute, qint64 code) {
    sim.faults()
        .on(QStringLiteral("ax.setAttributeValue"))
        .where({{QStringLiteral("attribute"), QString::fromLatin1(attribute)}})
        .fail(platform::Value(code));
}

// The failure codes an operation's own write or action reports: the unanswered one the
// accessibility rule singles out, and any other.
constexpr qint64 kFailureCodes[] = {-25204, -25200, -25202};

TEST(FrontProcessEventRecordTest, HoldsTheMarkersTheDoublesAndTheWindowId) {
    const auto record = quellarix::frontProcessEventRecord(0x01020304, 0x02);
    platform::SkyLight::EventRecord expected{};
    expected[0x04] = 0xF8;
    expected[0x08] = 0x02;
    for (int offset : {0x20, 0x28}) {
        const quint8 minusOne[8] = {0, 0, 0, 0, 0, 0, 0xF0, 0xBF};
        std::copy(std::begin(minusOne), std::end(minusOne), expected.begin() + offset);
    }
    expected[0x3A] = 0x10;
    expected[0x3C] = 0x04;
    expected[0x3D] = 0x03;
    expected[0x3E] = 0x02;
    expected[0x3F] = 0x01;
    EXPECT_EQ(record, expected);
}

TEST_F(OperationsTest, FocusUnhidesUnminimizesAndBringsTheProcessToTheFront) {
    ASSERT_TRUE(sim.desktop().setApplicationHidden(kMail, true));
    auto window = captured(kDraft);
    window->isOwnerHidden = true;

    const auto result = run(window, &CapturedWindow::focus);

    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(mailHidden());
    EXPECT_FALSE(minimized(kDraft));
    EXPECT_EQ(sim.desktop().frontmostPid(), kMail);
    EXPECT_FALSE(window->isMinimized);
    EXPECT_FALSE(window->isOwnerHidden);

    const auto front = sim.journal().entries(QStringLiteral("skylight.setFrontProcess"));
    ASSERT_EQ(front.size(), 1);
    EXPECT_EQ(front[0].fields.value(QStringLiteral("pid")), platform::Value(qint64(kMail)));
    EXPECT_EQ(front[0].fields.value(QStringLiteral("window")), platform::Value(qint64(kDraft)));
    EXPECT_EQ(front[0].fields.value(QStringLiteral("mode")), platform::Value(qint64(0x200)));
    const auto posted = sim.journal().entries(QStringLiteral("skylight.postEventRecord"));
    ASSERT_EQ(posted.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(posted[i].fields.value(QStringLiteral("kind")), platform::Value(qint64(i + 1)));
        EXPECT_EQ(posted[i].fields.value(QStringLiteral("window")), platform::Value(qint64(kDraft)));
    }
}

TEST_F(OperationsTest, FocusOfAQuitApplicationFailsBeforeAnyWork) {
    auto window = captured(kDraft);
    ASSERT_TRUE(sim.desktop().crashApplication(kMail));

    const auto result = run(window, &CapturedWindow::focus);

    ASSERT_FALSE(result.has_value());
    EXPECT_TRUE(isManipulationError(result.error(), WindowManipulationError::applicationNotFound));
    EXPECT_EQ(sim.journal().count(QStringLiteral("skylight.setFrontProcess")), 0);
    EXPECT_TRUE(window->isMinimized);
}

TEST_F(OperationsTest, FocusWhoseRaiseFailsReportsItAndKeepsTheFlags) {
    for (const qint64 code : kFailureCodes) {
        SCOPED_TRACE(code);
        sim.faults().clear();
        ASSERT_TRUE(sim.desktop().setApplicationHidden(kMail, true));
        failAction(sim, "AXRaise", code);
        auto window = captured(kInbox);
        window->isOwnerHidden = true;

        const auto result = run(window, &CapturedWindow::focus);

        ASSERT_FALSE(result.has_value());
        EXPECT_TRUE(isAccessibilityFailure(result.error()));
        EXPECT_TRUE(window->isOwnerHidden);
        // Steps before the raise stay done.
        EXPECT_FALSE(mailHidden());
    }
}

TEST_F(OperationsTest, FocusRaisesAWindowWhoseMinimizedStateCannotBeRead) {
    sim.faults()
        .on(QStringLiteral("ax.copyAttributeValue"))
        .where({{QStringLiteral("attribute"), QStringLiteral("AXMinimized")}})
        .fail(platform::Value(qint64(-25204)));
    auto window = captured(kDraft);

    const auto result = run(window, &CapturedWindow::focus);

    EXPECT_TRUE(result.has_value());
    EXPECT_TRUE(minimized(kDraft));
    EXPECT_EQ(sim.journal().count(QStringLiteral("skylight.postEventRecord")), 2);
}

TEST_F(OperationsTest, FocusWithoutSkyLightEntryPointsStillRaises) {
    for (const char* name : {"_SLPSSetFrontProcessWithOptions", "SLPSPostEventRecordTo"})
        sim.faults().on(QStringLiteral("skylight.symbol")).where({{QStringLiteral("name"), QString::fromLatin1(name)}}).missing();
    auto window = captured(kDraft);

    const auto result = run(window, &CapturedWindow::focus);

    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(sim.journal().count(QStringLiteral("skylight.setFrontProcess")), 0);
    EXPECT_EQ(sim.journal().count(QStringLiteral("skylight.postEventRecord")), 0);
    EXPECT_FALSE(minimized(kDraft));
    EXPECT_EQ(sim.desktop().frontmostPid(), kMail);
}

TEST_F(OperationsTest, ClosePressesTheButtonReadFromTheElement) {
    const auto result = run(captured(kInbox), &CapturedWindow::close);
    EXPECT_TRUE(result.has_value());
    EXPECT_FALSE(sim.desktop().window(kInbox).has_value());
}

TEST_F(OperationsTest, CloseWithoutACloseButtonFails) {
    const auto result = run(captured(kPanel), &CapturedWindow::close);
    ASSERT_FALSE(result.has_value());
    EXPECT_TRUE(isManipulationError(result.error(), WindowManipulationError::closeButtonNotFound));
    EXPECT_TRUE(sim.desktop().window(kPanel).has_value());
}

TEST_F(OperationsTest, CloseWhosePressFailsIsReportedAsFailed) {
    for (const qint64 code : kFailureCodes) {
        SCOPED_TRACE(code);
        sim.faults().clear();
        failAction(sim, "AXPress", code);
        const auto result = run(captured(kInbox), &CapturedWindow::close);
        ASSERT_FALSE(result.has_value());
        EXPECT_TRUE(isAccessibilityFailure(result.error()));
        EXPECT_TRUE(sim.desktop().window(kInbox).has_value());
    }
}

TEST_F(OperationsTest, MinimizeThroughTheButtonOrTheAttribute) {
    for (const quint32 id : {kInbox, kPanel}) {
        SCOPED_TRACE(id);
        auto window = captured(id);
        EXPECT_TRUE(run(window, &CapturedWindow::minimize).has_value());
        EXPECT_TRUE(minimized(id));
        EXPECT_TRUE(window->isMinimized);
    }
}

TEST_F(OperationsTest, FailedMinimizeLeavesTheFlag) {
    struct Case {
        quint32 window;
        const char* failing;  // the button press, or the attribute write without a button
        bool isAction;
    };
    for (const Case c : {Case{kInbox, "AXPress", true}, Case{kPanel, "AXMinimized", false}}) {
        for (const qint64 code : kFailureCodes) {
            SCOPED_TRACE(testing::Message() << c.window << " " << code);
            sim.faults().clear();
            c.isAction ? failAction(sim, c.failing, code) : failWrite(sim, c.failing, code);
            auto window = captured(c.window);
            const auto result = run(window, &CapturedWindow::minimize);
            ASSERT_FALSE(result.has_value());
            EXPECT_TRUE(isAccessibilityFailure(result.error()));
            EXPECT_FALSE(window->isMinimized);
            EXPECT_FALSE(minimized(c.window));
        }
    }
}

TEST_F(OperationsTest, RestoreUnminimizesAndFocusesOnlyAMinimizedWindow) {
    auto shown = captured(kInbox);
    EXPECT_TRUE(run(shown, &CapturedWindow::restore).has_value());
    EXPECT_EQ(sim.journal().count(QStringLiteral("skylight.setFrontProcess")), 0);

    auto draft = captured(kDraft);
    EXPECT_TRUE(run(draft, &CapturedWindow::restore).has_value());
    EXPECT_FALSE(minimized(kDraft));
    EXPECT_FALSE(draft->isMinimized);
    EXPECT_EQ(sim.journal().count(QStringLiteral("skylight.setFrontProcess")), 1);
}

TEST_F(OperationsTest, FailedRestoreKeepsTheWindowMinimized) {
    failWrite(sim, "AXMinimized", -25200);
    auto draft = captured(kDraft);
    const auto result = run(draft, &CapturedWindow::restore);
    ASSERT_FALSE(result.has_value());
    EXPECT_TRUE(draft->isMinimized);
    EXPECT_TRUE(minimized(kDraft));
    EXPECT_EQ(sim.journal().count(QStringLiteral("skylight.setFrontProcess")), 0);
}

TEST_F(OperationsTest, ToggleMinimizeReturnsTheNewStateAndFocusesOnlyWhenRestoring) {
    auto toggle = [](CapturedWindow& w) { return w.toggleMinimize(); };
    auto draft = captured(kDraft);
    EXPECT_EQ(run<WindowOperationResult<bool>>(draft, toggle), WindowOperationResult<bool>(false));
    EXPECT_FALSE(minimized(kDraft));
    EXPECT_EQ(sim.journal().count(QStringLiteral("skylight.setFrontProcess")), 1);

    auto inbox = captured(kInbox);
    EXPECT_EQ(run<WindowOperationResult<bool>>(inbox, toggle), WindowOperationResult<bool>(true));
    EXPECT_TRUE(minimized(kInbox));
    EXPECT_TRUE(inbox->isMinimized);
    EXPECT_EQ(sim.journal().count(QStringLiteral("skylight.setFrontProcess")), 1);
}

TEST_F(OperationsTest, HidingAndShowingTheOwner) {
    auto window = captured(kInbox);
    EXPECT_TRUE(run(window, &CapturedWindow::hideOwner).has_value());
    EXPECT_TRUE(mailHidden());
    EXPECT_TRUE(window->isOwnerHidden);

    EXPECT_TRUE(run(window, &CapturedWindow::unhideOwner).has_value());
    EXPECT_FALSE(mailHidden());
    EXPECT_FALSE(window->isOwnerHidden);
    EXPECT_EQ(sim.journal().count(QStringLiteral("skylight.setFrontProcess")), 1);
}

TEST_F(OperationsTest, ToggleOwnerHiddenFocusesOnlyWhenShowing) {
    auto toggle = [](CapturedWindow& w) { return w.toggleOwnerHidden(); };
    auto window = captured(kInbox);
    EXPECT_EQ(run<WindowOperationResult<bool>>(window, toggle), WindowOperationResult<bool>(true));
    EXPECT_TRUE(mailHidden());
    EXPECT_EQ(sim.journal().count(QStringLiteral("skylight.setFrontProcess")), 0);

    EXPECT_EQ(run<WindowOperationResult<bool>>(window, toggle), WindowOperationResult<bool>(false));
    EXPECT_FALSE(mailHidden());
    EXPECT_EQ(sim.journal().count(QStringLiteral("skylight.setFrontProcess")), 1);
}

TEST_F(OperationsTest, FailedHideLeavesTheFlag) {
    for (const qint64 code : kFailureCodes) {
        SCOPED_TRACE(code);
        sim.faults().clear();
        failWrite(sim, "AXHidden", code);
        auto window = captured(kInbox);
        const auto result = run(window, &CapturedWindow::hideOwner);
        ASSERT_FALSE(result.has_value());
        EXPECT_TRUE(isAccessibilityFailure(result.error()));
        EXPECT_FALSE(window->isOwnerHidden);
        EXPECT_FALSE(mailHidden());
    }
}

TEST_F(OperationsTest, FullScreenWithoutAZoomButtonWritesTheAttribute) {
    auto panel = captured(kPanel);
    EXPECT_TRUE(run(panel, &CapturedWindow::enterFullScreen).has_value());
    EXPECT_TRUE(fullScreen(kPanel));
    EXPECT_TRUE(run(panel, &CapturedWindow::exitFullScreen).has_value());
    EXPECT_FALSE(fullScreen(kPanel));
    EXPECT_TRUE(run(panel, &CapturedWindow::toggleFullScreen).has_value());
    EXPECT_TRUE(fullScreen(kPanel));
    EXPECT_FALSE(panel->isFullscreen);
}

TEST_F(OperationsTest, FullScreenWithAZoomButtonPressesItUnlessTheStateSaysOtherwise) {
    // Presses fail here, so an operation that presses fails and one that writes succeeds.
    failAction(sim, "AXPress", -25200);
    auto inbox = captured(kInbox);
    EXPECT_FALSE(run(inbox, &CapturedWindow::enterFullScreen).has_value());
    EXPECT_FALSE(run(inbox, &CapturedWindow::toggleFullScreen).has_value());
    EXPECT_TRUE(run(inbox, &CapturedWindow::exitFullScreen).has_value());

    ASSERT_TRUE(sim.desktop().setWindowFullScreen(kInbox, true));
    EXPECT_TRUE(run(inbox, &CapturedWindow::enterFullScreen).has_value());
    EXPECT_FALSE(run(inbox, &CapturedWindow::exitFullScreen).has_value());
}

TEST_F(OperationsTest, FailedFullScreenWriteIsReported) {
    for (const qint64 code : kFailureCodes) {
        SCOPED_TRACE(code);
        sim.faults().clear();
        failWrite(sim, "AXFullScreen", code);
        const auto result = run(captured(kPanel), &CapturedWindow::enterFullScreen);
        ASSERT_FALSE(result.has_value());
        EXPECT_TRUE(isAccessibilityFailure(result.error()));
        EXPECT_FALSE(fullScreen(kPanel));
    }
}


// The facade's tracker holds the window, so a focus through it can announce it there.
class FocusAnnouncementTest : public OperationsTest {
protected:
    FocusAnnouncementTest() {
        quellarix::WindowTracker& tracker = library->tracker();
        stored = *captured(kInbox);
        stored.lastInteractionTime = sim.platform().clock().now().addSecs(-60);
        tracker.repository().merge(kMail, quellarix::WindowSet{stored});
        subscription = tracker.events([this](const quellarix::WindowEvent& event) {
            if (const auto* changed = std::get_if<quellarix::WindowEvent::WindowChanged>(&event.payload))
                changedIDs.push_back(changed->window.id);
            else
                ++otherEvents;
        });
    }

    // The focus the facade's views and commands ask for.
    WindowOperationResult<> focus(const std::shared_ptr<CapturedWindow>& window) {
        return run<WindowOperationResult<>>(window, [this](CapturedWindow& w) { return library->tracker().focusWindow(w); });
    }

    const std::shared_ptr<quellarix::Quellarix> library = quellarix::Quellarix::create(sim.platform());
    CapturedWindow stored;
    platform::Subscription subscription;
    std::vector<quint32> changedIDs;
    int otherEvents = 0;
};

TEST_F(FocusAnnouncementTest, SuccessfulFocusAnnouncesTheWindowThroughTheTracker) {
    const auto result = focus(captured(kInbox));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(changedIDs, (std::vector<quint32>{kInbox}));
    EXPECT_EQ(otherEvents, 0);
    const auto windows = library->tracker().repository().windows(kMail);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_GT(windows.front().lastInteractionTime, stored.lastInteractionTime);
}

TEST_F(FocusAnnouncementTest, FailedFocusAnnouncesNothing) {
    failAction(sim, "AXRaise", -25204);
    const auto window = captured(kInbox);
    EXPECT_FALSE(focus(window).has_value());
    ASSERT_TRUE(sim.desktop().crashApplication(kMail));
    EXPECT_FALSE(focus(window).has_value());
    EXPECT_TRUE(changedIDs.empty());
    const auto windows = library->tracker().repository().windows(kMail);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows.front().lastInteractionTime, stored.lastInteractionTime);
}

// Quitting asks the owner to terminate and returns at once; only force overrides a refusal.
TEST_F(OperationsTest, QuitOwnerTerminatesOrForcesTheOwner) {
    struct Case {
        bool refuses;
        bool force;
        bool stillRunning;
    };
    const Case cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
    qint32 pid = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "refuses " << c.refuses << " force " << c.force);
        ++pid;
        platform::sim::ApplicationState owner;
        owner.pid = pid;
        owner.bundleIdentifier = QStringLiteral("com.example.owner%1").arg(pid);
        owner.refusesTerminate = c.refuses;
        ASSERT_TRUE(sim.desktop().launchApplication(owner));
        CapturedWindow window;
        window.ownerPID = pid;
        window.quitOwner(c.force);
        EXPECT_EQ(sim.desktop().application(pid).has_value(), c.stillRunning);
        EXPECT_TRUE(sim.desktop().application(kMail).has_value());  // only the owner is asked
    }
}

TEST_F(OperationsTest, QuitOwnerOfAnExitedProcessDoesNothing) {
    auto window = captured(kInbox);
    ASSERT_TRUE(sim.desktop().crashApplication(kMail));
    window->quitOwner(false);
    window->quitOwner(true);
    EXPECT_FALSE(sim.desktop().application(kMail).has_value());
}

}  // namespace
}  // namespace operations_test
