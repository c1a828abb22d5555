#include "AudioViewsFixture.h"

#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDeviceTileLayout.h"
#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDeviceWidgetContent.h"
#include "VaroMint_Pro/ui/MarqueeText.h"
#include "VaroMint_Pro/widgets/content/WidgetContent.h"
#include "VaroMint_Pro/widgets/content/WidgetContentServices.h"

namespace {

using namespace audioviewstest;
using varomint::AudioDeviceTileLayout;
using varomint::AudioDeviceWidgetContent;
using varomint::SystemTextStyle;

TEST(AudioDeviceTileLayout, ElongatesAlongTheDockAndSizesFromTheSmallerSide) {
    const struct {
        QSizeF size;
        bool vertical;
        bool elongated;
        double symbol, spacing, labelMaxWidth;
        SystemTextStyle style;
    } cases[] = {
        {{100, 50}, false, true, 22.5, 5, 65, SystemTextStyle::caption1},
        {{75, 50}, false, false, 27.5, 0, 0, SystemTextStyle::caption1},  // exactly 1.5 is not elongated
        {{50, 100}, true, true, 22.5, 4, 40, SystemTextStyle::caption2},
        {{50, 100}, false, false, 27.5, 0, 0, SystemTextStyle::caption1},
        {{100, 50}, true, false, 27.5, 0, 0, SystemTextStyle::caption1},
        {{20, 10}, false, true, 4.5, 1, 13, SystemTextStyle::caption1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << (c.vertical ? " vertical" : ""));
        const AudioDeviceTileLayout layout = AudioDeviceTileLayout::forSize(c.size, c.vertical);
        EXPECT_EQ(layout.isElongated, c.elongated);
        EXPECT_DOUBLE_EQ(layout.symbolSide, c.symbol);
        EXPECT_DOUBLE_EQ(layout.spacing, c.spacing);
        EXPECT_DOUBLE_EQ(layout.labelMaxWidth, c.labelMaxWidth);
        EXPECT_EQ(layout.labelStyle, c.style);
    }
}

class AudioDeviceTileTest : public AudioViewsTest {};

TEST_F(AudioDeviceTileTest, AWideTileShowsTheDefaultOutputsSymbolNameAndSublabel) {
    AudioDeviceWidgetContent tile({100, 50}, false, service);
    tile.show();
    settle();
    ASSERT_TRUE(tile.currentDevice());
    EXPECT_EQ(tile.currentDevice()->id, 73u);
    EXPECT_EQ(tile.symbolName(), QStringLiteral("laptopcomputer"));
    ASSERT_TRUE(tile.labelView());
    EXPECT_EQ(tile.labelView()->text(), QStringLiteral("MacBook Pro Speakers"));
    EXPECT_EQ(tile.sublabelView()->text(), QStringLiteral("Output"));
    EXPECT_EQ(tile.sublabelView()->textFormat(), Qt::PlainText);
    // Symbol, then the texts beside it, inside the tile.
    EXPECT_DOUBLE_EQ(tile.symbolRect().width(), 22.5);
    EXPECT_LT(tile.symbolRect().right(), tile.labelView()->geometry().left());
    EXPECT_LE(tile.labelView()->width(), 66);
    EXPECT_TRUE(QRect(0, 0, 100, 50).contains(tile.labelView()->geometry()));
}

TEST_F(AudioDeviceTileTest, WithoutADefaultOutputItShowsTheSpeakerAndAudio) {
    audio().changeDefaultOutput(std::nullopt);
    for (const auto& [size, vertical] : {std::pair{QSizeF(100, 50), false}, std::pair{QSizeF(50, 50), false}}) {
        AudioDeviceWidgetContent tile(size, vertical, service);
        tile.show();
        settle();
        EXPECT_FALSE(tile.currentDevice());
        EXPECT_EQ(tile.symbolName(), QStringLiteral("speaker.fill"));
        EXPECT_EQ(tile.label(), QStringLiteral("Audio"));
    }
    // A default whose name cannot be read is none as well.
    audio().changeDefaultOutput(81);
    audio().makeNameUnreadable(81);
    AudioDeviceWidgetContent tile({100, 50}, false, service);
    tile.show();
    settle();
    EXPECT_EQ(tile.labelView()->text(), QStringLiteral("Audio"));
}

TEST_F(AudioDeviceTileTest, FollowsTheDefaultOutputOnALaterTurnOnlyWhileShown) {
    AudioDeviceWidgetContent tile({50, 100}, true, service);
    EXPECT_FALSE(tile.isObserving());
    tile.show();
    settle();
    EXPECT_TRUE(tile.isObserving());
    audio().changeDefaultOutput(90);
    EXPECT_EQ(tile.currentDevice()->id, 73u);  // not within the system's notification
    settle();
    EXPECT_EQ(tile.currentDevice()->id, 90u);
    EXPECT_EQ(tile.labelView()->text(), QStringLiteral("AirPods Max"));
    EXPECT_EQ(tile.symbolName(), QStringLiteral("airpods.max"));

    tile.hide();
    EXPECT_FALSE(tile.isObserving());
    audio().changeDefaultOutput(81);
    settle();
    EXPECT_EQ(tile.currentDevice()->id, 90u);
    tile.show();
    settle();
    EXPECT_EQ(tile.currentDevice()->id, 81u);
}

TEST_F(AudioDeviceTileTest, ATileWithoutAServiceShowsTheIdleState) {
    AudioDeviceWidgetContent tile({100, 50}, false, nullptr);
    tile.show();
    settle();
    EXPECT_EQ(tile.label(), QStringLiteral("Audio"));
    EXPECT_EQ(tile.symbolName(), QStringLiteral("speaker.fill"));
}

TEST_F(AudioDeviceTileTest, TheStackBuildsTheTileOnlyWithAnAudioService) {
    using varomint::WidgetContent;
    varomint::WidgetContentServices services;
    EXPECT_EQ(WidgetContent::kindFor(QStringLiteral("audioDevice"), services),
              WidgetContent::Kind::clear);
    std::unique_ptr<QWidget> clear(WidgetContent::make(QStringLiteral("audioDevice"), std::nullopt, false, {100, 50},
                                                       services, nullptr));
    EXPECT_FALSE(qobject_cast<AudioDeviceWidgetContent*>(clear.get()));

    services.audioService = service;
    std::unique_ptr<QWidget> built(WidgetContent::make(QStringLiteral("audioDevice"), std::nullopt, true, {50, 100},
                                                       services, nullptr));
    auto* tile = qobject_cast<AudioDeviceWidgetContent*>(built.get());
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->layout().isVertical);
    EXPECT_TRUE(tile->layout().isElongated);
}

TEST_F(AudioDeviceTileTest, Pictures) {
    for (const bool dark : {false, true}) {
        if (dark) goDark();
        const QString scheme = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
        const QColor ground = dark ? QColor(40, 40, 44) : QColor(225, 225, 230);
        for (const auto& [name, size, vertical] :
             {std::tuple{"compact", QSizeF(50, 50), false}, std::tuple{"wide", QSizeF(110, 50), false},
              std::tuple{"tall", QSizeF(50, 110), true}}) {
            AudioDeviceWidgetContent tile(size, vertical, service);
            tile.show();
            settle();
            savePicture(tile, QStringLiteral("tile-%1%2").arg(QLatin1StringView(name), scheme), ground);
        }
    }
}

}  // namespace
