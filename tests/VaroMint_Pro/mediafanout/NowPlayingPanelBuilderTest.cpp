#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimWorkspace.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/nowplaying/NowPlayingPanelBuilder.h"
#include "VaroMint_Pro/dockmodel/NowPlayingSettings.h"
#include "VaroMint_Pro/nowplaying/fanout/NowPlayingMediaSourceFanOutView.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingPanelContent.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingPopover.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "fixtures/nowplaying/FakeMediaService.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

using varomint::DockPosition;
using varomint::MediaSourceApplication;
using varomint::NowPlayingMediaSourceFanOutView;
using varomint::NowPlayingPanelBuilder;
using varomint::WidgetPanelContext;

class NowPlayingPanelBuilderTest : public ::testing::Test {
protected:
    WidgetPanelContext context(DockPosition position) {
        return {.instance = {.id = "nowPlaying-1", .typeId = "nowPlaying"},
                .dockPosition = position,
                .longPressDelay = 0.7,
                .hidePanel = [this] { ++hidden; },
                .mediaSources = [this] { return stored; },
                .setMediaSources = [this](const QList<MediaSourceApplication>& list) { stored = list; }};
    }

    platform::test::SimScope sim{platform::sim::Scenario{}};
    std::shared_ptr<varomint::test::FakeMediaService> service = std::make_shared<varomint::test::FakeMediaService>();
    QList<MediaSourceApplication> stored{{"org.example.A", "A"}, {"org.example.B", "B"}};
    int hidden = 0;
};

TEST_F(NowPlayingPanelBuilderTest, WithoutAServiceThereIsNoPanel) {
    for (const bool hasMedia : {false, true})
        EXPECT_FALSE(NowPlayingPanelBuilder{}(context(DockPosition::bottom), hasMedia).has_value()) << hasMedia;
}

// While nothing plays: the fan of the instance's sources, bare, kept off the screen's ends.
TEST_F(NowPlayingPanelBuilderTest, NothingPlayingOpensTheSourceFan) {
    sim.workspace().setInstalledApplication("org.example.A", "/usr/share/applications/A.desktop");
    ASSERT_TRUE(varomint::Defaults::standard().set(varomint::SettingsKeys::fanOutIconSize(), 52.0).has_value());
    struct Case {
        DockPosition position;
        double inset;
    };
    const Case cases[] = {{DockPosition::bottom, 180}, {DockPosition::top, 180}, {DockPosition::left, 36},
                          {DockPosition::right, 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.position));
        std::optional<varomint::WidgetPanelContent> content = NowPlayingPanelBuilder{service}(context(c.position), false);
        ASSERT_TRUE(content.has_value());
        auto* fan = dynamic_cast<NowPlayingMediaSourceFanOutView*>(content->view.get());
        ASSERT_NE(fan, nullptr);
        EXPECT_FALSE(content->usesBackground);
        EXPECT_FALSE(content->allowsScrolling);
        EXPECT_EQ(content->crossAxisClampInset, c.inset);
        EXPECT_EQ(fan->dockPosition(), c.position);
        EXPECT_EQ(fan->iconSize(), 52);
        EXPECT_EQ(fan->longPressDelay(), 0.7);
        EXPECT_EQ(fan->installedSources(), (QList<MediaSourceApplication>{{"org.example.A", "A"}}));
    }
    // Its edits go to the instance's sources and its closing hides the shared panel.
    std::optional<varomint::WidgetPanelContent> content = NowPlayingPanelBuilder{service}(context(DockPosition::bottom), false);
    ASSERT_TRUE(content.has_value());
    auto* fan = dynamic_cast<NowPlayingMediaSourceFanOutView*>(content->view.get());
    ASSERT_NE(fan, nullptr);
    fan->removeSource({"org.example.A", "A"});
    EXPECT_TRUE(stored.isEmpty());
    EXPECT_EQ(hidden, 1);
}

// While a track plays: the card, in the instance's panel mode (compact without settings),
// with the panel's background; the card keeps the service alive.
TEST_F(NowPlayingPanelBuilderTest, APlayingTrackOpensTheCardInTheWidgetsMode) {
    using Mode = varomint::NowPlayingPanelMode;
    const auto withMode = [](Mode mode) {
        varomint::NowPlayingSettings settings;
        settings.panelMode = mode;
        return std::optional<varomint::BuiltInWidgetSettings>(settings);
    };
    struct Case {
        const char* name;
        std::optional<varomint::BuiltInWidgetSettings> settings;
        Mode mode;
    };
    const Case cases[] = {
        {"full", withMode(Mode::full), Mode::full},
        {"compact", withMode(Mode::compact), Mode::compact},
        {"no settings", std::nullopt, Mode::compact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WidgetPanelContext playing = context(DockPosition::bottom);
        playing.instance.builtInSettings = c.settings;
        std::optional<varomint::WidgetPanelContent> content = NowPlayingPanelBuilder{service}(playing, true);
        ASSERT_TRUE(content.has_value());
        auto* card = dynamic_cast<varomint::NowPlayingPanelContent*>(content->view.get());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->popover().panelMode(), c.mode);
        EXPECT_TRUE(content->usesBackground);
        EXPECT_TRUE(content->allowsScrolling);
        EXPECT_EQ(content->crossAxisClampInset, 0);
    }
    const std::weak_ptr<varomint::test::FakeMediaService> watched = service;
    std::optional<varomint::WidgetPanelContent> content =
        NowPlayingPanelBuilder{std::exchange(service, nullptr)}(context(DockPosition::bottom), true);
    EXPECT_FALSE(watched.expired()) << "the shown card still reaches its service";
    content.reset();
    EXPECT_TRUE(watched.expired());
}

}  // namespace
