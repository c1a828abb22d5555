#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/http/HttpClient.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceKeys.h"

#include <chrono>

namespace varomint {

namespace {

bool entryHasUpdate(const MarketplaceWidgetEntry& entry, const QMap<QString, QString>& installedHashes) {
    if (entry.requiresFeatureLevel && *entry.requiresFeatureLevel > WidgetMarketplace::clientFeatureLevel)
        return false;
    const auto recorded = installedHashes.constFind(entry.id);
    if (recorded == installedHashes.constEnd()) return false;
    return *recorded != entry.currentHash();
}

QUrl appendingPath(QUrl url, const QString& relative) {
    QString path = url.path();
    if (!path.endsWith(u'/')) path += u'/';
    url.setPath(path + relative, QUrl::DecodedMode);
    return url;
}

}  // namespace

QUrl WidgetMarketplace::baseURL() const { return QUrl(defaults_.get(SettingsKeys::marketplaceBaseURL())); }

QUrl WidgetMarketplace::manifestURL() const { return appendingPath(baseURL(), QStringLiteral("manifest.json")); }

QUrl WidgetMarketplace::bundleURL(const MarketplaceWidgetEntry& entry) const {
    return appendingPath(baseURL(), QStringLiteral("bundles/") + entry.bundleFilename);
}

platform::Task<platform::Result<QList<MarketplaceWidgetEntry>>> WidgetMarketplace::fetchManifest() {
    platform::HttpRequest request;
    request.url = manifestURL();
    request.timeout = std::chrono::seconds(60);
    request.ignoreLocalCache = true;
    request.headers.append({QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-cache")});
    request.maxBytes = MarketplaceManifest::maxEncodedBytes;
    platform::Platform& platform = platform::Platform::current();
    co_await platform::on(platform.executor().global(platform::QoS::userInitiated));

    debugLog(u"[Marketplace] Fetching manifest", request.url.toString(QUrl::FullyEncoded));
    // Any status is decoded: an error page fails only by not being a manifest.
    auto response = co_await platform.httpClient().send(std::move(request));
    if (!response) co_return std::unexpected(response.error());
    auto manifest = MarketplaceManifest::decode(response->body);
    if (!manifest) co_return std::unexpected(manifest.error());
    debugLog(u"[Marketplace] Manifest loaded", QString::number(manifest->widgets.size()) + QStringLiteral(" widget(s)"));
    co_return std::move(manifest->widgets);
}

platform::Task<platform::Result<void>> WidgetMarketplace::checkForUpdates() {
    auto entries = co_await fetchManifest();
    if (!entries) co_return std::unexpected(entries.error());
    co_await platform::on(platform::Platform::current().executor().main());
    const QMap<QString, QString> installed = defaults_.get(SettingsKeys::installedMarketplaceWidgetHashes());
    QSet<QString> withUpdates;
    for (const MarketplaceWidgetEntry& entry : *entries)
        if (entryHasUpdate(entry, installed)) withUpdates.insert(entry.id);
    defaults_.set(SettingsKeys::marketplaceWidgetIdsWithUpdates(), withUpdates);
    co_return platform::Result<void>();
}

bool WidgetMarketplace::hasUpdate(const MarketplaceWidgetEntry& entry) const {
    return entryHasUpdate(entry, defaults_.get(SettingsKeys::installedMarketplaceWidgetHashes()));
}

}  // namespace varomint
