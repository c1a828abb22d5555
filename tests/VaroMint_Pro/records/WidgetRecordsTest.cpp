#include "RecordTestSupport.h"

#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimLocalizer.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "fixtures/LocaleScope.h"

#include <QSet>

using namespace varomint;
using namespace records_test;

namespace varomint {
void PrintTo(const WidgetInstance& instance, std::ostream* os) {
    *os << platform::json::write(instance.toJson()).value_or("<no JSON>").toStdString();
}
void PrintTo(const BuiltInWidgetSettings& settings, std::ostream* os) {
    *os << platform::json::write(settings.toJson()).value_or("<no JSON>").toStdString();
}
}  // namespace varomint

namespace {

// A machine on which only the listed applications are installed.
ApplicationLocator installed(QStringList bundleIdentifiers) {
    return [ids = std::move(bundleIdentifiers)](const QString& id) -> std::optional<QUrl> {
        if (!ids.contains(id)) return std::nullopt;
        return QUrl::fromLocalFile("/Applications/" + id + ".app");
    };
}

const ApplicationLocator kAllDefaultSources = installed({"org.gnome.Rhythmbox3", "spotify", "vlc"});
const ApplicationLocator kNothingInstalled = installed({});

const MediaSourceApplication kMusic{"com.apple.Music", "Music"};
const MediaSourceApplication kSafari{"com.apple.Safari", "Safari"};
const MediaSourceApplication kSpotify{"com.spotify.client", "Spotify"};
// Players installed on a Linux desktop, under their desktop ids.
const MediaSourceApplication kRhythmbox{"org.gnome.Rhythmbox3", "Rhythmbox"};
const MediaSourceApplication kLinuxSpotify{"spotify", "Spotify"};
const MediaSourceApplication kVlc{"vlc", "VLC"};

JsonDecoded<WidgetStackConfig> decodeStack(const char* text, const ApplicationLocator& locate = kAllDefaultSources) {
    return WidgetStackConfig::decode(json(text), locate);
}

JsonDecoded<WidgetInstance> decodeInstance(const char* text, const ApplicationLocator& locate = kAllDefaultSources) {
    return WidgetInstance::decode(json(text), locate);
}

// --- Stacks ------------------------------------------------------------------------------------

TEST(WidgetStackConfigCoding, SlotSizeReadsLeniently) {
    const std::pair<const char*, WidgetStackSlotSize> cases[] = {
        {"single", WidgetStackSlotSize::single},  {"double", WidgetStackSlotSize::double_},
        {"triple", WidgetStackSlotSize::triple},  {"", WidgetStackSlotSize::double_},
        {"SINGLE", WidgetStackSlotSize::double_}, {"quadruple", WidgetStackSlotSize::double_},
    };
    for (const auto& [raw, size] : cases) {
        const QString text = QStringLiteral(R"({"id":"s","slotSize":"%1","widgetInstances":[]})").arg(raw);
        const JsonDecoded<WidgetStackConfig> stack =
            WidgetStackConfig::decode(*platform::json::parse(text), kNothingInstalled);
        ASSERT_TRUE(stack) << raw;
        EXPECT_EQ(stack->slotSize, size) << raw;
    }
    EXPECT_EQ(slotCount(WidgetStackSlotSize::single), 1);
    EXPECT_EQ(slotCount(WidgetStackSlotSize::double_), 2);
    EXPECT_EQ(slotCount(WidgetStackSlotSize::triple), 3);
}

TEST(WidgetStackConfigCoding, InstancesWinOverWidgetIds) {
    for (const char* text : {
             R"({"id":"s","slotSize":"single","widgetIds":["clock","weather"],
                 "widgetInstances":[{"id":"I1","typeId":"trash","contentScale":0.75}]})",
             R"({"id":"s","slotSize":"single","widgetIds":"garbage",
                 "widgetInstances":[{"id":"I1","typeId":"trash","contentScale":0.75}]})",
         }) {
        const JsonDecoded<WidgetStackConfig> stack = decodeStack(text);
        ASSERT_TRUE(stack) << text;
        ASSERT_EQ(stack->widgetInstances.size(), 1);
        EXPECT_EQ(stack->widgetInstances[0].id, u"I1");
        EXPECT_EQ(stack->widgetIds(), QStringList{"trash"});
        EXPECT_EQ(stack->widgetInstances[0].contentScale, 0.75);
    }
    const JsonDecoded<WidgetStackConfig> empty =
        decodeStack(R"({"id":"s","slotSize":"single","widgetIds":["clock"],"widgetInstances":[]})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->widgetInstances.isEmpty());
}

TEST(WidgetStackConfigCoding, TypeIdsAloneBecomeNewInstances) {
    const char* const text = R"({"id":"legacy","slotSize":"double","widgetIds":["clock","battery"]})";
    const JsonDecoded<WidgetStackConfig> first = decodeStack(text);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->widgetInstances.size(), 2);
    const WidgetInstance& clock = first->widgetInstances[0];
    const WidgetInstance& battery = first->widgetInstances[1];
    EXPECT_EQ(clock.typeId, u"clock");
    EXPECT_EQ(clock.contentScale, 1.0);
    EXPECT_EQ(clock.builtInSettings, BuiltInWidgetSettings(ClockSettings{}));
    EXPECT_EQ(battery.typeId, u"battery");
    EXPECT_EQ(battery.builtInSettings, std::nullopt);
    EXPECT_TRUE(isUpperCaseUuid(clock.id));
    EXPECT_TRUE(isUpperCaseUuid(battery.id));
    EXPECT_EQ(first->activeIndex, 0);
    EXPECT_EQ(first->primaryIndex, std::nullopt);
    EXPECT_EQ(first->name, std::nullopt);

    const JsonDecoded<WidgetStackConfig> second = decodeStack(text);
    ASSERT_TRUE(second);
    EXPECT_NE(second->widgetInstances[0].id, clock.id);

    // A null "widgetInstances" counts as absent, so the type ids are read.
    const JsonDecoded<WidgetStackConfig> nulled =
        decodeStack(R"({"id":"s","slotSize":"single","widgetInstances":null,"widgetIds":["weather"]})");
    ASSERT_TRUE(nulled);
    EXPECT_EQ(nulled->widgetIds(), QStringList{"weather"});
}

TEST(WidgetStackConfigCoding, NullsAreAbsentAndIndicesAreNotClamped) {
    const JsonDecoded<WidgetStackConfig> nulls = decodeStack(
        R"({"id":"s","slotSize":"single","name":null,"activeIndex":null,"primaryIndex":null,"widgetInstances":[]})");
    ASSERT_TRUE(nulls);
    EXPECT_EQ(nulls->name, std::nullopt);
    EXPECT_EQ(nulls->activeIndex, 0);
    EXPECT_EQ(nulls->primaryIndex, std::nullopt);

    const JsonDecoded<WidgetStackConfig> indices = decodeStack(
        R"({"id":"s","slotSize":"triple","name":"Work","activeIndex":7,"primaryIndex":-1,"widgetIds":["clock","trash"]})");
    ASSERT_TRUE(indices);
    EXPECT_EQ(indices->name, u"Work");
    EXPECT_EQ(indices->activeIndex, 7);
    EXPECT_EQ(indices->primaryIndex, -1);
}

TEST(WidgetStackConfigCoding, FailsLikeAStrictDecoder) {
    const char* const invalid[] = {
        R"({"slotSize":"single","widgetInstances":[]})",
        R"({"id":3,"slotSize":"single","widgetInstances":[]})",
        R"({"id":"s","widgetInstances":[]})",
        R"({"id":"s","slotSize":2,"widgetInstances":[]})",
        R"({"id":"s","slotSize":"single"})",
        R"({"id":"s","slotSize":"single","widgetIds":["clock",4]})",
        R"({"id":"s","slotSize":"single","widgetInstances":[{"id":"I","typeId":"clock"},{"id":"J"}]})",
        R"({"id":"s","slotSize":"single","widgetInstances":[],"name":5})",
        R"({"id":"s","slotSize":"single","widgetInstances":[],"activeIndex":"1"})",
        R"({"id":"s","slotSize":"single","widgetInstances":[],"primaryIndex":0.5})",
    };
    for (const char* text : invalid) EXPECT_FALSE(decodeStack(text)) << text;
}

TEST(WidgetStackConfigCoding, WritesDerivedTypeIdsAndOnlyPresentOptionals) {
    WidgetStackConfig stack{"s"};
    stack.slotSize = WidgetStackSlotSize::double_;
    stack.widgetInstances = {WidgetInstance{"I1", "battery"}, WidgetInstance{"I2", "com.example.plugin", 1.5}};
    stack.activeIndex = 1;
    EXPECT_EQ(
        platform::json::write(stack.toJson()),
        QByteArray(R"({"activeIndex":1,"id":"s","slotSize":"double","widgetIds":["battery","com.example.plugin"],)"
                   R"("widgetInstances":[{"contentScale":1,"id":"I1","typeId":"battery"},)"
                   R"({"contentScale":1.5,"id":"I2","typeId":"com.example.plugin"}]})"));

    stack.name = QStringLiteral("Mine");
    stack.primaryIndex = 0;
    const platform::Value written = stack.toJson();
    EXPECT_EQ(written["name"], platform::Value("Mine"));
    EXPECT_EQ(written["primaryIndex"], platform::Value(0));
    EXPECT_EQ(WidgetStackConfig::decode(written, kNothingInstalled), stack);
}

TEST(WidgetStackConfigCoding, EverySettingsKindSurvivesTheSettingsStore) {
    ClockSettings clock;
    clock.use24Hour = true;
    clock.timezoneIdentifier = QStringLiteral("Europe/Berlin");
    clock.dateFormat = ClockDateFormat::dayMonth;
    clock.showAnalogFace = false;
    WeatherSettings weather;
    weather.temperatureUnit = WeatherTemperatureUnit::fahrenheit;
    weather.useCurrentLocation = false;
    weather.locationLat = 52.52;
    weather.locationLon = -13.4;
    weather.locationName = QStringLiteral("Berlin");
    NowPlayingSettings nowPlaying;
    nowPlaying.panelMode = NowPlayingPanelMode::full;
    nowPlaying.mediaSourceApplications = {kSpotify};
    nowPlaying.idleSymbol = QStringLiteral("music.note");
    ShowDesktopSettings desktop;
    desktop.hidesDock = true;
    TrashSettings trash;
    trash.fullIconPath = QStringLiteral("/icons/full.png");

    WidgetStackConfig stack{"all", QStringLiteral("All"), WidgetStackSlotSize::triple};
    stack.widgetInstances = {
        WidgetInstance{"1", "clock", 1, clock},           WidgetInstance{"2", "weather", 0.5, weather},
        WidgetInstance{"3", "nowPlaying", 1, nowPlaying}, WidgetInstance{"4", "showDesktop", 1, desktop},
        WidgetInstance{"5", "trash", 1, trash},
    };
    stack.primaryIndex = 2;
    EXPECT_EQ(readStored<WidgetStackConfig>(*storedText(stack)), stack);
}

TEST(WidgetStackConfigCoding, StoredLibraryDropsOnlyTheBrokenStack) {
    const platform::ValueList stored{
        R"({"id":"a","slotSize":"single","widgetIds":["trash"]})",
        R"({"id":"b","slotSize":"single","widgetInstances":[{"id":"x","typeId":"clock","builtInSettings":{"kind":"clock"}}]})",
        R"({"id":"c","slotSize":"triple","widgetInstances":[]})",
    };
    const std::optional<QList<WidgetStackConfig>> library = readStored<QList<WidgetStackConfig>>(stored);
    ASSERT_TRUE(library);
    ASSERT_EQ(library->size(), 2);
    EXPECT_EQ((*library)[0].id, u"a");
    EXPECT_EQ((*library)[1].id, u"c");
}

// --- The built-in library ----------------------------------------------------------------------

struct BuiltInStack {
    const char* id;
    const char* name;
    WidgetStackSlotSize size;
    QStringList types;
};

TEST(WidgetStackConfigDefaults, FourBuiltInStacks) {
    platform::test::SimScope sim{platform::sim::Scenario{}};
    sim.localizer().setTranslation("Clock + Battery", "Uhr + Batterie", "Default widget stack name");
    sim.localizer().setTranslation("Weather", "Wetter (falsch)", "Weather widget name");
    const QList<WidgetStackConfig> stacks = WidgetStackConfig::makeDefaultStacks(sim.localizer(), kAllDefaultSources);

    const BuiltInStack expected[] = {
        {"default-now-playing", "Now Playing", WidgetStackSlotSize::single, {"nowPlaying"}},
        {"default-weather", "Weather", WidgetStackSlotSize::single, {"weather"}},
        {"default-clock-battery", "Uhr + Batterie", WidgetStackSlotSize::double_, {"clock", "battery"}},
        {"default-trash", "Trash", WidgetStackSlotSize::single, {"trash"}},
    };
    ASSERT_EQ(stacks.size(), 4);
    QSet<QString> instanceIds;
    for (qsizetype i = 0; i < stacks.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(stacks[i].id, QString::fromLatin1(expected[i].id));
        EXPECT_EQ(stacks[i].name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(stacks[i].slotSize, expected[i].size);
        EXPECT_EQ(stacks[i].widgetIds(), expected[i].types);
        EXPECT_EQ(stacks[i].activeIndex, 0);
        EXPECT_EQ(stacks[i].primaryIndex, std::nullopt);
        for (const WidgetInstance& instance : stacks[i].widgetInstances) {
            EXPECT_EQ(instance.contentScale, 1.0);
            EXPECT_EQ(instance.builtInSettings,
                      BuiltInWidgetSettings::defaultSettings(instance.typeId, kAllDefaultSources));
            EXPECT_TRUE(isUpperCaseUuid(instance.id));
            instanceIds.insert(instance.id);
        }
    }
    EXPECT_EQ(instanceIds.size(), 5);
    EXPECT_EQ(stacks[0].widgetInstances[0].builtInSettings->as<NowPlayingSettings>()->mediaSourceApplications,
              (QList<MediaSourceApplication>{kRhythmbox, kLinuxSpotify, kVlc}));
}

TEST(WidgetStackConfigDefaults, BuiltOnceAndFoundByExactId) {
    const QList<WidgetStackConfig>& library = WidgetStackConfig::builtInLibrary();
    EXPECT_EQ(&library, &WidgetStackConfig::defaultStacks());
    EXPECT_EQ(WidgetStackConfig::defaultStacks(), library);

    const std::optional<WidgetStackConfig> trash = WidgetStackConfig::defaultStack("default-trash");
    ASSERT_TRUE(trash);
    EXPECT_EQ(*trash, library[3]);
    EXPECT_EQ(WidgetStackConfig::defaultStack("Default-Trash"), std::nullopt);
    EXPECT_EQ(WidgetStackConfig::defaultStack("default-trash "), std::nullopt);
}

// --- Instances and their settings --------------------------------------------------------------

TEST(WidgetInstanceCoding, MissingMembersTakeTheTypesDefaults) {
    const JsonDecoded<WidgetInstance> clock = decodeInstance(R"({"id":"I","typeId":"clock"})");
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->contentScale, 1.0);
    ASSERT_TRUE(clock->builtInSettings);
    const ClockSettings* settings = clock->builtInSettings->as<ClockSettings>();
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->showAnalogFace);
    EXPECT_EQ(settings->timezoneIdentifier, u"");
    EXPECT_EQ(settings->dateFormat, ClockDateFormat::system);

    const JsonDecoded<WidgetInstance> battery = decodeInstance(R"({"id":"I","typeId":"battery"})");
    ASSERT_TRUE(battery);
    EXPECT_EQ(battery->builtInSettings, std::nullopt);

    const JsonDecoded<WidgetInstance> nulls =
        decodeInstance(R"({"id":"I","typeId":"showDesktop","contentScale":null,"builtInSettings":null})");
    ASSERT_TRUE(nulls);
    EXPECT_EQ(nulls->contentScale, 1.0);
    EXPECT_EQ(nulls->builtInSettings, BuiltInWidgetSettings(ShowDesktopSettings{}));

    const JsonDecoded<WidgetInstance> scaled = decodeInstance(R"({"id":"I","typeId":"weather","contentScale":3})");
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->contentScale, 3.0);
}

TEST(WidgetInstanceCoding, SettingsCaseNeedNotFitTheType) {
    const JsonDecoded<WidgetInstance> instance = decodeInstance(R"({"id":"I","typeId":"clock","builtInSettings":
        {"kind":"weather","weather":{"temperatureUnit":"celsius","locationName":"Oslo"},"clock":{"use24Hour":7}}})");
    ASSERT_TRUE(instance);
    const WeatherSettings* weather = instance->builtInSettings->as<WeatherSettings>();
    ASSERT_TRUE(weather);
    EXPECT_EQ(weather->temperatureUnit, WeatherTemperatureUnit::celsius);
    EXPECT_EQ(weather->locationName, u"Oslo");
    EXPECT_TRUE(weather->useCurrentLocation);
}

TEST(WidgetInstanceCoding, InvalidInstancesFail) {
    const char* const invalid[] = {
        R"({"typeId":"clock"})",
        R"({"id":"I"})",
        R"({"id":"I","typeId":"clock","contentScale":"big"})",
        R"({"id":"I","typeId":"clock","builtInSettings":{"clock":{}}})",
        R"({"id":"I","typeId":"clock","builtInSettings":{"kind":"calendar","calendar":{}}})",
        R"({"id":"I","typeId":"clock","builtInSettings":{"kind":"clock"}})",
        R"({"id":"I","typeId":"clock","builtInSettings":{"kind":"clock","clock":{"dateFormat":"yearFirst"}}})",
        R"({"id":"I","typeId":"clock","builtInSettings":{"kind":"clock","clock":{"showSeconds":"no"}}})",
        R"({"id":"I","typeId":"nowPlaying","builtInSettings":{"kind":"nowPlaying","nowPlaying":{"panelMode":"large"}}})",
        R"({"id":"I","typeId":"nowPlaying","builtInSettings":{"kind":"nowPlaying","nowPlaying":
            {"mediaSourceApplications":[{"bundleIdentifier":null,"name":"Music"}]}}})",
        R"({"id":"I","typeId":"nowPlaying","builtInSettings":{"kind":"nowPlaying","nowPlaying":
            {"mediaSourceApplications":[{"bundleIdentifier":"com.apple.Music"}]}}})",
        R"({"id":"I","typeId":"trash","builtInSettings":{"kind":"trash","trash":{"emptyIconPath":false}}})",
        R"({"id":"I","typeId":"weather","builtInSettings":{"kind":"weather","weather":{"locationLat":"north"}}})",
    };
    for (const char* text : invalid) EXPECT_FALSE(decodeInstance(text)) << text;
}

TEST(WidgetInstanceCoding, SettingsObjectHoldsKindAndRecord) {
    // A new clock counts the hours as the locale does: twelve in the United States.
    const varomint::test::LocaleScope locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    EXPECT_EQ(platform::json::write(BuiltInWidgetSettings(ShowDesktopSettings{}).toJson()),
              QByteArray(R"({"kind":"showDesktop","showDesktop":{"hidesDock":false,"symbol":"window.awning"}})"));
    EXPECT_EQ(platform::json::write(BuiltInWidgetSettings(TrashSettings{}).toJson()),
              QByteArray(R"({"kind":"trash","trash":{}})"));
    EXPECT_EQ(
        platform::json::write(BuiltInWidgetSettings(ClockSettings{}).toJson()),
        QByteArray(R"({"clock":{"dateFormat":"system","showAnalogFace":true,"showDate":false,"showSeconds":false,)"
                   R"("timezoneIdentifier":"","use24Hour":false},"kind":"clock"})"));
    EXPECT_EQ(platform::json::write(BuiltInWidgetSettings(WeatherSettings{}).toJson()),
              QByteArray(R"({"kind":"weather","weather":{"locationLat":0,"locationLon":0,"locationName":"",)"
                         R"("temperatureUnit":"system","useCurrentLocation":true}})"));
    EXPECT_EQ(platform::json::write(BuiltInWidgetSettings(NowPlayingSettings{}).toJson()),
              QByteArray(R"({"kind":"nowPlaying","nowPlaying":{"clickAlwaysTogglesPlayPause":false,"idleSymbol":)"
                         R"("music.quarternote.3","mediaSourceApplications":[],"panelMode":"compact",)"
                         R"("showVolumeWhenIdle":false}})"));
    const JsonDecoded<BuiltInWidgetSettings> emptyClock =
        BuiltInWidgetSettings::decode(json(R"({"kind":"clock","clock":{}})"), kNothingInstalled);
    ASSERT_TRUE(emptyClock);
    EXPECT_EQ(*emptyClock, BuiltInWidgetSettings(ClockSettings{}));
}

TEST(BuiltInWidgetSettingsDefaults, ByExactTypeId) {
    const std::pair<const char*, std::optional<BuiltInWidgetSettings::Kind>> cases[] = {
        {"clock", BuiltInWidgetSettings::Kind::clock},
        {"weather", BuiltInWidgetSettings::Kind::weather},
        {"nowPlaying", BuiltInWidgetSettings::Kind::nowPlaying},
        {"showDesktop", BuiltInWidgetSettings::Kind::showDesktop},
        {"trash", BuiltInWidgetSettings::Kind::trash},
        {"Clock", std::nullopt},
        {"battery", std::nullopt},
        {"calendar", std::nullopt},
        {"com.example.widget", std::nullopt},
    };
    for (const auto& [typeId, kind] : cases) {
        const std::optional<BuiltInWidgetSettings> settings =
            BuiltInWidgetSettings::defaultSettings(QString::fromLatin1(typeId), kNothingInstalled);
        EXPECT_EQ(settings ? std::optional(settings->kind()) : std::nullopt, kind) << typeId;
    }
    EXPECT_EQ(BuiltInWidgetSettings::defaultSettings("trash", kNothingInstalled),
              BuiltInWidgetSettings(TrashSettings{std::nullopt, std::nullopt}));
    ShowDesktopSettings desktop;
    desktop.symbol = QStringLiteral("window.awning");
    desktop.hidesDock = false;
    EXPECT_EQ(BuiltInWidgetSettings::defaultSettings("showDesktop", kNothingInstalled), BuiltInWidgetSettings(desktop));
}

// --- Now-playing sources -----------------------------------------------------------------------

NowPlayingSettings decodeNowPlaying(const char* record, const ApplicationLocator& locate) {
    const JsonDecoded<NowPlayingSettings> settings = NowPlayingSettings::decode(json(record), locate);
    EXPECT_TRUE(settings) << record;
    return settings.value_or(NowPlayingSettings{});
}

TEST(NowPlayingSources, StoredListIsNormalized) {
    const NowPlayingSettings settings = decodeNowPlaying(R"({"mediaSourceApplications":[
        {"bundleIdentifier":"com.apple.Music","name":"Music"},{"bundleIdentifier":"com.apple.Music","name":"Again"},
        {"bundleIdentifier":"org.videolan.vlc","name":"VLC"},{"bundleIdentifier":"com.apple.Safari","name":"Safari"},
        {"bundleIdentifier":"com.spotify.client","name":"Spotify"}]})",
                                                         kAllDefaultSources);
    EXPECT_EQ(settings.mediaSourceApplications,
              (QList<MediaSourceApplication>{kMusic, {"org.videolan.vlc", "VLC"}, kSafari}));
    EXPECT_TRUE(
        decodeNowPlaying(R"({"mediaSourceApplications":[]})", kAllDefaultSources).mediaSourceApplications.isEmpty());
}

TEST(NowPlayingSources, MissingListOffersTheInstalledDefaults) {
    const NowPlayingSettings withoutSpotify = decodeNowPlaying(
        R"({"panelMode":"full"})", installed({"spotify-nightly", "vlc", "org.gnome.Rhythmbox3"}));
    EXPECT_EQ(withoutSpotify.mediaSourceApplications, (QList<MediaSourceApplication>{kRhythmbox, kVlc}));
    EXPECT_EQ(withoutSpotify.panelMode, NowPlayingPanelMode::full);
    EXPECT_EQ(withoutSpotify.idleSymbol, u"music.quarternote.3");
    EXPECT_TRUE(decodeNowPlaying("{}", kNothingInstalled).mediaSourceApplications.isEmpty());
    EXPECT_EQ(NowPlayingSettings::defaults(installed({"spotify"})).mediaSourceApplications,
              QList<MediaSourceApplication>{kLinuxSpotify});
}

TEST(NowPlayingSources, DefaultCandidatesAreLocalized) {
    platform::test::SimScope sim{platform::sim::Scenario{}};
    sim.localizer().setTranslation("Music", "Musik", "Default Now Playing media source app name");
    const QList<MediaSourceApplication> candidates = MediaSourceApplication::makeDefaultCandidates(sim.localizer());
    EXPECT_TRUE(candidates.contains(MediaSourceApplication{"org.gnome.Music", "Musik"}));
    EXPECT_FALSE(candidates.contains(MediaSourceApplication{"org.gnome.Music", "Music"}));
    EXPECT_TRUE(candidates.contains(kRhythmbox)) << "names without a translation stay";
}

TEST(NowPlayingSources, NormalizedDropsRepeatsThenKeepsThree) {
    const MediaSourceApplication vlc{"org.videolan.vlc", "VLC"};
    EXPECT_TRUE(normalizedMediaSources({}).isEmpty());
    EXPECT_EQ(normalizedMediaSources({kMusic, kSafari, kSpotify, vlc}),
              (QList<MediaSourceApplication>{kMusic, kSafari, kSpotify}));
    EXPECT_EQ(normalizedMediaSources({kSafari, {"com.apple.Safari", "Other"}, kMusic}),
              (QList<MediaSourceApplication>{kSafari, kMusic}));
    // Bundle identifiers compare exactly.
    EXPECT_EQ(normalizedMediaSources({kMusic, {"com.apple.music", "music"}}).size(), 2);
}

}  // namespace
