#pragma once

#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/files/Locations.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/settings/DebugModeObservation.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceKeys.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceManifest.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"

#include "http/LoopbackHttpServer.h"
#include "http/RunTask.h"
#include "http/ZipWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace marketplace_test {

inline const QString kSampleId = QStringLiteral("com.example.samplewidget");
inline const QString kSampleBundle = QStringLiteral(VAROMINT_WIDGET_BUNDLES_DIR "/SampleWidget.bundle");

inline QString sha256(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The sample plug-in zipped as the marketplace serves it; a version makes another build.
inline QByteArray sampleArchive(const QByteArray& version = {}) {
    ZipWriter zip;
    zip.tree(kSampleBundle);
    if (!version.isEmpty()) zip.file(QStringLiteral("SampleWidget.bundle/Contents/Resources/version"), version);
    return zip.bytes();
}

// A simulated desktop with the debug log on and the marketplace pointed at a loopback server.
class MarketplaceTest : public ::testing::Test {
public:
    MarketplaceTest() {
        sim.platform().defaults().standard().set(QStringLiteral("debugModeEnabled"), true);
        log = std::make_unique<varomint::DebugLog>(sim.platform());
        log->install();
        varomint::startDebugModeObservation(*log);
        log->beginSession();
        defaults().set(varomint::SettingsKeys::marketplaceBaseURL(), server.url().toString());
        linesBefore = loggedLines().size();
    }
    ~MarketplaceTest() override { log.reset(); }

    varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    varomint::WidgetMarketplace& marketplace() { return marketplace_; }

    // The "[Marketplace]" lines since the fixture started: "tag - message" without the time.
    QStringList marketplaceLines() {
        QStringList out;
        for (const QString& line : loggedLines().mid(linesBefore)) {
            const qsizetype at = line.indexOf(QStringLiteral("[Marketplace]"));
            if (at >= 0) out.append(line.mid(at));
        }
        return out;
    }
    // Just the tags of those lines.
    QStringList marketplaceTags() {
        QStringList out;
        for (const QString& line : marketplaceLines()) out.append(line.section(QStringLiteral(" - "), 0, 0));
        return out;
    }

    void publish(const QList<varomint::MarketplaceWidgetEntry>& entries, int status = 200) {
        varomint::MarketplaceManifest manifest{1, entries};
        server.serve(QStringLiteral("manifest.json"), manifest.encode(), status, "application/json");
    }

    // An entry serving `archive` under `bundleFilename`.
    varomint::MarketplaceWidgetEntry offer(const QByteArray& archive, QString id = kSampleId,
                                           QString bundleFilename = QStringLiteral("SampleWidget.bundle.zip")) {
        varomint::MarketplaceWidgetEntry entry;
        entry.id = std::move(id);
        entry.name = QStringLiteral("Sample Widget");
        entry.author = QStringLiteral("Example");
        entry.description = QStringLiteral("A widget for tests");
        entry.iconSymbol = QStringLiteral("star");
        entry.bundleFilename = std::move(bundleFilename);
        entry.sha256 = sha256(archive);
        server.serve(QStringLiteral("bundles/") + entry.bundleFilename, archive);
        return entry;
    }

    [[nodiscard]] platform::Result<void> install(varomint::MarketplaceWidgetEntry entry) {
        auto result = runTask(sim, marketplace().install(std::move(entry)));
        if (!result) return std::unexpected(platform::Error{"test", 0, "install never ended"});
        return *result;
    }

    QString widgetsFolder() const { return varomint::WidgetMarketplace::widgetsDirectory(); }
    QStringList widgetsFolderNames() const { return QDir(widgetsFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }
    // What an install leaves in the private temporary folder besides the debug log.
    QStringList temporaryLeftovers() {
        QStringList out;
        const QString folder = sim.platform().locations().temporary().value_or(QString());
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            if (!name.startsWith(QStringLiteral("VaroMintPro-Debug"))) out.append(name);
        return out;
    }

    platform::test::SimScope sim;
    varomint::WidgetMarketplace marketplace_{varomint::Defaults::standard()};
    LoopbackHttpServer server;

private:
    QStringList loggedLines() {
        if (log) log->flushAndSync();
        QFile file(sim.platform().locations().temporary().value_or(QString()) + QStringLiteral("/VaroMintPro-Debug.log"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    std::unique_ptr<varomint::DebugLog> log;
    qsizetype linesBefore = 0;
};

}  // namespace marketplace_test
