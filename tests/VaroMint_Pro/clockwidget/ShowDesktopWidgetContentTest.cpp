#include "ClockWidgetFixture.h"

#include "VaroMint_Pro/systemwidgets/showdesktop/ShowDesktopWidgetContent.h"

namespace {

using namespace clockwidgettest;
using varomint::ShowDesktopWidgetContent;
using L = ShowDesktopWidgetContent::Layout;

class ShowDesktopWidgetContentTest : public ClockWidgetTest {
protected:
    // Where the tile's texts are drawn, in its points.
    static QList<QRect> textFrames(const ShowDesktopWidgetContent& tile) {
        QList<QRect> out;
        for (const QWidget* text : tile.findChildren<QWidget*>())
            if (text->inherits("varomint::ShrinkingLabel")) out.append(QRect(text->mapTo(&tile, QPoint()), text->size()));
        return out;
    }
};

// Wide beyond 1.5 times the short side along the dock, very wide beyond 2.5 times; both strict.
TEST_F(ShowDesktopWidgetContentTest, TheLayoutAndItsTextsFollowTheTilesProportionsAlongTheDock) {
    const QStringList titleOnly{"Show Desktop"};
    const QStringList both{"Show Desktop", "Reveal your desktop"};
    const struct {
        QSizeF size;
        bool isVertical;
        L layout;
        QStringList texts;
    } cases[] = {
        {{48, 48}, false, L::symbol, {}},
        {{48, 48}, true, L::symbol, {}},
        {{72, 48}, false, L::symbol, {}},
        {{72.5, 48}, false, L::rowWithTitle, titleOnly},
        {{120, 48}, false, L::rowWithTitle, titleOnly},
        {{121, 48}, false, L::rowWithTitleAndHint, both},
        {{120, 48}, true, L::symbol, {}},
        {{48, 120}, true, L::column, titleOnly},
        {{48, 121}, true, L::columnWithHint, both},
        {{48, 121}, false, L::symbol, {}},
    };
    for (const auto& c : cases) {
        const ShowDesktopWidgetContent tile(c.size, c.isVertical, QStringLiteral("window.awning"));
        const std::string what = std::to_string(c.size.width()) + "x" + std::to_string(c.size.height());
        EXPECT_EQ(tile.layout(), c.layout) << what;
        EXPECT_EQ(tile.texts(), c.texts) << what;
    }
}

// The symbol is a square of 0.55 of the short side, centred when alone.
TEST_F(ShowDesktopWidgetContentTest, TheSymbolIsDrawnInItsSquareAndAnEmptyNameDrawsTheDefault) {
    ShowDesktopWidgetContent tile(QSizeF(60, 60), false, QString());
    EXPECT_EQ(tile.symbol(), "window.awning");
    tile.show();
    settle();
    const QRectF frame = tile.symbolFrame();
    EXPECT_EQ(frame.size(), QSizeF(33, 33));
    EXPECT_NEAR(frame.center().x(), 30, 1);
    EXPECT_NEAR(frame.center().y(), 30, 1);
    QImage picture(tile.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    tile.render(&picture, {}, {}, QWidget::DrawChildren);
    int inside = 0, outside = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 0) (frame.adjusted(-1, -1, 1, 1).contains(QPointF(x, y)) ? inside : outside)++;
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
    // Faded: nothing of the symbol is drawn at full strength.
    int strongest = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) strongest = std::max(strongest, qAlpha(picture.pixel(x, y)));
    EXPECT_LT(strongest, 200);

    EXPECT_EQ(ShowDesktopWidgetContent(QSizeF(48, 48), false, QStringLiteral("macwindow")).symbol(), "macwindow");
}

TEST_F(ShowDesktopWidgetContentTest, TextsKeepToTheTileBesideOrBelowTheSymbol) {
    ShowDesktopWidgetContent row(QSizeF(150, 48), false, QString());
    row.show();
    settle();
    const QRectF symbol = row.symbolFrame();
    EXPECT_NEAR(symbol.center().y(), 24, 1);
    ASSERT_EQ(textFrames(row).size(), 2);
    for (const QRect& r : textFrames(row)) {
        EXPECT_GE(r.left(), symbol.right());
        EXPECT_LE(r.right(), 150);
    }
    ShowDesktopWidgetContent column(QSizeF(48, 150), true, QString());
    column.show();
    settle();
    const QRectF top = column.symbolFrame();
    EXPECT_NEAR(top.center().x(), 24, 1);
    ASSERT_EQ(textFrames(column).size(), 2);
    for (const QRect& r : textFrames(column)) {
        EXPECT_GE(r.top(), top.bottom());
        EXPECT_GE(r.left(), 4);
        EXPECT_LE(r.right(), 44);
    }
}

TEST_F(ShowDesktopWidgetContentTest, RendersEveryLayoutInBothSchemes) {
    const struct {
        const char* name;
        QSizeF size;
        bool isVertical;
    } shots[] = {{"compact", {48, 48}, false}, {"wide", {100, 48}, false}, {"very-wide", {150, 48}, false},
                 {"tall", {48, 100}, true},    {"very-tall", {48, 150}, true}};
    for (const bool dark : {false, true}) {
        std::optional<DarkPalette> palette;
        if (dark) palette.emplace();
        for (const auto& shot : shots) {
            ShowDesktopWidgetContent tile(shot.size, shot.isVertical, QString());
            tile.show();
            settle();
            savePicture(tile, QStringLiteral("showdesktop-%1-%2").arg(QLatin1StringView(shot.name), dark ? "dark" : "light"));
        }
    }
}

}  // namespace
