// The dock's tooltip overlay on virtual time: a new pill measures itself before it shows, a pill
// outlives its tile by 0.28 s and is cleared 0.4 s after it faded, and a pointer crossing tiles
// moves or cross-fades one pill.

#include "VaroMint_Pro/dock/icons/TooltipOverlayModel.h"
#include "VaroMint_Pro/dock/icons/tooltips/TooltipOverlay.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/NamePill.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace varomint;
using namespace std::chrono_literals;
using Transition = TooltipOverlayModel::Transition;

namespace {

TooltipData tile(QString slot, double x = 100) {
    return {.name = slot == QStringLiteral("app-b") ? QStringLiteral("Mail") : QStringLiteral("Safari"),
            .anchor = QRectF(x, 140, 48, 48), .iconSize = 48, .anchorId = std::move(slot)};
}

class TooltipOverlayModelTest : public ::testing::Test {
protected:
    TooltipOverlayModelTest() {
        QObject::connect(&model, &TooltipOverlayModel::changed, [this](Transition t) { transitions.push_back(t); });
        model.setInputs(inputs(std::nullopt));
    }

    TooltipOverlayInputs inputs(std::optional<TooltipData> tooltip, bool suppressed = false) const {
        TooltipOverlayInputs in;
        in.tooltip = std::move(tooltip);
        in.screen = platform::Screen{.frame = QRectF(0, 0, 1440, 900), .visibleFrame = QRectF(0, 0, 1440, 875)};
        in.textSize = 13;
        in.dockEdgePadding = 8;
        in.dismissesWithoutGrace = suppressed;
        return in;
    }
    void publish(std::optional<TooltipData> tooltip, bool suppressed = false) {
        model.setInputs(inputs(std::move(tooltip), suppressed));
    }
    // A pill for `slot`, measured and on screen.
    void shown(const QString& slot) {
        publish(tile(slot));
        model.reportPillSize({80, 26});
        model.pillAppeared();
        sim.exec().runUntilIdle();
        ASSERT_TRUE(model.isVisible());
        transitions.clear();
    }
    bool saw(Transition t) const { return std::find(transitions.begin(), transitions.end(), t) != transitions.end(); }

    platform::test::SimScope sim;
    TooltipOverlayModel model;
    std::vector<Transition> transitions;
};

TEST_F(TooltipOverlayModelTest, ANewPillIsPlacedAtItsPlaceholderSizeThenJumpsToItsMeasureThenGlides) {
    publish(tile(QStringLiteral("app-a")));
    EXPECT_EQ(model.placementSession(), 1);
    EXPECT_FALSE(model.isVisible()) << "nothing shows before the pill has measured itself";
    EXPECT_EQ(model.targetScale(), TooltipOverlayModel::kHiddenScale);
    EXPECT_EQ(model.pillOffset(), QPointF(124, 140 - 16 - 28)) << "width 0, height 28 at text size 13";

    model.reportPillSize({80, 26});
    EXPECT_EQ(model.pillOffset(), QPointF(84, 98));
    EXPECT_FALSE(model.offsetSettled()) << "the first measured placement jumps";
    sim.exec().runUntilIdle();
    EXPECT_TRUE(model.offsetSettled()) << "later moves glide";

    model.pillAppeared();
    EXPECT_TRUE(model.isVisible());
    EXPECT_EQ(model.targetOpacity(), 1);
    EXPECT_TRUE(saw(Transition::showSpring));
}

TEST_F(TooltipOverlayModelTest, APillOutlivesItsTileByTheGraceThenFadesInPlaceAndIsClearedLater) {
    shown(QStringLiteral("app-a"));
    const QPointF at = model.pillOffset();
    publish(std::nullopt);
    sim.exec().advance(279ms);
    EXPECT_TRUE(model.isVisible());
    EXPECT_EQ(model.pillOffset(), at) << "the pill stays where it was";
    sim.exec().advance(1ms);
    EXPECT_FALSE(model.isVisible());
    EXPECT_TRUE(model.fadesInPlace());
    EXPECT_EQ(model.targetScale(), 1) << "it fades without shrinking";
    EXPECT_TRUE(saw(Transition::hideSpring));
    sim.exec().advance(399ms);
    EXPECT_TRUE(model.active());
    sim.exec().advance(1ms);
    EXPECT_FALSE(model.active());
    EXPECT_FALSE(model.hasPendingWork());
}

TEST_F(TooltipOverlayModelTest, ComingBackToTheSameTileKeepsThePillOrFadesItBackInPlace) {
    shown(QStringLiteral("app-a"));
    publish(std::nullopt);
    sim.exec().advance(200ms);
    publish(tile(QStringLiteral("app-a")));
    EXPECT_TRUE(model.isVisible());
    EXPECT_EQ(model.placementSession(), 1);
    sim.exec().advance(2s);
    EXPECT_TRUE(model.isVisible()) << "the grace was cancelled";

    publish(std::nullopt);
    sim.exec().advance(500ms);  // faded, not yet cleared
    ASSERT_FALSE(model.isVisible());
    publish(tile(QStringLiteral("app-a")));
    EXPECT_TRUE(model.isVisible());
    EXPECT_EQ(model.placementSession(), 1) << "no new placement";
    EXPECT_EQ(model.targetScale(), 1);
    sim.exec().advance(1s);
    EXPECT_TRUE(model.active()) << "the pending clear finds the pill shown again";
}

TEST_F(TooltipOverlayModelTest, AnotherTileDuringTheFadeGetsAFreshPill) {
    shown(QStringLiteral("app-a"));
    publish(std::nullopt);
    sim.exec().advance(500ms);
    publish(tile(QStringLiteral("app-b"), 160));
    EXPECT_EQ(model.placementSession(), 2);
    EXPECT_FALSE(model.isVisible());
    EXPECT_FALSE(model.fadesInPlace());
    EXPECT_EQ(model.pillSize(), QSizeF(0, 0));
    sim.exec().advance(1s);
    EXPECT_EQ(model.active()->anchorId, QStringLiteral("app-b")) << "the old clear was cancelled";
}

TEST_F(TooltipOverlayModelTest, CrossingToANeighbourCrossFadesAfterAGapAndGlidesWithout) {
    shown(QStringLiteral("app-a"));
    publish(std::nullopt);
    publish(tile(QStringLiteral("app-b"), 160));
    EXPECT_EQ(model.placementSession(), 2) << "a new pill measured afresh";
    EXPECT_TRUE(model.isVisible());
    EXPECT_TRUE(saw(Transition::crossFade));
    EXPECT_EQ(model.pillSize(), QSizeF(0, 0));

    model.reportPillSize({70, 26});
    sim.exec().runUntilIdle();
    transitions.clear();
    publish(tile(QStringLiteral("app-a")));  // in the same update as B stops
    EXPECT_EQ(model.placementSession(), 2) << "the pill stays";
    EXPECT_EQ(model.active()->anchorId, QStringLiteral("app-a"));
    EXPECT_TRUE(model.isVisible());
    EXPECT_FALSE(saw(Transition::crossFade));
    EXPECT_TRUE(model.offsetSettled()) << "it glides to its new tile";
}

TEST_F(TooltipOverlayModelTest, PlaybackStartingUnderAShownPillCrossFadesToAMediaPill) {
    shown(QStringLiteral("app-a"));
    TooltipData media = tile(QStringLiteral("app-a"));
    media.mediaInfo = MediaTooltipInfo{.title = QStringLiteral("Song")};
    publish(media);
    EXPECT_EQ(model.placementSession(), 2);
    EXPECT_TRUE(saw(Transition::crossFade));
    EXPECT_TRUE(model.active()->mediaInfo);
}

TEST_F(TooltipOverlayModelTest, AMovingTileCarriesThePillButNotDuringTheGrace) {
    shown(QStringLiteral("app-a"));
    publish(tile(QStringLiteral("app-a"), 130));
    EXPECT_EQ(model.active()->anchor.x(), 130);
    EXPECT_EQ(model.pillOffset().x(), 114);
    publish(std::nullopt);
    EXPECT_EQ(model.pillOffset().x(), 114) << "frozen while the tile shrinks back";
}

TEST_F(TooltipOverlayModelTest, SuppressionFadesAtOnceWithoutTheGrace) {
    shown(QStringLiteral("app-a"));
    publish(std::nullopt, /*suppressed=*/true);
    EXPECT_FALSE(model.isVisible());
    EXPECT_TRUE(model.fadesInPlace());
    sim.exec().advance(400ms);
    EXPECT_FALSE(model.active());

    // Suppressed just after the grace began: still at once.
    shown(QStringLiteral("app-b"));
    publish(std::nullopt);
    sim.exec().advance(100ms);
    publish(std::nullopt, /*suppressed=*/true);
    EXPECT_FALSE(model.isVisible());
    sim.exec().advance(400ms);
    EXPECT_FALSE(model.active());
}

TEST_F(TooltipOverlayModelTest, AnOverlayThatComesOnScreenWithATooltipStartsAFreshPill) {
    TooltipOverlayModel other;
    other.setInputs(inputs(tile(QStringLiteral("app-a"))));
    EXPECT_FALSE(other.active()) << "the first inputs only set them";
    other.appeared();
    EXPECT_EQ(other.placementSession(), 1);
    EXPECT_EQ(other.active()->anchorId, QStringLiteral("app-a"));
}

class TooltipOverlayWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        overlay.resize(1440, 300);
        overlay.setInputs(inputs(std::nullopt));
        overlay.show();
    }
    TooltipOverlayInputs inputs(std::optional<TooltipData> tooltip) const {
        TooltipOverlayInputs in;
        in.tooltip = std::move(tooltip);
        in.screen = platform::Screen{.frame = QRectF(0, 0, 1440, 900), .visibleFrame = QRectF(0, 0, 1440, 875)};
        in.textSize = 13;
        in.dockEdgePadding = 8;
        return in;
    }

    platform::test::SimScope sim;
    TooltipOverlay overlay;
};

TEST_F(TooltipOverlayWidgetTest, ThePillFadesInOnceMeasuredAndOutAfterTheGrace) {
    overlay.setInputs(inputs(tile(QStringLiteral("app-a"))));
    NamePill* pill = overlay.pill();
    ASSERT_NE(pill, nullptr);
    EXPECT_EQ(pill->opacity(), 0) << "measured while invisible";
    EXPECT_EQ(overlay.model().pillSize(), QSizeF(pill->size()));
    EXPECT_EQ(pill->pos(), overlay.model().pillOffset().toPoint());
    EXPECT_EQ(pill->maxContentWidth(), 286) << "0.6 of the visible width, at most 22 x the text size";
    sim.exec().advance(1s);
    EXPECT_NEAR(pill->opacity(), 1, 1e-3);
    EXPECT_NEAR(pill->scale(), 1, 1e-3);
    EXPECT_EQ(pill->pos().y(), 140 - 16 - pill->height());

    overlay.setInputs(inputs(std::nullopt));
    sim.exec().advance(280ms);
    sim.exec().advance(50ms);
    EXPECT_GT(pill->opacity(), 0) << "the fade is a spring";
    EXPECT_LT(pill->opacity(), 1);
    EXPECT_EQ(pill->scale(), 1);
    sim.exec().advance(400ms);
    EXPECT_EQ(overlay.pill(), nullptr);
}

TEST_F(TooltipOverlayWidgetTest, CrossingToANeighbourAfterAGapCrossFadesTheTwoPills) {
    overlay.setInputs(inputs(tile(QStringLiteral("app-a"))));
    sim.exec().advance(1s);
    NamePill* a = overlay.pill();
    overlay.setInputs(inputs(std::nullopt));
    overlay.setInputs(inputs(tile(QStringLiteral("app-b"), 160)));
    NamePill* b = overlay.pill();
    ASSERT_NE(b, a);
    EXPECT_EQ(b->name(), QStringLiteral("Mail"));
    sim.exec().advance(90ms);
    ASSERT_EQ(overlay.findChildren<NamePill*>().size(), 2);
    EXPECT_GT(a->opacity(), 0.1);
    EXPECT_LT(a->opacity(), 0.9);
    EXPECT_GT(b->opacity(), 0.1);
    EXPECT_LT(b->opacity(), 0.9);
    sim.exec().advance(1s);
    EXPECT_EQ(overlay.findChildren<NamePill*>(), QList<NamePill*>{b});
    EXPECT_EQ(b->opacity(), 1);
}

TEST_F(TooltipOverlayWidgetTest, CrossingStraightToANeighbourShowsItsNameInOnePillAsANewPillWould) {
    TooltipData a = tile(QStringLiteral("app-a"));
    a.isFocused = true;
    overlay.setInputs(inputs(a));
    sim.exec().advance(1s);
    NamePill* pill = overlay.pill();
    ASSERT_NE(pill, nullptr);
    ASSERT_EQ(pill->focusProgress(), 1);
    const QPoint at = pill->pos();

    overlay.setInputs(inputs(tile(QStringLiteral("app-b"), 160)));
    ASSERT_EQ(overlay.pill(), pill) << "the pill is kept";
    EXPECT_EQ(overlay.findChildren<NamePill*>().size(), 1);
    NamePill fresh(QStringLiteral("Mail"), 13, DockBackgroundConfiguration{});
    fresh.setMaxContentWidth(pill->maxContentWidth());
    EXPECT_EQ(pill->name(), QStringLiteral("Mail"));
    EXPECT_EQ(pill->size(), fresh.size()) << "at its own width at once";
    EXPECT_EQ(pill->focusProgress(), 0) << "the accent went with the focused tile";
    EXPECT_EQ(pill->opacity(), 1);
    EXPECT_EQ(pill->grab().toImage(), fresh.grab().toImage());
    sim.exec().advance(1s);
    EXPECT_EQ(pill->pos(), overlay.model().pillOffset().toPoint());
    EXPECT_GT(pill->x(), at.x()) << "over the neighbour";
}

TEST_F(TooltipOverlayWidgetTest, AtFourTimesSpeedThePillShowsAtOnceButItsPlaceStillGlides) {
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0);
    overlay.setInputs(inputs(tile(QStringLiteral("app-a"))));
    sim.exec().runUntilIdle();
    NamePill* pill = overlay.pill();
    ASSERT_NE(pill, nullptr);
    EXPECT_EQ(pill->opacity(), 1);
    const int x = pill->x();
    overlay.setInputs(inputs(tile(QStringLiteral("app-a"), 200)));
    sim.exec().advance(50ms);
    EXPECT_GT(pill->x(), x);
    EXPECT_LT(pill->x(), x + 100) << "the offset spring ignores the speed";
    sim.exec().advance(1s);
    EXPECT_EQ(pill->x(), x + 100);
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 1.0);
}

}  // namespace
