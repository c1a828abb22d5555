#include "VaroMint_Pro/widgets/stack/WidgetClickActions.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/skylight/SkyLight.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/dockmodel/BuiltInWidgetTypes.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/window/presence/DockPresenceMonitor.h"
#include "VaroMint_Pro/filetray/widgets/TrayWidgets.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/ui/NothingOpensAlert.h"
#include "VaroMint_Pro/widgets/catalogue/WidgetDefinition.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"

#include <algorithm>

namespace varomint {

namespace {

std::optional<QUrl> catalogueActionURL(const QString& typeId) {
    const QList<WidgetDefinition>& catalog = WidgetDefinition::builtInCatalog();
    const auto it = std::ranges::find(catalog, typeId, &WidgetDefinition::id);
    return it != catalog.cend() ? it->actionURL : std::nullopt;
}

}  // namespace

WidgetClickActions::WidgetClickActions(Services services) : services_(std::move(services)) {}

platform::Platform& WidgetClickActions::platform() const {
    return services_.platform ? *services_.platform : platform::Platform::current();
}

void WidgetClickActions::perform(const QString& typeId, const std::optional<WidgetInstance>& active) const {
    if (typeId == QLatin1StringView("nowPlaying")) return clickNowPlaying(active);
    if (typeId == QLatin1StringView("trash")) return openTrashInFileManager(platform());
    if (typeId == kFileTrayWidgetTypeId) {
        if (services_.expansionController) fileTrayWidgetClicked(*services_.expansionController);
        return;
    }
    if (typeId == QLatin1StringView("showDesktop")) return clickShowDesktop(active);
    if (typeId == QLatin1StringView("calendar") || typeId == QLatin1StringView("dailyAgenda")) {
        if (services_.openCalendarApp) services_.openCalendarApp();
        return;
    }
    // A built-in id never reaches a plug-in registered under it.
    if (isBuiltInWidgetId(typeId)) {
        const std::optional<QUrl> url = services_.actionURL ? services_.actionURL(typeId) : catalogueActionURL(typeId);
        if (url)
            platform().workspace().openURL(*url);
        else if (const auto destination = WidgetDefinition::systemDestinationOf(typeId))
            tellNothingOpens(platform(), *destination);
        return;
    }
    if (!services_.marketplace) return;
    if (const std::shared_ptr<WidgetProvider> provider = services_.marketplace->loadedProvider(typeId))
        provider->performClick();
}

void WidgetClickActions::clickNowPlaying(const std::optional<WidgetInstance>& active) const {
    const std::optional<WidgetMediaAccess>& media = services_.media;
    const auto toggle = [&media] {
        if (media->togglePlayPause) media->togglePlayPause();
    };
    if (media && media->hasMedia && media->hasMedia()) return toggle();
    const NowPlayingSettings* settings =
        active && active->builtInSettings ? active->builtInSettings->as<NowPlayingSettings>() : nullptr;
    if (settings && settings->clickAlwaysTogglesPlayPause) {
        if (media) toggle();
        return;
    }
    if (services_.openPanel) services_.openPanel();
}

void WidgetClickActions::clickShowDesktop(const std::optional<WidgetInstance>& active) const {
    const ShowDesktopSettings* settings =
        active && active->builtInSettings ? active->builtInSettings->as<ShowDesktopSettings>() : nullptr;
    if (settings && settings->hidesDock && services_.presenceMonitor) services_.presenceMonitor->noteShowDesktopRequested();
    platform().skyLight().CoreDockSendNotification(QString(kShowDesktopNotification));
}

}  // namespace varomint
