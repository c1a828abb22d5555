#pragma once

#include "Platform/core/Error.h"
#include "Platform/exec/Task.h"
#include "VaroMint_Pro/widgets/marketplace/InstalledWidgetInfo.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceManifest.h"

#include <QList>
#include <QString>

namespace varomint {

// What the marketplace and installed-widgets sections ask of the widget marketplace. The running
// program hands them WidgetMarketplace itself (SharedMarketplaceOperations); tests a stand-in
// whose answers they control. [main]
class MarketplaceOperations {
public:
    virtual ~MarketplaceOperations() = default;

    // The manifest's entries in manifest order; a transport or decoding failure is passed on.
    virtual platform::Task<platform::Result<QList<MarketplaceWidgetEntry>>> fetchManifest() = 0;
    // Whether `entry` is installed from the marketplace with another build than the manifest's.
    virtual bool hasUpdate(const MarketplaceWidgetEntry& entry) const = 0;
    // Installs or updates the entry's widget; on failure the installed widgets stay as they were.
    virtual platform::Task<platform::Result<void>> install(MarketplaceWidgetEntry entry) = 0;
    // Replaces the record of which installed widgets have a newer build.
    virtual platform::Task<platform::Result<void>> checkForUpdates() = 0;

    // Rescans the widgets folder and loads what it holds.
    virtual void loadAll() = 0;
    // Every bundle in the widgets folder, sorted by name.
    virtual QList<InstalledWidgetInfo> installedWidgets() = 0;
    // Unloads the widget, forgets it, takes it out of every widget stack and deletes its folder.
    virtual void remove(const QString& widgetId) = 0;
    // The folder plug-in widget bundles live in.
    virtual QString widgetsDirectory() const = 0;
    // Makes that folder when it is missing; a failure is not reported.
    virtual void createWidgetsDirectory() = 0;
};

}  // namespace varomint
