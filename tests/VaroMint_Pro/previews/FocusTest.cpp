#include "PreviewServiceFixture.h"

#include "Quellarix/facade/AppWindowState.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"

namespace previews_test {
namespace {

class FocusTest : public PreviewServiceTest {
protected:
    QList<platform::sim::JournalEntry> warps() { return sim.journal().entries(QStringLiteral("windowServer.warpMouse")); }
};

TEST_F(FocusTest, CentringMovesThePointerOnlyToAnotherDisplay) {
    startSettled();
    set(K::centerMouseInFocusedWindow(), true);
    sim.journal().clear();
    await(svc().windowActions().focusWindow(kInbox));  // on the display under the pointer
    EXPECT_TRUE(warps().isEmpty());
    EXPECT_EQ(sim.desktop().frontmostPid(), kMail);

    await(svc().windowActions().focusWindow(kShell));
    ASSERT_EQ(warps().size(), 1);
    EXPECT_EQ(warps().first().fields.value(QStringLiteral("x")), platform::Value(1600.0 + 285));
    EXPECT_EQ(warps().first().fields.value(QStringLiteral("y")), platform::Value(100.0 + 190));
    EXPECT_EQ(sim.desktop().frontmostPid(), kTerminal);

    set(K::centerMouseInFocusedWindow(), false);
    await(svc().windowActions().focusWindow(kStartPage));
    EXPECT_EQ(warps().size(), 1);
}

TEST_F(FocusTest, AStashedWindowComesBackBeforeItIsFocused) {
    startSettled();
    sim.desktop().moveWindowsToSpace({kStartPage}, sim.desktop().createPrivateSpace());
    ASSERT_TRUE(sim.desktop().isStashed(kStartPage));
    await(svc().windowActions().focusWindow(kStartPage));
    EXPECT_FALSE(sim.desktop().isStashed(kStartPage));
    EXPECT_EQ(sim.desktop().frontmostPid(), kSafari);
}

TEST_F(FocusTest, UnknownOrPlaceholderIdsDoNothing) {
    startSettled();
    await(svc().windowActions().focusWindow(9999));
    await(svc().windowActions().focusWindow(-kTextEdit));
    await(svc().windowActions().closeWindow(-kTextEdit));
    EXPECT_EQ(sim.desktop().frontmostPid(), kMail);
}

TEST_F(FocusTest, FocusingAnApplicationRestoresItsMinimizedWindowsUnlessAskedNotTo) {
    startSettled();
    sim.desktop().setWindowMinimized(kInbox, true);
    advance(2s);
    const auto state = facade().appWindowState(*running(kMail));
    const quint32 target = state->windows().first().id;

    await(svc().windowActions().focusApplicationWindow(state, running(kMail), true));
    advance(1s);
    const quint32 other = target == kInbox ? kDraft : kInbox;
    EXPECT_FALSE(sim.desktop().window(target)->minimized);
    EXPECT_TRUE(sim.desktop().window(other)->minimized);

    sim.desktop().setWindowMinimized(target, true);
    advance(2s);
    await(svc().windowActions().focusApplicationWindow(state, running(kMail), false));
    advance(1s);
    EXPECT_FALSE(sim.desktop().window(kInbox)->minimized);
    EXPECT_FALSE(sim.desktop().window(kDraft)->minimized);
}

TEST_F(FocusTest, AHiddenApplicationWithoutWindowsIsUnhiddenAndActivated) {
    startSettled();
    sim.desktop().setApplicationHidden(kTextEdit, true);
    advance(1s);
    await(svc().windowActions().focusApplicationWindow(facade().appWindowState(*running(kTextEdit)), running(kTextEdit),
                                                       false));
    EXPECT_FALSE(sim.desktop().application(kTextEdit)->hidden);
    EXPECT_EQ(sim.desktop().frontmostPid(), kTextEdit);
}

TEST_F(FocusTest, ADroppedPreviewMovesItsWindowThenFocusesIt) {
    startSettled();
    sim.desktop().moveWindowsToSpace({kStartPage}, sim.desktop().createPrivateSpace());
    // The top-left corner at (100, 800) in screen coordinates is (100, 100) for the window server.
    await(svc().windowActions().moveWindowAfterDrag(kStartPage, QPointF(100, 800), 1));
    const auto window = sim.desktop().window(kStartPage);
    ASSERT_TRUE(window.has_value());
    EXPECT_EQ(window->frame.topLeft(), QPointF(100, 100));
    EXPECT_FALSE(sim.desktop().isStashed(kStartPage));
    EXPECT_TRUE(sim.desktop().managedSpacesOf(kStartPage).contains(1));
    EXPECT_EQ(sim.desktop().frontmostPid(), kSafari);
    await(svc().windowActions().moveWindowAfterDrag(9999, QPointF(100, 800), 1));  // gone meanwhile: nothing
}

}  // namespace
}  // namespace previews_test
