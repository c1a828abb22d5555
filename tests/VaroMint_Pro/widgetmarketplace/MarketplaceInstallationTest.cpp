#include "MarketplaceFixture.h"

#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceError.h"
#include "VaroMint_Pro/widgets/plugins/LoadedWidgetBundle.h"
#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"

#include "Platform/sim/Faults.h"
#include "Platform/sim/SimPluginLibraries.h"

#include <QFileInfo>

#include <functional>

namespace {

using namespace marketplace_test;
using varomint::MarketplaceError;
using varomint::MarketplaceWidgetEntry;
namespace keys = varomint::SettingsKeys;

QString folderFor(const QByteArray& archive) { return QStringLiteral("SampleWidget-") + sha256(archive).left(8) + ".bundle"; }

using InstallTest = MarketplaceTest;

TEST_F(InstallTest, InstallsLoadsAndRecordsTheWidgetInOrder) {
    const QByteArray archive = sampleArchive();
    MarketplaceWidgetEntry entry = offer(archive);
    entry.sourceHash = QStringLiteral("source-1");
    entry.maxSlotSpan = 3;
    defaults().set(keys::marketplaceWidgetIdsWithUpdates(), QSet<QString>{kSampleId, "other"});
    defaults().set(keys::marketplaceWidgetGeneration(), 4);
    (void)marketplace().maxSlotSpanCache();

    const auto installed = install(entry);

    ASSERT_TRUE(installed) << installed.error().text.toStdString();
    ASSERT_TRUE(marketplace().isLoaded(kSampleId));
    EXPECT_EQ(marketplace().loadedProvider(kSampleId)->widgetId(), kSampleId);
    ASSERT_TRUE(marketplace().loadedBundles().value(kSampleId));
    EXPECT_EQ(marketplace().loadedBundles().value(kSampleId)->bundlePath(), widgetsFolder() + '/' + folderFor(archive));
    EXPECT_EQ(widgetsFolderNames(), QStringList{folderFor(archive)});
    EXPECT_EQ(defaults().get(keys::installedMarketplaceWidgetHashes()), (QMap<QString, QString>{{kSampleId, "source-1"}}));
    EXPECT_EQ(defaults().get(keys::marketplaceWidgetMaxSlotSpans()), (QMap<QString, qint64>{{kSampleId, 3}}));
    EXPECT_EQ(marketplace().maxSlotSpanCache().value(kSampleId), 3) << "the span cache was dropped";
    EXPECT_EQ(defaults().get(keys::marketplaceWidgetIdsWithUpdates()), QSet<QString>{"other"});
    EXPECT_EQ(defaults().get(keys::marketplaceWidgetGeneration()), 5);
    EXPECT_TRUE(temporaryLeftovers().isEmpty()) << temporaryLeftovers().join(", ").toStdString();

    const QString hash = sha256(archive);
    EXPECT_EQ(marketplaceLines(),
              QStringList({"[Marketplace] Installing - id=" + kSampleId + " file=SampleWidget.bundle.zip",
                           "[Marketplace] Downloading - " + server.url("bundles/SampleWidget.bundle.zip").toString(),
                           "[Marketplace] Download response - status=200 url=SampleWidget.bundle.zip",
                           "[Marketplace] Downloaded - " + QString::number(archive.size()) + " bytes",
                           "[Marketplace] SHA-256 - expected=" + hash + " got=" + hash,
                           "[Marketplace] Unzip exit code - 0",
                           "[Marketplace] Moving bundle - SampleWidget.bundle \u2192 " + folderFor(archive),
                           "[Marketplace] Unzip contents - SampleWidget.bundle",
                           "[Marketplace] Loading new bundle - " + folderFor(archive),
                           "[Marketplace] SDK expects 9 protocol witnesses",
                           "[Marketplace] Witness check: SampleWidget - 9/9 \u2014 OK",
                           "[Marketplace] Install complete - id=" + kSampleId + " generation=5"}));
}

TEST_F(InstallTest, RecordsTheShaAndASpanOfTwoWhenTheEntryGivesNeither) {
    const QByteArray archive = sampleArchive();
    ASSERT_TRUE(install(offer(archive)));
    EXPECT_EQ(defaults().get(keys::installedMarketplaceWidgetHashes()).value(kSampleId), sha256(archive));
    EXPECT_EQ(defaults().get(keys::marketplaceWidgetMaxSlotSpans()).value(kSampleId), 2);
}

TEST_F(InstallTest, AnUpdateLoadsTheNewBuildThenRetiresEveryOldCopy) {
    const QByteArray first = sampleArchive("1");
    ASSERT_TRUE(install(offer(first)));
    const auto oldBundle = marketplace().loadedBundles().value(kSampleId);
    // A hand-placed copy under another name carries the same identifier.
    ASSERT_TRUE(QDir().mkpath(widgetsFolder() + "/Stray.bundle/Contents"));
    ASSERT_TRUE(QFile::copy(kSampleBundle + "/Contents/Info.plist", widgetsFolder() + "/Stray.bundle/Contents/Info.plist"));
    const QByteArray second = sampleArchive("2");

    ASSERT_TRUE(install(offer(second)));

    EXPECT_EQ(widgetsFolderNames(), QStringList{folderFor(second)});
    EXPECT_TRUE(oldBundle->isUnloaded());
    EXPECT_NE(marketplace().loadedBundles().value(kSampleId), oldBundle);
    EXPECT_EQ(defaults().get(keys::installedMarketplaceWidgetHashes()).value(kSampleId), sha256(second));
    const QStringList tags = marketplaceTags();
    const auto at = [&](const char* tag) { return tags.indexOf(QString::fromLatin1(tag), tags.lastIndexOf("[Marketplace] Installing")); };
    EXPECT_LT(at("[Marketplace] Loading new bundle"), at("[Marketplace] Unloading old bundle"));
    EXPECT_LT(at("[Marketplace] Unloading old bundle"), at("[Marketplace] Removing old bundle dir"));
    EXPECT_EQ(tags.count("[Marketplace] Removing old bundle dir"), 2);
}

TEST_F(InstallTest, ReinstallingTheSameBuildKeepsOneCopy) {
    const QByteArray archive = sampleArchive();
    ASSERT_TRUE(install(offer(archive)));
    ASSERT_TRUE(install(offer(archive)));
    EXPECT_EQ(widgetsFolderNames(), QStringList{folderFor(archive)});
    EXPECT_TRUE(marketplace().isLoaded(kSampleId));
    EXPECT_FALSE(marketplace().loadedBundles().value(kSampleId)->isUnloaded());
}

// Each refusal is tried as an update of an installed widget: the installed copy, the
// registries and the settings stay exactly as they were.
struct Refusal {
    const char* name;
    std::function<MarketplaceWidgetEntry(MarketplaceTest&)> entry;
    std::function<bool(const platform::Error&)> expected;
    friend void PrintTo(const Refusal& r, std::ostream* out) { *out << r.name; }
};

std::function<bool(const platform::Error&)> says(QString text) {
    return [text](const platform::Error& e) { return e.text == text; };
}
std::function<bool(const platform::Error&)> inDomain(QString domain) {
    return [domain](const platform::Error& e) { return e.domain == domain; };
}

QByteArray sampleWith(const std::function<void(ZipWriter&)>& extra) {
    ZipWriter zip;
    zip.tree(kSampleBundle);
    extra(zip);
    return zip.bytes();
}

class InstallRefusal : public MarketplaceTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(InstallRefusal, LeavesTheInstalledWidgetAsItWas) {
    const QByteArray first = sampleArchive();
    ASSERT_TRUE(install(offer(first)));
    const auto bundle = marketplace().loadedBundles().value(kSampleId);
    const auto hashes = defaults().get(keys::installedMarketplaceWidgetHashes());
    const auto spans = defaults().get(keys::marketplaceWidgetMaxSlotSpans());
    const qint64 generation = defaults().get(keys::marketplaceWidgetGeneration());
    defaults().set(keys::marketplaceWidgetIdsWithUpdates(), QSet<QString>{kSampleId});

    const auto refused = install(GetParam().entry(*this));

    ASSERT_FALSE(refused);
    EXPECT_TRUE(GetParam().expected(refused.error())) << refused.error().domain.toStdString() << " "
                                                      << refused.error().text.toStdString();
    EXPECT_EQ(widgetsFolderNames(), QStringList{folderFor(first)});
    EXPECT_EQ(marketplace().loadedBundles().value(kSampleId), bundle);
    EXPECT_FALSE(bundle->isUnloaded());
    EXPECT_TRUE(marketplace().isLoaded(kSampleId));
    EXPECT_EQ(defaults().get(keys::installedMarketplaceWidgetHashes()), hashes);
    EXPECT_EQ(defaults().get(keys::marketplaceWidgetMaxSlotSpans()), spans);
    EXPECT_EQ(defaults().get(keys::marketplaceWidgetIdsWithUpdates()), QSet<QString>{kSampleId});
    EXPECT_EQ(defaults().get(keys::marketplaceWidgetGeneration()), generation);
    EXPECT_TRUE(temporaryLeftovers().isEmpty()) << temporaryLeftovers().join(", ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(widgetsFolder() + "/../escaped"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, InstallRefusal,
    ::testing::Values(
        Refusal{"ChecksumMismatch",
                [](MarketplaceTest& test) {
                    auto e = test.offer(sampleArchive("2"));
                    e.sha256 = e.sha256.toUpper();
                    return e;
                },
                says("Downloaded file did not match expected checksum")},
        Refusal{"HttpError",
                [](MarketplaceTest& test) {
                    auto e = test.offer(sampleArchive("2"));
                    test.server.serve("bundles/SampleWidget.bundle.zip", "gone", 404);
                    return e;
                },
                says("Download failed with HTTP 404")},
        Refusal{"DroppedConnection",
                [](MarketplaceTest& test) {
                    auto e = test.offer(sampleArchive("2"));
                    test.server.dropConnection("bundles/SampleWidget.bundle.zip");
                    return e;
                },
                inDomain("NSURLErrorDomain")},
        Refusal{"DotDotEntry",
                [](MarketplaceTest& test) { return test.offer(sampleWith([](ZipWriter& z) { z.file("../escaped", "x"); })); },
                says("Failed to unzip widget bundle")},
        Refusal{"AbsoluteEntry",
                [](MarketplaceTest& test) {
                    return test.offer(sampleWith([](ZipWriter& z) { z.file("/tmp/varomint-escaped", "x"); }));
                },
                says("Failed to unzip widget bundle")},
        Refusal{"LinkEscaping",
                [](MarketplaceTest& test) {
                    return test.offer(sampleWith([](ZipWriter& z) {
                        z.link("SampleWidget.bundle/Contents/Resources", "../../../../../..");
                    }));
                },
                says("Failed to unzip widget bundle")},
        Refusal{"LinkInsideTheBundle",
                [](MarketplaceTest& test) {
                    return test.offer(sampleWith([](ZipWriter& z) { z.link("SampleWidget.bundle/Contents/Alias", "MacOS"); }));
                },
                says("Failed to unzip widget bundle")},
        Refusal{"Oversized",
                [](MarketplaceTest& test) {
                    return test.offer(sampleWith([](ZipWriter& z) {
                        z.zeros("SampleWidget.bundle/Contents/Resources/padding", qint64(513) * 1024 * 1024);
                    }));
                },
                says("Failed to unzip widget bundle")},
        Refusal{"NotAZip", [](MarketplaceTest& test) { return test.offer("plain text, not an archive"); },
                says("Failed to unzip widget bundle")},
        Refusal{"NoFolderOfThatName",
                [](MarketplaceTest& test) { return test.offer(sampleArchive("2"), kSampleId, "Other.bundle.zip"); },
                inDomain("NSCocoaErrorDomain")},
        Refusal{"AnotherWidgetInside",
                [](MarketplaceTest& test) {
                    auto e = test.offer(sampleArchive("2"));
                    e.id = "com.example.other";
                    return e;
                },
                inDomain(varomint::kWidgetInstallationErrorDomain)},
        Refusal{"NewBuildDoesNotLoad",
                [](MarketplaceTest& test) {
                    ZipWriter zip;
                    zip.tree(kSampleBundle).replace("SampleWidget.bundle/Contents/MacOS/SampleWidget", "not a library");
                    return test.offer(zip.bytes());
                },
                inDomain(varomint::kWidgetInstallationErrorDomain)},
        Refusal{"ClientTooOld",
                [](MarketplaceTest& test) {
                    auto e = test.offer(sampleArchive("2"));
                    e.requiresFeatureLevel = 3;
                    return e;
                },
                says("This widget requires a newer version of VaroMint Pro. Update the app to install it.")},
        Refusal{"FilenameWithFolder",
                [](MarketplaceTest& test) { return test.offer(sampleArchive("2"), kSampleId, "../SampleWidget.bundle.zip"); },
                inDomain(varomint::kWidgetInstallationErrorDomain)},
        Refusal{"FilenameDotDot", [](MarketplaceTest& test) { return test.offer(sampleArchive("2"), kSampleId, "..abcd"); },
                inDomain(varomint::kWidgetInstallationErrorDomain)}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(InstallTest, ARefusalBeforeTheDownloadSendsNothingAndMakesNoFolder) {
    const std::pair<std::optional<qint64>, QString> cases[] = {{3, "SampleWidget.bundle.zip"}, {{}, "a/b.zip"}, {{}, ".zip"}};
    for (const auto& [level, filename] : cases) {
        MarketplaceWidgetEntry entry = offer(sampleArchive(), kSampleId, filename);
        entry.requiresFeatureLevel = level;
        EXPECT_FALSE(install(entry)) << filename.toStdString();
    }
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(widgetsFolder()));
    EXPECT_EQ(marketplaceLines().value(0), "[Marketplace] Install blocked, client too old - id=" + kSampleId +
                                               " requires=3 client=2");
    MarketplaceWidgetEntry two = offer(sampleArchive());
    two.requiresFeatureLevel = 2;
    EXPECT_TRUE(install(two));
}

TEST_F(InstallTest, RemovalUnloadsForgetsAndDeletesEveryCopy) {
    ASSERT_TRUE(install(offer(sampleArchive())));
    const auto bundle = marketplace().loadedBundles().value(kSampleId);
    ASSERT_TRUE(QDir().mkpath(widgetsFolder() + "/Copy.bundle/Contents"));
    ASSERT_TRUE(QFile::copy(kSampleBundle + "/Contents/Info.plist", widgetsFolder() + "/Copy.bundle/Contents/Info.plist"));
    ASSERT_TRUE(QDir().mkpath(widgetsFolder() + "/Keep.bundle"));
    varomint::DockProfileManager profiles(varomint::Defaults::standard());
    QObject::connect(&marketplace(), &varomint::WidgetMarketplace::widgetForgotten, &profiles,
                     [&profiles](const QString& typeId) { profiles.stackEdits().removeWidgetsFromStacks(typeId); });
    varomint::WidgetStackConfig stack = profiles.stackEdits().createWidgetStack();
    stack.widgetInstances = {{"P", kSampleId}, {"C", "clock"}};
    profiles.stackEdits().addWidgetStack(stack);
    defaults().set(keys::marketplaceWidgetIdsWithUpdates(), QSet<QString>{kSampleId});
    const qint64 generation = defaults().get(keys::marketplaceWidgetGeneration());

    marketplace().remove(kSampleId);

    EXPECT_TRUE(bundle->isUnloaded());
    EXPECT_FALSE(marketplace().isLoaded(kSampleId));
    EXPECT_FALSE(marketplace().loadedBundles().contains(kSampleId));
    EXPECT_EQ(widgetsFolderNames(), QStringList{"Keep.bundle"});
    EXPECT_TRUE(defaults().get(keys::installedMarketplaceWidgetHashes()).isEmpty());
    EXPECT_TRUE(defaults().get(keys::marketplaceWidgetMaxSlotSpans()).isEmpty());
    EXPECT_TRUE(marketplace().maxSlotSpanCache().isEmpty());
    EXPECT_TRUE(defaults().get(keys::marketplaceWidgetIdsWithUpdates()).isEmpty());
    EXPECT_EQ(defaults().get(keys::marketplaceWidgetGeneration()), generation + 1);
    ASSERT_TRUE(profiles.widgetStackConfig(stack.id));
    EXPECT_EQ(profiles.widgetStackConfig(stack.id)->widgetIds(), QStringList{"clock"});
    EXPECT_EQ(marketplaceLines().last(), "[Marketplace] Removing widget - " + kSampleId);
}

TEST_F(InstallTest, RemovingAnUnknownIdStillClearsItsRecords) {
    defaults().set(keys::installedMarketplaceWidgetHashes(), {{"gone", "1"}, {"kept", "2"}});
    defaults().set(keys::marketplaceWidgetMaxSlotSpans(), {{"gone", 3}});
    marketplace().remove("gone");
    EXPECT_EQ(defaults().get(keys::installedMarketplaceWidgetHashes()), (QMap<QString, QString>{{"kept", "2"}}));
    EXPECT_TRUE(defaults().get(keys::marketplaceWidgetMaxSlotSpans()).isEmpty());
    EXPECT_EQ(defaults().get(keys::marketplaceWidgetGeneration()), 1);
}

}  // namespace

namespace {


TEST_F(InstallTest, ADownloadedBuildOfAnOlderSdkIsRefusedBeforeAnyOfItsCodeRuns) {
    ZipWriter zip;
    zip.tree(QStringLiteral(VAROMINT_WIDGET_BUNDLES_DIR "/OldSampleWidget.bundle"));
    const QByteArray archive = zip.bytes();

    const auto installed = install(offer(archive, "com.example.oldsample", "OldSampleWidget.bundle.zip"));

    ASSERT_FALSE(installed);
    EXPECT_EQ(installed.error().code, varomint::kLoadFailed);
    EXPECT_FALSE(marketplace().isLoaded("com.example.oldsample"));
    for (const QString& path : sim.pluginLibraries().loadAttempts())
        EXPECT_FALSE(path.contains("OldSampleWidget")) << path.toStdString();
    EXPECT_TRUE(marketplaceLines().contains("[Marketplace] Witness check: OldSampleWidget - 7/9 \u2014 INCOMPATIBLE"));
    EXPECT_TRUE(widgetsFolderNames().isEmpty()) << widgetsFolderNames().join(", ").toStdString();
}

// A deletion that stops part way (a kill, a file that will not go) is played by deletions that
// all fail: what is left must not be listed or loaded as a bundle, and the launch sweep clears it.
TEST_F(InstallTest, ABuildWhoseDeletionIsCutShortIsNeitherListedNorLeftAfterTheNextLaunch) {
    struct Case {
        const char* what;
        std::function<void(InstallTest&)> action;
        QStringList bundlesAfter;  // folder names
    };
    const QByteArray first = sampleArchive("1"), second = sampleArchive("2");
    const Case cases[] = {
        {"an update retiring the old build", [&](InstallTest& t) { ASSERT_TRUE(t.install(t.offer(second))); },
         {folderFor(second)}},
        {"a removal", [](InstallTest& t) { t.marketplace().remove(kSampleId); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(install(offer(first)));
        sim.faults().on("fs.remove").fail();

        c.action(*this);

        QStringList listed;
        for (const QString& folder : marketplace().installedBundleFolders(kSampleId)) listed.append(QFileInfo(folder).fileName());
        EXPECT_EQ(listed, c.bundlesAfter);
        QStringList shown;
        for (const varomint::InstalledWidgetInfo& info : marketplace().installedWidgets())
            shown.append(info.bundleURL.fileName());
        EXPECT_EQ(shown, c.bundlesAfter);
        // Whatever of the install stayed in the temporary folder is in its own install folder.
        for (const QString& name : temporaryLeftovers()) EXPECT_TRUE(name.startsWith("WidgetInstall-")) << name.toStdString();

        sim.faults().clear();
        marketplace().removeInstallLeftovers();
        EXPECT_EQ(widgetsFolderNames(), c.bundlesAfter);
        EXPECT_TRUE(temporaryLeftovers().isEmpty()) << temporaryLeftovers().join(", ").toStdString();
        marketplace().remove(kSampleId);
    }
}

}  // namespace
