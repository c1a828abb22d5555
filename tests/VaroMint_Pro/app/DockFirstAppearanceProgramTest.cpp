#include "DockProgramFixture.h"

#include "fixtures/TestPictures.h"
#include "VaroMint_Pro/dock/view/DockView.h"
#include "VaroMint_Pro/dock/window/autohide/DockAppearTransitionModifier.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <QImage>

#include <chrono>

using namespace std::chrono_literals;

namespace {

using varomint::DockAppearTransitionModifier;

class DockFirstAppearanceProgramTest : public DockProgramTest {
protected:
    void advance(platform::Duration d) {
        for (auto t = platform::Duration(0); t < d; t += 20ms) {
            sim.exec().advance(20ms);
            sim.processQtEvents();
        }
    }
    // How opaque the window is drawn in the middle of its dock, 0 to 255.
    static int alphaAtDock(varomint::DockContainerView& c, const QString& name) {
        QWidget* window = c.window();
        const QImage image = window->grab().toImage();
        varomint::test::keepPicture(image, name);
        const QRect dock(c.dockView()->mapTo(window, QPoint(0, 0)), c.dockView()->size());
        const QPoint at = dock.center() * image.devicePixelRatio();
        return qAlpha(image.pixel(at));
    }
};

// The dock fades and grows in on the appear spring when it first shows, and is drawn as it is
// from then on, however often its window shows again.
TEST_F(DockFirstAppearanceProgramTest, TheDockFadesAndGrowsInOnceWhenItFirstShows) {
    launch();
    varomint::DockContainerView* c = container(mainKey());
    ASSERT_NE(c, nullptr);
    const DockAppearTransitionModifier& appear = c->appearTransition();
    EXPECT_TRUE(appear.appeared());
    EXPECT_TRUE(appear.isRunning());
    EXPECT_LT(appear.opacity(), 0.2);
    EXPECT_LT(appear.scale(), 0.94);

    advance(60ms);
    EXPECT_GT(appear.opacity(), 0);
    EXPECT_LT(appear.opacity(), 1);
    EXPECT_GT(appear.scale(), DockAppearTransitionModifier::kUnappearedScale);
    EXPECT_LT(appear.scale(), 1);
    const int fading = alphaAtDock(*c, QStringLiteral("dock-appearing"));

    advance(1s);
    EXPECT_FALSE(appear.isRunning());
    EXPECT_DOUBLE_EQ(appear.opacity(), 1);
    EXPECT_DOUBLE_EQ(appear.scale(), 1);
    EXPECT_EQ(c->graphicsEffect(), nullptr) << "drawn as it is once in";
    const int shown = alphaAtDock(*c, QStringLiteral("dock-appeared"));
    EXPECT_GT(shown, fading) << "the dock is drawn fainter while it fades in";

    QWidget* window = c->window();
    window->hide();
    window->show();
    sim.processQtEvents();
    EXPECT_FALSE(appear.isRunning());
    EXPECT_DOUBLE_EQ(appear.opacity(), 1);
    EXPECT_EQ(c->graphicsEffect(), nullptr);
}

// Where the animation speed allows no animation the dock is in at once.
TEST_F(DockFirstAppearanceProgramTest, AtTheFastestAnimationSpeedTheDockIsInAtOnce) {
    set(varomint::SettingsKeys::globalAnimationSpeed(), 4.0);
    launch();
    varomint::DockContainerView* c = container(mainKey());
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->appearTransition().appeared());
    EXPECT_FALSE(c->appearTransition().isRunning());
    EXPECT_DOUBLE_EQ(c->appearTransition().opacity(), 1);
    EXPECT_EQ(c->graphicsEffect(), nullptr);
}

}  // namespace
