#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimMetadataIndex.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/folders/DockItemIconMemo.h"
#include "VaroMint_Pro/systemwidgets/appsearch/AppSearchService.h"
#include "VaroMint_Pro/ui/ColorScheme.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using platform::MetadataItem;
using platform::Value;
using varomint::AppLauncherResult;
using varomint::AppSearchService;

const QString kApplicationType = u"com.apple.application-bundle"_s;

MetadataItem app(const QString& name, const QString& path, const std::optional<QString>& id = std::nullopt) {
    return {Value(name), Value(path), id ? Value(*id) : Value(), Value(kApplicationType)};
}

QStringList namesOf(const QList<AppLauncherResult>& results) {
    QStringList out;
    for (const AppLauncherResult& result : results) out << result.name;
    return out;
}

class AppSearchServiceTest : public ::testing::Test {
protected:
    AppSearchServiceTest() {
        index().setItems({app(u"Safari.app"_s, u"/Applications/Safari.app"_s, u"com.apple.Safari"_s),
                          app(u"Mail.app"_s, u"/System/Applications/Mail.app"_s, u"com.apple.mail"_s),
                          app(u"Finder.app"_s, u"/System/Library/CoreServices/Finder.app"_s, u"com.apple.finder"_s)});
    }

    platform::sim::SimMetadataIndex& index() { return sim.metadataIndex(); }
    qsizetype gatherings() { return sim.journal().count(u"metadata.gather"_s); }
    QString userApplications() { return sim.platform().locations().home() + u"/Applications"_s; }

    // Runs `work` on the main queue after the next gathering has finished and its build has been
    // handed to the background, before that build's results arrive: the gathering posts a first
    // hop ahead of its finish, which posts the second behind it.
    void betweenGatheringAndPublishing(std::function<void()> work) {
        auto pending = std::make_shared<std::function<void()>>(std::move(work));
        platform::Queue& main = sim.platform().executor().main();
        index().setOnGather([pending, &main] {
            if (!*pending) return;
            main.post([pending, &main] {
                main.post([pending] {
                    auto run = std::move(*pending);
                    *pending = nullptr;
                    run();
                });
            });
        });
    }

    // An application bundle folder, with an identifier when given.
    void makeBundle(const QString& path, const QString& identifier = {}) {
        ASSERT_TRUE(QDir().mkpath(path + u"/Contents"_s));
        if (identifier.isEmpty()) return;
        QFile info(path + u"/Contents/Info.plist"_s);
        ASSERT_TRUE(info.open(QIODevice::WriteOnly));
        info.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>CFBundleIdentifier</key><string>)" + identifier.toUtf8() + R"(</string></dict></plist>)");
    }

    platform::test::SimScope sim;
    // The icons the services share, for this test alone.
    varomint::DockItemIconMemo iconMemo;
    AppSearchService service{sim.platform(), &iconMemo};
};

TEST_F(AppSearchServiceTest, TypingWithinTheDelayStartsOneQueryForTheLastText) {
    QList<bool> searching;
    QObject::connect(&service, &AppSearchService::isSearchingChanged, [&](bool on) { searching << on; });
    service.search(u"M"_s, false);
    sim.exec().advance(100ms);
    service.search(u"Ma"_s, false);
    sim.exec().advance(100ms);
    service.search(u"Mai"_s, false);
    EXPECT_TRUE(service.isSearching());
    sim.exec().advance(149ms);
    EXPECT_EQ(gatherings(), 0);
    sim.exec().advance(1ms);
    EXPECT_EQ(gatherings(), 1);
    EXPECT_EQ(namesOf(service.results()), QStringList{u"Mail"_s});
    EXPECT_FALSE(service.isSearching());
    EXPECT_EQ(searching, (QList<bool>{true, false})) << "true at the first keystroke, false at the results";
    const auto gathering = sim.journal().entries(u"metadata.gather"_s).front();
    EXPECT_EQ(gathering.fields.value(u"scopes"_s),
              Value(u"/Applications:/System/Applications:/System/Library/CoreServices:"_s + userApplications()));
}

TEST_F(AppSearchServiceTest, ResultsStayWhileTheNextSearchWaitsOrGathers) {
    service.search(u"saf"_s, false);
    sim.exec().advance(150ms);
    ASSERT_EQ(namesOf(service.results()), QStringList{u"Safari"_s});

    index().setGatheringHangs(true);
    service.search(u"mail"_s, false);
    EXPECT_TRUE(service.isSearching());
    EXPECT_EQ(namesOf(service.results()), QStringList{u"Safari"_s});
    sim.exec().advance(150ms);
    EXPECT_EQ(gatherings(), 2);
    EXPECT_TRUE(service.isSearching());
    EXPECT_EQ(namesOf(service.results()), QStringList{u"Safari"_s});

    // A gathering that never ends is given up: the search stops showing, the results stay.
    sim.exec().advance(AppSearchService::kGatheringTimeLimit - 1ms);
    EXPECT_TRUE(service.isSearching());
    sim.exec().advance(1ms);
    EXPECT_FALSE(service.isSearching());
    EXPECT_EQ(namesOf(service.results()), QStringList{u"Safari"_s});

    index().setGatheringHangs(false);
    service.search(u"mail"_s, false);
    sim.exec().advance(150ms);
    EXPECT_EQ(namesOf(service.results()), QStringList{u"Mail"_s});
}

TEST_F(AppSearchServiceTest, EmptyTextListsEverythingOrClearsAtOnce) {
    service.search(u" \t "_s, true);
    sim.exec().advance(150ms);
    EXPECT_EQ(namesOf(service.results()), (QStringList{u"Finder"_s, u"Mail"_s, u"Safari"_s}));

    service.search(u"\t  "_s, false);
    EXPECT_TRUE(service.results().isEmpty());
    EXPECT_FALSE(service.isSearching());
    sim.exec().advance(1s);
    EXPECT_EQ(gatherings(), 1) << "a cleared search asks nothing";

    // Line breaks are text, not blanks.
    service.search(u"\n"_s, false);
    EXPECT_TRUE(service.isSearching());
    sim.exec().advance(150ms);
    EXPECT_EQ(gatherings(), 2);
    EXPECT_TRUE(service.results().isEmpty());
}

TEST_F(AppSearchServiceTest, AClearCancelsTheWaitingQuery) {
    service.search(u"saf"_s, false);
    sim.exec().advance(100ms);
    service.search(u""_s, false);
    sim.exec().advance(1s);
    EXPECT_EQ(gatherings(), 0);
    EXPECT_FALSE(service.isSearching());
    EXPECT_TRUE(service.results().isEmpty());
}

TEST_F(AppSearchServiceTest, AClearDropsTheBuildStillRunning) {
    service.search(u"saf"_s, false);
    betweenGatheringAndPublishing([this] { service.search(u" "_s, false); });
    sim.exec().advance(150ms);
    sim.exec().runUntilIdle();
    EXPECT_TRUE(service.results().isEmpty());
    EXPECT_FALSE(service.isSearching());
}

TEST_F(AppSearchServiceTest, AnEarlierBuildIsPublishedUntilTheNextQueryHasGathered) {
    service.search(u"saf"_s, false);
    betweenGatheringAndPublishing([this] { service.search(u"mail"_s, false); });
    sim.exec().advance(150ms);
    EXPECT_EQ(namesOf(service.results()), QStringList{u"Safari"_s});
    sim.exec().advance(150ms);
    EXPECT_EQ(gatherings(), 2);
    EXPECT_EQ(namesOf(service.results()), QStringList{u"Mail"_s});
    EXPECT_FALSE(service.isSearching());
}

TEST_F(AppSearchServiceTest, ABuildEndingAfterTheServiceIsGoneIsDropped) {
    auto owned = std::make_unique<AppSearchService>(sim.platform(), &iconMemo);
    owned->search(u"saf"_s, false);
    betweenGatheringAndPublishing([&owned] { owned.reset(); });
    sim.exec().advance(150ms);
    sim.exec().runUntilIdle();
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(iconMemo.count(), 0) << "a dropped build stores no icons";
}

TEST_F(AppSearchServiceTest, OnlyALowerCaseDotAppEndingIsRemovedFromNames) {
    index().setItems({app(u"Foo.app"_s, u"/Applications/Foo.app"_s), app(u"Bar.APP"_s, u"/Applications/Bar.APP"_s),
                      app(u"Baz"_s, u"/Applications/Baz.app"_s), app(u".app"_s, u"/Applications/.app"_s)});
    service.search(u""_s, true);
    sim.exec().advance(150ms);
    EXPECT_EQ(namesOf(service.results()), (QStringList{u""_s, u"Bar.APP"_s, u"Baz"_s, u"Foo"_s}));
}

TEST_F(AppSearchServiceTest, ItemsWithoutANameOrPathAreSkippedAndIdentifiersComeFromTheBundle) {
    const QString bundle = userApplications() + u"/Known.app"_s;
    makeBundle(bundle, u"org.example.Known"_s);
    index().setItems({{Value(), Value(u"/Applications/NoName.app"_s), Value(), Value(kApplicationType)},
                      {Value(u"NoPath.app"_s), Value(qint64(3)), Value(), Value(kApplicationType)},
                      {Value(u"Known.app"_s), Value(bundle), Value(qint64(5)), Value(kApplicationType)},
                      app(u"Safari.app"_s, u"/Applications/Safari.app"_s, u"com.apple.Safari"_s)});
    service.search(u""_s, true);
    sim.exec().advance(150ms);
    ASSERT_EQ(namesOf(service.results()), (QStringList{u"Known"_s, u"Safari"_s}));
    const AppLauncherResult& known = service.results().front();
    EXPECT_EQ(known.id, bundle);
    EXPECT_EQ(known.bundlePath, bundle);
    EXPECT_EQ(known.bundleIdentifier, u"org.example.Known"_s);
    EXPECT_EQ(service.results().back().bundleIdentifier, u"com.apple.Safari"_s);
}

TEST_F(AppSearchServiceTest, TheUsersApplicationsFolderAddsWhatTheIndexLacks) {
    const QString home = userApplications();
    makeBundle(home + u"/Tools/Extra.app"_s, u"org.example.Extra"_s);
    makeBundle(home + u"/Tools/Extra.app/Contents/Helpers/Inner.app"_s);
    makeBundle(home + u"/.Secret.app"_s);
    makeBundle(home + u"/Known.app"_s);
    makeBundle(home + u"/Plain.APP"_s);
    ASSERT_TRUE(QDir().mkpath(home + u"/Extra Things"_s));
    index().setItems({app(u"Known.app"_s, home + u"/Known.app"_s, u"org.example.Known"_s),
                      app(u"Safari.app"_s, u"/Applications/Safari.app"_s)});

    service.search(u"EXTRA"_s, false);
    sim.exec().advance(150ms);
    ASSERT_EQ(namesOf(service.results()), QStringList{u"Extra"_s});
    EXPECT_EQ(service.results().front().bundlePath, home + u"/Tools/Extra.app"_s);
    EXPECT_EQ(service.results().front().bundleIdentifier, u"org.example.Extra"_s);

    // Listing everything filters the walk by nothing; the index's own copy is listed once.
    service.search(u""_s, true);
    sim.exec().advance(150ms);
    EXPECT_EQ(namesOf(service.results()), (QStringList{u"Extra"_s, u"Known"_s, u"Safari"_s}));
}

TEST_F(AppSearchServiceTest, ResultsAreOrderedByNameWhereverTheyWereFound) {
    makeBundle(userApplications() + u"/aardvark.app"_s);
    makeBundle(userApplications() + u"/Apple.app"_s);
    index().setItems({app(u"Zebra.app"_s, u"/Applications/Zebra.app"_s), app(u"apple.app"_s, u"/Applications/apple.app"_s),
                      app(u"Mango.app"_s, u"/Applications/Mango.app"_s)});
    service.search(u""_s, true);
    sim.exec().advance(150ms);
    QStringList paths;
    for (const AppLauncherResult& result : service.results()) paths << result.bundlePath;
    EXPECT_EQ(paths, (QStringList{userApplications() + u"/aardvark.app"_s, u"/Applications/apple.app"_s,
                                  userApplications() + u"/Apple.app"_s, u"/Applications/Mango.app"_s,
                                  u"/Applications/Zebra.app"_s}));
}

TEST_F(AppSearchServiceTest, IconsAreSharedThroughTheMemo) {
    varomint::DockItemIconMemo& memo = iconMemo;
    const varomint::ColorScheme scheme = varomint::systemColorScheme();
    QImage marked(64, 64, QImage::Format_ARGB32_Premultiplied);
    marked.fill(Qt::magenta);
    memo.store(marked, {u"picker:/Applications/Safari.app"_s, scheme, 0, 32});

    service.search(u""_s, true);
    sim.exec().advance(150ms);
    ASSERT_EQ(namesOf(service.results()), (QStringList{u"Finder"_s, u"Mail"_s, u"Safari"_s}));
    EXPECT_EQ(service.results()[2].icon, marked);
    const QImage mail = service.results()[1].icon;
    EXPECT_EQ(mail.size(), QSize(64, 64)) << "drawn at 32 points, two pixels a point";
    const std::optional<QImage> stored = memo.icon({u"picker:/System/Applications/Mail.app"_s, scheme, 0, 32});
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->cacheKey(), mail.cacheKey());
}

}  // namespace
