#include "tests/Quellarix/support/LogCapture.h"

#include "Platform/core/Platform.h"
#include "Platform/sim/Journal.h"
#include "Platform/test/SimScope.h"
#include "Platform/windows/OwnWindows.h"
#include "Quellarix/overlay/OverlayManager.h"
#include "Quellarix/overlay/SkyOverlayModifier.h"
#include "Quellarix/overlay/TopmostWindow.h"
#include "Quellarix/system/ScreenLockObserver.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace quellarix {
namespace {

class SizedView : public QWidget {
public:
    QSize sizeHint() const override { return {200, 80}; }
};

class SkyOverlayModifierTest : public ::testing::Test {
protected:
    std::unique_ptr<SkyOverlayModifier> attach(bool enabled) {
        auto view = std::make_unique<SizedView>();
        overlayView = view.get();
        return std::make_unique<SkyOverlayModifier>(&host, enabled, OverlayAnchor::center(), OverlayVisibility::always,
                                                    std::nullopt, std::move(view), manager);
    }

    platform::test::SimScope sim;
    test::LogCapture log;
    ScreenLockObserver lockObserver{sim.platform()};
    OverlayManager manager{lockObserver, sim.platform()};
    QWidget host;
    QPointer<QWidget> overlayView;
};

TEST_F(SkyOverlayModifierTest, PinsItsViewWhileEnabledAndTheHostIsShown) {
    auto modifier = attach(true);
    EXPECT_FALSE(manager.isEnabled());  // the host is not on screen yet
    host.show();
    ASSERT_TRUE(manager.isShowing());
    EXPECT_EQ(manager.overlayWindow()->content(), overlayView);
    EXPECT_EQ(manager.overlayWindow()->screenFrame().size(), QSizeF(200, 80));
    // The overlay window is ours at the overlay's level and behaviour.
    const platform::WindowAttributes a = sim.platform().ownWindows().attributes(manager.overlayWindow());
    EXPECT_EQ(a.level, 2147483645);
    EXPECT_EQ(a.collectionBehavior, 321u);

    modifier->setEnabled(false);
    EXPECT_FALSE(manager.isEnabled());
    ASSERT_TRUE(overlayView);  // handed back, not destroyed
    EXPECT_EQ(overlayView->parent(), nullptr);
    modifier->setEnabled(true);
    EXPECT_TRUE(manager.isShowing());
    // Hiding the host unpins; showing it again pins the same view.
    host.hide();
    EXPECT_FALSE(manager.isEnabled());
    host.show();
    EXPECT_EQ(manager.overlayWindow()->content(), overlayView);
}

TEST_F(SkyOverlayModifierTest, TheInitialValueAloneDoesNothingAndTheModifierTakesItsViewAlong) {
    host.show();
    auto modifier = attach(false);
    EXPECT_FALSE(manager.isEnabled());
    modifier->setEnabled(false);  // no change
    EXPECT_FALSE(manager.isEnabled());
    modifier->setEnabled(true);
    EXPECT_TRUE(manager.isShowing());
    modifier.reset();
    EXPECT_FALSE(manager.isEnabled());
    EXPECT_FALSE(overlayView);
    EXPECT_EQ(log.messages(Logger::Level::info).count(QStringLiteral("Overlay: disabled")), 1);
}

}  // namespace
}  // namespace quellarix
