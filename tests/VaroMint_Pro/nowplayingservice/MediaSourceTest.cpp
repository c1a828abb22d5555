#include "NowPlayingServiceFixture.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/bundle/Constants.h"
#include "Platform/sim/ApplicationState.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimWorkspace.h"
#include "VaroMint_Pro/nowplaying/MediaSource.h"

#include <QDir>

#include <chrono>

namespace nowplayingservice_test {

using namespace std::chrono_literals;
using varomint::DockItem;
using varomint::MediaInfo;
using varomint::MediaSource;

// Two running players and one installed one:
//   pid 100 "Tunes" (com.example.tunes), its bundle named "Music Box";
//   pid 200 "Radio" (com.example.radio);
//   com.example.cast installed as "Caster.app" with the display name "Cast Pro", not running.
class MediaSourceTest : public varomint::test::NowPlayingServiceFixture {
public:
    MediaSourceTest() {
        tunesPath = bundle(QStringLiteral("Tunes.app"), QStringLiteral("Music Box"));
        castPath = bundle(QStringLiteral("Caster.app"), QStringLiteral("Cast Pro"));
        sim.desktop().launchApplication({.pid = 100, .bundleIdentifier = QStringLiteral("com.example.tunes"),
                                      .name = QStringLiteral("Tunes"), .path = tunesPath});
        sim.desktop().launchApplication(
            {.pid = 200, .bundleIdentifier = QStringLiteral("com.example.radio"), .name = QStringLiteral("Radio")});
        sim.workspace().setInstalledApplication(QStringLiteral("com.example.cast"), castPath);
        sim.exec().runUntilIdle();
    }

    QString bundle(const QString& folder, const QString& displayName) {
        const QString path = sim.sandbox() + u'/' + folder;
        EXPECT_TRUE(QDir().mkpath(path));
        sim.bundles().addBundle(
            platform::Bundle(path, {{QString(platform::kCFBundleDisplayNameKey), platform::Value(displayName)}}));
        return path;
    }

    static qint32 pidOf(const platform::RunningApplicationRef& app) { return app ? app->processIdentifier() : 0; }

    QString tunesPath;
    QString castPath;
};

TEST_F(MediaSourceTest, TheSourceApplicationIsFoundByIdentifierThenProcessThenName) {
    struct Case {
        const char* name;
        MediaInfo media;
        qint32 pid;  // 0: none
    };
    const Case cases[] = {
        {"by bundle identifier", {.appBundleIdentifier = QStringLiteral("com.example.radio"), .appPID = 100}, 200},
        {"a gone identifier falls back to the process",
         {.appBundleIdentifier = QStringLiteral("com.example.gone"), .appPID = 100}, 100},
        {"by localized name", {.appName = QStringLiteral("Radio")}, 200},
        {"by the bundle's display name", {.appName = QStringLiteral("Music Box")}, 100},
        {"a gone process falls back to the name", {.appName = QStringLiteral("Radio"), .appPID = 999}, 200},
        {"nothing matches", {.appName = QStringLiteral("Nobody"), .appPID = 999}, 0},
        {"the empty record", {}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(pidOf(MediaSource::sourceApplication(c.media)), c.pid) << c.name;
}

TEST_F(MediaSourceTest, TheServiceAnswersTheSourceOfItsCurrentTrack) {
    platform::TrackReport r = varomint::test::track();
    r.bundleIdentifier = QStringLiteral("com.example.radio");
    report(r);
    EXPECT_EQ(pidOf(service->sourceApplication()), 200);
}

TEST_F(MediaSourceTest, TheDockItemComesFromTheProcessElseTheInstalledBundle) {
    struct Case {
        const char* name;
        MediaInfo media;
        std::optional<DockItem::App> item;
    };
    const Case cases[] = {
        {"a running process gives its own item",
         {.appName = QStringLiteral("Tunes"), .appPID = 100},
         DockItem::App{QStringLiteral("com.example.tunes"), QStringLiteral("Tunes"), std::nullopt, tunesPath}},
        {"a gone process with an installed bundle",
         {.appName = QStringLiteral("Caster"), .appBundleIdentifier = QStringLiteral("com.example.cast"), .appPID = 999},
         DockItem::App{QStringLiteral("com.example.cast"), QStringLiteral("Cast Pro"), std::nullopt, castPath}},
        {"an identifier that is not installed", {.appBundleIdentifier = QStringLiteral("com.example.gone")}, std::nullopt},
        {"a name alone", {.appName = QStringLiteral("Radio")}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DockItem> item = MediaSource::sourceDockItem(c.media);
        ASSERT_EQ(item.has_value(), c.item.has_value());
        if (!item) continue;
        ASSERT_TRUE(item->as<DockItem::App>());
        EXPECT_EQ(*item->as<DockItem::App>(), *c.item);
        const std::optional<QImage> icon = MediaSource::appIcon(c.media);
        ASSERT_TRUE(icon);
        EXPECT_FALSE(icon->isNull());
    }
    EXPECT_FALSE(MediaSource::appIcon({.appName = QStringLiteral("Radio")}));
}

TEST_F(MediaSourceTest, FocusingMediaTogglesAnAddressablePlayerTwice) {
    struct Case {
        const char* name;
        QString bundleIdentifier;
        bool addressable;
        int toggles;
    };
    const Case cases[] = {
        {"an installed player", QStringLiteral("com.example.cast"), true, 2},
        {"an installed application without a player", QStringLiteral("com.example.cast"), false, 0},
        {"a player that is not installed", QStringLiteral("com.example.gone"), true, 0},
        {"no identifier", QString(), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bridge.commands.clear();
        bridge.players = c.addressable ? QSet<QString>{c.bundleIdentifier} : QSet<QString>{};
        service->focusMediaPlayback(c.bundleIdentifier);
        const QString toggle = QStringLiteral("togglePlayPause ") + c.bundleIdentifier;
        EXPECT_EQ(bridge.commands.count(toggle), c.toggles > 0 ? 1 : 0) << "the first at once";
        advance(99ms);
        EXPECT_EQ(bridge.commands.count(toggle), c.toggles > 0 ? 1 : 0);
        advance(1ms);
        EXPECT_EQ(bridge.commands.count(toggle), c.toggles) << "the second 0.1 s later";
    }
}

}  // namespace nowplayingservice_test
