#include "CardFixture.h"

#include "VaroMint_Pro/previews/cards/InactiveWindowBadge.h"
#include "VaroMint_Pro/previews/cards/WindowThumbnailImage.h"
#include "VaroMint_Pro/previews/cards/WindowThumbnailView.h"

namespace previewcards_test {
namespace {

using namespace varomint;
using Content = WindowThumbnailImage::Content;
using State = WindowPreviewInactiveState;

WindowThumbnailImage thumbnail(WindowPreview preview, std::optional<State> state = std::nullopt,
                               QSizeF size = {240, 150}) {
    return WindowThumbnailImage{std::move(preview), size, 12, state};
}

QImage render(const WindowThumbnailImage& t, ThumbnailImageCache* cache = nullptr) {
    QImage out(t.imageSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    t.paint(p, QRectF(QPointF(0, 0), t.imageSize), cache);
    return out;
}

TEST(WindowThumbnailTest, PlaceholderIconSide) {
    const WindowPreview app = makePreview(-4711, QString());
    EXPECT_DOUBLE_EQ(thumbnail(app).placeholderIconSide(), 82);
    EXPECT_NEAR(thumbnail(app).placeholderSymbolSize(), 50.84, 1e-9);
    EXPECT_DOUBLE_EQ(thumbnail(app, std::nullopt, {120, 75}).placeholderIconSide(), 41.25);
}

TEST(WindowThumbnailTest, ContentAndBadgeByKindAndState) {
    const WindowPreview withImage = makePreview(1, QStringLiteral("Inbox"), windowImage({160, 100}));
    const WindowPreview waiting = makePreview(2, QStringLiteral("Draft"));
    const WindowPreview windowless = makePreview(-412, QString());
    const struct {
        const char* name;
        WindowThumbnailImage thumbnail;
        Content content;
        bool badge;
        bool waitingSymbol;
        double opacity;
    } cases[] = {
        {"window", thumbnail(withImage), Content::image, false, false, 1},
        {"minimized window", thumbnail(withImage, State::minimized), Content::image, true, false, 0.45},
        {"hidden window", thumbnail(withImage, State::hidden), Content::image, true, false, 0.45},
        {"waiting", thumbnail(waiting), Content::waitingForImage, false, true, 1},
        {"minimized, waiting", thumbnail(waiting, State::minimized), Content::waitingForImage, true, false, 0.45},
        {"windowless", thumbnail(windowless), Content::appIconTile, false, false, 1},
        {"windowless never badged", thumbnail(windowless, State::hidden), Content::appIconTile, false, false, 0.45},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.thumbnail.content(), c.content) << c.name;
        EXPECT_EQ(c.thumbnail.showsBadge(), c.badge) << c.name;
        EXPECT_EQ(c.thumbnail.showsWaitingSymbol(), c.waitingSymbol) << c.name;
        if (c.content == Content::image) {
            EXPECT_EQ(c.thumbnail.imageOpacity(), c.opacity) << c.name;
        }
    }
    EXPECT_EQ(InactiveWindowBadge{State::minimized}.symbolName(), QStringLiteral("arrow.down.right.and.arrow.up.left"));
    EXPECT_EQ(InactiveWindowBadge{State::hidden}.symbolName(), QStringLiteral("eye.slash"));
    EXPECT_EQ(InactiveWindowBadge{State::hidden}.accessibilityLabel(), QStringLiteral("Hidden"));
}

TEST(WindowThumbnailTest, EqualWhileTheImageObjectStays) {
    WindowPreview preview = makePreview(1, QStringLiteral("Inbox"), windowImage({160, 100}));
    const WindowThumbnailImage before = thumbnail(preview);
    preview.title = QStringLiteral("Inbox (3)");
    EXPECT_EQ(thumbnail(preview), before);  // the title is not drawn here
    preview.image = windowImage({160, 100});  // equal pixels, a new object
    EXPECT_NE(thumbnail(preview), before);
    const WindowThumbnailImage current = thumbnail(preview);
    EXPECT_NE(thumbnail(preview, State::minimized), current);
    EXPECT_NE(thumbnail(preview, std::nullopt, {200, 125}), current);
    preview.image.reset();
    EXPECT_EQ(thumbnail(preview), thumbnail(preview));

    WindowThumbnailView view;
    EXPECT_TRUE(view.setThumbnail(current));
    WindowPreview retitled = current.preview;
    retitled.title = QStringLiteral("Elsewhere");
    EXPECT_FALSE(view.setThumbnail(thumbnail(retitled)));
    EXPECT_EQ(view.thumbnail().preview.title, current.preview.title);
}

TEST(WindowThumbnailTest, DrawsScaledToFitFadedAndClipped) {
    platform::test::SimScope sim;
    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "prepared once" : "drawn directly");
        ThumbnailImageCache fresh[3];
        const auto render = [&](const WindowThumbnailImage& t, int slot) {
            return previewcards_test::render(t, cached ? &fresh[slot] : nullptr);
        };
        // A wide, plain red image in a tall box: letterboxed, not stretched.
        QImage red(400, 100, QImage::Format_ARGB32_Premultiplied);
        red.fill(Qt::red);
        const QImage tall = render(thumbnail(makePreview(1, QString(), red), std::nullopt, {100, 150}), 0);
        EXPECT_EQ(tall.pixelColor(50, 75).red(), 255);       // the image's band across the middle
        EXPECT_EQ(tall.pixelColor(50, 20).alpha(), 0);       // the box above it stays clear
        // Minimized: the image at 0.45 opacity.
        QImage opaque(240, 150, QImage::Format_ARGB32_Premultiplied);
        opaque.fill(QColor(0, 0, 255));
        const QImage faded = render(thumbnail(makePreview(1, QString(), opaque), State::minimized), 1);
        EXPECT_NEAR(faded.pixelColor(20, 75).alphaF(), 0.45, 0.02);
        // The rounded corner clips the box.
        const QImage plain = render(thumbnail(makePreview(1, QString(), opaque)), 2);
        EXPECT_EQ(plain.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(plain.pixelColor(120, 75).alpha(), 255);
    }
}

TEST(WindowThumbnailTest, ACacheScalesTheCaptureOnlyWhenItOrTheBoxChanges) {
    platform::test::SimScope sim;
    QImage first(1280, 800, QImage::Format_ARGB32_Premultiplied);
    first.fill(Qt::red);
    ThumbnailImageCache cache;
    render(thumbnail(makePreview(1, QString(), first)), &cache);
    const qint64 prepared = cache.image.cacheKey();
    render(thumbnail(makePreview(1, QString(), first)), &cache);
    EXPECT_EQ(cache.image.cacheKey(), prepared);

    QImage second(1280, 800, QImage::Format_ARGB32_Premultiplied);
    second.fill(Qt::green);
    const QImage drawn = render(thumbnail(makePreview(1, QString(), second)), &cache);
    EXPECT_NE(cache.image.cacheKey(), prepared);
    EXPECT_EQ(drawn.pixelColor(120, 75).green(), 255);
    render(thumbnail(makePreview(1, QString(), second), std::nullopt, {120, 75}), &cache);
    EXPECT_EQ(cache.pixelSize, QSize(120, 75));
}

}  // namespace
}  // namespace previewcards_test
