#pragma once

#include "Platform/exec/Continuation.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceKeys.h"
#include "VaroMint_Pro/settingspages/marketplace/MarketplaceOperations.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace settingsmarketplace_test {

using varomint::InstalledWidgetInfo;
using varomint::MarketplaceWidgetEntry;

// The marketplace as the sections see it: every fetch and install waits until the test answers
// it; the widgets folder is a list the test fills; removals and loads are counted.
class FakeMarketplaceOperations final : public varomint::MarketplaceOperations {
public:
    using Entries = QList<MarketplaceWidgetEntry>;

    platform::Task<platform::Result<Entries>> fetchManifest() override {
        ++fetchCount;
        auto start = [this](platform::Continuation<Entries> c) { pendingFetches.push_back(c); };
        co_return co_await platform::withContinuation<Entries>(start);
    }
    bool hasUpdate(const MarketplaceWidgetEntry& entry) const override { return idsWithUpdates.contains(entry.id); }
    platform::Task<platform::Result<void>> install(MarketplaceWidgetEntry entry) override {
        installed.append(entry.id);
        auto start = [this, id = entry.id](platform::Continuation<void> c) { pendingInstalls.push_back({id, c}); };
        co_return co_await platform::withContinuation<void>(start);
    }
    platform::Task<platform::Result<void>> checkForUpdates() override {
        ++updateChecks;
        co_return platform::Result<void>{};
    }
    void loadAll() override { ++loadCount; }
    QList<InstalledWidgetInfo> installedWidgets() override { return folder; }
    void remove(const QString& widgetId) override {
        removed.append(widgetId);
        folder.removeIf([&widgetId](const InstalledWidgetInfo& info) { return info.id == widgetId; });
        const varomint::Defaults& settings = varomint::Defaults::standard();
        (void)settings.set(varomint::SettingsKeys::marketplaceWidgetGeneration(),
                           settings.get(varomint::SettingsKeys::marketplaceWidgetGeneration()) + 1);
    }
    QString widgetsDirectory() const override { return directory; }
    void createWidgetsDirectory() override { ++folderCreations; }

    // Answers the oldest fetch still waiting.
    void answerFetch(Entries entries) { takeFetch().resume(std::move(entries)); }
    void failFetch(const QString& text) { takeFetch().fail({QStringLiteral("test"), 1, text}); }
    // Answers the install of `id`: success records its hash as the marketplace does.
    void finishInstall(const QString& id, const QString& hash) {
        const varomint::Defaults& settings = varomint::Defaults::standard();
        QMap<QString, QString> hashes = settings.get(varomint::SettingsKeys::installedMarketplaceWidgetHashes());
        hashes.insert(id, hash);
        (void)settings.set(varomint::SettingsKeys::installedMarketplaceWidgetHashes(), hashes);
        idsWithUpdates.remove(id);
        takeInstall(id).resume();
    }
    void failInstall(const QString& id, const QString& text) { takeInstall(id).fail({QStringLiteral("test"), 2, text}); }

    int fetchCount = 0;
    int loadCount = 0;
    int updateChecks = 0;
    int folderCreations = 0;
    QStringList installed;
    QStringList removed;
    QSet<QString> idsWithUpdates;
    QList<InstalledWidgetInfo> folder;
    QString directory = QStringLiteral("/home/user/.local/share/VaroMintPro/Widgets");
    std::vector<platform::Continuation<Entries>> pendingFetches;
    std::vector<std::pair<QString, platform::Continuation<void>>> pendingInstalls;

private:
    platform::Continuation<Entries> takeFetch() {
        platform::Continuation<Entries> c = pendingFetches.front();
        pendingFetches.erase(pendingFetches.begin());
        return c;
    }
    platform::Continuation<void> takeInstall(const QString& id) {
        const auto it = std::ranges::find(pendingInstalls, id, &std::pair<QString, platform::Continuation<void>>::first);
        platform::Continuation<void> c = it->second;
        pendingInstalls.erase(it);
        return c;
    }
};

inline MarketplaceWidgetEntry entry(const QString& id, std::optional<QStringList> orientations = std::nullopt) {
    return {.id = id,
            .name = id.toUpper(),
            .author = QStringLiteral("Ada"),
            .description = QStringLiteral("A widget"),
            .iconSymbol = QStringLiteral("star"),
            .orientations = std::move(orientations),
            .bundleFilename = id + QStringLiteral(".bundle.zip"),
            .sha256 = QString(64, u'a')};
}

}  // namespace settingsmarketplace_test
