#include "VaroMint_Pro/dock/view/row/DockSeparator.h"
#include "VaroMint_Pro/dock/view/row/DockSeparatorMetrics.h"
#include "VaroMint_Pro/ui/SelfDrawingView.h"

#include "Platform/test/SimScope.h"
#include "support/DrawnPixels.h"

#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

using varomint::DockPosition;
using varomint::DockSeparatorMetrics;

namespace {

TEST(DockSeparatorTest, BarMarginsAndSlotFollowTheIconSizeWithFloorsBelow48) {
    struct Case {
        double iconSize, thickness, length, margin, slotAlong;
    };
    const Case cases[] = {
        {48, 2, 28.8, 4, 10},
        {96, 4, 57.6, 8, 20},  // 5/24 of the icon
        {24, 2, 14.4, 4, 10},  // the floors: more than 5/24 of the icon
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iconSize);
        const DockSeparatorMetrics m = DockSeparatorMetrics::forIconSize(c.iconSize);
        EXPECT_DOUBLE_EQ(m.thickness, c.thickness);
        EXPECT_DOUBLE_EQ(m.length, c.length);
        EXPECT_DOUBLE_EQ(m.margin, c.margin);
        EXPECT_DOUBLE_EQ(m.cornerRadius(), c.thickness / 2);
        // Upright on a bottom dock, margins left and right; lying on a side dock, margins above
        // and below.
        EXPECT_EQ(m.slotSize(DockPosition::bottom), QSizeF(c.slotAlong, c.length));
        EXPECT_EQ(m.barRect(DockPosition::bottom), QRectF(c.margin, 0, c.thickness, c.length));
        EXPECT_EQ(m.slotSize(DockPosition::left), QSizeF(c.length, c.slotAlong));
        EXPECT_EQ(m.barRect(DockPosition::right), QRectF(0, c.margin, c.length, c.thickness));
    }
}

TEST(DockSeparatorTest, ASpacerIsHalfAnIconSquare) {
    EXPECT_DOUBLE_EQ(varomint::dockSpacerSide(48), 24);
    EXPECT_DOUBLE_EQ(varomint::dockSpacerSide(30), 15);
}

// Its magnified picture is drawn without Qt's render pass, as that pass draws it.
TEST(DockSeparatorTest, IsDrawnDirectlyAsQtDrawsIt) {
    platform::test::SimScope sim;
    QWidget window;
    auto* separator = new varomint::DockSeparator({.position = DockPosition::left, .iconSize = 64}, &window);
    separator->resize(separator->sizeHint());
    separator->move(7, 5);
    window.show();
    ASSERT_TRUE(varomint::drawsViewTreeDirectly(*separator));
    for (const double scale : {1.0, 1.6, 2.0}) {
        SCOPED_TRACE(scale);
        const auto picture = [&](bool direct) {
            QPixmap pixmap((QSizeF(separator->size()) * scale).toSize());
            pixmap.setDevicePixelRatio(scale);
            pixmap.fill(Qt::transparent);
            if (direct) varomint::renderViewTree(*separator, pixmap, QRegion());
            else separator->render(&pixmap, QPoint(), separator->rect(), QWidget::DrawChildren);
            return pixmap.toImage();
        };
        const QImage direct = picture(true);
        EXPECT_EQ(direct, picture(false));
        EXPECT_TRUE(varomint::test::drawsAnything(direct));
    }
}

}  // namespace
