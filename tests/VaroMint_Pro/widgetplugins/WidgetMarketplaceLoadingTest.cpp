#include "FakePlugin.h"
#include "WidgetPluginFixture.h"

#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceKeys.h"
#include "VaroMint_Pro/widgets/plugins/LoadedWidgetBundle.h"
#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/plugins/PluginLibraries.h"

#include <QDir>

#include <unistd.h>

namespace varomint::test {
namespace {

constexpr char kSampleId[] = "com.example.samplewidget";
constexpr char kClockId[] = "clock";

QString plist(const QString& id, const QString& name, const QString& executable) {
    QString entries;
    if (!id.isEmpty()) entries += WidgetPluginFixture::entry("CFBundleIdentifier", id);
    entries += WidgetPluginFixture::entry("CFBundleName", name);
    entries += WidgetPluginFixture::entry("CFBundleExecutable", executable);
    return entries;
}

class WidgetMarketplaceLoadingTest : public WidgetPluginFixture {
protected:
    QStringList loadedIds() {
        QStringList ids = marketplace().loadedProviders().keys();
        ids.sort();
        return ids;
    }
    qint64 generation() { return defaults().get(SettingsKeys::marketplaceWidgetGeneration()); }
};

TEST_F(WidgetMarketplaceLoadingTest, ACurrentPluginIsLoadedWithItsProviderSpanAndRecords) {
    install("SampleWidget");
    defaults().set(SettingsKeys::installedMarketplaceWidgetHashes(),
                   {{kSampleId, "abc"}, {"com.example.gone", "def"}});
    defaults().set(SettingsKeys::marketplaceWidgetMaxSlotSpans(), {{kSampleId, 2}, {"com.example.gone", 3}});

    marketplace().loadAll();

    EXPECT_EQ(loadedIds(), QStringList{kSampleId});
    const auto provider = marketplace().loadedProvider(kSampleId);
    ASSERT_TRUE(provider);
    EXPECT_EQ(provider->name(), "Sample Widget");
    EXPECT_EQ(provider->iconSymbol(), "lightbulb.fill");
    EXPECT_EQ(marketplace().bundleMaxSlotSpans().value(kSampleId), 2);
    ASSERT_TRUE(marketplace().loadedBundles().value(kSampleId));
    EXPECT_EQ(marketplace().loadedBundles().value(kSampleId)->bundlePath(), widgets() + "/SampleWidget.bundle");
    EXPECT_EQ(generation(), 1);
    // Records of widgets that did not load are dropped; those of loaded ones stay.
    EXPECT_EQ(defaults().get(SettingsKeys::installedMarketplaceWidgetHashes()), (QMap<QString, QString>{{kSampleId, "abc"}}));
    EXPECT_EQ(defaults().get(SettingsKeys::marketplaceWidgetMaxSlotSpans()), (QMap<QString, qint64>{{kSampleId, 2}}));
    const QStringList lines = marketplaceLines();
    EXPECT_TRUE(lines.contains("[Marketplace] loadAll " + widgets()));
    EXPECT_TRUE(lines.contains("[Marketplace] SDK expects 9 protocol witnesses"));
    EXPECT_TRUE(lines.contains("[Marketplace] Found 1 bundle(s) on disk"));
    EXPECT_TRUE(lines.contains("[Marketplace] Witness check: SampleWidget 9/9 \u2014 OK"));
    EXPECT_TRUE(lines.contains("[Marketplace] Loaded OK id=com.example.samplewidget name=Sample Widget"));
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(WidgetMarketplaceLoadingTest, IncompatiblePluginsAreDeletedBeforeTheirCodeRunsAndNamedInOneAlert) {
    install("SampleWidget");
    const QString old = install("OldSampleWidget");
    const QString anonymous = install("OldSampleWidget", "Nameless");
    writeInfo(anonymous, plist({}, "Nameless Widget", "OldSampleWidget"));
    defaults().set(SettingsKeys::installedMarketplaceWidgetHashes(), {{"com.example.oldsample", "abc"}});
    sim.modal().answer(1000);

    marketplace().loadAll();

    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_FALSE(QFileInfo::exists(anonymous));
    EXPECT_EQ(loadedIds(), QStringList{kSampleId});
    // The check reads bytes: neither old library was ever handed to the loader.
    for (const QString& path : sim.pluginLibraries().loadAttempts()) EXPECT_FALSE(path.contains("OldSampleWidget")) << path.toStdString();
    EXPECT_EQ(alerts(), QStringList{"Incompatible Widgets Removed|The following widgets were built with an older version "
                                    "of the widget SDK and have been removed: Nameless Widget, Old Sample. You can "
                                    "reinstall them from the marketplace."});
    EXPECT_TRUE(defaults().get(SettingsKeys::installedMarketplaceWidgetHashes()).isEmpty());
    const QStringList lines = marketplaceLines();
    EXPECT_TRUE(lines.contains("[Marketplace] Witness check: OldSampleWidget 7/9 \u2014 INCOMPATIBLE"));
    EXPECT_TRUE(lines.contains("[Marketplace] Removing incompatible bundle OldSampleWidget.bundle id=com.example.oldsample"));
    EXPECT_TRUE(lines.contains("[Marketplace] Removing incompatible bundle Nameless.bundle id=unknown"));
}

TEST_F(WidgetMarketplaceLoadingTest, WithoutTheSdkDescriptorNoBundleIsJudgedIncompatible) {
    sim.pluginLibraries().overrideGlobalSymbol("$s17VaroMintWidgetSDK0abC8ProviderMp", nullptr);
    const QString old = install("OldSampleWidget");

    marketplace().loadAll();

    EXPECT_TRUE(QFileInfo::exists(old));
    EXPECT_EQ(loadedIds(), QStringList{"com.example.oldsample"});
    EXPECT_TRUE(logged("[Marketplace] Could not find protocol descriptor, skipping witness validation"));
}

// A library the compatibility check cannot read is never loaded, and is not deleted either:
// a fault in the check is no proof of an older SDK.
TEST_F(WidgetMarketplaceLoadingTest, AnUnreadableLibraryIsNeitherLoadedNorDeleted) {
    const struct {
        const char* folder;
        std::function<void(const QString& library)> spoil;
    } cases[] = {
        {"Gone", [](const QString& library) { QFile::remove(library); }},
        {"Huge", [](const QString& library) {
             QFile file(library);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(file.resize(257LL * 1024 * 1024));  // sparse: takes no room on disk
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString sample = install("SampleWidget", c.folder);
        const QString library = sample + "/Contents/MacOS/SampleWidget";
        c.spoil(library);

        marketplace().loadAll();

        EXPECT_TRUE(QFileInfo::exists(sample));
        EXPECT_TRUE(loadedIds().isEmpty());
        EXPECT_FALSE(sim.pluginLibraries().loadAttempts().contains(library));
        EXPECT_TRUE(logged("[Marketplace] Could not read bundle binary " + library));
        EXPECT_TRUE(logged("[Marketplace] FAILED to load bundle " + QFileInfo(sample).fileName()));
        ASSERT_TRUE(QDir(sample).removeRecursively());
    }
}

// Bundles that are refused stay on disk, unregistered, with the reason logged.
struct Refusal {
    const char* name;
    std::function<void(WidgetPluginFixture&, const QString& bundle)> prepare;
    const char* logLine;  // "%1" stands for the bundle's path
};
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class WidgetMarketplaceRefusalTest : public WidgetMarketplaceLoadingTest,
                                     public ::testing::WithParamInterface<Refusal> {};

TEST_P(WidgetMarketplaceRefusalTest, IsLoggedLeftOnDiskAndNotRegistered) {
    const QString bundle = install("SampleWidget", "Candidate");
    writeInfo(bundle, plist(kSampleId, "Candidate", "SampleWidget"));
    GetParam().prepare(*this, bundle);

    marketplace().loadAll();

    EXPECT_TRUE(QFileInfo::exists(bundle));
    EXPECT_TRUE(loadedIds().isEmpty());
    EXPECT_EQ(generation(), 0);
    const QStringList lines = marketplaceLines();
    EXPECT_TRUE(lines.contains(QString::fromUtf8(GetParam().logLine).replace("%1", bundle))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("[Marketplace] FAILED to load bundle Candidate.bundle"));
}

void scriptPrincipal(WidgetPluginFixture& f, const QString& bundle, VmpWidgetPrincipalFunction principal) {
    f.sim.pluginLibraries().scriptLibrary(bundle + "/Contents/MacOS/SampleWidget",
                                          {{VMP_WIDGET_PRINCIPAL_SYMBOL, reinterpret_cast<void*>(principal)}});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WidgetMarketplaceRefusalTest,
    ::testing::Values(
        Refusal{"NoInformationList",
                [](WidgetPluginFixture&, const QString& b) { QFile::remove(b + "/Contents/Info.plist"); },
                "[Marketplace] Bundle(url:) returned nil %1"},
        Refusal{"ExecutableNameLeavingTheBundle",
                [](WidgetPluginFixture& f, const QString& b) {
                    // A current library outside the widgets folder.
                    QFile::copy(b + "/Contents/MacOS/SampleWidget",
                                f.sim.platform().locations().applicationSupport() + "/Escaped");
                    WidgetPluginFixture::writeInfo(b, plist(kSampleId, "Candidate", "../../../../Escaped"));
                },
                "[Marketplace] Refusing bundle executable outside the bundle Candidate.bundle: ../../../../Escaped"},
        Refusal{"LibraryWritableByOthers",
                [](WidgetPluginFixture&, const QString& b) {
                    QFile::setPermissions(b + "/Contents/MacOS/SampleWidget",
                                          QFile::permissions(b + "/Contents/MacOS/SampleWidget") | QFileDevice::WriteOther);
                },
                "[Marketplace] Refusing bundle not owned by the user or writable by others %1/Contents/MacOS/SampleWidget"},
        Refusal{"FolderWritableByTheGroup",
                [](WidgetPluginFixture&, const QString& b) {
                    QFile::setPermissions(b + "/Contents", QFile::permissions(b + "/Contents") | QFileDevice::WriteGroup);
                },
                "[Marketplace] Refusing bundle not owned by the user or writable by others %1/Contents"},
        Refusal{"LibraryALink",
                [](WidgetPluginFixture&, const QString& b) {
                    const QString library = b + "/Contents/MacOS/SampleWidget";
                    QFile::rename(library, b + "/Contents/Real");
                    QFile::link(b + "/Contents/Real", library);
                },
                "[Marketplace] Refusing bundle not owned by the user or writable by others %1/Contents/MacOS/SampleWidget"},
        Refusal{"LoaderFailure",
                [](WidgetPluginFixture& f, const QString& b) {
                    f.sim.pluginLibraries().scriptLoadFailure(b + "/Contents/MacOS/SampleWidget", "undefined symbol: x");
                },
                "[Marketplace] bundle.load() failed Candidate.bundle: undefined symbol: x"},
        Refusal{"NoPrincipalEntry",
                [](WidgetPluginFixture&, const QString& b) {
                    QFile::remove(b + "/Contents/MacOS/SampleWidget");
                    QFile::copy(builtBundle("NoPrincipalWidget") + "/Contents/MacOS/NoPrincipalWidget",
                                b + "/Contents/MacOS/SampleWidget");
                },
                "[Marketplace] principalClass cast failed class=nil path=Candidate.bundle"},
        Refusal{"ProviderOfAnOlderSdk",
                [](WidgetPluginFixture& f, const QString& b) {
                    scriptPrincipal(f, b, &FakePlugin<kSampleId>::shortPrincipal);
                },
                "[Marketplace] principalClass cast failed class=vmp_widget_principal path=Candidate.bundle"},
        Refusal{"ProviderIdOtherThanTheBundles",
                [](WidgetPluginFixture&, const QString& b) {
                    WidgetPluginFixture::writeInfo(b, plist("com.example.other", "Candidate", "SampleWidget"));
                },
                "[Marketplace] Refusing widget id id=com.example.samplewidget bundle=com.example.other path=Candidate.bundle"},
        Refusal{"BuiltInWidgetId",
                [](WidgetPluginFixture& f, const QString& b) {
                    WidgetPluginFixture::writeInfo(b, plist(kClockId, "Candidate", "SampleWidget"));
                    scriptPrincipal(f, b, &FakePlugin<kClockId>::principal);
                },
                "[Marketplace] Refusing widget id id=clock bundle=clock path=Candidate.bundle"}),
    [](const ::testing::TestParamInfo<Refusal>& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(WidgetMarketplaceLoadingTest, ABundleOwnedByAnotherUserIsRefused) {
    const QString bundle = install("SampleWidget");
    const QByteArray library = QFile::encodeName(bundle + "/Contents/MacOS/SampleWidget");
    // Handing a file to another user takes privileges this run may not have.
    if (::lchown(library.constData(), ::geteuid() + 1, gid_t(-1)) != 0) GTEST_SKIP() << "cannot change the owner";

    marketplace().loadAll();

    EXPECT_TRUE(loadedIds().isEmpty());
    EXPECT_TRUE(logged("[Marketplace] Refusing bundle not owned by the user or writable by others " +
                       QString::fromUtf8(library)));
}

TEST_F(WidgetMarketplaceLoadingTest, AnIncompatibleBundleClaimingABuiltInIdIsStillRemovedAndListed) {
    const QString old = install("OldSampleWidget");
    writeInfo(old, plist(kClockId, "Old Clock", "OldSampleWidget"));
    defaults().set(SettingsKeys::installedMarketplaceWidgetHashes(), {{kClockId, "abc"}});
    sim.modal().answer(1000);
    marketplace().loadAll();
    EXPECT_FALSE(QFileInfo::exists(old));
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_TRUE(alerts()[0].contains("removed: Old Clock."));
    EXPECT_TRUE(logged("[Marketplace] Removing incompatible bundle OldSampleWidget.bundle id=clock"));
}

TEST_F(WidgetMarketplaceLoadingTest, AReloadOfTheSameSetKeepsGenerationAndSettingsAndRenewsTheProviders) {
    install("SampleWidget");
    defaults().set(SettingsKeys::installedMarketplaceWidgetHashes(), {{kSampleId, "abc"}});
    marketplace().loadAll();
    const auto first = marketplace().loadedProvider(kSampleId);
    ASSERT_EQ(generation(), 1);
    int writes = 0;
    QObject context;
    QObject::connect(&marketplace(), &WidgetMarketplace::loadedProvidersChanged, &context, [&] { ++writes; });

    marketplace().loadAll();

    EXPECT_EQ(generation(), 1);
    EXPECT_EQ(writes, 0);
    EXPECT_NE(marketplace().loadedProvider(kSampleId), first);
    EXPECT_EQ(defaults().get(SettingsKeys::installedMarketplaceWidgetHashes()), (QMap<QString, QString>{{kSampleId, "abc"}}));
}

TEST_F(WidgetMarketplaceLoadingTest, ABundleThatNoLongerLoadsDropsOutAndIsAskedToUnload) {
    const QString sample = install("SampleWidget");
    marketplace().loadAll();
    const std::shared_ptr<LoadedWidgetBundle> bundle = marketplace().loadedBundles().value(kSampleId);
    ASSERT_TRUE(bundle);
    // The provider outlives the registry entry: what it made is still alive.
    const std::shared_ptr<WidgetProvider> provider = marketplace().loadedProvider(kSampleId);

    writeInfo(sample, plist(kSampleId, "Sample Widget", "Missing"));
    marketplace().loadAll();

    EXPECT_TRUE(loadedIds().isEmpty());
    EXPECT_TRUE(marketplace().bundleMaxSlotSpans().isEmpty());
    EXPECT_TRUE(bundle->isUnloaded());
    EXPECT_EQ(generation(), 2);
    EXPECT_EQ(provider->name(), "Sample Widget");
}

TEST_F(WidgetMarketplaceLoadingTest, WithoutAFolderTheRecordsEmptyAndNothingBumpsUnlessSomethingWasLoaded) {
    defaults().set(SettingsKeys::installedMarketplaceWidgetHashes(), {{kSampleId, "abc"}});
    defaults().set(SettingsKeys::marketplaceWidgetMaxSlotSpans(), {{kSampleId, 2}});

    marketplace().loadAll();

    EXPECT_FALSE(QFileInfo::exists(widgets()));
    EXPECT_TRUE(defaults().get(SettingsKeys::installedMarketplaceWidgetHashes()).isEmpty());
    EXPECT_TRUE(defaults().get(SettingsKeys::marketplaceWidgetMaxSlotSpans()).isEmpty());
    EXPECT_EQ(generation(), 0);
    EXPECT_TRUE(logged("[Marketplace] loadAll: widgets directory missing or empty"));

    install("SampleWidget");
    marketplace().loadAll();
    ASSERT_EQ(generation(), 1);
    QDir(widgets()).removeRecursively();
    marketplace().loadAll();
    EXPECT_TRUE(loadedIds().isEmpty());
    EXPECT_EQ(generation(), 2);
}

TEST_F(WidgetMarketplaceLoadingTest, OnlyAPositiveIntegerSpanIsKept) {
    const struct {
        const char* value;
        std::optional<qint64> kept;
    } cases[] = {
        {"<integer>3</integer>", 3},
        {"<string>3</string>", std::nullopt},
        {"<integer>0</integer>", std::nullopt},
        {"<integer>-2</integer>", std::nullopt},
        {"<real>2.0</real>", std::nullopt},
        {"", std::nullopt},
    };
    const QString sample = install("SampleWidget");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        marketplace().setBundleMaxSlotSpan(kSampleId, 5);
        writeInfo(sample, plist(kSampleId, "Sample Widget", "SampleWidget") +
                              (QString(c.value).isEmpty() ? QString() : "<key>maxSlotSpan</key>" + QString(c.value)));
        const std::optional<platform::Bundle> bundle = sim.platform().bundles().bundleAt(sample);
        ASSERT_TRUE(bundle);
        marketplace().readMaxSlotSpan(kSampleId, *bundle);
        EXPECT_EQ(marketplace().bundleMaxSlotSpans().contains(kSampleId), c.kept.has_value());
        if (c.kept) {
            EXPECT_EQ(marketplace().bundleMaxSlotSpans().value(kSampleId), *c.kept);
        }
    }
}

TEST_F(WidgetMarketplaceLoadingTest, TheWidgetsFolderIsMadeForTheUserAlone) {
    ASSERT_TRUE(WidgetMarketplace::createWidgetsDirectory());
    const QFileDevice::Permissions permissions = QFileInfo(widgets()).permissions();
    EXPECT_TRUE(permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    EXPECT_EQ(permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                             QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    EXPECT_EQ(widgets(), sim.platform().locations().applicationSupport() + "/Widgets");
}

TEST_F(WidgetMarketplaceLoadingTest, BundleSizeAddsTheVisibleFilesBelowTheFolder) {
    const QString folder = sim.platform().locations().home() + "/Sized.bundle";
    QDir().mkpath(folder + "/Contents/MacOS");
    const auto write = [](const QString& path, qsizetype bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'x'));
    };
    write(folder + "/Contents/Info.plist", 100);
    write(folder + "/Contents/MacOS/Sized", 1000);
    write(folder + "/Contents/.hidden", 5000);
    QDir().mkpath(folder + "/.cache");
    write(folder + "/.cache/blob", 7000);
    EXPECT_EQ(WidgetMarketplace::bundleSize(folder), 1100);
    EXPECT_EQ(WidgetMarketplace::bundleSize(folder + "/missing"), 0);
}

TEST_F(WidgetMarketplaceLoadingTest, TheInstalledListShowsLoadedProvidersAndBundleNamesInReadingOrder) {
    EXPECT_TRUE(marketplace().installedWidgets().isEmpty());
    install("SampleWidget");
    install("NoPrincipalWidget");
    const QString bare = install("NoPrincipalWidget", "alpha");
    writeInfo(bare, entry("CFBundleExecutable", "NoPrincipalWidget"));
    defaults().set(SettingsKeys::installedMarketplaceWidgetHashes(), {{kSampleId, "abc"}});
    marketplace().loadAll();
    QFile(widgets() + "/notes.txt").open(QIODevice::WriteOnly);

    const QList<InstalledWidgetInfo> listed = marketplace().installedWidgets();

    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(listed[0], (InstalledWidgetInfo{.id = "alpha",
                                              .name = "alpha",
                                              .iconSymbol = "puzzlepiece.extension",
                                              .bundleURL = QUrl::fromLocalFile(bare),
                                              .bundleSize = WidgetMarketplace::bundleSize(bare),
                                              .isMarketplace = false,
                                              .isLoaded = false}));
    EXPECT_EQ(listed[1].name, "No Principal");
    EXPECT_EQ(listed[1].id, "com.example.noprincipal");
    EXPECT_FALSE(listed[1].isLoaded);
    EXPECT_EQ(listed[2].name, "Sample Widget");
    EXPECT_EQ(listed[2].iconSymbol, "lightbulb.fill");
    EXPECT_TRUE(listed[2].isLoaded);
    EXPECT_TRUE(listed[2].isMarketplace);
    EXPECT_GT(listed[2].bundleSize, 1000);
}

}  // namespace
}  // namespace varomint::test
