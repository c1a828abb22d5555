#include "VaroMint_Pro/widgets/panels/WidgetPanelPresenter.h"

#include "VaroMint_Pro/dockmodel/BuiltInWidgetTypes.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/interaction/TrashPanelPresentation.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/widgets/FileTrayWidgetPanel.h"
#include "VaroMint_Pro/filetray/widgets/TrayWidgets.h"
#include "VaroMint_Pro/folders/TrashStatusMonitor.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelAnchorForDock.h"
#include "VaroMint_Pro/panels/PanelAnchorProjection.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/widgets/panels/WidgetMediaSources.h"
#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"

#include <QSet>
#include <QWidget>

namespace varomint {

namespace {

// The widgets whose panel exists whatever the tile has (now playing needs a media service).
bool alwaysHasPanel(const QString& typeId) {
    static const QSet<QString> ids{QStringLiteral("trash"),   QStringLiteral("fileTray"),
                                   QStringLiteral("controlPanelActions"), QStringLiteral("audioDevice"),
                                   QStringLiteral("weather"), QStringLiteral("calendar"),
                                   QStringLiteral("dailyAgenda"), QStringLiteral("clock")};
    return ids.contains(typeId);
}

}  // namespace

WidgetPanelPresenter::WidgetPanelPresenter(Tile tile, Services services)
    : tile_(std::move(tile)), services_(std::move(services)) {}

QString WidgetPanelPresenter::tileId(const QString& stackId) { return TrashPanelPresentation::tileId(stackId); }

PanelCoordinator& WidgetPanelPresenter::panels() const {
    return *services_.panels;
}

std::shared_ptr<WidgetProvider> WidgetPanelPresenter::loadedPlugin(const QString& typeId) const {
    return services_.marketplace ? services_.marketplace->loadedProvider(typeId) : nullptr;
}

bool WidgetPanelPresenter::hasPanel(const std::optional<QString>& typeId) const {
    if (!typeId) return false;
    if (*typeId == QLatin1StringView("nowPlaying")) return services_.hasMediaService;
    if (alwaysHasPanel(*typeId)) return true;
    // A built-in id never reaches a plug-in registered under it.
    if (isBuiltInWidgetId(*typeId)) return false;
    const std::shared_ptr<WidgetProvider> provider = loadedPlugin(*typeId);
    if (!provider) return false;
    // Asked with a dismiss action that does nothing; the view itself is not kept.
    const std::unique_ptr<QWidget> probe(provider->makePanelView([] {}, nullptr));
    return probe != nullptr;
}

bool WidgetPanelPresenter::isTilePanelShown() const {
    return services_.panels && services_.panels->currentlyDisplayedID() == tileId();
}
bool WidgetPanelPresenter::isAnyPanelShown() const {
    return services_.panels && services_.panels->currentlyDisplayedID().has_value();
}
void WidgetPanelPresenter::hideSharedPanel() const {
    if (services_.panels) services_.panels->hide(true);
}

void WidgetPanelPresenter::openPanel(const std::optional<WidgetInstance>& active) const {
    if (!active) return;
    const QString& typeId = active->typeId;
    const WidgetPanelBuilders& b = services_.builders;
    if (typeId == QLatin1StringView("nowPlaying")) return openNowPlayingPanel(*active);
    if (typeId == QLatin1StringView("trash")) return openTrashPanel();
    if (typeId == QLatin1StringView("fileTray")) return openFileTrayPanel();
    if (typeId == QLatin1StringView("controlPanelActions")) return openBuiltPanel(b.controlPanelDrawer, *active);
    if (typeId == QLatin1StringView("audioDevice")) return openBuiltPanel(b.audioDevice, *active);
    if (typeId == QLatin1StringView("weather")) return openBuiltPanel(b.weather, *active);
    if (typeId == QLatin1StringView("calendar") || typeId == QLatin1StringView("clock"))
        return openBuiltPanel(b.calendar, *active);
    if (typeId == QLatin1StringView("dailyAgenda")) return openBuiltPanel(b.dailyAgenda, *active);
    if (!isBuiltInWidgetId(typeId)) openPluginPanel(typeId);
}

WidgetPanelContext WidgetPanelPresenter::context(const WidgetInstance& instance) const {
    QPointer<PanelCoordinator> coordinator(&panels());
    const Tile tile = tile_;
    const QString instanceId = instance.id;
    return {.instance = instance,
            .dockPosition = tile_.dockPosition,
            .tileScreen = services_.tileScreen,
            .panelScreen = services_.panelScreen,
            .anchorProjection = &panels().anchorProjection(),
            .longPressDelay = tile_.longPressDelay,
            .expansionController = services_.expansionController,
            .fileTrayState = services_.fileTrayState,
            .hidePanel = [coordinator] {
                if (coordinator) coordinator->hide(true);
            },
            .mediaSources = [tile, instanceId] {
                return WidgetMediaSources::read(tile.stack ? tile.stack() : WidgetStackConfig{}, instanceId,
                                                systemApplicationLocator());
            },
            .setMediaSources = [tile, instanceId](const QList<MediaSourceApplication>& sources) {
                if (!tile.stack || !tile.setStack) return;
                if (const std::optional<WidgetStackConfig> edited = WidgetMediaSources::write(tile.stack(), instanceId, sources))
                    tile.setStack(*edited);
            }};
}

void WidgetPanelPresenter::present(const Build& build) const {
    if (!services_.panels || !services_.panelScreen || !services_.expansionController || !services_.frameRegistry) return;
    const std::optional<QRectF> frame = services_.frameRegistry->screenFrame(tileId());
    if (!frame) return;
    std::optional<Presentation> built = build();
    if (!built || !built->view) return;

    PanelCoordinator::DismissibleShow request;
    request.id = tileId();
    request.anchorPosition = panelAnchorFor(tile_.dockPosition);
    request.anchorRect = *frame;
    request.crossAxisClampInset = built->crossAxisClampInset;
    request.screen = *services_.panelScreen;
    request.expansionController = services_.expansionController.data();
    request.magnificationCoordinator = services_.magnificationCoordinator.data();
    request.followsMagnifiedAnchor = tile_.keepMagnificationWithPanels;
    request.isAnchorStillHovered = [hover = services_.hoverState] { return hover && hover->isHovered(); };
    request.usesBackgroundWindow = built->usesBackground;
    request.allowsScrolling = built->allowsScrolling;
    // The builder runs once, at once; the view moves into the container it makes.
    auto view = std::make_shared<std::unique_ptr<QWidget>>(std::move(built->view));
    panels().showDismissible(std::move(request), [view](std::optional<QRectF>) { return std::move(*view); });
}

void WidgetPanelPresenter::openBuiltPanel(const WidgetPanelBuilders::Builder& builder,
                                          const WidgetInstance& instance) const {
    if (!builder) return;
    present([&]() -> std::optional<Presentation> {
        std::optional<WidgetPanelContent> content = builder(context(instance));
        if (!content) return std::nullopt;
        return Presentation{std::move(content->view), content->usesBackground, content->allowsScrolling,
                            content->crossAxisClampInset};
    });
}

void WidgetPanelPresenter::openNowPlayingPanel(const WidgetInstance& instance) const {
    if (!services_.hasMediaService || !services_.builders.nowPlaying) return;
    const bool hasMedia = services_.hasMedia && services_.hasMedia();
    present([&]() -> std::optional<Presentation> {
        std::optional<WidgetPanelContent> content = services_.builders.nowPlaying(context(instance), hasMedia);
        if (!content) return std::nullopt;
        return Presentation{std::move(content->view), content->usesBackground, content->allowsScrolling,
                            content->crossAxisClampInset};
    });
}

void WidgetPanelPresenter::openTrashPanel() const {
    const TrashPanelPresentation trash{.stackId = tile_.stackId,
                                       .frameKey = std::nullopt,
                                       .dockPosition = tile_.dockPosition,
                                       .panels = services_.panels.data(),
                                       .frameRegistry = services_.frameRegistry,
                                       .screen = services_.panelScreen,
                                       .expansionController = services_.expansionController,
                                       .magnificationCoordinator = services_.magnificationCoordinator,
                                       .keepsMagnificationLive = tile_.keepMagnificationWithPanels,
                                       .trashMonitor = services_.trashMonitor,
                                       .isTileHovered = [hover = services_.hoverState] {
                                           return hover && hover->isHovered();
                                       }};
    trash.open();
}

void WidgetPanelPresenter::openFileTrayPanel() const {
    if (!services_.fileTrayState) return;
    present([&]() -> std::optional<Presentation> {
        return Presentation{makeFileTrayWidgetPanel(services_.fileTrayState, services_.expansionController, &panels())};
    });
}

void WidgetPanelPresenter::openPluginPanel(const QString& typeId) const {
    const std::shared_ptr<WidgetProvider> provider = loadedPlugin(typeId);
    if (!provider) return;
    present([&]() -> std::optional<Presentation> {
        QPointer<PanelCoordinator> coordinator(&panels());
        std::unique_ptr<QWidget> view(provider->makePanelView(
            [coordinator] {
                if (coordinator) coordinator->hide(true);
            },
            nullptr));
        if (!view) return std::nullopt;
        return Presentation{std::move(view)};
    });
}

}  // namespace varomint
