#include "LayoutTestSupport.h"

#include "VaroMint_Pro/previews/cards/PreviewCardBarMetrics.h"
#include "VaroMint_Pro/previews/layout/PreviewFlowLayout.h"

namespace previewlayout_test {
namespace {

using varomint::PreviewElementPosition;
using varomint::PreviewElementVisibility;
using varomint::PreviewFlowLayout;
using varomint::PreviewPanelScrollDirection;
using varomint::WindowPreviewPanelContent;
using varomint::WindowPreviewPanelInputs;
using varomint::WindowPreviewPanelLayout;

TEST(PreviewFlowLayout, ChunkIndicesBalancesOrCutsExactly) {
    auto range = [](int n) {
        QList<int> list;
        for (int i = 0; i < n; ++i) list.append(i);
        return list;
    };
    const struct {
        int count, perRow, rowLimit;
        bool exact;
        QList<int> sizes;
    } cases[] = {
        {6, 2, 4, false, {2, 2, 2}},  // 6 previews over at most 4 rows
        {9, 5, 2, false, {5, 4}},     // 9 previews over 2 rows
        {7, 3, 1, true, {3, 3, 1}},   // exact ignores the row limit
        {7, 4, 3, false, {4, 3}},
        {1, 1, 1, false, {1}},
        {5, 0, 3, true, {}},
        {5, 2, 0, false, {}},
        {0, 2, 2, true, {}},
    };
    for (const auto& c : cases) {
        const QList<QList<int>> rows = varomint::chunkIndices(range(c.count), c.perRow, c.rowLimit, c.exact);
        EXPECT_EQ(counts(rows), c.sizes) << c.count << " by " << c.perRow;
        QList<int> flat;
        for (const QList<int>& row : rows) flat += row;
        if (!c.sizes.isEmpty()) {
            EXPECT_EQ(flat, range(c.count));
        }
    }
}

TEST(PreviewFlowLayout, CardSizeIsTheImageBoxPlusPaddingAndTheBarsTheCardDraws) {
    platform::test::SimScope sim;
    const double titleRow = varomint::cardTitleRowHeight();
    const struct {
        const char* name;
        bool embed;
        PreviewElementVisibility buttons;
        bool showTitle;
        PreviewElementVisibility title;
        PreviewElementPosition buttonPosition;
        PreviewElementPosition titlePosition;
        double extra;  // beyond the 125-point image box and 12 points of padding
    } cases[] = {
        {"controls over the image", true, PreviewElementVisibility::always, true, PreviewElementVisibility::always,
         PreviewElementPosition::topLeading, PreviewElementPosition::bottomLeading, 0},
        {"buttons above", false, PreviewElementVisibility::always, false, PreviewElementVisibility::always,
         PreviewElementPosition::topLeading, PreviewElementPosition::topLeading, 16 + 10 + 4},
        {"hover-only buttons keep their bar", false, PreviewElementVisibility::onHover, false,
         PreviewElementVisibility::hidden, PreviewElementPosition::bottomCenter, PreviewElementPosition::topLeading,
         16 + 10 + 4},
        {"nothing shown", false, PreviewElementVisibility::hidden, true, PreviewElementVisibility::hidden,
         PreviewElementPosition::topLeading, PreviewElementPosition::topLeading, 0},
        {"title and buttons share a bar", false, PreviewElementVisibility::always, true,
         PreviewElementVisibility::always, PreviewElementPosition::topTrailing, PreviewElementPosition::topLeading,
         std::max(titleRow, 26.0) + 4},
        {"title below, buttons above", false, PreviewElementVisibility::dimmedOnHover, true,
         PreviewElementVisibility::onHover, PreviewElementPosition::topTrailing, PreviewElementPosition::bottomLeading,
         26 + 4 + titleRow + 4},
    };
    for (const auto& c : cases) {
        WindowPreviewPanelInputs inputs = cardInputs(1);
        inputs.configuration.embedControls = c.embed;
        inputs.configuration.buttonVisibility = c.buttons;
        inputs.configuration.showTitle = c.showTitle;
        inputs.configuration.titleVisibility = c.title;
        inputs.configuration.buttonPosition = c.buttonPosition;
        inputs.configuration.titlePosition = c.titlePosition;
        const WindowPreviewPanelContent panel(inputs, {});
        EXPECT_EQ(varomint::flowCardSize(panel, panel.visiblePreviews().first()), QSizeF(212, 137 + c.extra)) << c.name;
    }

    // The image box follows the image with dynamic sizing; a placeholder keeps the standard box.
    WindowPreviewPanelInputs inputs = cardInputs(0);
    inputs.configuration.dynamicImageSizing = true;
    varomint::WindowPreview tall = preview(5);
    tall.image = QImage(900, 1600, QImage::Format_ARGB32);
    varomint::WindowPreview placeholder = preview(-4242);
    placeholder.image = QImage(900, 1600, QImage::Format_ARGB32);
    inputs.sourcePreviews = QList<varomint::WindowPreview>{tall, placeholder};
    const WindowPreviewPanelContent panel(inputs, {});
    EXPECT_EQ(varomint::flowCardSize(panel, tall), QSizeF(70.3125 + 12, 125 + 12));
    EXPECT_EQ(varomint::flowCardSize(panel, placeholder), QSizeF(212, 137));
}

TEST(PreviewFlowLayout, ViewportWidthFromTheLimitOrTheScreen) {
    platform::test::SimScope sim;
    const struct {
        const char* name;
        std::optional<double> limit;
        double screenWidth;
        WindowPreviewPanelLayout layout;
        double expected;
    } cases[] = {
        {"limit", 900, 1440, WindowPreviewPanelLayout::grid, 900},
        {"limit below the floor", 50, 1440, WindowPreviewPanelLayout::strip, 100},
        {"grid", std::nullopt, 1440, WindowPreviewPanelLayout::grid, 1440 * 0.92 - 24},
        {"strip", std::nullopt, 1440, WindowPreviewPanelLayout::strip, 1440 - 36},
        {"narrow screen", std::nullopt, 120, WindowPreviewPanelLayout::strip, 100},
    };
    for (const auto& c : cases) {
        WindowPreviewPanelInputs inputs = cardInputs(1);
        inputs.maxViewportWidth = c.limit;
        inputs.screen = screen(c.screenWidth, 900);
        inputs.layout = c.layout;
        const WindowPreviewPanelContent panel(inputs, {});
        EXPECT_DOUBLE_EQ(varomint::availableViewportWidth(panel), c.expected) << c.name;
    }

    // Without a screen of its own the panel measures the main screen.
    WindowPreviewPanelInputs inputs = cardInputs(1);
    inputs.maxViewportWidth.reset();
    inputs.screen.reset();
    inputs.layout = WindowPreviewPanelLayout::strip;
    const WindowPreviewPanelContent panel(inputs, {});
    const std::optional<platform::Screen> main = sim.platform().screens().mainScreen();
    ASSERT_TRUE(main.has_value());
    EXPECT_DOUBLE_EQ(varomint::availableViewportWidth(panel), main->visibleFrame.width() - 36);
    EXPECT_DOUBLE_EQ(varomint::flowHeightLimit(panel), main->visibleFrame.height() * 0.72);
}

TEST(PreviewFlowLayout, VerticalDirectionFixesTheColumns) {
    platform::test::SimScope sim;
    const struct {
        const char* name;
        int count;
        qint64 tracks;
        bool ignoresScreenLimit;
        QList<int> rows;
        double width, height;
    } cases[] = {
        {"three fit", 7, 0, false, {3, 3, 1}, 3 * 212 + 24 + 4, 3 * 137 + 24 + 4},
        {"two tracks", 7, 2, false, {2, 2, 2, 1}, 2 * 212 + 12 + 4, 4 * 137 + 36 + 4},
        {"more tracks than fit, limited", 7, 5, false, {3, 3, 1}, 3 * 212 + 24 + 4, 3 * 137 + 24 + 4},
        {"five tracks past the screen", 7, 5, true, {5, 2}, 5 * 212 + 48 + 4, 2 * 137 + 12 + 4},
        {"a single preview", 1, 0, false, {1}, 212 + 4, 137 + 4},
        // Twelve rows of one card: taller than 72 % of the 1000-point screen, clamped to it.
        {"one column, clamped", 12, 1, false, QList<int>(12, 1), 212 + 4, 720 + 4},
        {"one column, not clamped", 12, 1, true, QList<int>(12, 1), 212 + 4, 12 * 137 + 11 * 12 + 4},
    };
    for (const auto& c : cases) {
        WindowPreviewPanelInputs inputs = cardInputs(c.count);
        inputs.configuration.maxGridTracks = c.tracks;
        inputs.configuration.ignoresScreenLimit = c.ignoresScreenLimit;
        const WindowPreviewPanelContent panel(inputs, {});
        const PreviewFlowLayout layout = varomint::computeFlowLayout(panel, panel.visiblePreviews());
        EXPECT_EQ(counts(layout.rows), c.rows) << c.name;
        EXPECT_DOUBLE_EQ(layout.width, c.width) << c.name;
        EXPECT_DOUBLE_EQ(layout.height, c.height) << c.name;
    }
}

TEST(PreviewFlowLayout, HorizontalDirectionFixesTheRows) {
    platform::test::SimScope sim;
    // A 500-point-high screen leaves room for two rows of cards (72 % is 360 points).
    const struct {
        const char* name;
        int count;
        qint64 tracks;
        bool ignoresScreenLimit;
        QList<int> rows;
    } cases[] = {
        {"all side by side", 3, 3, false, {3}},
        {"nine over two rows", 9, 0, false, {5, 4}},
        {"one track", 9, 1, false, {9}},
        {"more tracks than fit, limited", 9, 3, false, {5, 4}},
        {"three tracks past the screen", 9, 3, true, {3, 3, 3}},
        {"a single preview", 1, 0, false, {1}},
    };
    for (const auto& c : cases) {
        WindowPreviewPanelInputs inputs = cardInputs(c.count);
        inputs.configuration.gridScrollDirection = PreviewPanelScrollDirection::horizontal;
        inputs.configuration.maxGridTracks = c.tracks;
        inputs.configuration.ignoresScreenLimit = c.ignoresScreenLimit;
        inputs.screen = screen(1440, 500);
        const WindowPreviewPanelContent panel(inputs, {});
        const PreviewFlowLayout layout = varomint::computeFlowLayout(panel, panel.visiblePreviews());
        EXPECT_EQ(counts(layout.rows), c.rows) << c.name;
    }

    // A row wider than the viewport is clamped to it (and scrolls).
    WindowPreviewPanelInputs inputs = cardInputs(9);
    inputs.configuration.gridScrollDirection = PreviewPanelScrollDirection::horizontal;
    inputs.screen = screen(1440, 500);
    const WindowPreviewPanelContent panel(inputs, {});
    const PreviewFlowLayout layout = varomint::computeFlowLayout(panel, panel.visiblePreviews());
    EXPECT_DOUBLE_EQ(layout.width, 700);
    EXPECT_DOUBLE_EQ(layout.height, 2 * 137 + 12 + 4);
}

TEST(PreviewFlowLayout, RowReportCentresRowsVerticallyAndStartsThemAtZeroHorizontally) {
    platform::test::SimScope sim;
    using Item = varomint::PreviewPanelRowLayoutItem;
    {
        // Rows of 3, 3 and 1 cards 212 wide: the last card sits in the middle of the widest row.
        const WindowPreviewPanelContent panel(cardInputs(7), {});
        const QList<varomint::WindowPreview> shown = panel.visiblePreviews();
        const auto report = varomint::flowRowLayoutItems(panel, shown, {{0, 1, 2}, {3, 4, 5}, {6}});
        const varomint::PreviewPanelRowLayout expected{
            {Item{101, 106}, Item{102, 330}, Item{103, 554}},
            {Item{104, 106}, Item{105, 330}, Item{106, 554}},
            {Item{107, 330}},
        };
        EXPECT_EQ(report, expected);
    }
    {
        WindowPreviewPanelInputs inputs = cardInputs(9);
        inputs.configuration.gridScrollDirection = PreviewPanelScrollDirection::horizontal;
        const WindowPreviewPanelContent panel(inputs, {});
        const auto report = varomint::flowRowLayoutItems(panel, panel.visiblePreviews(), {{0, 1, 2, 3, 4}, {5, 6, 7, 8}});
        ASSERT_EQ(report.size(), 2);
        EXPECT_EQ(report[0].first(), (Item{101, 106}));
        EXPECT_EQ(report[1].first(), (Item{106, 106}));
        EXPECT_EQ(report[1].last(), (Item{109, 106 + 3 * 224}));
    }
    {
        // Rows made for a longer list: the indices past its end are dropped.
        const WindowPreviewPanelContent panel(cardInputs(2), {});
        const auto report = varomint::flowRowLayoutItems(panel, panel.visiblePreviews(), {{0, 1, 2}, {3}});
        const varomint::PreviewPanelRowLayout expected{{Item{101, 106}, Item{102, 330}}, {}};
        EXPECT_EQ(report, expected);
    }
}

TEST(PreviewFlowLayout, WithoutAnyScreenTheFallbackSizesApply) {
    platform::test::SimScope sim;
    sim.desktop().setDisplays({});
    ASSERT_FALSE(sim.platform().screens().mainScreen().has_value());
    WindowPreviewPanelInputs inputs = cardInputs(1);
    inputs.screen.reset();
    inputs.maxViewportWidth.reset();
    const WindowPreviewPanelContent panel(inputs, {});
    EXPECT_DOUBLE_EQ(varomint::availableViewportWidth(panel), 800 * 0.92 - 24);
    EXPECT_DOUBLE_EQ(varomint::flowHeightLimit(panel), 700 * 0.72);
}

}  // namespace
}  // namespace previewlayout_test
