#include "FooterStripTestTile.h"

#include "tests/VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "VaroMint_Pro/dock/icons/DockHoverStatusState.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneRunningAppsView.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneScrollableStrip.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneSection.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneSectionShell.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneSectionTitles.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

namespace footerstrip_test {
namespace {

using namespace std::chrono_literals;
using varomint::DockPosition;

constexpr int kScale = 1;

// What a widget draws on a clear ground.
QImage picture(QWidget& widget) {
    QImage image(widget.size() * kScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kScale);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// With FOOTERSTRIP_SHOTS set, pictures go there on a dock-like ground for a look (on a display
// server, as the screen shows the window).
void keep(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("FOOTERSTRIP_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    if (QGuiApplication::platformName() == QStringLiteral("xcb") && widget.isWindow()) {
        widget.repaint();
        QCoreApplication::processEvents();
        widget.screen()->grabWindow(widget.winId()).save(folder + QStringLiteral("/screen-") + name + QStringLiteral(".png"));
    }
    QImage shot(widget.size() * kScale, QImage::Format_ARGB32_Premultiplied);
    shot.setDevicePixelRatio(kScale);
    shot.fill(QColor(236, 236, 240));
    QPainter p(&shot);
    p.drawImage(QPointF(0, 0), picture(widget));
    p.end();
    QDir().mkpath(folder);
    shot.save(folder + QStringLiteral("/") + name + QStringLiteral(".png"));
}

int alphaAt(const QImage& image, QPointF point) { return image.pixelColor((point * kScale).toPoint()).alpha(); }

class FooterZonePicturesTest : public docklaunch_test::DockDeskTest {};

TEST_F(FooterZonePicturesTest, AnEndThatCanStillBeScrolledFadesOutAndAnEndAtRestStaysOpaque) {
    for (const DockPosition position : {DockPosition::bottom, DockPosition::left}) {
        SCOPED_TRACE(varomint::toRaw(position).toString().toStdString());
        const bool vertical = varomint::isVertical(position);
        varomint::FooterZoneScrollableStrip strip({.dockPosition = position, .iconSize = 48, .featherScale = 1.2});
        strip.setTiles(solidTiles(10));
        strip.resize(vertical ? QSize(56, 300) : QSize(300, 56));
        strip.show();
        advance(1s);
        const auto along = [&](double d) { return vertical ? QPointF(28, d) : QPointF(d, 28); };
        QImage image = picture(strip);
        keep(strip, QStringLiteral("strip-%1-start").arg(varomint::toRaw(position).toString()));
        // Leading tile (4 ... 52) fully drawn; the trailing end fades to nothing.
        EXPECT_EQ(alphaAt(image, along(20)), 255);
        EXPECT_EQ(alphaAt(image, along(150)), 255);
        EXPECT_LT(alphaAt(image, along(298)), 40);
        EXPECT_LT(alphaAt(image, along(280)), alphaAt(image, along(250)));

        // Scrolled into the middle: both ends fade.
        strip.setScrollOffset(100);
        advance(1s);
        image = picture(strip);
        keep(strip, QStringLiteral("strip-%1-middle").arg(varomint::toRaw(position).toString()));
        EXPECT_LT(alphaAt(image, along(6)), 255);
        EXPECT_LT(alphaAt(image, along(298)), 40);
        // On its card: the border runs along the edge, the round corner is left clear.
        varomint::FooterZoneScrollConfiguration withCard = strip.configuration();
        withCard.showsBackground = true;
        strip.setConfiguration(withCard);
        image = picture(strip);
        keep(strip, QStringLiteral("strip-%1-card").arg(varomint::toRaw(position).toString()));
        EXPECT_GT(alphaAt(image, vertical ? QPointF(0.5, 150) : QPointF(150, 0.5)), 0);
        EXPECT_EQ(alphaAt(image, QPointF(0.5, 0.5)), 0);
    }
}

TEST_F(FooterZonePicturesTest, TheOpenAppsSectionDrawsItsTilesOnTheirCardAndItsTitleAwayFromTheDock) {
    startTracking();
    for (const DockPosition position : {DockPosition::bottom, DockPosition::left}) {
        SCOPED_TRACE(varomint::toRaw(position).toString().toStdString());
        const bool vertical = varomint::isVertical(position);
        varomint::DockHoverStatusState hover;
        auto* page = new varomint::FooterZoneRunningAppsView(
            {.appearance = {.dockPosition = position},
             .showBackgrounds = true,
             .cardBackgroundOpacity = 1,
             .hoverState = &hover},
            {.facade = &facade(), .main = &platform::Platform::current().executor().main()});
        varomint::FooterZoneSection section(varomint::openAppsSectionTitle(), position, 48, &hover, page);
        section.resize(vertical ? QSize(64, 320) : QSize(420, 81));
        section.show();
        advance(1s);
        ASSERT_EQ(page->strip().tiles().size(), 3);
        hover.show(page->visibleApps().first().state.id, page->visibleApps().first().state.name);
        advance(1s);
        const QImage image = picture(section);
        keep(section, QStringLiteral("open-apps-%1").arg(varomint::toRaw(position).toString()));
        // The strip's card lies where the content is; the label's band holds ink too.
        const QRect content = page->geometry();
        EXPECT_GT(alphaAt(image, QPointF(content.center())), 0);
        const QRect label = section.label()->geometry();
        bool inked = false;
        for (int x = label.left(); x < label.right() && !inked; ++x)
            for (int y = label.top(); y < label.bottom() && !inked; ++y) inked = alphaAt(image, QPointF(x, y)) > 0;
        EXPECT_TRUE(inked);
        EXPECT_EQ(vertical, label.bottom() < content.top());
    }
}

TEST_F(FooterZonePicturesTest, ASectionCardShowsEachOfItsStates) {
    struct Case {
        const char* name;
        bool targeted, confirmed, background;
    };
    const Case cases[] = {{"plain", false, false, true}, {"targeted", true, false, false}, {"confirmed", false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        varomint::FooterZoneSectionShell shell(c.targeted, DockPosition::bottom, c.confirmed, c.background,
                                                new SolidTile(48, QColor(90, 90, 200)));
        shell.resize(200, 56);
        shell.show();
        const QImage image = picture(shell);
        keep(shell, QStringLiteral("card-%1").arg(QLatin1StringView(c.name)));
        // The border along the top edge is drawn; the content sits inside it.
        EXPECT_GT(alphaAt(image, QPointF(100, 0.75)), 0);
        EXPECT_EQ(alphaAt(image, QPointF(100, 28)), 255);
    }
}

}  // namespace
}  // namespace footerstrip_test
