#include "VaroMint_Pro/dock/motion/scroll/PagedDockControlIcon.h"

#include <gtest/gtest.h>

namespace varomint {
namespace {

using Kind = PagedDockControlIcon::Kind;

// Paths beginning with "ok" load; every other path is a missing file.
std::optional<QImage> fakeLoad(const QString& path) {
    if (!path.startsWith(QLatin1String("ok"))) return std::nullopt;
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

PagedDockControlIcon::Inputs inputs(QList<PagedDockControlItem> items, int current = 0) {
    PagedDockControlIcon::Inputs in;
    in.items = std::move(items);
    in.currentIndex = current;
    in.loadImage = fakeLoad;
    return in;
}

TEST(PagedDockControlIconTest, FallsBackToTheSymbolAndToAQuestionMark) {
    auto in = inputs({{"a", "house", "A", QStringLiteral("missing.png")}});
    EXPECT_EQ(PagedDockControlIcon::choose(in).kind, Kind::symbol);
    EXPECT_EQ(PagedDockControlIcon::choose(in).symbol, "house");
    in.currentIndex = 3;
    EXPECT_EQ(PagedDockControlIcon::choose(in).symbol, "questionmark");
    in.currentIndex = -1;
    EXPECT_EQ(PagedDockControlIcon::choose(in).symbol, "questionmark");
}

TEST(PagedDockControlIconTest, PlainImageScaleIsClampedAndSizedToTheTile) {
    struct Case { std::optional<double> stored; double drawn; };
    for (const Case c : {Case{3.0, 1.5}, Case{0.2, 0.5}, Case{std::nullopt, 1.0}, Case{1.2, 1.2}}) {
        auto in = inputs({{"a", "house", "A", QStringLiteral("ok.png")}});
        if (c.stored) in.customIconScales.insert("ok.png", *c.stored);
        const PagedDockControlIcon icon = PagedDockControlIcon::choose(in);
        EXPECT_EQ(icon.kind, Kind::plainImage);
        EXPECT_DOUBLE_EQ(icon.scale, c.drawn);
        EXPECT_DOUBLE_EQ(icon.frame.width(), 0.85 * 48);
        EXPECT_DOUBLE_EQ(icon.cornerRadius, 0.2237 * 0.85 * 48);
    }
}

TEST(PagedDockControlIconTest, CompactTileAndGlyphFollowTheDockAxis) {
    auto in = inputs({{"a", "house", "A", {}}});
    in.compact = true;
    EXPECT_EQ(PagedDockControlIcon::tileSize(in), QSizeF(26.4, 48));
    EXPECT_NEAR(PagedDockControlIcon::choose(in).frame.width(), 15.36, 1e-9);
    EXPECT_NEAR(PagedDockControlIcon::choose(in).frame.height(), 25.92, 1e-9);
    in.dockPosition = DockPosition::left;
    EXPECT_EQ(PagedDockControlIcon::tileSize(in), QSizeF(48, 26.4));
    EXPECT_NEAR(PagedDockControlIcon::choose(in).frame.width(), 25.92, 1e-9);
    in.compact = false;
    EXPECT_EQ(PagedDockControlIcon::tileSize(in), QSizeF(48, 48));
}

TEST(PagedDockControlIconTest, AnyStyledImageMakesTheCompactTileFullSize) {
    auto in = inputs({{"a", "house", "A", {}}, {"b", "star", "B", QStringLiteral("ok.png")}});
    in.compact = true;
    in.profileButtonIconStyling = true;
    EXPECT_EQ(PagedDockControlIcon::tileSize(in), QSizeF(48, 48));
    const PagedDockControlIcon glyph = PagedDockControlIcon::choose(in);
    EXPECT_EQ(glyph.kind, Kind::symbol);
    EXPECT_NEAR(glyph.frame.width(), 0.54 * 48, 1e-9);
    EXPECT_NEAR(glyph.frame.height(), 0.54 * 48, 1e-9);
    in.currentIndex = 1;
    EXPECT_EQ(PagedDockControlIcon::choose(in).kind, Kind::applicationIcon);
    // Styling counts only images that load.
    in.items[1].customIconPath = QStringLiteral("missing.png");
    EXPECT_EQ(PagedDockControlIcon::tileSize(in), QSizeF(26.4, 48));
}

}  // namespace
}  // namespace varomint
