#include "NowPlayingPanelTestSupport.h"

#include "Platform/exec/VirtualExecutor.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingOverlayContent.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingPopover.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "support/KeptPicture.h"

#include <QApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>

using namespace std::chrono_literals;
using varomint::NowPlayingPanelMode;
using varomint::NowPlayingPinState;

namespace nowplaying_panel_test {
namespace {

std::shared_ptr<const QImage> cover() {
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 400, 400);
    gradient.setColorAt(0, QColor(236, 92, 64));
    gradient.setColorAt(1, QColor(64, 48, 160));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(QColor(255, 255, 255, 140), 18));
    painter.drawEllipse(QPointF(200, 200), 120, 120);
    return std::make_shared<const QImage>(image);
}

// Draws the compact and full cards, playing with and without lyrics and idle, as pinned cards
// on their background, light and dark, to VAROMINT_TEST_PICTURES. Without the variable only the
// width is checked.
TEST_F(CardFixture, RendersTheCardsInBothLayouts) {
    const QString folder = varomint::test::pictureFolder();
    MediaInfo playing = track(QStringLiteral("Northern Lights Over a Very Long Road Home"), QStringLiteral("The Aurora"),
                              QStringLiteral("Winter Songs"));
    playing.artwork = cover();
    media.elapsed = 12;
    serveLyrics(*playing.artist, *playing.title, playing.album);
    struct Case {
        const char* name;
        NowPlayingPanelMode mode;
        bool playing;
        bool lyrics;
        bool turning = false;  // taken in the middle of the turn of a track change
    };
    const Case cases[] = {
        {"compact", NowPlayingPanelMode::compact, true, false},
        {"compact-lyrics", NowPlayingPanelMode::compact, true, true},
        {"compact-idle", NowPlayingPanelMode::compact, false, false},
        {"full", NowPlayingPanelMode::full, true, false},
        {"full-lyrics", NowPlayingPanelMode::full, true, true},
        {"full-idle", NowPlayingPanelMode::full, false, false},
        {"full-turning", NowPlayingPanelMode::full, true, false, true},
    };
    const QPalette saved = QApplication::palette();
    for (const bool dark : {false, true}) {
        if (dark) {
            QPalette palette;
            palette.setColor(QPalette::Window, QColor(30, 30, 32));
            palette.setColor(QPalette::WindowText, Qt::white);
            QApplication::setPalette(palette);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            media.setMedia(c.playing && !c.turning ? playing : MediaInfo{});
            varomint::NowPlayingOverlayContent card(pins, &media, NowPlayingPinState::Mode::screen, c.mode,
                                                    varomint::DockBackgroundConfiguration::current(), services());
            card.show();
            if (c.lyrics) card.popover().toggleLyrics();
            if (c.turning) {
                sim.exec().advance(1s);
                media.setMedia(playing);
            }
            sim.exec().advance(c.turning ? 120ms : 1s);
            sim.processQtEvents();
            EXPECT_EQ(card.width(), 320);
            if (folder.isEmpty()) continue;
            const QImage picture = card.grab().toImage();
            QImage framed(picture.size() + QSize(40, 40), QImage::Format_ARGB32_Premultiplied);
            framed.fill(dark ? QColor(20, 24, 34) : QColor(70, 90, 120));
            QPainter(&framed).drawImage(20, 20, picture);
            const QString name = QStringLiteral("nowplaying-card-%1%2.png")
                                     .arg(QLatin1StringView(c.name), dark ? QStringLiteral("-dark") : QString());
            EXPECT_TRUE(framed.save(QDir(folder).filePath(name)));
        }
    }
    QApplication::setPalette(saved);
}

}  // namespace
}  // namespace nowplaying_panel_test
