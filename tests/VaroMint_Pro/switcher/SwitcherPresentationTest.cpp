#include "SwitcherFixture.h"

#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"

#include <chrono>

namespace switcher_test {
namespace {

using namespace std::chrono_literals;

class SwitcherPresentationTest : public SwitcherTest {
protected:
    // A session shown on the panel, Option still held.
    QList<qint64> openShown() {
        const QList<qint64> expected = expectedList();
        optionTab();
        sim.exec().advance(100ms);
        return expected;
    }
};

TEST_F(SwitcherPresentationTest, ThePanelIsPlacedByTheOffsetsOnTheVisibleFrame) {
    openShown();
    ASSERT_TRUE(panel.shown);
    const platform::Screen screen = panel.shown->screen;
    const QRectF v = screen.visibleFrame;
    const QPointF centred = panel.shown->freePositioner(screen, QSizeF(400, 200));
    EXPECT_DOUBLE_EQ(centred.x(), v.center().x() - 200);
    EXPECT_DOUBLE_EQ(centred.y(), v.center().y() - 100);
    set(K::windowSwitcherAnchorToTop(), true);
    set(K::windowSwitcherVerticalOffsetPercent(), 10);
    EXPECT_DOUBLE_EQ(panel.shown->freePositioner(screen, QSizeF(400, 200)).y(), v.bottom() - 200 - v.height() * 0.1);
    EXPECT_EQ(panel.shown->showsBackground, true);
    EXPECT_FALSE(panel.shown->animated);
}

TEST_F(SwitcherPresentationTest, ClicksHoversAndOutsideClicks) {
    const QList<qint64> expected = openShown();
    ASSERT_TRUE(panel.shown);
    // Hover under a still pointer never takes the selection; moving it by 2 points does.
    panel.shown->callbacks.onWindowHovered(expected[2]);
    EXPECT_EQ(c().selectedIndex(), 1);
    pointer += QPointF(2, 0);
    panel.shown->callbacks.onWindowHovered(expected[2]);
    EXPECT_EQ(c().selectedIndex(), 2);
    // A keyboard step clears the remembered location again.
    keys().key(kTab);
    panel.shown->callbacks.onWindowHovered(expected[0]);
    EXPECT_EQ(c().selectedIndex(), 3 % expected.size());

    // Clicks inside the panel or the search panel keep the session; one elsewhere ends it.
    clickOutside(panel.frame.center());
    EXPECT_TRUE(c().isActive());
    clickOutside(QPointF(5, 5));
    EXPECT_FALSE(c().isActive());
    EXPECT_FALSE(panel.displayed);

    openShown();
    set(K::windowSwitcherEnableMouseHoverSelection(), false);
    pointer += QPointF(30, 30);
    panel.shown->callbacks.onWindowHovered(expected[0]);
    panel.shown->callbacks.onWindowHovered(expected[0]);
    EXPECT_EQ(c().selectedIndex(), 1);
    panel.shown->callbacks.onWindowSelected(expected[2]);
    settle();
    EXPECT_FALSE(c().isActive());
    EXPECT_EQ(focusedOnDesktop(), quint32(expected[2]));
}

TEST_F(SwitcherPresentationTest, AClickBeforeThePanelShowsNeverEndsTheSession) {
    optionTab();
    clickOutside(QPointF(5, 5));
    EXPECT_TRUE(c().isActive());
}

TEST_F(SwitcherPresentationTest, RowsMoveToTheNearestCardAndWrap) {
    const QList<qint64> ids = openShown();
    ASSERT_GE(ids.size(), 4);
    // Three rows: [0 1] [2] [3 ...]; the selected card is ids[1].
    varomint::PreviewPanelRowLayout rows{{{ids[0], 100}, {ids[1], 300}}, {{ids[2], 200}}, {}};
    for (qsizetype i = 3; i < ids.size(); ++i) rows[2].append({ids[i], 100.0 + 200 * (i - 3)});
    panel.shown->callbacks.onRowLayoutChange(rows);
    keys().key(kUp);
    EXPECT_EQ(c().selectedWindowID(), ids.size() > 4 ? ids[4] : ids[3]) << "up from the top row wraps to the last";
    keys().key(kDown);
    EXPECT_EQ(c().selectedWindowID(), ids[1]) << "between two equally near cards the left one wins";
    keys().key(kDown);
    EXPECT_EQ(c().selectedWindowID(), ids[2]);

    panel.shown->callbacks.onRowLayoutChange({{{ids[0], 100}, {ids[1], 300}}});
    keys().key(kDown);
    EXPECT_EQ(c().selectedIndex(), 3 % ids.size()) << "one row: down is next";
    keys().key(kUp);
    EXPECT_EQ(c().selectedIndex(), 2);
    keys().key(kLeft);
    keys().key(kLeft);
    keys().key(kLeft);
    EXPECT_EQ(c().selectedIndex(), ids.size() - 1) << "left wraps around";
}

TEST_F(SwitcherPresentationTest, CapturesArriveInOneUpdatePerFiftyMilliseconds) {
    const QList<qint64> ids = openShown();
    ASSERT_FALSE(captures.requested.isEmpty());
    EXPECT_LE(captures.requested.size(), 12);
    const auto updates = countEmissions(&c().panelState(), &varomint::WindowSwitcherPanelState::previewsChanged);
    captures.answer(captures.requested[0]);
    sim.exec().advance(10ms);
    if (captures.requested.size() > 1) captures.answer(captures.requested[1]);
    EXPECT_EQ(*updates, 0);
    sim.exec().advance(50ms);
    EXPECT_EQ(*updates, 1);
    const auto withImage = std::count_if(c().panelState().previews().begin(), c().panelState().previews().end(),
                                         [](const WindowPreview& p) { return p.image.has_value(); });
    EXPECT_GE(withImage, 1);

    releaseOption();
    EXPECT_GE(captures.cancels, 1);
    captures.answer(captures.requested[0]);
    sim.exec().advance(100ms);
    EXPECT_TRUE(c().currentPreviews().isEmpty()) << "a capture after the session is never applied";
}

// Once every image the session asked for has come, they show at once; one more within the flush
// delay still waits for it.
TEST_F(SwitcherPresentationTest, TheLastAwaitedCaptureShowsAtOnce) {
    const QList<qint64> ids = openShown();
    const QList<quint32> asked = captures.requested;
    ASSERT_GE(asked.size(), 2);
    const auto updates = countEmissions(&c().panelState(), &varomint::WindowSwitcherPanelState::previewsChanged);
    for (const quint32 id : asked) captures.answer(id);
    EXPECT_EQ(*updates, 1) << "the images of one request together, without waiting";
    for (const WindowPreview& preview : c().panelState().previews())
        EXPECT_EQ(preview.image.has_value(), asked.contains(quint32(preview.windowId))) << preview.windowId;

    panel.shown->callbacks.onCardAppeared(ids.back());
    captures.answer(quint32(ids.back()), {80, 50});
    sim.exec().advance(49ms);
    EXPECT_EQ(*updates, 1) << "at most one update per 50 ms";
    sim.exec().advance(1ms);
    EXPECT_EQ(*updates, 2);
}

TEST_F(SwitcherPresentationTest, ScriptedSessionsShowAtOnceAndTheLastOneWins) {
    c().showFromScript(c().fetchSessionPreviews(false));
    c().showFromScript(c().fetchSessionPreviews(true));
    settle();
    ASSERT_TRUE(c().isActive());
    EXPECT_EQ(panel.shows, 1);
    EXPECT_EQ(QSet<qint64>(c().sessionWindowIDs().begin(), c().sessionWindowIDs().end()), (QSet<qint64>{kInbox, kDraft}));
    // Its shortcut is Option-Tab: the first modifier change without Option commits.
    keys().pressModifier(kLeftShift);
    settle();
    EXPECT_FALSE(c().isActive());
}

TEST_F(SwitcherPresentationTest, ADismissalFromThePanelFinishesTheSession) {
    openShown();
    panel.hide(true, false);
    EXPECT_FALSE(c().isActive());
    EXPECT_FALSE(router->keyMonitor().isEnabled() && !router->gatingModifierHeld());
}

TEST(SwitcherPanelState, EqualAssignmentsNotifyNobodyButEveryListDoes) {
    varomint::WindowSwitcherPanelState state;
    const auto selection = countEmissions(&state, &varomint::WindowSwitcherPanelState::selectedWindowIdChanged);
    const auto previews = countEmissions(&state, &varomint::WindowSwitcherPanelState::previewsChanged);
    const auto query = countEmissions(&state, &varomint::WindowSwitcherPanelState::searchQueryChanged);
    state.setSelectedWindowId(5);
    state.setSelectedWindowId(5);
    state.setPreviews({});
    state.setPreviews({});
    state.setSearchQuery(QStringLiteral("a"));
    state.setSearchQuery(QStringLiteral("a"));
    EXPECT_EQ(*selection, 1);
    EXPECT_EQ(*previews, 2);
    EXPECT_EQ(*query, 1);
}

}  // namespace
}  // namespace switcher_test
