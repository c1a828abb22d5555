#include "GlanceFixture.h"

#include "VaroMint_Pro/previews/glance/GlanceController.h"
#include "VaroMint_Pro/previews/glance/GlancePanelContent.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

namespace glance_test {
namespace {

using varomint::GlanceController;
using varomint::WindowPreview;

QList<qint64> idsOf(const QList<WindowPreview>& previews) {
    QList<qint64> ids;
    for (const WindowPreview& p : previews) ids.append(p.windowId);
    return ids;
}

// Glance on and started; images come through the service's capture queue from the simulated
// window server.
class GlanceTest : public GlanceDesk {
protected:
    GlanceTest() {
        set(K::enableGlance(), true);
        glance = std::make_unique<GlanceController>(*service, *router, sim.platform(), *panel);
        glance->start();
        settle();
    }
    ~GlanceTest() override {
        glance->stop();
        glance.reset();
    }

    GlanceController& g() { return *glance; }

    // Command down, Tab pressed, and the system switcher up on `apps` with `selected` highlighted.
    void commandTab(const QList<qint64>& apps, qsizetype selected) {
        keys().pressModifier(kLeftCommand);
        keys().key(kTab);
        ASSERT_TRUE(sim.desktop().showCommandTab(apps, selected));
        advance(300ms);
    }
    void select(qsizetype index) {
        ASSERT_TRUE(sim.desktop().selectCommandTab(index));
        advance(300ms);
    }
    // Command released: the system switcher closes.
    void releaseCommand() {
        keys().releaseModifier(kLeftCommand);
        sim.desktop().dismissCommandTab();
        advance(300ms);
    }
    int delivered(std::uint16_t keyCode) {
        int count = 0;
        for (const auto& entry : sim.journal().entries(QStringLiteral("input.keyDelivered")))
            if (entry.fields.value(QStringLiteral("type")).toInteger() == qint64(platform::kCGEventKeyDown) &&
                entry.fields.value(QStringLiteral("keyCode")).toInteger() == keyCode)
                ++count;
        return count;
    }
    static quellarix::AppSwitcherSelection selection(qint32 pid, QRectF frame = {300, 250, 100, 100}) {
        return {pid, std::nullopt, std::nullopt, frame};
    }

    std::unique_ptr<GlanceController> glance;
};

TEST_F(GlanceTest, CommandTabShowsTheSelectedApplicationsPreviewsWithSimulatedCaptures) {
    commandTab({kMail, kSafari, kTerminal}, 1);

    EXPECT_EQ(panel->currentlyDisplayedID(), QStringLiteral("glance"));
    EXPECT_TRUE(g().isShowing());
    EXPECT_EQ(g().currentAppPID(), kSafari);
    const QList<qint64> safari = idsOf(g().panelState().previews());
    EXPECT_EQ(QSet<qint64>(safari.cbegin(), safari.cend()), (QSet<qint64>{kStartPage, kDocumentation, kDownloads}));
    EXPECT_EQ(g().sessionWindowIDs(), safari);
    EXPECT_EQ(g().panelState().appName(), QStringLiteral("Safari"));
    EXPECT_TRUE(g().panelState().showsHeader());
    EXPECT_TRUE(g().hasSessionKeys());

    // The panel stands where glance places it for the highlighted tile.
    EXPECT_GT(g().currentAnchorRect().width(), 0);
    const QRectF frame = panel->frame();
    EXPECT_EQ(frame, g().panelFrame(*g().panelState().screen(), frame.size()));

    // Every preview got its image from the window server's capture, applied in one flush.
    for (const WindowPreview& p : g().panelState().previews()) {
        ASSERT_TRUE(p.image.has_value()) << p.windowId;
        EXPECT_FALSE(p.image->isNull());
    }
    EXPECT_EQ(logLines(QStringLiteral("[Glance] present")).size(), 1);
}

TEST_F(GlanceTest, CapturedImagesArriveTogetherInOneFlush) {
    g().handleSelection(selection(qint32(kSafari)));
    settle();
    ASSERT_TRUE(g().isShowing());
    for (const WindowPreview& p : g().panelState().previews()) EXPECT_FALSE(p.image.has_value()) << p.windowId;
    auto changes = std::make_shared<int>(0);
    QObject::connect(&g().panelState(), &varomint::GlancePanelState::previewsChanged, [changes] { ++*changes; });
    advance(40ms);
    EXPECT_EQ(*changes, 0);  // still batched
    advance(20ms);
    EXPECT_EQ(*changes, 3);  // one change per replaced image
    for (const WindowPreview& p : g().panelState().previews()) EXPECT_TRUE(p.image.has_value()) << p.windowId;
}

TEST_F(GlanceTest, CycleKeysMoveTheSelectionAndReleasingCommandFocusesIt) {
    commandTab({kMail, kSafari, kTerminal}, 1);
    const QList<qint64> ids = g().sessionWindowIDs();
    ASSERT_EQ(ids.size(), 3);
    const qsizetype start = g().selectedIndex();

    keys().key(kCycleKey);  // Command held
    EXPECT_EQ(g().selectedIndex(), (start + 1) % 3);
    EXPECT_TRUE(g().didIterate());
    EXPECT_EQ(g().panelState().selectedWindowId(), ids[(start + 1) % 3]);
    keys().key(kCycleKey);
    keys().key(kCycleKey);
    EXPECT_EQ(g().selectedIndex(), start);  // forward from the last wraps to the first
    keys().pressModifier(kLeftShift);
    keys().key(kCycleKey);
    keys().releaseModifier(kLeftShift);
    const qsizetype chosen = (start + 2) % 3;
    EXPECT_EQ(g().selectedIndex(), chosen);
    EXPECT_EQ(delivered(kCycleKey), 0);  // glance's own key never reaches the switcher
    EXPECT_TRUE(logLines(QStringLiteral("[Glance] cycle")).last().endsWith(QStringLiteral("reverse=true")));

    releaseCommand();
    EXPECT_EQ(focusedOnDesktop(), quint32(ids[chosen]));
    EXPECT_EQ(sim.desktop().frontmostPid(), kSafari);
    EXPECT_FALSE(g().isShowing());
    EXPECT_FALSE(panel->currentlyDisplayedID().has_value());
    EXPECT_FALSE(g().hasSessionKeys());
}

TEST_F(GlanceTest, EscapeGoesOnToTheSwitcherAndCancelsTheCommit) {
    commandTab({kMail, kSafari, kTerminal}, 1);
    keys().key(kCycleKey);
    ASSERT_TRUE(g().didIterate());
    keys().key(kEscape);
    EXPECT_TRUE(g().cancelled());
    EXPECT_EQ(delivered(kEscape), 1);  // never consumed

    releaseCommand();
    EXPECT_EQ(focusedOnDesktop(), kRecents);  // Finder stays in front
    EXPECT_TRUE(logLines(QStringLiteral("[Glance] confirm iteration")).isEmpty());
    EXPECT_EQ(logLines(QStringLiteral("[Glance] switcher dismissed")).last(),
              QStringLiteral("[Glance] switcher dismissed - cancelled=true didIterate=true"));
}

TEST_F(GlanceTest, ReleasingCommandWithoutCyclingFocusesNothingAndTheKeyWithoutCommandPasses) {
    set(K::glanceCycleWindowsKeyCode(), std::uint16_t(kCycleKey));
    commandTab({kMail, kSafari}, 1);
    keys().releaseModifier(kLeftCommand);
    keys().key(kCycleKey);  // no Command: the system's
    EXPECT_EQ(delivered(kCycleKey), 1);
    EXPECT_FALSE(g().didIterate());
    sim.desktop().dismissCommandTab();
    advance(300ms);
    EXPECT_EQ(focusedOnDesktop(), kRecents);
}

// The window the user cycled to in one application is not focused once the switcher has moved
// on to an application without previews: that application is the user's choice.
TEST_F(GlanceTest, DismissalAfterMovingOnToAnApplicationWithoutPreviewsDoesNotFocusTheEarlierWindow) {
    commandTab({kSafari, kTextEdit, kTerminal}, 0);
    keys().key(kCycleKey);
    ASSERT_TRUE(g().didIterate());

    select(1);  // TextEdit: no windows
    EXPECT_EQ(logLines(QStringLiteral("[Glance] no previews to show")).size(), 1);
    EXPECT_TRUE(g().isShowing());  // the panel fades out and stays
    EXPECT_FALSE(g().didIterate());
    keys().key(kCycleKey);  // nothing to cycle through now
    EXPECT_FALSE(g().didIterate());

    // Back on the application shown before: fetched and shown again, not only re-anchored on
    // the faded panel.
    select(0);
    EXPECT_EQ(logLines(QStringLiteral("[Glance] update in place")).size(), 1);
    EXPECT_EQ(g().sessionWindowIDs().size(), 3);
    keys().key(kCycleKey);
    select(1);

    releaseCommand();
    EXPECT_TRUE(logLines(QStringLiteral("[Glance] confirm iteration")).isEmpty());
    EXPECT_EQ(focusedOnDesktop(), kRecents);
}

// The same while the next application's previews are still being fetched: releasing Command
// then leaves the switcher's own choice standing.
TEST_F(GlanceTest, DismissalDuringTheNextApplicationsFetchDoesNotFocusTheEarlierWindow) {
    commandTab({kSafari, kTerminal}, 0);
    keys().key(kCycleKey);
    ASSERT_TRUE(g().didIterate());
    g().handleSelection(selection(qint32(kTerminal)));
    g().handleSwitcherEvent(quellarix::AppSwitcherEvent::dismissed());
    settle();
    EXPECT_TRUE(logLines(QStringLiteral("[Glance] confirm iteration")).isEmpty());
    EXPECT_EQ(focusedOnDesktop(), kRecents);
    EXPECT_FALSE(g().isShowing());
}

TEST_F(GlanceTest, AStaleFetchIsDroppedAndOnlyTheNewestSelectionShows) {
    g().handleSelection(selection(qint32(kMail)));
    g().handleSelection(selection(qint32(kSafari)));
    settle();
    EXPECT_EQ(g().currentAppPID(), kSafari);
    const QStringList dropped = logLines(QStringLiteral("[Glance] fetch dropped"));
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_TRUE(dropped[0].contains(QStringLiteral("app=com.apple.mail")));
    EXPECT_TRUE(dropped[0].endsWith(QStringLiteral("staleGeneration=true")));

    // A dismissal while a fetch runs drops it too.
    g().dismiss(false);
    g().handleSelection(selection(qint32(kTerminal)));
    g().dismiss(false);
    settle();
    EXPECT_FALSE(g().isShowing());
    EXPECT_EQ(logLines(QStringLiteral("[Glance] fetch dropped")).size(), 2);
}

TEST_F(GlanceTest, SelectionRules) {
    g().handleSelection(selection(qint32(kSafari)));
    settle();
    ASSERT_TRUE(g().isShowing());
    const qint64 generation = g().generation();

    // The same application again only moves the panel.
    g().handleSelection(selection(qint32(kSafari), {500, 250, 100, 100}));
    settle();
    EXPECT_EQ(g().generation(), generation);
    EXPECT_EQ(g().currentAnchorRect().x(), 500);
    EXPECT_EQ(logLines(QStringLiteral("[Glance] present")).size(), 1);

    // An empty frame changes nothing.
    g().handleSelection(selection(qint32(kMail), QRectF(10, 10, 0, 0)));
    settle();
    EXPECT_EQ(g().currentAppPID(), kSafari);
    EXPECT_EQ(logLines(QStringLiteral("[Glance] selection ignored — empty frame")),
              QStringList{QStringLiteral("[Glance] selection ignored — empty frame - app=com.apple.mail")});

    // Another application with previews updates the panel in place.
    g().handleSelection(selection(qint32(kTerminal)));
    settle();
    EXPECT_EQ(g().sessionWindowIDs(), QList<qint64>{kShell});
    EXPECT_EQ(logLines(QStringLiteral("[Glance] update in place")).size(), 1);

    // An unknown process is unresolved and dismisses; a bundle identifier still resolves.
    g().handleSelection({4242, QStringLiteral("com.apple.mail"), std::nullopt, QRectF(300, 250, 100, 100)});
    settle();
    EXPECT_EQ(g().currentAppPID(), kMail);
    g().handleSelection(selection(4242));
    settle();
    EXPECT_FALSE(g().isShowing());
    EXPECT_EQ(logLines(QStringLiteral("[Glance] selection unresolved")).size(), 1);

    // Switched off, a selection dismisses; the probe handler goes with the setting.
    set(K::enableGlance(), false);
    g().setEnabled(false);
    EXPECT_FALSE(g().hasProbe());
    g().handleSelection(selection(qint32(kSafari)));
    settle();
    EXPECT_FALSE(g().isShowing());
    EXPECT_EQ(logLines(QStringLiteral("[Glance] selection ignored — Glance disabled in settings")).size(), 1);
    g().setEnabled(true);
    EXPECT_TRUE(g().hasProbe());
}

TEST_F(GlanceTest, SingleWindowApplicationsAreSkippedWhenAsked) {
    set(K::glanceIgnoreSingleWindowApps(), true);
    g().handleSelection(selection(qint32(kTerminal)));
    settle();
    EXPECT_FALSE(g().isShowing());
    EXPECT_TRUE(logLines(QStringLiteral("[Glance] no previews to show"))
                    .last()
                    .endsWith(QStringLiteral("count=1 singleWindowSkip=true wasShowing=false")));
}

TEST_F(GlanceTest, ActionKeysActOnlyAfterAnIterationAndClosingTheLastWindowDismisses) {
    constexpr std::uint16_t kQ = 12;  // close, by default
    commandTab({kTerminal, kSafari}, 0);
    ASSERT_EQ(g().sessionWindowIDs(), QList<qint64>{kShell});
    keys().key(kQ);
    EXPECT_EQ(delivered(kQ), 1);  // before any cycle: the system's
    EXPECT_TRUE(sim.desktop().window(kShell).has_value());

    keys().key(kCycleKey);
    keys().key(kQ);
    EXPECT_EQ(delivered(kQ), 1);
    settle();
    EXPECT_FALSE(sim.desktop().window(kShell).has_value());
    EXPECT_FALSE(g().isShowing());  // no window left
    EXPECT_EQ(logLines(QStringLiteral("[Glance] action")),
              QStringList{QStringLiteral("[Glance] action - action=close windowId=1401")});
}

TEST_F(GlanceTest, AClickFocusesAndDismissesAndAHoverCountsAsAnIteration) {
    commandTab({kMail, kSafari}, 1);
    const QList<qint64> ids = g().sessionWindowIDs();
    g().selectHoveredWindow(999999);  // not in the list
    EXPECT_FALSE(g().didIterate());
    g().selectHoveredWindow(ids[2]);
    EXPECT_EQ(g().selectedIndex(), 2);
    EXPECT_TRUE(g().didIterate());
    EXPECT_EQ(g().panelState().selectedWindowId(), ids[2]);

    g().focusViaClick(ids[1]);
    settle();
    EXPECT_EQ(focusedOnDesktop(), quint32(ids[1]));
    EXPECT_FALSE(g().isShowing());
}

TEST_F(GlanceTest, TheStateIsPurgedOnlyAfterTheHideAnimation) {
    set(K::globalAnimationSpeed(), 1.0);
    g().handleSelection(selection(qint32(kSafari)));
    settle();
    g().dismiss(false);
    advance(300ms);  // 0.24 s hide, then 0.1 s more
    EXPECT_EQ(g().panelState().previews().size(), 3);
    EXPECT_TRUE(g().panelState().screen().has_value());
    advance(50ms);
    EXPECT_TRUE(g().panelState().previews().isEmpty());
    EXPECT_FALSE(g().panelState().screen().has_value());
    EXPECT_EQ(g().panelState().appName(), QString());

    // A dismissal while nothing shows writes nothing and hides nothing, but still counts.
    const qint64 generation = g().generation();
    g().dismiss(false);
    EXPECT_EQ(g().generation(), generation + 1);
    EXPECT_EQ(logLines(QStringLiteral("[Glance] dismiss")).size(), 1);
}

TEST_F(GlanceTest, TheCommandTabProbeNeverConsumes) {
    EXPECT_FALSE(g().cmdTabProbe({platform::kCGEventKeyDown, kTab, platform::kCGEventFlagMaskCommand, false}));
    EXPECT_FALSE(g().cmdTabProbe({platform::kCGEventFlagsChanged, kLeftCommand, 0, false}));
    keys().pressModifier(kLeftCommand);
    keys().key(kTab);
    EXPECT_EQ(delivered(kTab), 1);
    keys().releaseModifier(kLeftCommand);
}

TEST_F(GlanceTest, StopEndsTheSubscriptionAndTearsDown) {
    commandTab({kMail, kSafari}, 1);
    g().stop();
    EXPECT_FALSE(g().isSubscribed());
    EXPECT_FALSE(g().hasProbe());
    EXPECT_FALSE(g().isShowing());
    EXPECT_TRUE(g().panelState().previews().isEmpty());  // at once
    select(0);
    EXPECT_FALSE(g().isShowing());
}

// --- Placement and the panel content, without the desktop ---

struct FrameCase {
    QRectF anchor;
    QSizeF size;
    QRectF expected;
};

TEST_F(GlanceTest, PanelFrameSitsAboveTheAnchorOrBelowItAndKeepsItsMargins) {
    platform::Screen screen;
    screen.frame = QRectF(0, 0, 1440, 900);
    screen.visibleFrame = QRectF(0, 0, 1440, 875);
    const std::vector<FrameCase> cases{
        {{670, 400, 100, 100}, {400, 200}, {520, 556, 400, 200}},    // above
        {{670, 600, 100, 100}, {400, 200}, {520, 344, 400, 200}},    // no room above: below
        {{0, 400, 100, 100}, {400, 200}, {12, 556, 400, 200}},       // kept off the left edge
        {{1400, 400, 100, 100}, {400, 200}, {1028, 556, 400, 200}},  // and off the right
        {{670, 400, 100, 100}, {2000, 1000}, {12, 12, 2000, 1000}},  // larger than the screen
    };
    // Each presentation anchors the placement at its rectangle.
    g().handleSelection(selection(qint32(kSafari)));
    settle();
    for (const FrameCase& c : cases) {
        g().present(g().panelState().previews(), sim.platform().workspace().runningApplication(qint32(kSafari)), screen,
                    c.anchor);
        EXPECT_EQ(g().panelFrame(screen, c.size), c.expected) << c.anchor.x() << "," << c.anchor.y();
    }
}

}  // namespace
}  // namespace glance_test
