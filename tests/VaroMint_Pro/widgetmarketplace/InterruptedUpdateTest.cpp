#include "MarketplaceFixture.h"

#include "VaroMint_Pro/widgets/plugins/LoadedWidgetBundle.h"

#include "Platform/defaults/FileDefaultsDomain.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/files/FileSystem.h"
#include "Platform/http/HttpClient.h"
#include "Platform/sim/SimHttpClient.h"

#include "fixtures/kills/KilledWork.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using namespace marketplace_test;
using varomint::MarketplaceWidgetEntry;
namespace keys = varomint::SettingsKeys;

QString folderFor(const QByteArray& archive) { return QStringLiteral("SampleWidget-") + sha256(archive).left(8) + ".bundle"; }

// What a start of the program sees of the installed plug-ins after its launch clean-up.
struct Started {
    QStringList listed;  // bundle folder names, as the installed-widgets list shows them
    QString running;     // the folder of the loaded build
};

class InterruptedUpdateTest : public MarketplaceTest {
protected:
    Started start() { return start(defaults()); }
    Started start(varomint::Defaults& settings) {
        varomint::WidgetMarketplace started{settings};
        started.removeInstallLeftovers();
        started.loadAll();
        Started seen;
        for (const varomint::InstalledWidgetInfo& info : started.installedWidgets()) seen.listed.append(info.bundleURL.fileName());
        if (const auto bundle = started.loadedBundles().value(kSampleId)) seen.running = QFileInfo(bundle->bundlePath()).fileName();
        return seen;
    }
    // The version file each build carries, telling a whole build of one from the other.
    QByteArray versionOf(const QString& folder) {
        return sim.platform().fileSystem().read(widgetsFolder() + '/' + folder + "/Contents/Resources/version").value_or("none");
    }
    platform::FileSystem& files() { return sim.platform().fileSystem(); }
    // Settings kept in a file as the program keeps them, so they outlive a killed process.
    std::unique_ptr<platform::FileDefaultsDomain> savedSettings() {
        return std::make_unique<platform::FileDefaultsDomain>("com.example.update", sim.sandbox() + "/settings.plist", files(),
                                                              sim.platform().executor().main());
    }
    QString aside() { return sim.sandbox() + "/aside"; }
    static void setAge(const QString& path, qint64 seconds) {
        const timespec when{std::time(nullptr) - seconds, 0};
        const timespec times[2] = {when, when};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }

    // The two builds are served under one address: each is offered just before it installs.
    MarketplaceWidgetEntry offered(const QByteArray& archive, const QString& sourceHash) {
        MarketplaceWidgetEntry entry = offer(archive);
        entry.sourceHash = sourceHash;
        return entry;
    }
    MarketplaceWidgetEntry first() { return offered(firstArchive, QStringLiteral("source-1")); }
    MarketplaceWidgetEntry second() { return offered(secondArchive, QStringLiteral("source-2")); }

    const QByteArray firstArchive = sampleArchive("1"), secondArchive = sampleArchive("2");
};

// Both builds an update left, each whole as its install made it, and what the record says.
TEST_F(InterruptedUpdateTest, AtLaunchOnlyTheBuildTheRecordNamesStaysAndRuns) {
    const QString before = folderFor(firstArchive), now = folderFor(secondArchive);
    ASSERT_TRUE(install(first()));
    ASSERT_TRUE(files().createDirectory(aside()));
    ASSERT_TRUE(files().move(widgetsFolder() + '/' + before, aside() + '/' + before));
    ASSERT_TRUE(install(second()));
    ASSERT_TRUE(files().copy(widgetsFolder() + '/' + now, aside() + '/' + now));

    struct Case {
        const char* what;
        QMap<QString, QString> record;
        bool oldBuildIsNewer;  // by its folder's modification time
        QString kept;
    };
    const Case cases[] = {
        {"the record names the old build", {{kSampleId, "source-1"}}, false, before},
        {"the record names the new build", {{kSampleId, "source-2"}}, false, now},
        {"the record names neither", {{kSampleId, "source-0"}}, true, before},
        {"there is no record", {}, false, now},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& name : widgetsFolderNames()) ASSERT_TRUE(files().remove(widgetsFolder() + '/' + name));
        for (const QString& name : {before, now}) ASSERT_TRUE(files().copy(aside() + '/' + name, widgetsFolder() + '/' + name));
        setAge(widgetsFolder() + '/' + before, c.oldBuildIsNewer ? 60 : 3600);
        setAge(widgetsFolder() + '/' + now, c.oldBuildIsNewer ? 3600 : 60);
        defaults().set(keys::installedMarketplaceWidgetHashes(), c.record);

        const Started seen = start();

        EXPECT_EQ(seen.listed, QStringList{c.kept});
        EXPECT_EQ(widgetsFolderNames(), QStringList{c.kept});
        EXPECT_EQ(seen.running, c.kept);
    }
}

// An update killed at moments spread over its whole run, loading of the old build included:
// after the next launch's clean-up one whole build of the widget is on disk, listed, running
// and recorded.
TEST_F(InterruptedUpdateTest, AnUpdateKilledAtAnyMomentLeavesOneWholeBuildAfterTheNextLaunch) {
    constexpr int kKills = 100;
    const QString before = folderFor(firstArchive), now = folderFor(secondArchive);
    ASSERT_TRUE(install(first()));
    ASSERT_TRUE(files().createDirectory(aside()));
    ASSERT_TRUE(files().copy(widgetsFolder() + '/' + before, aside() + '/' + before));
    // The program that updates: it starts with the old build and installs the new one.
    // The child answers the download itself: a forked process has none of the loader's threads.
    const MarketplaceWidgetEntry newBuild = second();
    static_cast<platform::sim::SimHttpClient&>(sim.platform().httpClient())
        .route(marketplace().bundleURL(newBuild), {.status = 200, .body = secondArchive});
    const auto update = [&] {
        const auto domain = savedSettings();
        varomint::Defaults settings(*domain);
        varomint::WidgetMarketplace running{settings};
        running.loadAll();
        auto handle = platform::spawn(sim.platform().executor().main(), running.install(newBuild));
        while (!handle.isDone()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            sim.exec().runUntilIdle();
        }
    };
    const auto reset = [&] {
        for (const QString& name : widgetsFolderNames()) ASSERT_TRUE(files().remove(widgetsFolder() + '/' + name));
        ASSERT_TRUE(files().copy(aside() + '/' + before, widgetsFolder() + '/' + before));
        const auto domain = savedSettings();
        varomint::Defaults settings(*domain);
        settings.set(keys::installedMarketplaceWidgetHashes(), {{kSampleId, "source-1"}});
        settings.set(keys::marketplaceBaseURL(), defaults().get(keys::marketplaceBaseURL()));
        ASSERT_TRUE(domain->synchronize());
    };
    reset();
    const std::chrono::microseconds whole = killtest::durationOf(update);
    ASSERT_EQ(widgetsFolderNames(), QStringList{now}) << "the update did not finish when let run";

    int bothLeft = 0;
    const auto check = [&](killtest::Ending ending) {
        ASSERT_NE(ending, killtest::Ending::failed);
        if (widgetsFolderNames().contains(before) && widgetsFolderNames().contains(now)) ++bothLeft;

        const auto domain = savedSettings();
        varomint::Defaults settings(*domain);
        const Started seen = start(settings);

        ASSERT_EQ(seen.listed.size(), 1) << seen.listed.join(", ").toStdString();
        EXPECT_EQ(widgetsFolderNames(), seen.listed);
        EXPECT_EQ(seen.running, seen.listed[0]);
        const bool updated = seen.listed[0] == now;
        EXPECT_EQ(versionOf(seen.listed[0]), updated ? "2" : "1");
        EXPECT_EQ(settings.get(keys::installedMarketplaceWidgetHashes()).value(kSampleId), updated ? "source-2" : "source-1");
        EXPECT_TRUE(temporaryLeftovers().isEmpty()) << temporaryLeftovers().join(", ").toStdString();
    };
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        reset();
        check(killtest::runKilledAfter(update, whole * kill / kKills));
    }
    // ...and kills aimed at the moment the new build has arrived beside the old one, which a
    // busy machine's late wake-ups may miss.
    const QString arrived = widgetsFolder() + '/' + now;
    for (int kill = 0; kill < kKills / 5; ++kill) {
        SCOPED_TRACE(kill);
        reset();
        check(killtest::runKilledWhen(update, [&](pid_t) { return QFileInfo::exists(arrived); }));
    }
    EXPECT_GE(bothLeft, 1) << "no kill landed while both builds were on disk";
}

}  // namespace
