#pragma once

#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

#include "Platform/core/Error.h"
#include "Platform/exec/Task.h"
#include "VaroMint_Pro/widgets/marketplace/InstalledWidgetInfo.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceManifest.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {
class Bundle;
}

namespace varomint {

class Defaults;
class LoadedWidgetBundle;
class WidgetProvider;

// The plug-in widgets of the process: the providers and bundles loaded now, the spans their
// bundles declare, and the marketplace that fills them. A type id names a plug-in widget exactly
// while it is a key of loadedProviders(). Main thread.
class WidgetMarketplace : public QObject {
    Q_OBJECT

public:
    explicit WidgetMarketplace(Defaults& defaults, QObject* parent = nullptr);
    ~WidgetMarketplace() override;

    // ---- Loading plug-ins (WidgetMarketplaceLoading.cpp)
    // The provider and bundle of one loaded plug-in.
    struct LoadedPlugin {
        std::shared_ptr<WidgetProvider> provider;
        std::shared_ptr<LoadedWidgetBundle> bundle;
    };
    // The folder installed plug-in bundles live in: the program's data folder + "/Widgets".
    static QString widgetsDirectory();
    // Creates widgetsDirectory() readable by the user alone when it is missing; false when it
    // cannot be made.
    static bool createWidgetsDirectory();
    // Rescans widgetsDirectory() and rebuilds the registries: loads what is compatible, deletes
    // and forgets what was built against an older SDK (one alert names them) and keeps the
    // settings of installed widgets in step.
    void loadAll();
    // Checks the bundle folder at `bundlePath` with checkBundleWitnesses, then loads it and makes
    // its provider; nothing when any step fails (logged). Registers nothing.
    std::optional<LoadedPlugin> loadBundle(const QString& bundlePath);
    // Stores the bundle's positive "maxSlotSpan" for `widgetId`, else drops its entry.
    void readMaxSlotSpan(const QString& widgetId, const platform::Bundle& bundle);
    // What the bundle's library file alone tells, before any of its code may run: whether it
    // implements every provider function this SDK requires, or could not be read (then it is
    // not loaded, and not deleted either).
    enum class Compatibility { compatible, olderSdk, unreadable };
    Compatibility bundleCompatibility(const QString& bundlePath);
    // Whether the bundle may be loaded: compatible, or the check is off.
    bool checkBundleWitnesses(const QString& bundlePath);
    // The SDK's provider function count, read once; 0 turns the check off.
    std::uint32_t expectedWitnessCount();
    // The byte count of every visible file below `path`; 0 when it cannot be walked.
    static qint64 bundleSize(const QString& path);
    // Every bundle in widgetsDirectory(), ordered by name as people read it, ignoring case;
    // empty when the folder cannot be listed.
    QList<InstalledWidgetInfo> installedWidgets() const;

    // ---- Registries
    const QHash<QString, std::shared_ptr<WidgetProvider>>& loadedProviders() const { return loadedProviders_; }
    std::shared_ptr<WidgetProvider> loadedProvider(const QString& widgetId) const {
        return loadedProviders_.value(widgetId);
    }
    bool isLoaded(const QString& widgetId) const { return loadedProviders_.contains(widgetId); }
    const QHash<QString, std::shared_ptr<LoadedWidgetBundle>>& loadedBundles() const { return loadedBundles_; }
    // The positive "maxSlotSpan" each loaded bundle's information list declares.
    const QHash<QString, qint64>& bundleMaxSlotSpans() const { return bundleMaxSlotSpans_; }

    // Registers a loaded plug-in under its provider's id, replacing any earlier one.
    void registerWidget(const QString& widgetId, std::shared_ptr<WidgetProvider> provider,
                        std::shared_ptr<LoadedWidgetBundle> bundle);
    // Drops the provider, bundle and bundle span of `widgetId`; the bundle itself stays mapped
    // (see LoadedWidgetBundle) because views it made may still be alive.
    void unregisterWidget(const QString& widgetId);
    void setBundleMaxSlotSpan(const QString& widgetId, std::optional<qint64> span);

    // The "marketplaceWidgetMaxSlotSpans" setting, read once between two writes of it.
    const QMap<QString, qint64>& maxSlotSpanCache();
    // Every writer of "marketplaceWidgetMaxSlotSpans" calls this afterwards.
    void clearMaxSlotSpanCache() { maxSlotSpanCache_.reset(); }

    Defaults& defaults() const { return defaults_; }

    // ---- Marketplace client (WidgetMarketplaceClient.cpp)
    // The marketplace feature level of this client: entries that require more cannot be
    // installed and never count as updates.
    static constexpr qint64 clientFeatureLevel = 2;
    // The marketplace's base address, from "marketplaceBaseURL"; the manifest is
    // "manifest.json" below it, a bundle "bundles/<bundleFilename>".
    QUrl baseURL() const;
    QUrl manifestURL() const;
    QUrl bundleURL(const MarketplaceWidgetEntry& entry) const;
    // The manifest's entries in manifest order. A transport or decoding failure is passed on.
    platform::Task<platform::Result<QList<MarketplaceWidgetEntry>>> fetchManifest();
    // Replaces "marketplaceWidgetIdsWithUpdates" with the installed widgets the manifest has a
    // newer build of; on failure the setting keeps its value.
    platform::Task<platform::Result<void>> checkForUpdates();
    // Whether `entry` is installed from the marketplace with another build than the manifest's.
    bool hasUpdate(const MarketplaceWidgetEntry& entry) const;

    // ---- Installation and removal (WidgetMarketplaceInstallation.cpp)
    // Downloads, verifies, unpacks and loads the entry's bundle, replacing an older copy of the
    // widget. Fails with a MarketplaceError or a platform error and then leaves the installed
    // widgets as they were. A bundle that installs but does not load is no failure.
    platform::Task<platform::Result<void>> install(MarketplaceWidgetEntry entry);
    // Unloads the widget, forgets it and deletes every bundle folder with its id. Never fails.
    void remove(const QString& widgetId);
    // At launch, before anything is loaded: removes what installs and removals that were cut
    // short left behind (their folders in the private temporary folder, copies and folders
    // being deleted in the widgets folder), puts back an installed build that was set aside
    // when its replacement never arrived, and keeps one build of each widget: the one
    // "installedMarketplaceWidgetHashes" names, else the newest.
    void removeInstallLeftovers();
    // Drops every record of the widget and tells widgetForgotten.
    void forgetWidget(const QString& widgetId);
    // Every bundle folder in the widgets folder whose "CFBundleIdentifier" is `widgetId`.
    QStringList installedBundleFolders(const QString& widgetId) const;
    // The file inside a bundle folder that an install writes the hash it records into, so the
    // record can tell that build from another build of the widget.
    static constexpr QLatin1StringView installedHashFileName{".installedHash"};

signals:
    // The set of loaded plug-ins changed.
    void loadedProvidersChanged();
    // The widget is no longer installed: every widget stack lets it go, before the widget
    // generation is raised.
    void widgetForgotten(const QString& widgetId);

private:
    // loadBundle once its compatibility is known.
    std::optional<LoadedPlugin> loadCheckedBundle(const QString& bundlePath);
    // The bundle folders of the widgets folder by widget id.
    static QMap<QString, QStringList> bundleFoldersByWidget();
    // The launch step of removeInstallLeftovers that deletes all builds of a widget but one.
    void keepOneBuildOfEachWidget();

    std::optional<std::uint32_t> expectedWitnessCount_;
    Defaults& defaults_;
    QHash<QString, std::shared_ptr<WidgetProvider>> loadedProviders_;
    QHash<QString, std::shared_ptr<LoadedWidgetBundle>> loadedBundles_;
    QHash<QString, qint64> bundleMaxSlotSpans_;
    std::optional<QMap<QString, qint64>> maxSlotSpanCache_;
};

}  // namespace varomint
