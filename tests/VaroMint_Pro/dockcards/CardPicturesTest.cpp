#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"
#include "VaroMint_Pro/ui/background/DockZoneBackground.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "support/KeptPicture.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace varomint;
using State = DockCardState;

namespace {

// Every card state at rest and hovered, in both schemes, on a dock-coloured strip: a sheet to
// look at (written when VAROMINT_TEST_PICTURES is set) and checked for one distinct look per row.
TEST(CardPicturesTest, EveryStateDrawsItsOwnLook) {
    platform::test::SimScope sim;
    constexpr int kTile = 64, kGap = 12;
    const State states[] = {State::idle,    State::launching,        State::openMinimized, State::running,
                            State::focused, State::pendingSelection, State::auxiliary};
    const int columns = 7, rows = 4;
    QImage sheet((kTile + kGap) * columns + kGap, (kTile + kGap) * rows + kGap, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&sheet);
    p.fillRect(0, 0, sheet.width(), sheet.height() / 2, QColor(236, 236, 238));
    p.fillRect(0, sheet.height() / 2, sheet.width(), sheet.height() / 2, QColor(40, 40, 44));
    for (int row = 0; row < rows; ++row) {
        const ColorScheme scheme = row < 2 ? ColorScheme::light : ColorScheme::dark;
        const double hover = row % 2;
        for (int column = 0; column < columns; ++column) {
            const QRectF tile(kGap + column * (kTile + kGap), kGap + row * (kTile + kGap), kTile, kTile);
            DockCardBackground::paint(p, tile, states[column], hover, 14, column == 3 ? 20 : 0, Qt::BottomEdge, 1,
                                      column == 3 ? QList<QColor>{QColor(255, 120, 0), QColor(0, 120, 255)}
                                                  : QList<QColor>{},
                                      true, scheme);
        }
    }
    p.end();
    if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty())
    {
        sheet.save(dir + QStringLiteral("/dock-cards.png"));
        // The gapped running card of the dark rows, enlarged.
        const QRect tile(kGap + 3 * (kTile + kGap) - 4, kGap + 2 * (kTile + kGap) - 4, kTile + 8, 2 * kTile + kGap + 8);
        sheet.copy(tile).scaled(tile.size() * 4).save(dir + QStringLiteral("/dock-card-gap.png"));
    }

    // The centre of each tile at rest in the light scheme differs from the next state's
    // unless both share a row of the table (launching and focused do).
    const auto centre = [&](int column, int row) {
        return sheet.pixel(kGap + column * (kTile + kGap) + kTile / 2, kGap + row * (kTile + kGap) + kTile / 2);
    };
    EXPECT_EQ(centre(1, 0), centre(4, 0));
    for (const auto& [a, b] : {std::pair{0, 2}, {0, 3}, {0, 6}, {4, 5}, {2, 3}})
        EXPECT_NE(centre(a, 0), centre(b, 0)) << a << " " << b;
    // Hover changes idle but not openMinimized's fill.
    EXPECT_NE(centre(0, 0), centre(0, 1));
    EXPECT_EQ(centre(2, 0), centre(2, 1));
}

TEST(CardPicturesTest, ZoneBackgroundFillsAndOutlinesItsShape) {
    QImage image(120, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    StrokeStyle dashed;
    dashed.lineWidth = 2;
    dashed.dash = {3, 2};
    DockZoneBackground::paint(
        p, QRectF(0, 0, 120, 60), [](const QRectF& r) { return geometry::continuousRoundedRect(r, 12); },
        QColor(0, 0, 255, 40), QColor(0, 0, 255), dashed);
    p.end();
    if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty())
        image.save(dir + QStringLiteral("/dock-zone.png"));
    EXPECT_EQ(qAlpha(image.pixel(60, 30)), 40);  // the fill
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);     // outside the corner
    // The dashed inner border along the top: some pixels drawn, some gaps.
    int drawn = 0;
    for (int x = 20; x < 100; ++x) drawn += qBlue(image.pixel(x, 0)) == 255 && qAlpha(image.pixel(x, 0)) == 255;
    EXPECT_GT(drawn, 10);
    EXPECT_LT(drawn, 70);
}

}  // namespace
