#include "SimOutputDevice.h"

#include "VaroMint_Pro/nowplaying/tile/NowPlayingIdleVolumeView.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/systemwidgets/audio/VolumeController.h"
#include "VaroMint_Pro/systemwidgets/controls/InlineSlider.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "support/PointerEvents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

using namespace std::chrono_literals;

namespace {

using namespace varomint;
using varomint::test::SimOutputDevice;

class VolumeControlsTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    SimOutputDevice device{sim};
    VolumeController controller{sim.platform()};
};

TEST(VolumePercentText, RoundsHalvesAwayFromZero) {
    const struct {
        double volume;
        const char* text;
    } cases[] = {{0, "0 %"}, {0.42, "42 %"}, {0.125, "13 %"}, {0.004, "0 %"}, {0.995, "100 %"}, {1, "100 %"}};
    for (const auto& c : cases)
        EXPECT_EQ(NowPlayingIdleVolumeView::volumePercentText(c.volume), QString::fromLatin1(c.text)) << c.volume;
}

TEST_F(VolumeControlsTest, TheIdleVolumeViewFollowsTheControllerAndItsSliderWritesTheDevice) {
    for (const bool vertical : {false, true}) {
        device.external(0.42f, false);
        NowPlayingIdleVolumeView view(vertical ? QSizeF(48, 112) : QSizeF(112, 48), vertical, nullptr, &controller);
        EXPECT_EQ(view.percentText(), QStringLiteral("42 %"));
        EXPECT_NEAR(view.slider()->value(), 0.42, 1e-6);
        const double width = view.speakerRect().width();

        // Muting changes the symbol only.
        device.external(0.42f, true);
        EXPECT_EQ(view.symbolName(), QStringLiteral("speaker.slash.fill"));
        EXPECT_EQ(view.percentText(), QStringLiteral("42 %"));
        EXPECT_NEAR(view.slider()->value(), 0.42, 1e-6);

        // A scroll elsewhere moves the percentage and the symbol at once, the slider on a spring.
        device.external(0.5f, false);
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
        const int before = device.writes();
        pointer::press(slider, start);
        EXPECT_EQ(device.level(), 0.0f);
        EXPECT_EQ(view.percentText(), QStringLiteral("0 %"));
        EXPECT_EQ(view.symbolName(), QStringLiteral("speaker.slash.fill"));
        const QPointF end = vertical ? QPointF(slider.width() / 2.0, 0) : QPointF(slider.width(), slider.height() / 2.0);
        pointer::move(slider, end, Qt::LeftButton);
        EXPECT_EQ(device.level(), 1.0f);
        EXPECT_EQ(view.percentText(), QStringLiteral("100 %"));
        EXPECT_EQ(device.writes(), before + 2);
        // The hidden widest symbol keeps the icon's box for every symbol.
        EXPECT_DOUBLE_EQ(view.speakerRect().width(), width);
        pointer::release(slider, end);
    }
}

}  // namespace
