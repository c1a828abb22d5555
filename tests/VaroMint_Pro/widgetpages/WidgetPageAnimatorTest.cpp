#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/widgets/stack/WidgetPageAnimator.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <chrono>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

using Change = WidgetPageAnimation::Change;

bool sameSpring(const std::optional<SpringCurve>& a, const std::optional<SpringCurve>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->response() == b->response() && a->dampingFraction() == b->dampingFraction());
}

// Steps: "show", or a new requested page with the animation speed; each answers the change.
TEST(WidgetPageAnimation, FollowsTheRequestedPage) {
    const SpringCurve spring = WidgetPageAnimation::kPageSpring;
    const struct Step {
        std::optional<qint64> index;  // none: the pages were shown
        double speed;
        std::optional<Change> change;
        std::optional<qint64> displayed;
    } steps[] = {
        {2, 1, Change{2, std::nullopt}, 2},  // before ever shown: at once
        {std::nullopt, 1, std::nullopt, 2},  // shown: nothing to take over
        {0, 1, Change{0, spring}, 0},
        {0, 1, std::nullopt, 0},  // the page already displayed
        {1, 2, Change{1, SpringCurve(spring.response() / 2, 1)}, 1},
        {2, 4, Change{2, std::nullopt}, 2},
        {0, 3.99, Change{0, std::nullopt}, 0},
        {1, 3.98, Change{1, scaledSpring(spring, 3.98)}, 1},
    };
    WidgetPageAnimation pages(0);
    EXPECT_EQ(pages.displayedIndex(), std::nullopt);
    EXPECT_EQ(pages.shownIndex(), 0);
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(i);
        std::optional<Change> change;
        if (step.index)
            change = pages.setActiveIndex(*step.index, step.speed);
        else
            pages.appeared();
        ASSERT_EQ(change.has_value(), step.change.has_value());
        if (change) {
            EXPECT_EQ(change->displayedIndex, step.change->displayedIndex);
            EXPECT_TRUE(sameSpring(change->animation, step.change->animation));
        }
        EXPECT_EQ(pages.displayedIndex(), step.displayed);
    }
}

TEST(WidgetPageAnimation, ShownBeforeAnyChangeTakesTheRequestedPage) {
    WidgetPageAnimation pages(3);
    pages.appeared();
    EXPECT_EQ(pages.displayedIndex(), 3);
    const std::optional<Change> change = pages.setActiveIndex(1, 1);
    ASSERT_TRUE(change && change->animation);
    EXPECT_EQ(change->animation->response(), 0.24);
}

class PageAnimatorView : public ::testing::Test {
protected:
    WidgetPageAnimator::PageBuilder builder() {
        return [this](qint64 index, QWidget* parent) {
            built.push_back(index);
            return new QLabel(QString::number(index), parent);
        };
    }
    static QString text(QWidget* page) {
        auto* label = qobject_cast<QLabel*>(page);
        return label ? label->text() : QString();
    }

    platform::test::SimScope sim;
    QList<qint64> built;
};

TEST_F(PageAnimatorView, FirstChangeBeforeShowingIsImmediateLaterOnesFade) {
    WidgetPageAnimator animator(0, builder());
    animator.resize(60, 60);
    animator.setActiveIndex(2);
    EXPECT_FALSE(animator.isTransitioning());
    EXPECT_EQ(text(animator.page()), u"2");
    EXPECT_EQ(animator.leavingPage(), nullptr);

    animator.show();
    animator.setActiveIndex(1);
    ASSERT_TRUE(animator.isTransitioning());
    EXPECT_EQ(text(animator.page()), u"1");
    EXPECT_EQ(text(animator.leavingPage()), u"2");
    EXPECT_EQ(animator.page()->geometry(), animator.rect());

    sim.exec().advance(1s);
    EXPECT_FALSE(animator.isTransitioning());
    EXPECT_EQ(animator.leavingPage(), nullptr);
    EXPECT_EQ(animator.findChildren<QLabel*>().size(), 1);
    EXPECT_EQ(built, (QList<qint64>{0, 2, 1}));
}

TEST_F(PageAnimatorView, TheSamePageAgainBuildsNothing) {
    WidgetPageAnimator animator(1, builder());
    animator.show();
    animator.setActiveIndex(1);
    EXPECT_EQ(built, QList<qint64>{1});
    EXPECT_FALSE(animator.isTransitioning());
}

TEST_F(PageAnimatorView, AtFourTimesSpeedPagesChangeAtOnce) {
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0);
    WidgetPageAnimator animator(0, builder());
    animator.show();
    animator.setActiveIndex(1);
    EXPECT_FALSE(animator.isTransitioning());
    EXPECT_EQ(animator.leavingPage(), nullptr);
    EXPECT_EQ(text(animator.page()), u"1");
}

TEST_F(PageAnimatorView, AChangeDuringAFadeDropsTheOlderPage) {
    WidgetPageAnimator animator(0, builder());
    animator.show();
    animator.setActiveIndex(1);
    sim.exec().advance(50ms);
    animator.setActiveIndex(2);
    EXPECT_EQ(text(animator.leavingPage()), u"1");
    EXPECT_EQ(text(animator.page()), u"2");
    EXPECT_EQ(animator.findChildren<QLabel*>().size(), 2);
    sim.exec().advance(1s);
    EXPECT_EQ(animator.findChildren<QLabel*>().size(), 1);
}

}  // namespace
