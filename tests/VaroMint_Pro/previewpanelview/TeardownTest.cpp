#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/PanelBackgroundAttachment.h"
#include "VaroMint_Pro/panels/PanelBackgroundWindow.h"
#include "VaroMint_Pro/panels/PanelWindowTeardown.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using varomint::PanelBackgroundAttachment;
using varomint::PanelWindow;

class TeardownTest : public ::testing::Test {
protected:
    TeardownTest() {
        window.setFrame(QRectF(100, 100, 300, 200));
        window.orderFront();
        window.animateFrame(QRectF(100, 100, 600, 400), std::chrono::seconds(1), varomint::TimingCurve::panelFrame());
        sim.exec().advance(100ms);
    }
    std::shared_ptr<PanelBackgroundAttachment> background() {
        auto attachment = std::make_shared<PanelBackgroundAttachment>(
            varomint::DockBackgroundConfiguration{}, varomint::PanelBackgroundPresentation::staticPresentation(),
            varomint::ColorScheme::dark);
        attachment->backgroundWindow().setFrame(window.frame());
        attachment->orderBelowPanel(&window, window.frame());
        return attachment;
    }

    platform::test::SimScope sim;
    PanelWindow window{QStringLiteral("teardown")};
};

TEST_F(TeardownTest, WithNothingElseThePanelStopsWhereItIsAndGoesOffScreen) {
    ASSERT_TRUE(window.isAnimatingFrame());
    const QRectF midway = window.frame();
    varomint::tearDownPanelWindow(&window, nullptr, nullptr);
    EXPECT_FALSE(window.isAnimatingFrame());
    EXPECT_FALSE(window.isOrderedIn());
    sim.exec().advance(2s);
    EXPECT_EQ(window.frame(), midway);
}

TEST_F(TeardownTest, TheContentGoesOnTheNextTurnUnlessNewerContentReplacedIt) {
    auto* finished = new QWidget;
    window.setContentView(finished);
    QPointer<QWidget> watched(finished);
    std::shared_ptr<PanelBackgroundAttachment> attachment = background();
    QPointer<QWidget> backgroundWindow(&attachment->backgroundWindow());
    ASSERT_TRUE(attachment->backgroundWindow().isOrderedIn());

    varomint::tearDownPanelWindow(&window, attachment, finished);
    EXPECT_FALSE(attachment->backgroundWindow().isOrderedIn());
    EXPECT_EQ(window.contentView(), finished);  // still there within this turn
    sim.exec().runUntilIdle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.contentView(), nullptr);
    EXPECT_TRUE(watched.isNull());

    // A newer presentation's content installed before the step runs stays.
    auto* older = new QWidget;
    window.setContentView(older);
    std::shared_ptr<PanelBackgroundAttachment> second = background();
    varomint::tearDownPanelWindow(&window, second, older);
    auto* newer = new QWidget;
    window.setContentView(newer);
    window.orderFront();
    sim.exec().runUntilIdle();
    EXPECT_EQ(window.contentView(), newer);
    EXPECT_TRUE(window.isOrderedIn());
    EXPECT_FALSE(second->backgroundWindow().isVisible());
}

}  // namespace
