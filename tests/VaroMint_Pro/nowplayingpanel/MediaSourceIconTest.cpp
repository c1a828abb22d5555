#include "NowPlayingPanelTestSupport.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "VaroMint_Pro/nowplaying/panel/MediaSourceIcon.h"
#include "support/PointerEvents.h"
#include "support/KeptPicture.h"

#include <QDir>
#include <QPainter>

using namespace std::chrono_literals;
using varomint::MediaSourceIcon;

namespace nowplaying_panel_test {
namespace {

class MediaSourceIconTest : public CardFixture {
protected:
    MediaSourceIconTest() {
        EXPECT_TRUE(sim.desktop().launchApplication({.pid = 4321,
                                                     .bundleIdentifier = QStringLiteral("org.example.player"),
                                                     .name = QStringLiteral("Player")}));
        sim.exec().runUntilIdle();
    }
    MediaInfo fromPlayer() {
        MediaInfo playing = track(QStringLiteral("A"));
        playing.appBundleIdentifier = QStringLiteral("org.example.player");
        playing.appPID = 4321;
        return playing;
    }
    static void hover(QWidget& widget, bool inside) {
        if (inside) {
            pointer::enter(widget, QPointF(20, 20));
        } else {
            pointer::leave(widget);
        }
    }
};

// Hovered the icon closes the media source; otherwise it brings the source forward; without a
// source there is no icon and nothing to click.
TEST_F(MediaSourceIconTest, HoveredItClearsTheSourceElseItOpensIt) {
    struct Case {
        const char* name;
        bool fromPlayer;
        bool hovered;
        bool hasIcon;
        QStringList commands;
        int opened;
    };
    const Case cases[] = {
        {"hovered", true, true, true, {QStringLiteral("clearMediaSource")}, 0},
        {"not hovered", true, false, true, {}, 1},
        {"no source", false, false, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        media.commands.clear();
        media.setMedia(c.fromPlayer ? fromPlayer() : track(QStringLiteral("A")));
        int opened = 0;
        MediaSourceIcon icon(&media, [&] { ++opened; });
        icon.show();
        EXPECT_EQ(icon.hasIcon(), c.hasIcon);
        EXPECT_EQ(icon.testAttribute(Qt::WA_TransparentForMouseEvents), !c.hasIcon);
        hover(icon, c.hovered);
        EXPECT_EQ(icon.isHovering(), c.hovered);
        icon.click();
        EXPECT_EQ(media.commands, c.commands);
        EXPECT_EQ(opened, c.opened);
    }
}

// The icon at rest and the close mark under the pointer, to VAROMINT_TEST_PICTURES.
TEST_F(MediaSourceIconTest, RendersTheIconAndItsCloseMark) {
    const QString folder = varomint::test::pictureFolder();
    media.setMedia(fromPlayer());
    MediaSourceIcon icon(&media, [] {});
    icon.show();
    ASSERT_TRUE(icon.hasIcon());
    QImage sheet(100, 50, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(200, 204, 214));
    {
        QPainter painter(&sheet);
        for (const bool hovered : {false, true}) {
            hover(icon, hovered);
            sim.exec().advance(1s);
            painter.drawImage(hovered ? 55 : 5, 5, icon.grab().toImage());
        }
    }
    if (!folder.isEmpty()) {
        EXPECT_TRUE(sheet.save(QDir(folder).filePath(QStringLiteral("nowplaying-source-icon.png"))));
    }
}

}  // namespace
}  // namespace nowplaying_panel_test
