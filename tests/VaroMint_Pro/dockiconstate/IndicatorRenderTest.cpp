#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/icons/DockIconBadge.h"
#include "VaroMint_Pro/dock/icons/DockIndicator.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"
#include "support/KeptPicture.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

namespace varomint {
namespace {

// Draws every indicator form, card dots and badges on a dock-like ground, light and dark. Set
// VAROMINT_TEST_PICTURES to keep the pictures.
struct IndicatorRenderTest : ::testing::Test {
    platform::test::SimScope sim;
    static constexpr double kTile = 48;
    static constexpr double kCell = 70;
    static constexpr double kScale = 3;

    static void icon(QPainter& p, const QRectF& r) {
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, QColor(120, 180, 250));
        fill.setColorAt(1, QColor(40, 90, 200));
        QPainterPath shape;
        shape.addRoundedRect(r, r.width() * 0.2237, r.width() * 0.2237);
        p.fillPath(shape, fill);
    }

    static QImage sheet(int columns, int rows, ColorScheme scheme) {
        QImage image(QSize(int(columns * kCell * kScale), int(rows * kCell * kScale)), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(kScale);
        image.fill(opaqueMaterialFill(DockBackgroundMaterial::ultraThin, scheme));
        return image;
    }

    static void keep(const QImage& image, const QString& name) {
        const QString dir = varomint::test::pictureFolder();
        if (dir.isEmpty()) return;
        image.save(dir + "/" + name + ".png");
    }

    // Whether anything but the ground shows inside `r` (in points).
    static bool drawnIn(const QImage& image, const QRectF& r, const QColor& ground) {
        const QRect px = QRectF(r.topLeft() * kScale, r.size() * kScale).toAlignedRect() & image.rect();
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x)
                if (image.pixelColor(x, y).rgb() != ground.rgb()) return true;
        return false;
    }
};

TEST_F(IndicatorRenderTest, DotStyleEveryStateAndEdge) {
    using S = DockIconState;
    const S states[] = {S::idle, S::launching, S::running, S::focused, S::selected};
    const qint64 windows[] = {0, 1, 3, 5};
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const auto colors = DockIndicatorColors::current(scheme);
        const QColor ground = opaqueMaterialFill(DockBackgroundMaterial::ultraThin, scheme);
        // Columns: windows 0, 1, 3, 5 resting; 3 hovered; pinned idle hovered; focused without handle bar.
        QImage image = sheet(7, 5, scheme);
        QPainter p(&image);
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 7; ++col) {
                const QRectF cell(col * kCell, row * kCell, kCell, kCell);
                const QRectF iconRect(cell.center().x() - kTile / 2, cell.top() + 6, kTile, kTile);
                icon(p, iconRect);
                DockIndicator indicator{.state = states[row], .iconSize = kTile};
                if (col < 4) indicator.windowCount = windows[col];
                if (col == 4) { indicator.windowCount = 3; indicator.isHovered = true; }
                if (col == 5) { indicator.style = DockIndicator::Style::hoverHandle; indicator.isHovered = true; }
                if (col == 6) { indicator.windowCount = 2; indicator.focusedAppHandleBar = false; }
                const QRectF strip(iconRect.left(), iconRect.bottom(), kTile, DockIndicator::kThickness);
                indicator.paint(p, strip, colors);
                const bool visible = indicator.layout(colors).opacity > 0 && indicator.layout(colors).color.alpha() > 0;
                EXPECT_EQ(drawnIn(image, strip.adjusted(0, 0.4, 0, 0), ground), visible)
                    << "state " << int(states[row]) << " column " << col;
            }
        }
        p.end();
        keep(image, scheme == ColorScheme::light ? "dot-style-light" : "dot-style-dark");

        // Edges: a running tile with 2 and with 5 windows, and hovered, on every edge.
        QImage edges = sheet(4, 3, scheme);
        QPainter e(&edges);
        const DockPosition positions[] = {DockPosition::bottom, DockPosition::top, DockPosition::left, DockPosition::right};
        for (int col = 0; col < 4; ++col) {
            for (int row = 0; row < 3; ++row) {
                const QRectF cell(col * kCell, row * kCell, kCell, kCell);
                const QRectF iconRect(cell.center() - QPointF(kTile / 2, kTile / 2), QSizeF(kTile, kTile));
                icon(e, iconRect);
                const DockPosition pos = positions[col];
                const DockIndicator indicator{.isHovered = row == 2, .state = DockIconState::running,
                                              .windowCount = row == 0 ? 2 : 5, .iconSize = kTile, .position = pos};
                const double t = DockIndicator::kThickness;
                const QRectF strip = pos == DockPosition::bottom ? QRectF(iconRect.left(), iconRect.bottom(), kTile, t)
                                     : pos == DockPosition::top  ? QRectF(iconRect.left(), iconRect.top() - t, kTile, t)
                                     : pos == DockPosition::left ? QRectF(iconRect.left() - t, iconRect.top(), t, kTile)
                                                                 : QRectF(iconRect.right(), iconRect.top(), t, kTile);
                indicator.paint(e, strip, colors);
                EXPECT_TRUE(drawnIn(edges, strip, ground)) << col << " " << row;
            }
        }
        e.end();
        keep(edges, scheme == ColorScheme::light ? "dot-edges-light" : "dot-edges-dark");
    }
}

TEST_F(IndicatorRenderTest, CardDotsAndBadges) {
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const auto colors = DockIndicatorColors::current(scheme);
        QImage image = sheet(6, 3, scheme);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Row 0: cards with 2, 3 and 7 windows, running (gray) and focused (accent).
        for (int col = 0; col < 6; ++col) {
            const QRectF cell(col * kCell, 0, kCell, kCell);
            const QRectF card = cell.adjusted(6, 4, -6, -4);
            const qint64 counts[] = {2, 3, 7};
            const bool focused = col % 2 == 1;
            const DockCardState cardState = focused ? DockCardState::focused : DockCardState::running;
            const auto dots = cardWindowCountDots(true, false, counts[col / 2],
                                                  focused ? DockIconState::focused : DockIconState::running,
                                                  DockPosition::bottom, cardState, colors);
            const double gap = dots ? dots->size().width() + 6 : 0;
            DockCardBackground::paint(p, card, cardState, 0, 0.18 * card.width(), gap, Qt::BottomEdge, 1, {}, false,
                                      scheme);
            icon(p, QRectF(card.center() - QPointF(20, 24), QSizeF(40, 40)));
            ASSERT_TRUE(dots);
            dots->paint(p, QPointF(card.center().x(), card.bottom() - 5));
        }
        // Rows 1-2: badges on 48 and 32 icons, 7, 42, 100 and attention, and one magnified.
        const std::optional<qint64> counts[] = {7, 42, 100, std::nullopt, 3, 1234};
        for (int row = 1; row < 3; ++row) {
            for (int col = 0; col < 6; ++col) {
                const double size = row == 1 ? 48 : 32;
                const QRectF cell(col * kCell, row * kCell, kCell, kCell);
                const QRectF iconRect(cell.center() - QPointF(size / 2, size / 2), QSizeF(size, size));
                icon(p, iconRect);
                const DockIconBadge badge{counts[col], size, 11, col == 4 ? 1.6 : 1};
                const auto m = badge.metrics();
                // The tile shrinks a magnified badge by its scale, anchored at the corner.
                p.save();
                p.translate(iconRect.topRight() + QPointF(4, -4));
                p.scale(1 / m.scale, 1 / m.scale);
                badge.paint(p, QPointF(0, 0), scheme);
                p.restore();
            }
        }
        p.end();
        const QColor red = systemRedColor(scheme);
        // The badge of 7 on the 48 icon: red around its centre.
        const auto m = DockIconBadge{7, 48, 11, 1}.metrics();
        const QPointF corner = QRectF(kCell / 2 - 24, kCell + kCell / 2 - 24, 48, 48).topRight() + QPointF(4, -4);
        const QPointF redSpot = corner + QPointF(-m.size.width() / 2, 2);
        EXPECT_EQ(image.pixelColor((redSpot * kScale).toPoint()).rgb(), red.rgb());
        keep(image, scheme == ColorScheme::light ? "cards-badges-light" : "cards-badges-dark");
    }
}

}  // namespace
}  // namespace varomint
