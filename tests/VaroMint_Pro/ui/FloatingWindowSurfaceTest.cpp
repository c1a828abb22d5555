#include "Platform/compositing/Compositing.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimCompositing.h"
#include "Platform/test/SimScope.h"
#include "Platform/windows/OwnWindows.h"
#include "VaroMint_Pro/ui/FloatingWindow.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace varomint;

namespace {

// An own window follows the compositing manager: translucent and whole while one runs; without
// one filled with its opaque surface and cut to its rounded outline, and back again.
class FloatingWindowSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim.platform().ownWindows().apply(&window, platform::WindowAttributes::panel());
        window.resize(200, 100);
        window.show();
        window.setOpaqueSurface({.cornerRadius = 20, .color = materialFill(DockBackgroundMaterial::regular, ColorScheme::dark)});
    }
    QRegion shape() { return sim.platform().compositing().shape(&window); }
    QColor drawnAt(QPoint point) { return window.grab().toImage().pixelColor(point); }
    void setCompositing(bool running) {
        sim.compositing().setCompositing(running);
        sim.exec().runUntilIdle();
    }

    platform::test::SimScope sim;
    FloatingWindow window;
};

TEST_F(FloatingWindowSurfaceTest, IsOpaqueAndShapedOnlyWhileNothingComposes) {
    QList<bool> changes;
    QObject::connect(&window, &FloatingWindow::translucencyChanged, [&](bool translucent) { changes.append(translucent); });
    EXPECT_TRUE(window.isTranslucent());
    EXPECT_TRUE(shape().isEmpty());
    EXPECT_EQ(drawnAt({100, 50}).alpha(), 0) << "the content alone draws a translucent window";

    setCompositing(false);
    EXPECT_FALSE(window.isTranslucent());
    ASSERT_FALSE(shape().isEmpty());
    EXPECT_FALSE(shape().contains(QPoint(0, 0))) << "the corners are cut away";
    EXPECT_FALSE(shape().contains(QPoint(199, 99)));
    EXPECT_TRUE(shape().contains(QPoint(100, 50)));
    EXPECT_TRUE(shape().contains(QPoint(100, 0))) << "the edges stay";
    EXPECT_EQ(drawnAt({100, 50}), opaqueMaterialFill(DockBackgroundMaterial::regular, ColorScheme::dark));

    // The outline follows the window's size.
    window.resize(300, 100);
    EXPECT_TRUE(shape().contains(QPoint(250, 50)));

    setCompositing(true);
    EXPECT_TRUE(window.isTranslucent());
    EXPECT_TRUE(shape().isEmpty());
    EXPECT_EQ(drawnAt({100, 50}).alpha(), 0);
    EXPECT_EQ(changes, (QList<bool>{false, true}));
}

TEST_F(FloatingWindowSurfaceTest, AWindowMadeWithoutCompositingStartsOpaque) {
    setCompositing(false);
    FloatingWindow later;
    sim.platform().ownWindows().apply(&later, platform::WindowAttributes::panel());
    later.resize(80, 80);
    later.setOpaqueSurface({.cornerRadius = 10, .color = QColor(10, 20, 30, 100)});
    EXPECT_FALSE(later.isTranslucent());
    EXPECT_FALSE(sim.platform().compositing().shape(&later).contains(QPoint(0, 0)));
    EXPECT_EQ(later.grab().toImage().pixelColor(40, 40), QColor(10, 20, 30)) << "drawn at full opacity";
}

}  // namespace
