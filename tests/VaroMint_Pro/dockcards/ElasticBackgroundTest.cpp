#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimCompositing.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/window/ElasticDockBackground.h"
#include "VaroMint_Pro/dock/window/TaskbarBackground.h"
#include "VaroMint_Pro/dock/motion/magnification/ElasticStretchLayerHost.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/ui/background/BackgroundImageOverlay.h"
#include "VaroMint_Pro/ui/background/DockBackgroundView.h"

#include "support/WindowPicture.h"
#include "support/KeptPicture.h"
#include "support/PaintCounter.h"

#include <QEvent>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

using namespace varomint;
using namespace std::chrono_literals;

using varomint::test::PaintCounter;

namespace {

class DockBackgroundsTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    DockBackgroundConfiguration configuration = [] {
        DockBackgroundConfiguration c;
        c.backgroundStyle = DockBackgroundStyle::solidColor;
        c.solidColor = {0.2, 0.4, 0.8};
        return c;
    }();
    QString picture = [this] {
        QImage image(80, 40, QImage::Format_ARGB32);
        image.fill(QColor(255, 200, 0));
        QPainter p(&image);
        p.fillRect(0, 0, 40, 40, QColor(200, 0, 120));
        p.end();
        const QString path = sim.sandbox() + QStringLiteral("/dock-image.png");
        image.save(path);
        return path;
    }();

    static void save(QWidget& w, const char* name) {
        if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty())
            w.grab().save(dir + QLatin1Char('/') + QLatin1String(name));
    }
};

TEST_F(DockBackgroundsTest, TaskbarDrawsSurfaceAndImageAndTakesNoPointer) {
    QWidget window;
    window.resize(640, 90);
    auto* taskbar = new TaskbarBackground(14, configuration, picture, 0.5, 1, &window);
    taskbar->setGeometry(20, 15, 600, 60);
    window.show();
    sim.exec().runUntilIdle();
    EXPECT_TRUE(taskbar->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(taskbar->surface().testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(taskbar->image().testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(taskbar->surface().surface(), DockBackgroundSurface::dock);
    EXPECT_FALSE(taskbar->surface().colorScheme());  // the environment's
    ASSERT_TRUE(taskbar->image().cache().cachedImage());
    save(window, "taskbar-background.png");

    // Without an image only the surface is drawn.
    taskbar->setBackgroundImage(std::nullopt, 0.5, 1);
    EXPECT_FALSE(taskbar->image().cache().cachedImage());
    save(window, "taskbar-background-plain.png");
}

TEST_F(DockBackgroundsTest, ElasticBackgroundStretchesWithTheExpansions) {
    MagnificationCoordinator coordinator;
    QWidget window;
    window.resize(700, 90);
    auto* elastic = new ElasticDockBackground(DockPosition::bottom, &coordinator, {14, configuration, ColorScheme::dark},
                                              picture, 0.6, 1, &window);
    elastic->setGeometry(100, 15, 500, 60);
    window.show();
    sim.exec().runUntilIdle();
    EXPECT_TRUE(elastic->host().currentTransform().isIdentity());
    save(window, "elastic-background-rest.png");

    coordinator.state().setExpansions(40, 20);
    coordinator.applyStretch();
    const QTransform t = elastic->host().currentTransform();
    EXPECT_NEAR(t.map(QPointF(0, 30)).x(), -40, 1e-9);
    EXPECT_NEAR(t.map(QPointF(500, 30)).x(), 520, 1e-9);
    save(window, "elastic-background-stretched.png");

    const ElasticDockBackgroundSurface same = elastic->surface();
    elastic->setSurface(same);
    EXPECT_EQ(elastic->surface(), same);
}

// The stretch is drawn whole: the ends move out by the published expansions, rounded, past the
// rest frame, into the room the parent leaves around the background.
TEST_F(DockBackgroundsTest, StretchedEndsAreDrawnBeyondTheRestFrame) {
    struct Case {
        DockPosition position;
        const char* picture;
    };
    for (const Case& c : {Case{DockPosition::bottom, "elastic-background-stretched-bottom.png"},
                          Case{DockPosition::left, "elastic-background-stretched-left.png"}}) {
        SCOPED_TRACE(static_cast<int>(c.position));
        const bool horizontal = isHorizontal(c.position);
        // Points given along the axis (a) and across it (b).
        const auto at = [horizontal](int a, int b) { return horizontal ? QPoint(a, b) : QPoint(b, a); };
        MagnificationCoordinator coordinator;
        QWidget window;
        window.resize(horizontal ? QSize(700, 90) : QSize(90, 700));
        auto* elastic = new ElasticDockBackground(c.position, &coordinator, {14, configuration, ColorScheme::dark},
                                                  picture, 0.6, 1, &window);
        elastic->setGeometry(QRect(at(100, 15), horizontal ? QSize(500, 60) : QSize(60, 500)));
        window.show();
        sim.exec().runUntilIdle();
        const QImage rest = window.grab().toImage();
        const QRgb backdrop = rest.pixel(5, 5);
        EXPECT_EQ(rest.pixel(at(95, 45)), backdrop);
        EXPECT_NE(rest.pixel(at(103, 45)), backdrop);

        coordinator.state().setExpansions(40, 20);
        coordinator.applyStretch();
        EXPECT_EQ(elastic->host().currentTransform().mapRect(QRectF(elastic->rect())),
                  QRectF(QPointF(at(-40, 0)), horizontal ? QSizeF(560, 60) : QSizeF(60, 560)));
        const QImage stretched = window.grab().toImage();
        if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty())
            stretched.save(dir + QLatin1Char('/') + QLatin1String(c.picture));
        // The leading end, 40 out, and the trailing end, 20 out, are drawn...
        EXPECT_NE(stretched.pixel(at(63, 45)), backdrop);
        EXPECT_NE(stretched.pixel(at(617, 45)), backdrop);
        // ...rounded at their corners, as at rest...
        EXPECT_EQ(stretched.pixel(at(61, 16)), backdrop);
        EXPECT_EQ(stretched.pixel(at(618, 73)), backdrop);
        EXPECT_NE(stretched.pixel(at(75, 16)), backdrop);
        // ...and nothing lies beyond them.
        EXPECT_EQ(stretched.pixel(at(56, 45)), backdrop);
        EXPECT_EQ(stretched.pixel(at(624, 45)), backdrop);

        // Back at rest the ends return.
        coordinator.state().setExpansions(0, 0);
        coordinator.applyStretch();
        EXPECT_EQ(window.grab().toImage().pixel(at(63, 45)), backdrop);
    }
}

// The tiles crossing the background each frame leave its picture as it is; each change of its
// own look shows on the next frame.
TEST_F(DockBackgroundsTest, ElasticBackgroundKeepsItsPictureUnderMovingTilesAndShowsItsOwnChanges) {
    struct Case {
        const char* name;
        std::function<void(ElasticDockBackground&)> change;
    };
    const std::vector<Case> cases = {
        {"a solid colour", [this](ElasticDockBackground& b) { b.setSurface({14, configuration, ColorScheme::dark}); }},
        {"no image", [this](ElasticDockBackground& b) { b.setBackgroundImage(std::nullopt, 0.6, 1); }},
        {"the image fainter", [this](ElasticDockBackground& b) { b.setBackgroundImage(picture, 0.1, 1); }},
        {"the image larger", [this](ElasticDockBackground& b) { b.setBackgroundImage(picture, 0.6, 3); }},
        {"the compositing manager gone",
         [this](ElasticDockBackground&) {
             sim.compositing().setCompositing(false);
             sim.exec().runUntilIdle();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MagnificationCoordinator coordinator;
        QWidget window;
        window.resize(700, 90);
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(Qt::white));
        // The system's glass, see-through while a compositing manager runs.
        auto* elastic = new ElasticDockBackground(DockPosition::bottom, &coordinator,
                                                  {14, DockBackgroundConfiguration{}, ColorScheme::dark}, picture, 0.6,
                                                  1, &window);
        elastic->setGeometry(100, 15, 500, 60);
        auto* tile = new QWidget(&window);
        tile->setGeometry(120, 20, 40, 40);
        window.show();
        sim.exec().runUntilIdle();
        const QImage rest = test::shownPicture(window);
        const PaintCounter surface(*elastic->findChild<DockBackgroundView*>());
        const PaintCounter image(elastic->image());
        for (int x = 140; x <= 540; x += 50) {
            tile->move(x, 20);
            EXPECT_EQ(test::shownPicture(window), rest) << x;
        }
        EXPECT_EQ(surface.paints, 0) << "the background is not rendered again";
        EXPECT_EQ(image.paints, 0);

        c.change(*elastic);
        const QImage changed = test::shownPicture(window);
        EXPECT_NE(changed, rest);
        // What shows is what the background draws afresh.
        elastic->host().invalidateContentPicture();
        EXPECT_EQ(test::shownPicture(window), changed);
        sim.compositing().setCompositing(true);
    }
}

}  // namespace
