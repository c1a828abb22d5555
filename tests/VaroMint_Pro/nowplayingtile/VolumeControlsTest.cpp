#include "FakeOutputVolumeDevice.h"

#include "VaroMint_Pro/nowplaying/tile/NowPlayingIdleVolumeView.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/systemwidgets/audio/VolumeController.h"
#include "VaroMint_Pro/systemwidgets/audio/VolumeControllerScroll.h"
#include "VaroMint_Pro/systemwidgets/controls/InlineSlider.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

using namespace std::chrono_literals;

namespace {

using namespace varomint;
using varomint::test::FakeOutputVolumeDevice;

class VolumeControlsTest : public ::testing::Test {
protected:
    VolumeControlsTest() { controller.setDevice(device); }

    platform::test::SimScope sim;
    std::shared_ptr<FakeOutputVolumeDevice> device = std::make_shared<FakeOutputVolumeDevice>();
    VolumeController controller;
};

TEST_F(VolumeControlsTest, TheSpeakerSymbolFollowsTheThresholdsAndTheMuteSwitch) {
    const struct {
        float volume;
        bool muted;
        const char* symbol;
    } cases[] = {
        {0.0f, false, "speaker.slash.fill"},   {0.01f, false, "speaker.wave.1.fill"},
        {0.329f, false, "speaker.wave.1.fill"}, {0.33f, false, "speaker.wave.2.fill"},
        {0.659f, false, "speaker.wave.2.fill"}, {0.66f, false, "speaker.wave.3.fill"},
        {1.0f, false, "speaker.wave.3.fill"},  {0.8f, true, "speaker.slash.fill"},
    };
    for (const auto& c : cases) {
        device->external(c.volume, c.muted);
        EXPECT_EQ(controller.symbolName(), QString::fromLatin1(c.symbol)) << c.volume << " muted " << c.muted;
        EXPECT_FLOAT_EQ(controller.volume(), c.volume);
    }
}

TEST_F(VolumeControlsTest, SetVolumeClampsWritesTheDeviceAndAnnouncesTheChange) {
    const struct {
        float asked;
        float stored;
    } cases[] = {{0.25f, 0.25f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        device->external(0.6f, false);
        int changed = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&controller, &VolumeController::changed, [&changed] { ++changed; });
        controller.setVolume(c.asked);
        QObject::disconnect(counting);
        EXPECT_FLOAT_EQ(device->level, c.stored) << c.asked;
        EXPECT_FLOAT_EQ(controller.volume(), c.stored) << c.asked;
        EXPECT_EQ(changed, 1) << c.asked;
    }
}

TEST_F(VolumeControlsTest, ScrollStepsByDeltaOrTickScaledBySensitivityAndARisingStepUnmutes) {
    const struct {
        double sensitivity;
        double delta;
        bool precise;
        bool muted;
        bool applied;
        float volume;  // from 0.5
        bool mutedAfter;
    } cases[] = {
        {1, 10, true, false, true, 0.55f, false},     // 10 × 0.005
        {1, -10, true, false, true, 0.45f, false},
        {1, 1, false, false, true, 0.53f, false},     // one wheel tick
        {1, -4, false, false, true, 0.47f, false},    // a tick is a tick, whatever its size
        {2, 1, false, false, true, 0.56f, false},
        {1, 0.2, true, false, false, 0.5f, false},    // 0.001: too small
        {1, 1, false, true, true, 0.53f, false},      // rising unmutes
        {1, -1, false, true, true, 0.47f, true},      // falling leaves it muted
        {1, 0, false, false, false, 0.5f, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Defaults::standard().set(SettingsKeys::volumeScrollSensitivity(), c.sensitivity));
        device->external(0.5f, c.muted);
        EXPECT_EQ(controller.handleScroll(c.delta, c.precise), c.applied) << c.delta;
        EXPECT_NEAR(controller.volume(), c.volume, 1e-5) << c.delta;
        EXPECT_EQ(device->muted, c.mutedAfter) << c.delta;
        EXPECT_EQ(controller.isMuted(), c.mutedAfter) << c.delta;
    }
}

TEST_F(VolumeControlsTest, TheStackScrollDrivesTheControllerAsAPreciseOrWheelScroll) {
    VolumeControllerScroll scroll(&controller);
    EXPECT_TRUE(scroll.handleScroll(true, 10));
    EXPECT_NEAR(device->level, 0.55, 1e-5);
    EXPECT_TRUE(scroll.handleScroll(false, -1));
    EXPECT_NEAR(device->level, 0.52, 1e-5);
}

TEST_F(VolumeControlsTest, WithoutADeviceTheControllerIsUnavailableAndIgnoresWrites) {
    VolumeController none;
    EXPECT_FALSE(none.isAvailable());
    none.setVolume(0.7f);
    EXPECT_FALSE(none.handleScroll(10, true));
    EXPECT_EQ(none.volume(), 0.0f);
    EXPECT_EQ(none.symbolName(), QStringLiteral("speaker.slash.fill"));

    int changed = 0;
    QObject::connect(&controller, &VolumeController::changed, [&changed] { ++changed; });
    device->external(0, false);  // nothing to read differs once the device goes: still announced
    changed = 0;
    controller.setDevice(nullptr);
    EXPECT_FALSE(controller.isAvailable());
    EXPECT_EQ(changed, 1);
    device->external(0.9f, false);  // a dropped device is no longer heard
    EXPECT_EQ(controller.volume(), 0.0f);
}

TEST(VolumePercentText, RoundsHalvesAwayFromZero) {
    const struct {
        double volume;
        const char* text;
    } cases[] = {{0, "0 %"}, {0.42, "42 %"}, {0.125, "13 %"}, {0.004, "0 %"}, {0.995, "100 %"}, {1, "100 %"}};
    for (const auto& c : cases)
        EXPECT_EQ(NowPlayingIdleVolumeView::volumePercentText(c.volume), QString::fromLatin1(c.text)) << c.volume;
}

void press(QWidget& widget, QPointF at, QEvent::Type type = QEvent::MouseButtonPress) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

TEST(InlineSliderTest, APressOrDragAnnouncesTheValueUnderThePointerAndSetValueStaysQuiet) {
    const struct {
        Qt::Orientation axis;
        QPointF at;
        double value;
    } cases[] = {
        {Qt::Horizontal, {60, 5}, 0.5},   {Qt::Horizontal, {-30, 5}, 0},  {Qt::Horizontal, {500, 5}, 1},
        {Qt::Vertical, {5, 110}, 0},      {Qt::Vertical, {5, 10}, 1},     {Qt::Vertical, {5, 60}, 0.5},
    };
    for (const auto& c : cases) {
        InlineSlider slider(c.axis, 4, 20);
        slider.resize(c.axis == Qt::Horizontal ? QSize(120, 20) : QSize(20, 120));
        slider.setValue(c.value == 0.5 ? 0.2 : 0.5);
        QList<double> changed;
        QObject::connect(&slider, &InlineSlider::valueChanged, [&changed](double v) { changed << v; });
        press(slider, c.at);
        ASSERT_EQ(changed.size(), 1);
        EXPECT_DOUBLE_EQ(changed.front(), c.value);
        EXPECT_DOUBLE_EQ(slider.value(), c.value);
        slider.setValue(0.3);
        EXPECT_EQ(changed.size(), 1);
    }
}

TEST(InlineSliderTest, DraggingFollowsThePointerUntilRelease) {
    InlineSlider slider(Qt::Horizontal, 4, 20);
    slider.resize(120, 20);
    QList<double> changed;
    QObject::connect(&slider, &InlineSlider::valueChanged, [&changed](double v) { changed << v; });
    press(slider, {20, 5});
    press(slider, {35, 5}, QEvent::MouseMove);
    press(slider, {110, 5}, QEvent::MouseButtonRelease);
    EXPECT_FALSE(slider.isDragging());
    ASSERT_EQ(changed.size(), 3);
    EXPECT_DOUBLE_EQ(changed.at(1), 0.25);
    EXPECT_DOUBLE_EQ(slider.value(), 1);
    press(slider, {60, 5}, QEvent::MouseMove);  // no longer dragging
    EXPECT_DOUBLE_EQ(slider.value(), 1);
}

TEST_F(VolumeControlsTest, TheIdleVolumeViewFollowsTheControllerAndItsSliderWritesTheDevice) {
    for (const bool vertical : {false, true}) {
        device->external(0.42f, false);
        NowPlayingIdleVolumeView view(vertical ? QSizeF(48, 112) : QSizeF(112, 48), vertical, nullptr, &controller);
        EXPECT_EQ(view.percentText(), QStringLiteral("42 %"));
        EXPECT_NEAR(view.slider()->value(), 0.42, 1e-6);
        const double width = view.speakerRect().width();

        // Muting changes the symbol only.
        device->external(0.42f, true);
        EXPECT_EQ(view.symbolName(), QStringLiteral("speaker.slash.fill"));
        EXPECT_EQ(view.percentText(), QStringLiteral("42 %"));
        EXPECT_NEAR(view.slider()->value(), 0.42, 1e-6);

        // A scroll elsewhere moves the percentage and the symbol at once, the slider on a spring.
        device->external(0.5f, false);
        ASSERT_TRUE(controller.handleScroll(40, true));
        EXPECT_EQ(view.percentText(), QStringLiteral("70 %"));
        EXPECT_EQ(view.symbolName(), QStringLiteral("speaker.wave.3.fill"));
        EXPECT_LT(view.slider()->value(), 0.7);
        sim.exec().advance(1000ms);
        EXPECT_NEAR(view.slider()->value(), 0.7, 1e-6);

        // The slider writes at once, on every move.
        InlineSlider& slider = *view.slider();
        const QPointF start =
            vertical ? QPointF(slider.width() / 2.0, slider.height() - 1.0) : QPointF(1, slider.height() / 2.0);
        const int before = device->writes;
        press(slider, start);
        EXPECT_EQ(device->level, 0.0f);
        EXPECT_EQ(view.percentText(), QStringLiteral("0 %"));
        EXPECT_EQ(view.symbolName(), QStringLiteral("speaker.slash.fill"));
        const QPointF end = vertical ? QPointF(slider.width() / 2.0, 0) : QPointF(slider.width(), slider.height() / 2.0);
        press(slider, end, QEvent::MouseMove);
        EXPECT_EQ(device->level, 1.0f);
        EXPECT_EQ(view.percentText(), QStringLiteral("100 %"));
        EXPECT_EQ(device->writes, before + 2);
        // The hidden widest symbol keeps the icon's box for every symbol.
        EXPECT_DOUBLE_EQ(view.speakerRect().width(), width);
        press(slider, end, QEvent::MouseButtonRelease);
    }
}

}  // namespace
