#include "LayoutTestSupport.h"

#include "VaroMint_Pro/previews/cards/WindowPreviewCard.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewList.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewRow.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewRowModel.h"
#include "VaroMint_Pro/previews/layout/PreviewFlowRows.h"
#include "VaroMint_Pro/previews/layout/PreviewGridContainer.h"
#include "VaroMint_Pro/previews/layout/PreviewScrollView.h"
#include "VaroMint_Pro/previews/layout/PreviewSelectionScroller.h"
#include "VaroMint_Pro/previews/layout/PreviewStripArrangement.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "support/PointerEvents.h"

#include <QDir>
#include <QScrollBar>

#include <chrono>

namespace previewlayout_test {
namespace {

using namespace std::chrono_literals;
using varomint::PreviewGridContainer;
using varomint::PreviewPanelScrollDirection;
using varomint::PreviewStripArrangement;
using varomint::WindowPreview;
using varomint::WindowPreviewPanelCallbacks;
using varomint::WindowPreviewPanelContent;
using varomint::WindowPreviewPanelInputs;
using varomint::WindowPreviewPanelLayout;

// Plain cards of the size the layout gives them.
varomint::PreviewCardFactory plainCards() {
    return [](int, QWidget* parent) { return new QWidget(parent); };
}

WindowPreviewPanelInputs stripInputs(int count) {
    WindowPreviewPanelInputs inputs = cardInputs(count);
    inputs.layout = WindowPreviewPanelLayout::strip;
    inputs.configuration.gridScrollDirection = PreviewPanelScrollDirection::horizontal;
    inputs.configuration.maxGridTracks = 1;
    inputs.configuration.animationsEnabled = true;
    return inputs;
}

// The scroll offset that centres `rect` in the view.
QPoint centredOn(const varomint::PreviewScrollView* view, const QRect& rect) {
    return varomint::PreviewSelectionScroller::centredOffset(rect, view->viewport()->size(), view->widget()->size());
}

QPoint offset(const varomint::PreviewScrollView* view) {
    return {view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()};
}

TEST(PreviewArrangements, ViewportHeightLimitFollowsTheScreen) {
    platform::test::SimScope sim;
    const struct {
        std::optional<double> screenHeight;
        double cardWidth, limit;
    } cases[] = {{800, 320, 576}, {800, 1000, 625}, {1000, 200, 720}};
    for (const auto& c : cases) {
        WindowPreviewPanelInputs inputs = cardInputs(1);
        inputs.screen = screen(1440, *c.screenHeight);
        inputs.configuration.cardWidth = c.cardWidth;
        EXPECT_DOUBLE_EQ(varomint::viewportHeightLimit(WindowPreviewPanelContent(inputs, {})), c.limit);
    }
    sim.desktop().setDisplays({});
    WindowPreviewPanelInputs inputs = cardInputs(1);
    inputs.screen.reset();
    EXPECT_DOUBLE_EQ(varomint::viewportHeightLimit(WindowPreviewPanelContent(inputs, {})), 504);
    inputs.configuration.cardWidth = 1000;
    EXPECT_DOUBLE_EQ(varomint::viewportHeightLimit(WindowPreviewPanelContent(inputs, {})), 625);
}

TEST(PreviewArrangements, GridScrollTargetIsTheRowWhenRowsScrollVertically) {
    platform::test::SimScope sim;
    const QList<QList<int>> rows{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9}};
    const struct {
        PreviewPanelScrollDirection direction;
        bool compact;
        std::optional<qint64> selected;
        std::optional<QString> target;
    } cases[] = {
        {PreviewPanelScrollDirection::vertical, false, 108, "window-preview-flow-row-2"},
        {PreviewPanelScrollDirection::vertical, false, 101, "window-preview-flow-row-0"},
        {PreviewPanelScrollDirection::horizontal, false, 108, "108"},
        {PreviewPanelScrollDirection::vertical, true, 108, "108"},
        {PreviewPanelScrollDirection::vertical, false, std::nullopt, std::nullopt},
        {PreviewPanelScrollDirection::vertical, false, 999, std::nullopt},
    };
    for (const auto& c : cases) {
        WindowPreviewPanelInputs inputs = cardInputs(10);
        inputs.configuration.gridScrollDirection = c.direction;
        inputs.selectedWindowId = c.selected;
        const WindowPreviewPanelContent panel(inputs, {});
        EXPECT_EQ(varomint::gridScrollTarget(panel, c.compact, rows), c.target);
    }
}

TEST(PreviewArrangements, StripHasTheFlowSizeReportsRowsAndCentresTheSelection) {
    platform::test::SimScope sim;
    varomint::PreviewPanelRowLayout reported;
    WindowPreviewPanelCallbacks callbacks;
    callbacks.onRowLayoutChange = [&](const varomint::PreviewPanelRowLayout& rows) { reported = rows; };
    {
        // Cards that fit: exactly the arrangement's size, nothing to scroll.
        WindowPreviewPanelContent panel(stripInputs(3), callbacks);
        PreviewStripArrangement strip(panel);
        strip.setCardFactory(plainCards());
        EXPECT_EQ(strip.size(), QSize(3 * 212 + 24 + 4, 137 + 4));
        EXPECT_EQ(strip.scrollArea()->horizontalScrollBar()->maximum(), 0);
        ASSERT_EQ(reported.size(), 1);
        EXPECT_EQ(reported[0].size(), 3);
        EXPECT_EQ(*strip.rows()->cardRect(102), QRect(2 + 224, 2, 212, 137));
    }

    // Ten cards in a 700-point viewport: the row scrolls sideways.
    WindowPreviewPanelInputs inputs = stripInputs(10);
    WindowPreviewPanelContent panel(inputs, callbacks);
    PreviewStripArrangement strip(panel);
    strip.setCardFactory(plainCards());
    strip.show();
    EXPECT_EQ(strip.width(), 700);
    const varomint::PreviewScrollView* view = strip.scrollArea();
    EXPECT_EQ(offset(view), QPoint(0, 0));

    inputs.selectedWindowId = 109;
    panel.setInputs(inputs);
    const QPoint target = centredOn(view, *strip.rows()->cardRect(109));
    ASSERT_GT(target.x(), 0);
    EXPECT_EQ(offset(view), QPoint(0, 0));  // the spring has only begun
    sim.exec().advance(1s);
    EXPECT_EQ(offset(view), target);

    inputs.selectedWindowId.reset();  // no selection: stays where it is
    panel.setInputs(inputs);
    sim.exec().advance(1s);
    EXPECT_EQ(offset(view), target);

    // Without animations the selection jumps into view.
    inputs.configuration.animationsEnabled = false;
    inputs.selectedWindowId = 103;
    panel.setInputs(inputs);
    EXPECT_EQ(offset(view), centredOn(view, *strip.rows()->cardRect(103)));

    // At the "no animation" speed too.
    varomint::Defaults::standard().set(varomint::SettingsKeys::globalAnimationSpeed(), 3.99);
    inputs.configuration.animationsEnabled = true;
    inputs.selectedWindowId = 110;
    panel.setInputs(inputs);
    EXPECT_EQ(offset(view), centredOn(view, *strip.rows()->cardRect(110)));
    varomint::Defaults::standard().set(varomint::SettingsKeys::globalAnimationSpeed(), 1.0);

    // A window closed: the view jumps to keep the selected card centred.
    inputs.selectedWindowId = 106;
    panel.setInputs(inputs);
    sim.exec().advance(1s);
    panel.removeLocally(panel.visiblePreviews().first().id);
    EXPECT_EQ(offset(view), centredOn(view, *strip.rows()->cardRect(106)));
}

TEST(PreviewArrangements, TheWheelMovesAStripSidewaysOnly) {
    platform::test::SimScope sim;
    WindowPreviewPanelContent panel(stripInputs(10), {});
    PreviewStripArrangement strip(panel);
    strip.setCardFactory(plainCards());
    strip.show();
    varomint::PreviewScrollView* view = strip.scrollArea();
    const QPointF at(100, 60);
    pointer::wheel(*view->viewport(), at, QPoint(0, -120), QPoint(0, -30));
    EXPECT_GT(offset(view).x(), 0);
    EXPECT_EQ(offset(view).y(), 0);
    const int moved = offset(view).x();
    pointer::wheel(*view->viewport(), at, QPoint(120, 0), QPoint(40, 0));
    EXPECT_LT(offset(view).x(), moved);
}

TEST(PreviewArrangements, GridScrollsToTheRowOfAKeyboardSelectionButNotOfAHoveredOne) {
    platform::test::SimScope sim;
    // Three cards a row, twelve cards, room for two rows on a 400-point screen.
    WindowPreviewPanelInputs inputs = cardInputs(12);
    inputs.screen = screen(1440, 400);
    inputs.configuration.animationsEnabled = true;
    WindowPreviewPanelContent panel(inputs, {});
    PreviewGridContainer grid(panel);
    grid.setCardFactory(plainCards());
    grid.show();
    ASSERT_FALSE(grid.isCompact());
    EXPECT_EQ(grid.rows().size(), 4);
    EXPECT_DOUBLE_EQ(grid.frameHeight().value(), 400 * 0.72 + 4);
    EXPECT_EQ(grid.size(), QSize(3 * 212 + 24 + 4, 292));
    const varomint::PreviewScrollView* view = grid.scrollArea();
    EXPECT_EQ(view->axis(), Qt::Vertical);

    // Hovering the card that becomes the selection leaves the view alone.
    panel.setHoveredPreviewId(panel.visiblePreviews()[10].id);
    inputs.selectedWindowId = 111;
    panel.setInputs(inputs);
    sim.exec().advance(1s);
    EXPECT_EQ(offset(view), QPoint(0, 0));

    // The keyboard moving there scrolls the card's row to the centre, with the spring.
    panel.setHoveredPreviewId(std::nullopt);
    inputs.selectedWindowId = 101;
    panel.setInputs(inputs);
    inputs.selectedWindowId = 110;
    panel.setInputs(inputs);
    const QPoint target = centredOn(view, *grid.flowRows()->rowRect(3));
    ASSERT_GT(target.y(), 0);
    EXPECT_NE(offset(view), target);
    sim.exec().advance(1s);
    EXPECT_EQ(offset(view), target);
}

TEST(PreviewArrangements, AGridMakesTheCardsItShowsAndTheOthersAsTheyScrollIntoView) {
    platform::test::SimScope sim;
    // Three cards a row, thirty cards, room for two rows.
    WindowPreviewPanelInputs inputs = cardInputs(30);
    inputs.screen = screen(1440, 400);
    WindowPreviewPanelContent panel(inputs, {});
    PreviewGridContainer grid(panel);
    QList<int> made;
    grid.setCardFactory([&made](int index, QWidget* parent) {
        made.append(index);
        return new QWidget(parent);
    });
    grid.show();
    const varomint::PreviewFlowRows& rows = *grid.flowRows();
    const varomint::PreviewScrollView& view = *grid.scrollArea();
    const auto shownNow = [&](qint64 windowId) {
        const QRect place = rows.cardRect(windowId)->translated(rows.pos());
        return place.intersects(QRect(QPoint(0, 0), view.viewport()->size()));
    };
    EXPECT_EQ(made, (QList<int>{0, 1, 2, 3, 4, 5})) << "the rows in view, once each";
    for (const WindowPreview& p : panel.visiblePreviews()) {
        SCOPED_TRACE(p.windowId);
        ASSERT_TRUE(rows.cardRect(p.windowId).has_value()) << "every card has its place";
        EXPECT_EQ(rows.cardFor(p.windowId) != nullptr, shownNow(p.windowId));
    }
    EXPECT_EQ(rows.size(), QSize(3 * 212 + 24 + 4, 10 * 137 + 9 * 12 + 4)) << "the places of all cards";

    // Scrolled to the end, the last rows are made where their places are; the first stay.
    const_cast<varomint::PreviewScrollView&>(view).verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    EXPECT_NE(rows.cardFor(130), nullptr);
    EXPECT_EQ(rows.cardFor(130)->geometry(), *rows.cardRect(130));
    EXPECT_NE(rows.cardFor(101), nullptr);
    EXPECT_EQ(rows.cardFor(115), nullptr) << "a row scrolled past is never made";
    EXPECT_EQ(made.size(), QSet<int>(made.cbegin(), made.cend()).size()) << "no card is made twice";
}

TEST(PreviewArrangements, ACardFollowsItsWindowToAnotherPlaceInTheList) {
    platform::test::SimScope sim;
    WindowPreviewPanelInputs inputs = cardInputs(4);
    WindowPreviewPanelContent panel(inputs, {});
    PreviewGridContainer grid(panel);
    grid.show();
    const varomint::PreviewFlowRows& rows = *grid.flowRows();
    QHash<qint64, QPointer<QWidget>> before;
    for (const qint64 id : {101, 102, 103, 104}) before.insert(id, rows.cardFor(id));
    ASSERT_TRUE(before.value(101) && before.value(104));

    // The most recently used window moves to the front; one window goes, another comes.
    inputs.sourcePreviews = QList<WindowPreview>{preview(103), preview(101), preview(105), preview(102)};
    panel.setInputs(inputs);
    sim.processQtEvents();
    for (const qint64 id : {101, 102, 103}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(rows.cardFor(id), before.value(id).data()) << "the same card";
        EXPECT_EQ(rows.cardFor(id)->geometry(), *rows.cardRect(id));
        const auto* card = qobject_cast<const varomint::WindowPreviewCard*>(rows.cardFor(id));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->preview().windowId, id) << "drawing its own window from its new index";
    }
    EXPECT_FALSE(before.value(104)) << "the card of a window that went is gone";
    ASSERT_NE(rows.cardFor(105), nullptr);
    EXPECT_EQ(qobject_cast<const varomint::WindowPreviewCard*>(rows.cardFor(105))->preview().windowId, 105);
}

TEST(PreviewArrangements, GridHoldsTheCompactListFromTheThresholdOn) {
    platform::test::SimScope sim;
    for (const bool fits : {false, true}) {
        WindowPreviewPanelInputs inputs = cardInputs(12);
        inputs.configuration.compactThreshold = 10;
        inputs.compactWidth = 340;
        inputs.fitsCompactContentHeight = fits;
        inputs.screen = screen(1440, 300);  // 216 points: less than twelve rows
        WindowPreviewPanelContent panel(inputs, {});
        PreviewGridContainer grid(panel);
        ASSERT_TRUE(grid.isCompact());
        EXPECT_FALSE(grid.compactList()->scrollsWithPanel());
        const double full = varomint::compactContentHeight(panel, panel.visiblePreviews());
        ASSERT_GT(full, 216);
        EXPECT_EQ(grid.frameWidth(), 340);
        EXPECT_EQ(grid.frameHeight(), fits ? std::nullopt : std::optional<double>(216));
        EXPECT_EQ(grid.size(), QSize(340, fits ? int(full) : 216)) << fits;
        if (!fits) {
            // The last row selected by the keyboard comes into the middle of the container.
            grid.show();
            inputs.selectedWindowId = 112;
            panel.setInputs(inputs);
            const QPoint target = centredOn(grid.scrollArea(), grid.compactList()->rowFor(112)->geometry());
            EXPECT_GT(target.y(), 0);
            EXPECT_EQ(offset(grid.scrollArea()), target);
        }

        // Below the threshold the cards come back.
        inputs.sourcePreviews = previews(9);
        panel.setInputs(inputs);
        EXPECT_FALSE(grid.isCompact());
        EXPECT_NE(grid.flowRows(), nullptr);
    }
    WindowPreviewPanelInputs inputs = cardInputs(12);
    inputs.configuration.compactThreshold = 0;
    WindowPreviewPanelContent panel(inputs, {});
    EXPECT_FALSE(PreviewGridContainer(panel).isCompact());
}

TEST(PreviewArrangements, ACompactListTheGridMakesLaterKeepsTheGivenHooks) {
    platform::test::SimScope sim;
    WindowPreviewPanelInputs inputs = cardInputs(9);
    inputs.configuration.compactThreshold = 10;
    WindowPreviewPanelContent panel(inputs, {});
    PreviewGridContainer grid(panel);
    grid.setCardFactory(plainCards());
    QList<qint64> middleClicked;
    varomint::PreviewCardHooks hooks;
    hooks.handleMiddleClick = [&](WindowPreviewPanelContent&, const WindowPreview& p) { middleClicked.append(p.windowId); };
    grid.setCompactHooks(hooks);
    ASSERT_FALSE(grid.isCompact());

    inputs.sourcePreviews = previews(12);
    panel.setInputs(inputs);
    ASSERT_TRUE(grid.isCompact());
    QWidget* row = grid.compactList()->rowFor(104)->content();
    const QPointF at(5, 5);
    pointer::press(*row, at, Qt::MiddleButton);
    EXPECT_EQ(middleClicked, QList<qint64>{104});
}

}  // namespace
}  // namespace previewlayout_test
