#include "fixtures/dock/ProfilesOnFirstUse.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimWorkspace.h"
#include "Platform/symbols/Symbols.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/nowplaying/fanout/AvailableMediaSourcePlaceholder.h"
#include "VaroMint_Pro/nowplaying/fanout/NowPlayingMediaSourceFanOutView.h"
#include "support/KeptPicture.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using varomint::AvailableMediaSourcePlaceholder;
using varomint::MediaSourceApplication;
using varomint::NowPlayingMediaSourceFanOutView;

void save(const QImage& picture, const char* name) {
    if (const QString folder = varomint::test::pictureFolder(); !folder.isEmpty()) {
        picture.save(folder + u'/' + QString::fromLatin1(name));
    }
}

// On a mid-grey ground, as over a desktop picture.
QImage onGround(QWidget& widget, double scale) {
    const QImage drawn = widget.grab().toImage();
    QImage picture(drawn.size() * scale, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(128, 136, 150));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(drawn.size()) * scale), drawn);
    return picture;
}

class MediaSourceFanOutPicturesTest : public ::testing::Test {
protected:
    platform::test::SimScope sim{platform::sim::Scenario{}};
    varomint::test::ProfilesOnFirstUse dockProfiles;
};

// The plus stands in the middle in the scheme's label colour, the dashed edge inside the faint
// square, and the corners outside the rounded square stay clear.
TEST_F(MediaSourceFanOutPicturesTest, ThePlaceholderIsARoundedSquareWithADashedEdgeAndAPlus) {
    struct Case {
        const char* file;
        QColor window;
        bool lightPlus;
    };
    const Case cases[] = {
        {"media-source-placeholder.png", QColor(236, 236, 236), false},
        {"media-source-placeholder-dark.png", QColor(40, 40, 40), true},
    };
    const QPalette original = QApplication::palette();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QPalette palette = original;
        palette.setColor(QPalette::Window, c.window);
        QApplication::setPalette(palette);
        AvailableMediaSourcePlaceholder placeholder(40);
        EXPECT_EQ(placeholder.size(), QSize(40, 40));
        EXPECT_NEAR(placeholder.cornerRadius(), 8.948, 0.001);
        const QImage drawn = placeholder.grab().toImage();
        EXPECT_EQ(drawn.pixelColor(0, 0).alpha(), 0) << "the corner is clipped";
        const QColor plus = drawn.pixelColor(20, 20);
        EXPECT_GT(plus.alpha(), drawn.pixelColor(20, 8).alpha()) << "the plus is drawn over the fill";
        EXPECT_EQ(plus.lightnessF() > 0.5, c.lightPlus);
        // Along the top edge, 4.7 points in, the dashes come and go.
        int dashes = 0;
        for (int x = 12; x < 28; ++x)
            if (drawn.pixelColor(x, 4).alpha() > drawn.pixelColor(x, 7).alpha() + 10) ++dashes;
        EXPECT_GT(dashes, 2);
        EXPECT_LT(dashes, 16);
        save(onGround(placeholder, 4), c.file);
    }
    QApplication::setPalette(original);
}

TEST_F(MediaSourceFanOutPicturesTest, TheFanShowsTheSourcesAndAFreePlace) {
    for (const QString id : {"Player", "Radio"})
        sim.workspace().setInstalledApplication("org.example." + id, "/usr/share/applications/" + id + ".desktop");
    QList<MediaSourceApplication> stored{{"org.example.Player", "Player"}, {"org.example.Radio", "Radio"}};
    NowPlayingMediaSourceFanOutView fan(NowPlayingMediaSourceFanOutView::Fields{
        .applications = {.get = [&] { return stored; }, .set = [&](const auto& list) { stored = list; }},
        .dockPosition = varomint::DockPosition::bottom,
        .iconSize = 40,
        .longPressDelay = 0.5,
        .onDismiss = [] {}},
        NowPlayingMediaSourceFanOutView::Services{.profiles = &dockProfiles()});
    fan.show();
    sim.exec().advance(2s);
    fan.stack().setHovered("empty-0", true);
    sim.exec().advance(1s);
    EXPECT_TRUE(fan.stack().isExpanded());
    const QImage picture = onGround(fan, 2);
    save(picture, "media-source-fan.png");

    const QImage symbol = sim.platform().symbols().image("arrow.triangle.2.circlepath", {.pointSize = 64});
    EXPECT_GT(symbol.pixelColor(32, 11).alpha(), 0) << "the upper arc";
    EXPECT_EQ(symbol.pixelColor(32, 32).alpha(), 0) << "an open middle";
    save(symbol, "arrow.triangle.2.circlepath.png");
}

}  // namespace
