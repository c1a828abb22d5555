#include "PanelTestSupport.h"

#include "Platform/compositing/Compositing.h"
#include "Platform/core/Platform.h"
#include "Platform/sim/SimCompositing.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/PanelBackgroundAttachment.h"
#include "VaroMint_Pro/panels/PanelBackgroundWindow.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/ui/DockBackgroundPainter.h"

#include <gtest/gtest.h>

using namespace paneltest;
using namespace varomint;

namespace {

class PanelOpaqueBackgroundTest : public ::testing::Test, public PanelFixture {
protected:
    void setCompositing(bool running) {
        sim.compositing().setCompositing(running);
        settle();
    }
    QRegion shapeOf(QWidget& window) { return sim.platform().compositing().shape(&window); }
};

// Without a compositing manager the panel window itself shows its background, opaque in the
// background's colour, and it and its background window are cut to the rounded outline; with
// one again, both are whole and the background window's translucent material shows.
TEST_F(PanelOpaqueBackgroundTest, WithoutCompositingThePanelDrawsItsBackgroundOpaqueAndShaped) {
    setCompositing(false);
    coordinator.show(showAt(QStringLiteral("a")), content());
    settle();
    ASSERT_TRUE(coordinator.isUp());
    PanelBackgroundWindow& background = coordinator.backgroundAttachment()->backgroundWindow();
    const QColor opaque =
        opaqueDockBackgroundColor(DockBackgroundConfiguration::current(), DockBackgroundSurface::panel, panelColorScheme());
    for (FloatingWindow* window : {static_cast<FloatingWindow*>(&coordinator.window()), static_cast<FloatingWindow*>(&background)}) {
        SCOPED_TRACE(qPrintable(window->objectName()));
        EXPECT_FALSE(window->isTranslucent());
        EXPECT_EQ(window->opaqueSurface().color, opaque);
        EXPECT_EQ(window->opaqueSurface().cornerRadius, 22) << "the panel corner radius";
        const QRegion shape = shapeOf(*window);
        EXPECT_FALSE(shape.contains(QPoint(0, 0)));
        EXPECT_TRUE(shape.contains(QPoint(150, 100)));
    }
    EXPECT_EQ(coordinator.window().grab().toImage().pixelColor(150, 5), opaque) << "drawn under the content";

    setCompositing(true);
    EXPECT_TRUE(shapeOf(coordinator.window()).isEmpty());
    EXPECT_TRUE(shapeOf(background).isEmpty());
    EXPECT_EQ(coordinator.window().grab().toImage().pixelColor(150, 5).alpha(), 0);
}

}  // namespace
