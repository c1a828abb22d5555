// The tile's sizes, tooltip text and indicator values, each a rule of its own.

#include "VaroMint_Pro/dockmodel/ActionButtonConfiguration.h"
#include "VaroMint_Pro/nowplaying/MediaInfo.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackGeometry.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackIndicatorValues.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackTooltip.h"

#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

namespace {

using namespace varomint;

WidgetStackContext contextOf(const QStringList& types, qint64 index) {
    QList<WidgetInstance> instances;
    for (const QString& type : types) instances.append(WidgetInstance{.id = type, .typeId = type});
    return WidgetStackContext::of(instances, index);
}

TEST(WidgetStackGeometryTest, SlotsOfTheExtentStandFourPointsApartAlongTheDock) {
    struct Case {
        WidgetStackSlotSize size;
        DockPosition edge;
        double extent;
        QSizeF tile;
    } const cases[] = {
        {WidgetStackSlotSize::single, DockPosition::bottom, 48, {48, 48}},
        {WidgetStackSlotSize::double_, DockPosition::bottom, 48, {100, 48}},
        {WidgetStackSlotSize::double_, DockPosition::left, 48, {48, 100}},
        {WidgetStackSlotSize::triple, DockPosition::right, 40, {40, 128}},
        {WidgetStackSlotSize::double_, DockPosition::top, 40, {84, 40}},
    };
    for (const Case& c : cases) EXPECT_EQ(WidgetStackGeometry::tileSize(c.size, c.edge, c.extent), c.tile);
}

TEST(WidgetStackGeometryTest, ContentIsLaidOutAtTheDesignExtentBelowIt) {
    EXPECT_EQ(WidgetStackGeometry::layoutSize(WidgetStackSlotSize::double_, DockPosition::bottom, 40), QSizeF(100, 48));
    EXPECT_EQ(WidgetStackGeometry::layoutSize(WidgetStackSlotSize::double_, DockPosition::left, 40), QSizeF(48, 100));
    EXPECT_EQ(WidgetStackGeometry::layoutSize(WidgetStackSlotSize::single, DockPosition::bottom, 64), QSizeF(64, 64));
    EXPECT_DOUBLE_EQ(WidgetStackGeometry::cardCornerRadius(40, 2), 48 * 0.18 + 2);
    EXPECT_DOUBLE_EQ(WidgetStackGeometry::cardCornerRadius(64, 0), 64 * 0.18);
}

TEST(WidgetStackGeometryTest, ASlimQuickActionsWidgetWithFewerThanThreePinnedButtonsIsCompact) {
    const auto config = [](bool slim, int pinned, int unpinned) {
        ActionButtonConfiguration c;
        c.slimLayout = slim;
        for (int i = 0; i < pinned + unpinned; ++i)
            c.buttons.append({.id = QString::number(i),
                              .action = ActionButtonAction{ActionButtonAction::OpenSettings{}},
                              .isPriority = i < pinned,
                              .priorityOrder = i});
        return c;
    };
    struct Case {
        const char* typeId;
        ActionButtonConfiguration config;
        bool compact;
    };
    const Case cases[] = {
        {"controlPanelActions", config(true, 2, 3), true},
        {"controlPanelActions", config(true, 3, 0), false},
        {"controlPanelActions", config(false, 1, 0), false},
        {"clock", config(true, 1, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WidgetStackGeometry::usesCompactQuickActions(QString::fromLatin1(c.typeId), c.config), c.compact)
            << c.typeId << " slim " << c.config.slimLayout << " pinned " << c.config.priorityButtons().size();
}

TEST(WidgetStackTooltipTest, TheFirstRuleThatAppliesNamesTheTile) {
    platform::test::SimScope sim;
    const auto named = [](const QString& id) -> std::optional<QString> {
        if (id == u"clock") return QStringLiteral("Clock");
        return std::nullopt;
    };
    using Sources = WidgetStackTooltip::Sources;
    struct Case {
        const char* why;
        WidgetStackContext context;
        Sources sources;
        QString expected;
    };
    const Case cases[] = {
        {"volume being scrolled, any widget", contextOf({"clock"}, 0),
         Sources{.volumeScroll = WidgetStackTooltip::VolumeScroll{"speaker.wave.2.fill", 0.376}}, "37%"},
        {"a float stored just under a whole percent still shows it", contextOf({"clock"}, 0),
         Sources{.volumeScroll = WidgetStackTooltip::VolumeScroll{"speaker.wave.2.fill", 0.53f}}, "53%"},
        {"muted", contextOf({"clock"}, 0),
         Sources{.volumeScroll = WidgetStackTooltip::VolumeScroll{"speaker.slash.fill", 0.5}}, "Muted"},
        {"no active widget", contextOf({}, 0), Sources{.definitionName = named}, ""},
        {"now playing with a track", contextOf({"nowPlaying"}, 0), Sources{.mediaHasTrack = true}, "Now Playing"},
        {"now playing without a track falls to its id", contextOf({"nowPlaying"}, 0), Sources{}, "nowPlaying"},
        {"quick actions with a hovered button", contextOf({"controlPanelActions"}, 0),
         Sources{.controlPanelHoveredButton = QStringLiteral("Lock Screen")}, "Lock Screen"},
        {"file tray with files", contextOf({"fileTray"}, 0), Sources{.fileTrayStoredFiles = 3}, "File Tray (3)"},
        {"file tray empty", contextOf({"fileTray"}, 0), Sources{.fileTrayStoredFiles = 0}, "File Tray"},
        {"file tray without a tray", contextOf({"fileTray"}, 0), Sources{}, "File Tray"},
        {"audio device named", contextOf({"audioDevice"}, 0),
         Sources{.hasAudioService = true, .defaultOutputDeviceName = QStringLiteral("Desk Speakers")}, "Desk Speakers"},
        {"audio device unreadable", contextOf({"audioDevice"}, 0), Sources{.hasAudioService = true}, "Audio Device"},
        {"a definition's name", contextOf({"battery", "clock"}, 1), Sources{.definitionName = named}, "Clock"},
        {"no definition: the id", contextOf({"com.example.gone"}, 0), Sources{.definitionName = named},
         "com.example.gone"},
    };
    for (const Case& c : cases) EXPECT_EQ(WidgetStackTooltip::text(c.context, c.sources), c.expected) << c.why;
}

TEST(WidgetStackTooltipTest, ANowPlayingTileShowsItsTrackWhileOneIsKnown) {
    using Sources = WidgetStackTooltip::Sources;
    const MediaInfo song{.title = QStringLiteral("Song"), .artist = QStringLiteral("Artist"),
                         .appName = QStringLiteral("Player"), .duration = 4503.7};
    MediaInfo stream = song;
    stream.duration = 0;
    MediaInfo untitled = song;
    untitled.title.reset();
    const Sources scrolling{.volumeScroll = WidgetStackTooltip::VolumeScroll{"speaker.wave.2.fill", 0.5}};
    struct Case {
        const char* why;
        WidgetStackContext context;
        Sources sources;
        const MediaInfo* track;
        std::optional<MediaTooltipInfo> expected;
    };
    const Case cases[] = {
        {"a track", contextOf({"nowPlaying"}, 0), {}, &song,
         MediaTooltipInfo{.title = QStringLiteral("Song"), .artist = QStringLiteral("Artist"),
                          .duration = QStringLiteral("1:15:03"), .appName = QStringLiteral("Player")}},
        {"no duration is left out", contextOf({"nowPlaying"}, 0), {}, &stream,
         MediaTooltipInfo{.title = QStringLiteral("Song"), .artist = QStringLiteral("Artist"),
                          .appName = QStringLiteral("Player")}},
        {"no title", contextOf({"nowPlaying"}, 0), {}, &untitled, std::nullopt},
        {"no media service", contextOf({"nowPlaying"}, 0), {}, nullptr, std::nullopt},
        {"another widget", contextOf({"clock"}, 0), {}, &song, std::nullopt},
        {"the volume being scrolled", contextOf({"nowPlaying"}, 0), scrolling, &song, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WidgetStackTooltip::mediaInfo(c.context, c.sources, c.track), c.expected) << c.why;
}

TEST(WidgetStackIndicatorValuesTest, TheIndicatorIsPlacedAndEnabledOnlyForSeveralPagesInADrawingStyle) {
    WidgetStackConfig stack;
    stack.widgetInstances = {{.id = "a", .typeId = "clock"}, {.id = "b", .typeId = "battery"},
                             {.id = "c", .typeId = "weather"}, {.id = "d", .typeId = "calendar"}};
    stack.primaryIndex = 9;
    using Style = WidgetStackPageIndicatorStyle;
    struct Case {
        const char* why;
        qsizetype pages;
        Style style;
        WidgetStackIndicatorValues expected;
    };
    const Case cases[] = {
        {"four pages, bar", 4, Style::bar,
         {.style = Style::bar, .count = 4, .activeIndex = 2, .primaryIndex = 3, .isVerticalDock = true,
          .isEnabled = true, .isPlaced = true}},
        {"four pages, none", 4, Style::none,
         {.style = Style::none, .count = 1, .activeIndex = 2, .primaryIndex = 3, .isVerticalDock = true,
          .isEnabled = false, .isPlaced = false}},
        {"a single page", 1, Style::dots,
         {.style = Style::dots, .count = 1, .activeIndex = 0, .primaryIndex = std::nullopt, .isVerticalDock = true,
          .isEnabled = false, .isPlaced = false}},
    };
    for (const Case& c : cases) {
        QStringList types{"clock", "battery", "weather", "calendar"};
        const WidgetStackContext context = contextOf(types.mid(0, c.pages), 2);
        EXPECT_EQ(WidgetStackIndicatorValues::make(context, stack, c.style, true), c.expected) << c.why;
    }
}

}  // namespace
