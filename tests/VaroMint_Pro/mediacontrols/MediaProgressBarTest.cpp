#include "MediaControlsTestSupport.h"

#include "fixtures/nowplaying/FakeMediaService.h"
#include "VaroMint_Pro/nowplaying/controls/MediaProgressBar.h"
#include "VaroMint_Pro/nowplaying/controls/ProgressTimeText.h"
#include "support/PointerEvents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

using namespace std::chrono_literals;
using varomint::MediaProgressBar;
using varomint::formatProgressTime;
using namespace mediacontrolstest;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(ProgressTimeText, WholeMinutesAndSecondsTruncatedWithoutHours) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0, "0:00"},   {9.99, "0:09"},     {59.9, "0:59"},      {75, "1:15"},
                 {3600, "60:00"}, {4503, "75:03"}, {kNaN, "0:00"},      {kInfinity, "0:00"},
                 {-kInfinity, "0:00"}, {-5, "0:00"}};
    for (const auto& c : cases) EXPECT_EQ(formatProgressTime(c.seconds), c.text) << c.seconds;
}

class MediaProgressBarTest : public ::testing::Test {
protected:
    void advance(platform::Duration d) { sim.exec().advance(d); }

    // A 200-point bar over a track of `duration` seconds at `elapsed`.
    std::unique_ptr<MediaProgressBar> makeBar(double duration, double elapsed, bool playing,
                                              bool showRemaining = false) {
        service.elapsed = elapsed;
        service.setMedia({.title = QStringLiteral("Song"), .duration = duration, .playbackRate = playing ? 1.0 : 0.0});
        auto bar = std::make_unique<MediaProgressBar>(&service, showRemaining);
        bar->resize(200, 28);
        bar->show();
        return bar;
    }

    // A point over the bar at `fraction` of its width.
    static QPointF at(const MediaProgressBar& bar, double fraction) {
        return {fraction * bar.width(), bar.barContainerRect().center().y()};
    }

    platform::test::SimScope sim;
    varomint::test::FakeMediaService service;
};

TEST_F(MediaProgressBarTest, DraggingShowsThePointerPositionAndSeeksOnlyOnRelease) {
    const auto bar = makeBar(200, 0, true);
    pointer::press(*bar, at(*bar, 0.1));
    pointer::move(*bar, at(*bar, 0.1) + QPointF(2, 0), Qt::LeftButton);
    EXPECT_FALSE(bar->isDragging()) << "two points are not yet a drag";
    EXPECT_EQ(bar->elapsedText(), "0:00");

    pointer::move(*bar, at(*bar, 0.1) + QPointF(-3, 0), Qt::LeftButton);
    EXPECT_TRUE(bar->isDragging()) << "more than two points either way";
    for (const auto& [fraction, text] : {std::pair{0.1, "0:20"}, {0.3, "1:00"}, {1.4, "3:20"}, {-0.2, "0:00"}, {0.5, "1:40"}}) {
        pointer::move(*bar, at(*bar, fraction), Qt::LeftButton);
        EXPECT_EQ(bar->elapsedText(), text);
    }
    EXPECT_DOUBLE_EQ(bar->progress(), 0.5);
    EXPECT_DOUBLE_EQ(bar->barHeight(), MediaProgressBar::kBarHeightExpanded) << "a drag expands at once";
    EXPECT_TRUE(service.commands.isEmpty()) << "no seek while dragging";

    pointer::release(*bar, at(*bar, 0.5));
    EXPECT_EQ(service.commands, QStringList{"seek 100.0"});
    EXPECT_FALSE(bar->isDragging());
}

TEST_F(MediaProgressBarTest, AClickSeeksToItsPointAndAPausedBarShowsItAtOnce) {
    const struct {
        const char* name;
        double duration;
        double fraction;
        const char* seek;
        const char* shown;
    } cases[] = {
        {"the clicked point", 200, 0.75, "seek 150.0", "2:30"},
        {"no duration targets 0", 0, 0.5, "seek 0.0", "0:00"},
        {"a broken duration counts as none", kNaN, 0.5, "seek 0.0", "0:00"},
        {"an endless duration counts as none", kInfinity, 0.5, "seek 0.0", "0:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.commands.clear();
        const auto bar = makeBar(c.duration, 0, false);
        pointer::press(*bar, at(*bar, c.fraction));
        pointer::release(*bar, at(*bar, c.fraction));
        EXPECT_EQ(service.commands, QStringList{c.seek});
        EXPECT_FALSE(bar->isDragging()) << "a click never drags";
        EXPECT_EQ(bar->elapsedText(), c.shown);
    }
}

TEST_F(MediaProgressBarTest, APressOnTheLabelsNeitherSeeksNorDrags) {
    const auto bar = makeBar(200, 0, false);
    const QPointF onLabels(100, bar->barContainerRect().bottom() + 4);
    pointer::press(*bar, onLabels);
    pointer::move(*bar, onLabels + QPointF(40, 0), Qt::LeftButton);
    pointer::release(*bar, onLabels + QPointF(40, 0));
    EXPECT_TRUE(service.commands.isEmpty());
    EXPECT_FALSE(bar->isDragging());
}

TEST_F(MediaProgressBarTest, TheRightLabelShowsTheDurationOrTheRemainingTime) {
    const struct {
        double elapsed;
        bool remaining;
        const char* left;
        const char* right;
        double progress;
    } cases[] = {
        {30, false, "0:30", "3:20", 0.15},
        {30, true, "0:30", "-2:50", 0.15},
        {250, true, "4:10", "-0:00", 1},
        {-4, false, "0:00", "3:20", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.elapsed << (c.remaining ? " remaining" : ""));
        const auto bar = makeBar(200, c.elapsed, false, c.remaining);
        EXPECT_EQ(bar->elapsedText(), c.left);
        EXPECT_EQ(bar->rightText(), c.right);
        EXPECT_DOUBLE_EQ(bar->progress(), c.progress);
    }
}

TEST_F(MediaProgressBarTest, ItRedrawsFourTimesASecondOnlyWhilePlaying) {
    const auto bar = makeBar(200, 30, false);
    service.elapsed = 40;  // the service moves on without announcing it
    advance(2s);
    EXPECT_FALSE(bar->isTicking());
    EXPECT_EQ(bar->elapsedText(), "0:30") << "paused, the bar does not redraw on its own";

    service.setMedia({.title = QStringLiteral("Song"), .duration = 200, .playbackRate = 1});
    EXPECT_TRUE(bar->isTicking());
    EXPECT_EQ(bar->elapsedText(), "0:40") << "a change redraws at once";
    service.elapsed = 41;
    advance(240ms);
    EXPECT_EQ(bar->elapsedText(), "0:40");
    advance(10ms);
    EXPECT_EQ(bar->elapsedText(), "0:41");
    service.elapsed = 42;
    advance(250ms);
    EXPECT_EQ(bar->elapsedText(), "0:42");

    service.setMedia({.title = QStringLiteral("Song"), .duration = 200, .playbackRate = 0});
    EXPECT_FALSE(bar->isTicking());
    service.elapsed = 50;
    advance(1s);
    EXPECT_EQ(bar->elapsedText(), "0:42");

    service.setMedia({.title = QStringLiteral("Song"), .duration = 200, .playbackRate = 1});
    bar->hide();
    EXPECT_FALSE(bar->isTicking()) << "a hidden bar does not redraw";
    bar->show();
    EXPECT_TRUE(bar->isTicking());
}

TEST_F(MediaProgressBarTest, HoverGrowsTheBarAndBrightensTheLabelsOnTheAnimationSpeed) {
    for (const double speed : {1.0, 4.0}) {
        SCOPED_TRACE(testing::Message() << "speed " << speed);
        setAnimationSpeed(speed);
        const auto bar = makeBar(200, 30, false);
        EXPECT_DOUBLE_EQ(bar->barHeight(), MediaProgressBar::kBarHeight);
        EXPECT_DOUBLE_EQ(bar->labelOpacity(), MediaProgressBar::kRestingLabelOpacity);

        pointer::move(*bar, at(*bar, 0.5));
        EXPECT_TRUE(bar->isHovering());
        if (speed == 1) {
            EXPECT_LT(bar->barHeight(), MediaProgressBar::kBarHeightExpanded) << "springs";
            advance(1s);
        }
        EXPECT_DOUBLE_EQ(bar->barHeight(), MediaProgressBar::kBarHeightExpanded);
        EXPECT_DOUBLE_EQ(bar->labelOpacity(), 1);

        // A drag released away from the bar settles back.
        pointer::press(*bar, at(*bar, 0.5));
        pointer::move(*bar, at(*bar, 0.8), Qt::LeftButton);
        pointer::leave(*bar);
        EXPECT_DOUBLE_EQ(bar->barHeight(), MediaProgressBar::kBarHeightExpanded) << "still dragging";
        pointer::release(*bar, QPointF(160, -30));
        if (speed == 1) advance(1s);
        EXPECT_DOUBLE_EQ(bar->barHeight(), MediaProgressBar::kBarHeight);
        EXPECT_DOUBLE_EQ(bar->labelOpacity(), MediaProgressBar::kRestingLabelOpacity);
    }
}

TEST_F(MediaProgressBarTest, TheFillCoversTheElapsedShareOfTheTrack) {
    const auto bar = makeBar(200, 50, false);
    const QImage image = render(*bar);
    const int y = int(bar->barContainerRect().center().y());
    const QColor filled = image.pixelColor(25, y);
    const QColor track = image.pixelColor(150, y);
    EXPECT_GT(filled.alpha(), track.alpha()) << "the fill is opaque, the track faint";
    EXPECT_EQ(image.pixelColor(45, y), filled) << "up to a quarter";
    EXPECT_EQ(image.pixelColor(55, y), track) << "and not beyond";
}

}  // namespace
