#include "DockProgramFixture.h"

#include "VaroMint_Pro/dock/window/DockContainerView.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceManifest.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/widgets/plugins/PluginView.h"
#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"

#include "Platform/files/Locations.h"

#include "http/LoopbackHttpServer.h"
#include "http/RunTask.h"
#include "http/ZipWriter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <chrono>

namespace {

using namespace std::chrono_literals;
namespace keys = varomint::SettingsKeys;
using varomint::WidgetMarketplace;

const QString kSampleId = QStringLiteral("com.example.samplewidget");

// The running program with its marketplace pointed at a loopback server that offers the
// sample plug-in, once as built and twice spoiled.
class WidgetMarketplaceProgramTest : public DockProgramTest {
protected:
    WidgetMarketplaceProgramTest() {
        set(keys::marketplaceBaseURL(), server.url().toString());
        ZipWriter good;
        good.tree(QStringLiteral(VAROMINT_WIDGET_BUNDLES_DIR "/SampleWidget.bundle"));
        const QByteArray archive = good.bytes();
        ZipWriter escaping;
        escaping.tree(QStringLiteral(VAROMINT_WIDGET_BUNDLES_DIR "/SampleWidget.bundle")).file("../../planted", "x");
        const QByteArray hostile = escaping.bytes();

        varomint::MarketplaceManifest manifest;
        manifest.schemaVersion = 1;
        manifest.widgets = {entry("SampleWidget.bundle.zip", archive), entry("Tampered.bundle.zip", archive),
                            entry("Escaping.bundle.zip", hostile)};
        server.serve("manifest.json", manifest.encode(), 200, "application/json");
        server.serve("bundles/SampleWidget.bundle.zip", archive);
        QByteArray tampered = archive;
        tampered[tampered.size() / 2] = char(tampered[tampered.size() / 2] ^ 0x5a);
        server.serve("bundles/Tampered.bundle.zip", tampered);
        server.serve("bundles/Escaping.bundle.zip", hostile);
    }
    static varomint::MarketplaceWidgetEntry entry(const QString& file, const QByteArray& archive) {
        varomint::MarketplaceWidgetEntry e;
        e.id = kSampleId;
        e.name = QStringLiteral("Sample Widget");
        e.author = e.description = QStringLiteral("Example");
        e.iconSymbol = QStringLiteral("star");
        e.bundleFilename = file;
        e.sha256 = QString::fromLatin1(QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex());
        return e;
    }

    WidgetMarketplace& marketplace() { return widgetMarketplace(); }
    QStringList installedFolders() {
        return QDir(WidgetMarketplace::widgetsDirectory()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    // The running dock's tile of the stack `id`, while it shows.
    varomint::WidgetStackView* stackTile(const QString& id) {
        varomint::DockContainerView* c = container(mainKey());
        if (!c) return nullptr;
        for (auto* view : c->findChildren<varomint::WidgetStackView*>())
            if (view->fields().stack.id == id && view->isVisible()) return view;
        return nullptr;
    }

    LoopbackHttpServer server;
};

TEST_F(WidgetMarketplaceProgramTest, InstallsAPlugInFromTheMarketplaceIntoTheRunningProgramAndRemovesIt) {
    launch();
    const auto listed = runTask(sim, marketplace().fetchManifest());
    ASSERT_TRUE(listed && *listed);
    ASSERT_EQ((*listed)->size(), 3);
    const qint64 generation = get(keys::marketplaceWidgetGeneration());

    const auto installed = runTask(sim, marketplace().install((*listed)->at(0)));

    ASSERT_TRUE(installed && *installed) << (installed && !*installed ? (*installed).error().text.toStdString() : "");
    ASSERT_TRUE(marketplace().isLoaded(kSampleId));
    EXPECT_EQ(marketplace().loadedProvider(kSampleId)->name(), "Sample Widget");
    EXPECT_EQ(installedFolders().size(), 1);
    EXPECT_EQ(get(keys::marketplaceWidgetGeneration()), generation + 1);
    EXPECT_EQ(get(keys::installedMarketplaceWidgetHashes()).value(kSampleId), (*listed)->at(0).sha256);

    marketplace().remove(kSampleId);

    EXPECT_FALSE(marketplace().isLoaded(kSampleId));
    EXPECT_TRUE(installedFolders().isEmpty());
    EXPECT_TRUE(get(keys::installedMarketplaceWidgetHashes()).isEmpty());
    EXPECT_EQ(get(keys::marketplaceWidgetGeneration()), generation + 2);
}

TEST_F(WidgetMarketplaceProgramTest, RefusesATamperedArchiveAndOneThatEscapesItsFolder) {
    launch();
    const auto listed = runTask(sim, marketplace().fetchManifest());
    ASSERT_TRUE(listed && *listed);

    const auto tampered = runTask(sim, marketplace().install((*listed)->at(1)));
    const auto escaping = runTask(sim, marketplace().install((*listed)->at(2)));

    ASSERT_TRUE(tampered && !*tampered);
    EXPECT_EQ((*tampered).error().text, "Downloaded file did not match expected checksum");
    ASSERT_TRUE(escaping && !*escaping);
    EXPECT_EQ((*escaping).error().text, "Failed to unzip widget bundle");
    EXPECT_FALSE(marketplace().isLoaded(kSampleId));
    EXPECT_TRUE(installedFolders().isEmpty());
    EXPECT_TRUE(get(keys::installedMarketplaceWidgetHashes()).isEmpty());
    // The unpacking folder is one below the private temporary folder; "../../" aims above both.
    const QString temporary = sim.platform().locations().temporary().value_or(QString());
    EXPECT_FALSE(QFileInfo::exists(QDir(temporary + "/..").absolutePath() + "/planted"));
}

// Each link stays inside by its name alone; followed through the one before, the second names
// the folder above the unpacking folder.
TEST_F(WidgetMarketplaceProgramTest, RefusesAnArchiveWhoseLinksLeadOutThroughOneAnother) {
    ZipWriter linking;
    linking.tree(QStringLiteral(VAROMINT_WIDGET_BUNDLES_DIR "/SampleWidget.bundle")).link("l2", ".").link("l1", "l2/..");
    const QByteArray archive = linking.bytes();
    varomint::MarketplaceManifest manifest;
    manifest.schemaVersion = 1;
    manifest.widgets = {entry("Linking.bundle.zip", archive)};
    server.serve("manifest.json", manifest.encode(), 200, "application/json");
    server.serve("bundles/Linking.bundle.zip", archive);
    launch();
    const auto listed = runTask(sim, marketplace().fetchManifest());
    ASSERT_TRUE(listed && *listed);
    ASSERT_EQ((*listed)->size(), 1);

    const auto installed = runTask(sim, marketplace().install((*listed)->at(0)));

    ASSERT_TRUE(installed && !*installed);
    EXPECT_EQ((*installed).error().text, "Failed to unzip widget bundle");
    EXPECT_FALSE(marketplace().isLoaded(kSampleId));
    EXPECT_TRUE(installedFolders().isEmpty());
}

}  // namespace

TEST_F(WidgetMarketplaceProgramTest, AnInstalledPlugInDrawsItsDockStackAndItsRemovalTakesTheStackAway) {
    varomint::WidgetStackConfig stack;
    stack.id = QStringLiteral("sample-stack");
    stack.widgetInstances.append({.id = QStringLiteral("sample-1"), .typeId = kSampleId});
    withProfiles([this, stack](varomint::DockProfileManager& profiles) {
        profiles.stackEdits().addWidgetStack(stack);
        profiles.setProfiles(
            {profile("home", {app("com.apple.mail", "Mail"), varomint::DockItem::WidgetStackReference{stack.id}})});
        profiles.setActiveProfile(QStringLiteral("home"));
    });
    launch();
    varomint::DockProfileManager& profiles = this->profiles();
    settle();
    ASSERT_TRUE(stackTile(stack.id)) << "a stack of a plug-in not loaded yet keeps its place";
    EXPECT_FALSE(stackTile(stack.id)->findChild<varomint::PluginView*>());

    const auto listed = runTask(sim, marketplace().fetchManifest());
    ASSERT_TRUE(listed && *listed);
    const auto installed = runTask(sim, marketplace().install((*listed)->at(0)));
    ASSERT_TRUE(installed && *installed);
    sim.exec().advance(1s);
    settle();

    varomint::WidgetStackView* tile = stackTile(stack.id);
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->findChild<varomint::PluginView*>()) << "the plug-in draws the tile's content";

    marketplace().remove(kSampleId);
    sim.exec().advance(1s);
    settle();

    EXPECT_FALSE(stackTile(stack.id)) << "the stack lost its only widget and left the dock";
    EXPECT_FALSE(std::ranges::any_of(profiles.widgetStackLibrary(),
                                     [&](const varomint::WidgetStackConfig& s) { return s.id == stack.id; }));
}

namespace {

struct LaunchCheckCase {
    const char* name;
    QMap<QString, QString> installedHashes;
    qsizetype manifestRequests;
    QSet<QString> markedForUpdate;
};

// The launch's check for newer widget builds: it asks the marketplace only when one of its
// widgets is installed, and the dock's update marks follow what it finds.
class LaunchUpdateCheckProgramTest : public WidgetMarketplaceProgramTest,
                                     public ::testing::WithParamInterface<LaunchCheckCase> {
protected:
    // The sample plug-in as an earlier install left it in the widgets folder.
    void placeSample() {
        const QString from = QStringLiteral(VAROMINT_WIDGET_BUNDLES_DIR "/SampleWidget.bundle");
        const QString to = sim.platform().locations().applicationSupport() + QStringLiteral("/Widgets/SampleWidget.bundle");
        QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        ASSERT_TRUE(QDir().mkpath(to));
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            const QString target = to + entry.filePath().mid(from.size());
            if (entry.isDir()) ASSERT_TRUE(QDir().mkpath(target));
            else ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()) && QFile::copy(entry.filePath(), target));
        }
    }
};

TEST_P(LaunchUpdateCheckProgramTest, AsksTheMarketplaceOnlyForInstalledWidgets) {
    const LaunchCheckCase& c = GetParam();
    if (!c.installedHashes.isEmpty()) placeSample();
    set(keys::installedMarketplaceWidgetHashes(), c.installedHashes);
    set(keys::marketplaceWidgetIdsWithUpdates(), {QStringLiteral("com.example.uninstalled")});
    launch();
    QDeadlineTimer guard(20000);
    while (get(keys::marketplaceWidgetIdsWithUpdates()) != c.markedForUpdate && !guard.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        sim.exec().runUntilIdle();
    }
    EXPECT_EQ(get(keys::marketplaceWidgetIdsWithUpdates()), c.markedForUpdate);
    EXPECT_EQ(server.count(QStringLiteral("manifest.json")), c.manifestRequests);
}

INSTANTIATE_TEST_SUITE_P(
    Launch, LaunchUpdateCheckProgramTest,
    ::testing::Values(LaunchCheckCase{"nothingInstalled", {}, 0, {}},
                      LaunchCheckCase{"anOlderBuildInstalled", {{kSampleId, QStringLiteral("0000")}}, 1, {kSampleId}}),
    [](const ::testing::TestParamInfo<LaunchCheckCase>& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
