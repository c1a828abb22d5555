#include "AppShellFixture.h"

#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceManifest.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"

#include "Platform/files/Locations.h"

#include "http/LoopbackHttpServer.h"
#include "http/RunTask.h"
#include "http/ZipWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace {

namespace keys = varomint::SettingsKeys;
using varomint::WidgetMarketplace;

const QString kSampleId = QStringLiteral("com.example.samplewidget");

// The running program with its marketplace pointed at a loopback server that offers the
// sample plug-in, once as built and twice spoiled.
class WidgetMarketplaceProgramTest : public AppShellTest {
protected:
    WidgetMarketplaceProgramTest() {
        set(keys::hasCompletedOnboarding(), true);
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
    ~WidgetMarketplaceProgramTest() override {
        if (delegate) sim.platform().application().terminate();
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

    WidgetMarketplace& marketplace() { return WidgetMarketplace::shared(); }
    QStringList installedFolders() {
        return QDir(WidgetMarketplace::widgetsDirectory()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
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

}  // namespace
