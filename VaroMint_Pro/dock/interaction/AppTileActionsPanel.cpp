#include "VaroMint_Pro/dock/interaction/AppTileActionsPanel.h"

#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppWindowState.h"
#include "VaroMint_Pro/core/ScriptingDefinition.h"
#include "VaroMint_Pro/dock/interaction/AppActionsPanel.h"
#include "VaroMint_Pro/dock/interaction/AppActionsPanelView.h"
#include "VaroMint_Pro/dock/interaction/AppIconActionsPanelModifier.h"
#include "VaroMint_Pro/dock/interaction/DockBulkActions.h"
#include "VaroMint_Pro/dock/interaction/IconGestureActionPerformer.h"
#include "VaroMint_Pro/dock/interaction/PinnedItemActionsPanel.h"
#include "VaroMint_Pro/menubar/MenuBarCommands.h"
#include "VaroMint_Pro/dock/interaction/RightClickPanelModifier.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "Platform/nowplaying/NowPlaying.h"
#include "VaroMint_Pro/nowplaying/MediaServiceProtocol.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/ui/Alert.h"
#include "Platform/workspace/Workspace.h"

namespace varomint {

namespace {

using Row = AppActionsPanelRows::Row;

void toggleInSet(const SettingsKey<QSet<QString>>& key, const QString& value) {
    QSet<QString> set = Defaults::standard().get(key);
    if (!set.remove(value)) set.insert(value);
    (void)Defaults::standard().set(key, set);
}

// The bulk panel drawn as action rows: each row carries the bulk action it stands for.
std::unique_ptr<QWidget> bulkPanel(std::shared_ptr<DockBulkActions> bulk) {
    QList<AppActionsPanelRows::Section> sections;
    for (const QList<DockBulkActions::Entry>& group : bulk->sections()) {
        AppActionsPanelRows::Section section{AppActionsPanelRows::Section::Kind::extra, std::nullopt, {}};
        for (const DockBulkActions::Entry& e : group)
            section.entries << AppActionsPanelRows::Entry{Row::extra, e.title, e.symbol,
                                                          e.row == DockBulkActions::Row::forceQuitAll,
                                                          QString::number(int(e.row))};
        sections << section;
    }
    return std::make_unique<AppActionsPanelView>(sections, [bulk](const AppActionsPanelRows::Entry& e) {
        bulk->perform(DockBulkActions::Row(e.extraId.toInt()));
    });
}

}  // namespace

QList<AppActionsPanelRows::Section> AppTileActionsPanel::performableSections(QList<AppActionsPanelRows::Section> sections,
                                                                              const Services& services) {
    // Rows that would do nothing here stay out.
    const auto performable = [&services](Row row) {
        switch (row) {
            case Row::focusMedia: return services.mediaService != nullptr;
            case Row::browseCommands: return services.menuBar && services.panels;
            case Row::moveToDesktop: return services.panels && services.facade;
            default: return true;
        }
    };
    for (auto& section : sections)
        section.entries.removeIf([&](const AppActionsPanelRows::Entry& e) { return !performable(e.row); });
    sections.removeIf([](const AppActionsPanelRows::Section& s) {
        return s.entries.isEmpty() && s.kind != AppActionsPanelRows::Section::Kind::windows &&
               s.kind != AppActionsPanelRows::Section::Kind::commands;
    });
    return sections;
}

QList<WindowPreview> AppTileActionsPanel::windowPreviews(const DockAppState& state, const Services& services) {
    if (!services.varoMintService || !state.runningApp) return {};
    QList<WindowPreview> previews = services.varoMintService->buildPreviews(state.runningApp);
    if (state.windowID)
        previews.removeIf([&](const WindowPreview& p) { return p.windowId != qint64(*state.windowID); });
    return previews;
}

AppActionsPanelRows::Inputs AppTileActionsPanel::inputsFor(const DockAppState& state, const Services& services) {
    AppActionsPanelRows::Inputs in;
    in.state = state;
    in.extraActions = services.extraActions;
    if (services.dockConfig) in.applicationIsPinned = AppActionsPanelRows::appIsPinned(state, services.dockConfig());
    in.windowsUngrouped = Defaults::standard().get(SettingsKeys::ungroupedWindowApps()).contains(state.bundleIdentifier);
    if (state.runningApp && services.facade) {
        const auto windows = services.facade->appWindowState(*state.runningApp);
        in.hasWindows = windows->hasWindows();
        in.allWindowsHidden = windows->allWindowsHidden();
        in.allWindowsMinimized = windows->allWindowsMinimized();
        in.windowPreviewCount =
            services.varoMintService ? windowPreviews(state, services).size() : windows->windows().size();
        in.hasBundleURL = state.runningApp->bundleURL().has_value();
    }
    platform::Platform& platform = platform::Platform::current();
    const std::optional<QUrl> applicationURL = state.bundleIdentifier.isEmpty()
                                                      ? std::nullopt
                                                      : platform.workspace().urlForApplication(state.bundleIdentifier);
    in.hasApplicationURL = applicationURL.has_value();
    if (services.mediaService && applicationURL) {
        // A scripting dictionary with play-pause, or a media player the bridge can address.
        const std::optional<platform::Bundle> bundle = platform.bundles().bundleAt(applicationURL->toLocalFile());
        in.canFocusMedia = (bundle && scriptingDefinitionOffersPlayPause(*bundle, platform.fileSystem())) ||
                           platform.nowPlaying().canTogglePlayPause(state.bundleIdentifier);
    }
    in.revealTitle = revealMenuTitle(platform);
    // The system Dock's item for Exposé is looked up off the main thread once the panel shows.
    return in;
}

bool AppTileActionsPanel::perform(const AppActionsPanelRows::Entry& entry, const DockAppState& state,
                                  const Services& services) {
    const QString profileId = services.profileId ? services.profileId() : QString();
    const auto act = [&](IconGestureAction action) {
        if (services.performer) services.performer->perform(state.runningApp, action);
    };
    switch (entry.row) {
        case Row::removePinnedItem:
            if (!confirmsDockItemRemoval(state.name)) return false;
            if (services.profiles && state.pinnedItem) services.profiles->itemEdits().removeFromDock(state.pinnedItem->id(), profileId);
            return true;
        case Row::pinToggle: {
            const bool pinned = services.dockConfig && AppActionsPanelRows::appIsPinned(state, services.dockConfig());
            if (pinned && !confirmsDockItemRemoval(state.name)) return false;
            std::optional<DockItem> item =
                state.runningApp ? AppRuntimeIdentity::representation(state.runningApp, state.name, false) : std::nullopt;
            if (!item) item = DockItem(DockItem::App{.bundleIdentifier = state.bundleIdentifier, .name = state.name});
            if (services.profiles) services.profiles->itemEdits().togglePin(*item, state.key, profileId);
            return true;
        }
        case Row::hideFromDock: {
            QSet<QString> hidden = Defaults::standard().get(SettingsKeys::hiddenRunningApps());
            hidden.insert(state.bundleIdentifier);
            (void)Defaults::standard().set(SettingsKeys::hiddenRunningApps(), hidden);
            return true;
        }
        case Row::windowGrouping: toggleInSet(SettingsKeys::ungroupedWindowApps(), state.bundleIdentifier); return true;
        case Row::hide: IconGestureActionPerformer::toggleHidden(state.runningApp); return true;
        case Row::minimizeAll: act(IconGestureAction::minimizeAll); return true;
        case Row::closeAll: act(IconGestureAction::closeAll); return true;
        case Row::quit: act(IconGestureAction::quit); return true;
        case Row::relaunch: act(IconGestureAction::relaunch); return true;
        case Row::extra:
            for (const AppIconContextAction& a : inputsFor(state, services).extraActions)
                if (a.id == entry.extraId && a.perform) a.perform();
            return true;
        case Row::reveal:
            revealApplication(platform::Platform::current(), state.bundleIdentifier);
            return true;
        case Row::bringHere:
            if (services.performer && state.runningApp) services.performer->gatherWindowsToCurrentSpace(state.runningApp);
            return true;
        case Row::expose: act(IconGestureAction::showExpose); return true;
        case Row::focusMedia:
            if (services.mediaService) services.mediaService->focusMediaPlayback(state.bundleIdentifier);
            return true;
        case Row::moveToDesktop:
        case Row::browseCommands: return true;
    }
    return true;
}

std::unique_ptr<QWidget> AppTileActionsPanel::appPanel(const DockAppState& state, const Services& services,
                                                       std::function<void()> dismiss, int depth) {
    return std::make_unique<AppActionsPanel>(state, services, std::move(dismiss), depth);
}

std::unique_ptr<QWidget> AppTileActionsPanel::selectionPanel(const QList<DockAppState>& selected,
                                                             QPointer<DockSelectionState> selection,
                                                             const Services& services, std::function<void()> dismiss) {
    if (!services.performer || !services.profiles) return std::make_unique<QWidget>();
    return bulkPanel(std::make_shared<DockBulkActions>(
        selected, std::move(selection), services.profileId ? services.profileId() : QString(),
        services.dockConfig ? services.dockConfig() : DockConfiguration{},
        DockBulkActions::Services{*services.performer, *services.profiles}, std::move(dismiss)));
}

void AppTileActionsPanel::presentAt(const Anchor& anchor, const Services& services) {
    if (!services.panels) return;
    const AppIconActionsPanelModifier::Builders builders{
        .appPanel = [services](const DockAppState& s, AppIconActionsPanelModifier::Dismiss dismiss,
                               int depth) -> std::unique_ptr<QWidget> {
            return appPanel(s, services, std::move(dismiss), depth);
        },
        .bulkPanel = [services, selection = anchor.selection](const QList<DockAppState>& selected,
                                                              AppIconActionsPanelModifier::Dismiss dismiss)
            -> std::unique_ptr<QWidget> { return selectionPanel(selected, selection, services, std::move(dismiss)); }};
    RightClickPanelModifier::presentPanel(
        {.anchorId = anchor.iconId,
         .dockPosition = anchor.dockPosition,
         .expansionController = services.expansion,
         .magnificationCoordinator = services.magnification,
         .keepsMagnificationLive = anchor.keepsMagnificationLive,
         .panelContent = [state = anchor.state, selection = anchor.selection,
                          builders](std::function<void()> dismiss) {
             return AppIconActionsPanelModifier(state, selection, builders).panelContent(std::move(dismiss), 0);
         }},
        {services.panels, services.frames, services.screen});
}

}  // namespace varomint
