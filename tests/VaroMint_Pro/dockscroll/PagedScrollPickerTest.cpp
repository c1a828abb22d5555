#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollPicker.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollPickerView.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollState.h"
#include "support/KeptPicture.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

namespace varomint {
namespace {

TEST(PagedScrollPickerTest, HighlightsTheRowPagingPointsAtOnlyWhilePaging) {
    platform::test::SimScope sim;
    PagedScrollState state{[](HapticIntensity) {}, [] { return 1.0; }};
    const QList<PagedDockControlItem> items = {{"work", "briefcase", "Work", {}},
                                               {"play", "gamecontroller", "Play", {}},
                                               {"work", "house", "Home", {}}};
    for (const auto& row : PagedScrollPicker::rows(items, state)) EXPECT_FALSE(row.selected) << "not paging";
    state.beginPaging(1, 3);
    auto rows = PagedScrollPicker::rows(items, state);
    EXPECT_TRUE(rows[1].selected);
    EXPECT_FALSE(rows[0].selected);
    state.selectWrapping(2);
    rows = PagedScrollPicker::rows(items, state);
    EXPECT_EQ(rows[2].index, 0) << "a repeated id takes the first one's index";
    EXPECT_FALSE(rows[2].selected);
    state.selectWrapping(0);
    rows = PagedScrollPicker::rows(items, state);
    EXPECT_TRUE(rows[0].selected);
    EXPECT_TRUE(rows[2].selected) << "and its highlight";
}

TEST(PagedScrollPickerTest, TheHighlightsCornersFollowThePanelsDownToSix) {
    EXPECT_EQ(PagedScrollPicker::selectedCornerRadius(22), 12);
    EXPECT_EQ(PagedScrollPicker::selectedCornerRadius(14), 6);
    EXPECT_EQ(PagedScrollPicker::selectedCornerRadius(3), 6);
}

// The panel lists every item and moves its card with the paging; rendered light and dark to
// the folder named by VAROMINT_TEST_PICTURES.
TEST(PagedScrollPickerTest, ThePanelCardFollowsThePaging) {
    platform::test::SimScope sim;
    auto state = std::make_shared<PagedScrollState>([](HapticIntensity) {}, [] { return 1.0; });
    const QList<PagedDockControlItem> items = {{"work", "briefcase", "Work", {}},
                                               {"play", "gamecontroller", "Play", QStringLiteral("/missing.png")},
                                               {"home", "house", "Home", {}}};
    const QString folder = varomint::test::pictureFolder();
    const QPalette saved = QApplication::palette();
    for (const bool dark : {false, true}) {
        if (dark) {
            QPalette palette;
            palette.setColor(QPalette::Window, QColor(30, 30, 32));
            palette.setColor(QPalette::WindowText, Qt::white);
            QApplication::setPalette(palette);
        }
        state->reset();
        PagedScrollPickerView view(items, state);
        view.resize(view.sizeHint());
        ASSERT_EQ(view.rowWidgets().size(), 3);
        EXPECT_EQ(view.selectedRow(), -1);
        state->beginPaging(1, 3);
        view.refresh();
        EXPECT_EQ(view.selectedRow(), 1);
        const QImage image = view.grab().toImage();
        if (!folder.isEmpty()) image.save(QStringLiteral("%1/paged-picker-%2.png").arg(folder, dark ? "dark" : "light"));
        // The selected row stands on its card: its middle differs from the unselected row's.
        const QWidget* row0 = view.rowWidgets()[0];
        const QWidget* row1 = view.rowWidgets()[1];
        const QPoint a = row0->mapTo(&view, QPoint(row0->width() - 4, row0->height() / 2));
        const QPoint b = row1->mapTo(&view, QPoint(row1->width() - 4, row1->height() / 2));
        EXPECT_NE(image.pixelColor(a), image.pixelColor(b));
    }
    QApplication::setPalette(saved);
}

}  // namespace
}  // namespace varomint
