#include "SimOutputDevice.h"
#include "fixtures/nowplaying/FakeMediaService.h"

#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/nowplaying/tile/NowPlayingWidgetContent.h"
#include "VaroMint_Pro/systemwidgets/audio/VolumeController.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/symbols/Symbols.h"
#include "Platform/test/SimScope.h"
#include "support/PointerEvents.h"
#include "support/KeptPicture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

using namespace varomint;
using varomint::test::FakeMediaService;
using varomint::test::SimOutputDevice;

std::shared_ptr<const QImage> cover() {
    QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient g(0, 0, 120, 120);
    g.setColorAt(0, QColor(230, 80, 40));
    g.setColorAt(1, QColor(120, 30, 160));
    p.fillRect(image.rect(), g);
    p.end();
    return std::make_shared<const QImage>(std::move(image));
}

constexpr int kPad = 8;

// The tile on a card of the window colour, drawn at twice the size through QWidget::render as
// the dock's scaled pictures are drawn.
QImage render(QWidget& tile, QSizeF size) {
    QWidget card;
    card.setAttribute(Qt::WA_StyledBackground);
    card.setStyleSheet(QStringLiteral("background: %1;").arg(card.palette().color(QPalette::Window).darker(108).name()));
    card.resize(int(size.width()) + 2 * kPad, int(size.height()) + 2 * kPad);
    tile.setParent(&card);
    tile.move(kPad, kPad);
    tile.show();
    QImage picture(card.size() * 2, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::transparent);
    card.render(&picture);
    tile.setParent(nullptr);
    return picture;
}

void save(const QImage& picture, const QString& name) {
    const QString dir = varomint::test::pictureFolder();
    if (dir.isEmpty()) return;
    picture.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Whether the picture shows the cover's warm colour at a point of the tile (in points).
bool showsCover(const QImage& picture, QPointF at) {
    const QColor c = picture.pixelColor(((at + QPointF(kPad, kPad)) * 2).toPoint());
    return c.red() > 90 && c.green() < 90 && c.blue() > 30;
}

TEST(NowPlayingTileRender, EachLayoutDrawsItsCoverOrItsIdleFace) {
    platform::test::SimScope sim;
    FakeMediaService service;
    const SimOutputDevice device(sim, 0.42f);
    VolumeController volume{sim.platform()};
    const struct {
        const char* name;
        QSizeF size;
        bool vertical;
        bool playing;
        bool showVolume;
        bool hovered;
        bool withCover = true;
    } cases[] = {
        {"square-playing", {48, 48}, false, true, false, false},
        {"square-hovered", {48, 48}, false, true, false, true},
        {"square-idle", {48, 48}, false, false, false, false},
        {"square-idle-volume", {48, 48}, false, false, true, false},
        {"wide-playing", {112, 48}, false, true, false, false},
        {"wide-title-only", {112, 48}, false, true, false, false, false},
        {"wide-idle", {112, 48}, false, false, false, false},
        {"wide-idle-volume", {112, 48}, false, false, true, false},
        {"tall-playing", {48, 112}, true, true, false, false},
        {"tall-idle", {48, 112}, true, false, false, false},
        {"tall-idle-volume", {48, 112}, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MediaInfo m;
        if (c.playing) {
            m.title = QStringLiteral("Midnight Avenue (Extended Mix)");
            if (c.withCover) m.artwork = cover();
            m.playbackRate = 1;
        }
        service.media = m;
        NowPlayingWidgetContent tile(c.size, c.vertical, &service, QStringLiteral("music.quarternote.3"), c.showVolume,
                                     nullptr, &volume);
        if (c.hovered) {
            pointer::enter(tile, QPointF(10, 10));
        }
        sim.exec().advance(1000ms);  // hover springs and fades settle
        const QImage picture = render(tile, c.size);
        save(picture, QString::fromLatin1(c.name));
        const QRectF art = tile.artworkRect();
        if (c.playing && c.withCover) {
            ASSERT_FALSE(art.isEmpty());
            // The cover fills its square, inside every edge, and stays in it.
            for (const QPointF unit : {QPointF(0.15, 0.5), QPointF(0.85, 0.5), QPointF(0.5, 0.15), QPointF(0.5, 0.85)})
                EXPECT_TRUE(showsCover(picture, art.topLeft() + QPointF(unit.x() * art.width(), unit.y() * art.height())))
                    << unit.x() << "," << unit.y();
            EXPECT_FALSE(showsCover(picture, art.bottomRight() + QPointF(2, 2)));
        } else {
            EXPECT_FALSE(showsCover(picture, QRectF(QPointF(), c.size).center()));
        }
    }
}

TEST(NowPlayingTileRender, EverySymbolTheTileNamesIsBundled) {
    platform::test::SimScope sim;
    const char* names[] = {"speaker.slash.fill", "speaker.wave.1.fill", "speaker.wave.2.fill", "speaker.wave.3.fill",
                           "music.quarternote.3", "music.note", "play.fill", "pause.fill"};
    QImage strip(QSize(std::size(names) * 72, 72) * 2, QImage::Format_ARGB32_Premultiplied);
    strip.setDevicePixelRatio(2);
    strip.fill(Qt::white);
    QPainter p(&strip);
    int x = 0;
    for (const char* name : names) {
        EXPECT_TRUE(platform::Platform::current().symbols().exists(QString::fromLatin1(name))) << name;
        DockItemIcon::paintSymbol(p, QString::fromLatin1(name), QRectF(x + 8, 8, 56, 56), Qt::black);
        x += 72;
    }
    p.end();
    save(strip, QStringLiteral("symbols"));
}

}  // namespace
