#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/ui/EdgeMoveTransition.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <memory>

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using namespace std::chrono_literals;
using varomint::EdgeMoveTransition;
using varomint::SpringCurve;

constexpr SpringCurve kSpring{0.3, 1.0};

// A white page with a red block in its lower half.
struct Page {
    Page() {
        page->setAttribute(Qt::WA_DontShowOnScreen);
        page->setAutoFillBackground(true);
        page->setPalette(QPalette(Qt::white));
        page->resize(100, 200);
        block = new QWidget(page.get());
        block->setAutoFillBackground(true);
        block->setPalette(QPalette(Qt::red));
        block->setGeometry(0, 100, 100, 100);
        page->show();
        QApplication::processEvents();
    }
    // Red where the block is drawn at full strength, white where it is not drawn.
    double redness(int y) const {
        const QColor seen = page->grab().toImage().pixelColor(50, y);
        return 1 - seen.greenF();
    }

    std::unique_ptr<QWidget> page = std::make_unique<QWidget>();
    QPointer<QWidget> block;
};

TEST(EdgeMoveTransitionTest, AnEnteringViewFadesInWhileItComesDownFromAboveItsTopEdge) {
    platform::test::SimScope sim;
    Page p;
    EdgeMoveTransition::enter(p.block, kSpring);
    EXPECT_DOUBLE_EQ(EdgeMoveTransition::amount(p.block), 0);
    EXPECT_DOUBLE_EQ(p.redness(150), 0) << "nothing drawn yet";
    sim.exec().advance(80ms);
    const double amount = EdgeMoveTransition::amount(p.block);
    ASSERT_GT(amount, 0.1);
    ASSERT_LT(amount, 0.9);
    // Raised by the part still to come, and faint: drawn above its place, its bottom left bare.
    EXPECT_GT(p.redness(95), 0.05);
    EXPECT_LT(p.redness(110), 0.95);
    EXPECT_DOUBLE_EQ(p.redness(198), 0);
    sim.exec().advance(1s);
    EXPECT_DOUBLE_EQ(EdgeMoveTransition::amount(p.block), 1);
    EXPECT_EQ(p.block->graphicsEffect(), nullptr) << "at rest it draws itself";
    EXPECT_DOUBLE_EQ(p.redness(198), 1);
    EXPECT_DOUBLE_EQ(p.redness(95), 0);
}

TEST(EdgeMoveTransitionTest, ALeavingViewIsDrawnUntilItHasGoneTakesNoInputAndIsThenDeleted) {
    struct Case {
        const char* name;
        std::optional<SpringCurve> spring;
        bool shown;
        bool animates;
    };
    const Case cases[] = {
        {"on a spring", kSpring, true, true},
        {"without a spring", std::nullopt, true, false},
        {"off screen", kSpring, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::test::SimScope sim;
        Page p;
        if (!c.shown) p.page->hide();
        EdgeMoveTransition::leave(p.block, c.spring);
        sim.processQtEvents();
        EXPECT_EQ(!p.block.isNull(), c.animates);
        if (c.animates) {
            EXPECT_TRUE(p.block->testAttribute(Qt::WA_TransparentForMouseEvents));
            EXPECT_TRUE(EdgeMoveTransition::isLeaving(p.block));
            sim.exec().advance(60ms);
            EXPECT_GT(p.redness(150), 0.05) << "still drawn part-way";
        }
        sim.exec().advance(1s);
        sim.processQtEvents();
        EXPECT_TRUE(p.block.isNull());
    }
}

TEST(EdgeMoveTransitionTest, ALeavingViewCalledBackTurnsAroundAndStays) {
    platform::test::SimScope sim;
    Page p;
    EdgeMoveTransition::leave(p.block, kSpring);
    sim.exec().advance(60ms);
    const double part = EdgeMoveTransition::amount(p.block);
    ASSERT_LT(part, 1);
    EdgeMoveTransition::enter(p.block, kSpring);
    EXPECT_NEAR(EdgeMoveTransition::amount(p.block), part, 1e-9) << "from where it stood";
    EXPECT_FALSE(p.block->testAttribute(Qt::WA_TransparentForMouseEvents));
    sim.exec().advance(1s);
    sim.processQtEvents();
    ASSERT_FALSE(p.block.isNull());
    EXPECT_DOUBLE_EQ(EdgeMoveTransition::amount(p.block), 1);
    EXPECT_FALSE(EdgeMoveTransition::isLeaving(p.block));
}

TEST(EdgeMoveTransitionTest, APageClosedWhileAViewLeavesTakesTheTransitionWithIt) {
    platform::test::SimScope sim;
    Page p;
    EdgeMoveTransition::leave(p.block, kSpring);
    sim.exec().advance(60ms);
    ASSERT_FALSE(sim.exec().isIdle()) << "a frame is due";
    p.page.reset();
    EXPECT_TRUE(sim.exec().isIdle()) << "no frame left to touch the deleted view";
    sim.exec().advance(1s);
    sim.processQtEvents();
}

}  // namespace
}  // namespace ui_test
