#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/window/IconAppearanceMonitor.h"
#include "VaroMint_Pro/dock/window/IconChangeProbeView.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/ui/AppearanceAdaptiveIconGeometry.h"
#include "VaroMint_Pro/ui/AppearanceAdaptiveIconView.h"
#include "VaroMint_Pro/ui/MagnificationRenderDensityHost.h"

#include "Platform/screens/Screens.h"
#include "Platform/sim/SimCompositing.h"
#include "Platform/windows/OwnWindows.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace varomint;
using namespace std::chrono_literals;
namespace g = varomint::appearanceAdaptiveIcon;

TEST(AppearanceAdaptiveIconGeometry, FitFillRenderScaleAndTheCappedDrawingBounds) {
    EXPECT_EQ(g::contentRect(IconContentMode::fill, 2, {40, 40}), QRectF(-20, 0, 80, 40));
    EXPECT_EQ(g::contentRect(IconContentMode::fit, 2, {40, 40}), QRectF(0, 0, 40, 40));
    EXPECT_EQ(g::contentRect(IconContentMode::fill, 0.5, {40, 40}), QRectF(0, -20, 40, 80));
    EXPECT_EQ(g::contentRect(IconContentMode::fill, 0, {40, 40}), QRectF(0, 0, 40, 40)) << "no aspect counts as 1";

    const struct {
        double target, backing, scale;
    } scales[] = {{4, 2, 2}, {1.5, 2, 1}, {0, 2, 1}, {4, 0, 1}, {6, 2, 3}};
    for (const auto& c : scales) EXPECT_EQ(g::renderScale(c.target, c.backing), c.scale) << c.target << "/" << c.backing;

    EXPECT_EQ(g::imageViewGeometry({0, 0, 100, 100}, 1), (g::ImageViewGeometry{{0, 0, 100, 100}, {64, 64}}));
    EXPECT_EQ(g::imageViewGeometry({0, 0, 100, 100}, 2), (g::ImageViewGeometry{{0, 0, 200, 200}, {128, 128}}));
    EXPECT_EQ(g::imageViewGeometry({-20, 0, 80, 40}, 2), (g::ImageViewGeometry{{-40, 0, 160, 80}, {128, 64}}));
    EXPECT_EQ(g::imageViewGeometry({0, 0, 40, 40}, 1), (g::ImageViewGeometry{{0, 0, 40, 40}, {40, 40}}));
}

QImage square(QColor color, QSize size = {32, 32}) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

TEST(AppearanceAdaptiveIconView, TakesItsImageSchemeAndModeAndReleasesTheDensityHalfASecondLater) {
    platform::test::SimScope sim;
    AppearanceAdaptiveIconView view;
    EXPECT_FALSE(view.appliedColorScheme().has_value());
    view.setIcon(square(Qt::red, {0, 0}), IconContentMode::fill, ColorScheme::dark);
    EXPECT_EQ(view.imageAspect(), 1.0) << "no height, aspect 1";
    view.setIcon(square(Qt::red, {64, 32}), IconContentMode::fill, ColorScheme::light);
    EXPECT_EQ(view.imageAspect(), 2.0);
    EXPECT_EQ(view.appliedColorScheme(), ColorScheme::light);

    view.updateMagnifiedDensityTarget(4);
    view.scheduleDensityRelease();
    EXPECT_TRUE(view.isDensityReleasePending());
    sim.exec().advance(300ms);
    view.scheduleDensityRelease();  // the first deadline stands
    sim.exec().advance(250ms);
    EXPECT_EQ(view.magnifiedDensityTarget(), 0);
    EXPECT_FALSE(view.isDensityReleasePending());

    // A new target within the wait cancels the release.
    view.updateMagnifiedDensityTarget(4);
    view.scheduleDensityRelease();
    sim.exec().advance(300ms);
    view.updateMagnifiedDensityTarget(3);
    sim.exec().advance(1s);
    EXPECT_EQ(view.magnifiedDensityTarget(), 3);
}

class Host final : public QWidget, public MagnificationRenderDensityHost {
public:
    bool active = true;
    bool isRenderSyncActive() const override { return active; }
    double contentsScaleBoost() const override { return 1.5; }
    double windowBackingScaleFactor() const override { return 2; }
};

TEST(AppearanceAdaptiveIconView, TakesTheDensityOfTheMagnificationHostItIsAddedUnder) {
    platform::test::SimScope sim;
    Host host;
    QWidget middle(&host);
    host.show();
    AppearanceAdaptiveIconView inside;
    inside.setParent(&middle);
    EXPECT_EQ(inside.magnifiedDensityTarget(), 3);
    host.active = false;
    AppearanceAdaptiveIconView idle;
    idle.setParent(&middle);
    EXPECT_EQ(idle.magnifiedDensityTarget(), 0);
    QWidget plain;
    plain.show();
    AppearanceAdaptiveIconView outside;
    outside.setParent(&plain);
    EXPECT_EQ(outside.magnifiedDensityTarget(), 0);
}

TEST(AppearanceAdaptiveIconView, FillCoversTheFrameAndFitLetterboxes) {
    platform::test::SimScope sim;
    QImage wide(80, 40, QImage::Format_ARGB32_Premultiplied);
    wide.fill(Qt::blue);
    {
        QPainter p(&wide);
        p.fillRect(0, 0, 20, 40, Qt::red);  // the left quarter, clipped away in fill
    }
    AppearanceAdaptiveIconView view;
    view.resize(40, 40);
    view.setIcon(wide, IconContentMode::fill, ColorScheme::light);
    const QImage filled = view.grab().toImage();
    view.setIcon(wide, IconContentMode::fit, ColorScheme::light);
    const QImage fitted = view.grab().toImage();
    EXPECT_EQ(QColor(filled.pixel(1, 20)), QColor(Qt::blue)) << "the red quarter lies outside";
    EXPECT_EQ(QColor(filled.pixel(20, 1)), QColor(Qt::blue));
    EXPECT_EQ(qAlpha(fitted.pixel(20, 2)), 0) << "letterboxed above";
    EXPECT_EQ(QColor(fitted.pixel(2, 20)), QColor(Qt::red));
}

TEST(IconAppearanceMonitor, RefreshesTheIconsOncePerChangeOfTheDrawnIcon) {
    platform::test::SimScope sim;
    QColor color = Qt::gray;
    DockProfileManager profiles(Defaults::standard());
    IconAppearanceMonitor monitor(sim.platform(), profiles, [&color] { return square(color); });
    monitor.start();
    QWidget* window = monitor.window();
    ASSERT_NE(window, nullptr);
    monitor.start();
    EXPECT_EQ(monitor.window(), window) << "one window";
    const auto version = [&profiles] { return profiles.customIconVersion(); };
    const qint64 before = version();
    const auto redraw = [&] {
        sim.processQtEvents();
        monitor.probe()->repaint();
        sim.exec().runUntilIdle();
    };
    redraw();
    EXPECT_TRUE(monitor.probe()->lastHash().has_value());
    EXPECT_EQ(version(), before) << "the first draw is the baseline";
    redraw();
    EXPECT_EQ(version(), before) << "the same pixels";
    color = Qt::darkCyan;
    redraw();
    EXPECT_EQ(version(), before + 1);
    redraw();
    EXPECT_EQ(version(), before + 1) << "the new drawing is the baseline";

    monitor.stop();
    EXPECT_EQ(monitor.window(), nullptr);
    monitor.start();
    ASSERT_NE(monitor.probe(), nullptr);
    EXPECT_FALSE(monitor.probe()->lastHash().has_value()) << "a fresh probe";
}

// Never seen, over a compositor or not; standing off the screens it is never drawn on its own,
// so its baseline is taken from the start.
TEST(IconAppearanceMonitor, TheProbeStandsOffEveryScreenAndTakesItsBaselineAtTheStart) {
    platform::test::SimScope sim;
    for (const bool translucent : {true, false}) {
        sim.compositing().setCompositing(translucent);
        DockProfileManager profiles(Defaults::standard());
        IconAppearanceMonitor monitor(sim.platform(), profiles, [] { return square(Qt::gray); });
        monitor.start();
        const QRectF frame = sim.platform().ownWindows().frame(monitor.window());
        bool seen = false;
        for (const platform::Screen& screen : sim.platform().screens().screens()) seen |= screen.frame.intersects(frame);
        EXPECT_FALSE(seen) << frame.x() << "," << frame.y() << (translucent ? " composited" : " plain");
        sim.exec().runUntilIdle();
        EXPECT_TRUE(monitor.probe()->lastHash().has_value()) << "no draw needed";
    }
}

}  // namespace
