#include "VaroMint_Pro/systemwidgets/controls/InlineSlider.h"

#include "fixtures/TestPictures.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "support/PointerEvents.h"

#include <QImage>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

using varomint::InlineSlider;

TEST(InlineSliderTest, APressWritesTheValueUnderThePointerClampedToTheRange) {
    platform::test::SimScope sim;
    const struct {
        Qt::Orientation axis;
        double lower, upper;
        double at;
        double value;
    } cases[] = {
        // Length 100, thumb 14: 86 of travel.
        {Qt::Horizontal, 0, 1, 7, 0},     {Qt::Horizontal, 0, 1, -20, 0}, {Qt::Horizontal, 0, 1, 50, 43.0 / 86},
        {Qt::Horizontal, 0, 1, 93, 1},    {Qt::Horizontal, 0, 1, 300, 1}, {Qt::Vertical, 0, 1, 7, 1},
        {Qt::Vertical, 0, 1, 93, 0},      {Qt::Vertical, 0, 1, 50, 43.0 / 86},
        {Qt::Horizontal, 10, 20, 50, 10 + 10 * 43.0 / 86},
        {Qt::Horizontal, 5, 5, 80, 5},    // equal bounds write the lower one
        {Qt::Horizontal, 1, 0, 93, 0},    // upper below lower: lower + (upper - lower) × t
    };
    for (const auto& c : cases) {
        InlineSlider slider(c.lower, c.upper, c.axis, 4, 14);
        slider.resize(c.axis == Qt::Horizontal ? QSize(100, 14) : QSize(14, 100));
        QList<double> written;
        QObject::connect(&slider, &InlineSlider::valueChanged, [&written](double v) { written << v; });
        pointer::press(slider, c.axis == Qt::Horizontal ? QPointF(c.at, 7) : QPointF(7, c.at));
        EXPECT_TRUE(slider.isDragging());
        EXPECT_NEAR(slider.value(), c.value, 1e-12) << c.at;
        EXPECT_LE(written.size(), 1);
        pointer::release(slider, {0, 0});
        EXPECT_FALSE(slider.isDragging());
    }
}

TEST(InlineSliderTest, TheDragIsFollowedOutsideAndTheReleaseWritesNothing) {
    platform::test::SimScope sim;
    InlineSlider slider(Qt::Horizontal, 4, 14);
    slider.resize(100, 14);
    QList<double> written;
    QObject::connect(&slider, &InlineSlider::valueChanged, [&written](double v) { written << v; });
    pointer::press(slider, {50, 7});
    pointer::move(slider, {-40, 300}, Qt::LeftButton);
    pointer::move(slider, {93, -50}, Qt::LeftButton);
    pointer::release(slider, {20, 7});
    EXPECT_EQ(written, (QList<double>{43.0 / 86, 0, 1}));
    EXPECT_FALSE(slider.isDragging());
    pointer::move(slider, {50, 7}, Qt::LeftButton);  // no longer dragging
    EXPECT_DOUBLE_EQ(slider.value(), 1);
}

TEST(InlineSliderTest, ASliderNoLongerThanItsThumbWritesTheLowerBound) {
    platform::test::SimScope sim;
    InlineSlider slider(0.2, 0.8, Qt::Horizontal, 4, 14);
    slider.resize(14, 14);
    slider.setValue(0.5);
    pointer::press(slider, {7, 7});
    EXPECT_DOUBLE_EQ(slider.value(), 0.2);
}

TEST(InlineSliderTest, TheThumbSitsAtTheUnclampedFractionAndSetValueStaysQuiet) {
    platform::test::SimScope sim;
    const struct {
        Qt::Orientation axis;
        double value;
        double centre;  // along the axis, from the left or the top
    } cases[] = {
        {Qt::Horizontal, 0, 7}, {Qt::Horizontal, 1, 93}, {Qt::Horizontal, 0.5, 50}, {Qt::Horizontal, 1.5, 136},
        {Qt::Vertical, 0, 93},  {Qt::Vertical, 1, 7},    {Qt::Vertical, -0.5, 136},
    };
    for (const auto& c : cases) {
        InlineSlider slider(c.axis, 4, 14);
        slider.resize(c.axis == Qt::Horizontal ? QSize(100, 14) : QSize(14, 100));
        int written = 0;
        QObject::connect(&slider, &InlineSlider::valueChanged, [&written] { ++written; });
        slider.setValue(c.value);
        const QPointF centre = slider.thumbCentre();
        EXPECT_DOUBLE_EQ(c.axis == Qt::Horizontal ? centre.x() : centre.y(), c.centre) << c.value;
        EXPECT_EQ(written, 0);
    }
}

// The slider drawn at twice its size over a dark panel, also left among the test pictures.
QImage render(InlineSlider& slider, const char* name) {
    const QImage picture = varomint::test::enlargedTestPicture(slider, 2, QColor(30, 32, 40));
    varomint::test::keepPicture(picture, QString::fromLatin1(name));
    return picture;
}

int brightness(const QImage& picture, QPointF at) { return picture.pixelColor((at * 2).toPoint()).red(); }

TEST(InlineSliderTest, TheFillIsBrightUpToTheThumbAndTheTrackFaintBeyond) {
    platform::test::SimScope sim;
    InlineSlider horizontal(Qt::Horizontal, 4, 14);
    horizontal.resize(200, 14);
    horizontal.setValue(0.5);
    const QImage across = render(horizontal, "inline-slider-horizontal");
    const int background = 30;
    EXPECT_GT(brightness(across, {40, 7}), 190);        // the fill, 80 % white
    const int track = brightness(across, {170, 7});     // the track, 15 % white
    EXPECT_GT(track, background + 15);
    EXPECT_LT(track, 90);
    EXPECT_GT(brightness(across, {100, 7}), 245);       // the thumb
    EXPECT_EQ(brightness(across, {170, 1}), background);  // nothing beside the track

    // While dragged the thumb grows, smoothly.
    pointer::press(horizontal, {100, 7});
    sim.exec().advance(std::chrono::milliseconds(300));
    const QImage dragged = render(horizontal, "inline-slider-dragged");
    EXPECT_GT(brightness(dragged, {100 + 7.6, 7}), 200);
    EXPECT_LT(brightness(across, {100 + 7.6, 7}), 200);
    pointer::release(horizontal, {100, 7});

    InlineSlider vertical(Qt::Vertical, 4, 14);
    vertical.resize(14, 200);
    vertical.setValue(0.25);
    const QImage up = render(vertical, "inline-slider-vertical");
    EXPECT_GT(brightness(up, {7, 190}), 190);  // filled from the bottom
    EXPECT_LT(brightness(up, {7, 40}), 90);
}

TEST(InlineSliderTest, ItIsExactlyAThumbThickAcrossItsAxis) {
    platform::test::SimScope sim;
    const InlineSlider horizontal(Qt::Horizontal, 4, 14);
    const InlineSlider vertical(Qt::Vertical, 4, 14);
    EXPECT_EQ(horizontal.sizeHint().height(), 14);
    EXPECT_EQ(vertical.sizeHint().width(), 14);
    EXPECT_EQ(horizontal.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(vertical.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

}  // namespace
