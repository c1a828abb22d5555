#include "VaroMint_Pro/dock/view/sections/DockSectionTiles.h"

#include "VaroMint_Pro/dock/groups/AppGroupIcon.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"

#include "VaroMint_Pro/dock/groups/DockHandoffIcon.h"
#include "VaroMint_Pro/dock/groups/OrphanedWindowIconView.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dock/icons/KeyboardFocusableIcon.h"
#include "VaroMint_Pro/dock/icons/UtilityDockIcon.h"
#include "VaroMint_Pro/dock/interaction/TrashDropTarget.h"
#include "VaroMint_Pro/dock/interaction/TrashPanelPresentation.h"
#include "VaroMint_Pro/folders/TrashStatusMonitor.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/dock/view/sections/TileAttentionFeed.h"
#include "VaroMint_Pro/dock/view/sections/WidgetStackBinding.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/nowplaying/NowPlayingPanelBuilder.h"
#include "VaroMint_Pro/calendar/agenda/DailyAgendaPanelBuilder.h"
#include "VaroMint_Pro/calendar/app/PreferredCalendarApp.h"
#include "VaroMint_Pro/calendar/panel/CalendarPanelBuilder.h"
#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDevicePanelBuilder.h"
#include "VaroMint_Pro/weather/panel/WeatherPanelBuilder.h"
#include "VaroMint_Pro/widgets/WidgetPagingStore.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"
#include "VaroMint_Pro/dock/view/modifiers/HostedContentGrowIn.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerReflection.h"
#include "VaroMint_Pro/dock/motion/magnification/DockControlMagnification.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationContainer.h"
#include "VaroMint_Pro/folders/tile/PinnedItemTileContent.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHost.h"
#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationState.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/ElasticNudgeLayerHost.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"

#include "Platform/core/Platform.h"

#include <QPainter>
#include <QVariant>

#include <algorithm>
#include <limits>

namespace varomint {

namespace {

const char* const kBuiltFor = "dockRowBuiltFor";  // the icon size and edge a stand-in was drawn for

QString builtFor(const DockRowPlan& plan) { return QStringLiteral("%1/%2").arg(plan.iconSize).arg(int(plan.edge)); }

// A tile's own widget, inside its magnification container or nudge host.
QWidget* tileContent(QWidget* shown) {
    if (auto* nudge = qobject_cast<ElasticNudgeLayerHost*>(shown)) return nudge->content();
    return MagnificationContainer::contentOf(shown);
}

// The Handoff tile is drawn for the dock's settings; another activity is taken by the same tile,
// whose icon cross-fades to it.
QString builtFor(const DockRowPlan& plan, const DockRowSlot& slot, const DockSectionTiles::Evaluation& evaluation) {
    // The profile button is wrapped for how the controls take part in magnification, and drawn
    // for whether an update waits.
    if (slot.kind == DockRowSlot::Kind::profileButton)
        return builtFor(plan) + QStringLiteral("/controls%1").arg(int(plan.controlMagnification)) +
               (evaluation.updateAvailable ? QStringLiteral("/update") : QString());
    const std::optional<HandoffActivity>& handoff = evaluation.handoff;
    if (slot.kind != DockRowSlot::Kind::handoff || !handoff) return builtFor(plan);
    const DockSettings& s = evaluation.settings;
    return builtFor(plan) + QStringLiteral("/handoff/%1/%2/%3/%4/%5/%6/%7/%8")
               .arg(s.appearance.adornmentTextSize)
               .arg(int(s.appearance.indicatorStyle))
               .arg(int(s.appearance.enableMagnification))
               .arg(s.appearance.magnificationScale)
               .arg(s.iconInsetPadding)
               .arg(s.hoverActivateDelay)
               .arg(s.longPressDelay)
               .arg(int(s.enableTooltips));
}

// What a stand-in tile shows: the item's presentation, or a symbol.
struct StandInLook {
    QString name;
    std::optional<DockItemIconPresentation> presentation;
    QString symbol;
};

StandInLook lookOf(const DockRowSlot& slot) {
    if (!slot.model) return {slot.id, std::nullopt, QStringLiteral("questionmark.square.dashed")};
    const auto& v = slot.model->value();
    if (const auto* item = std::get_if<DockIconModel::ItemTile>(&v)) return {item->item.displayName(), item->icon, {}};
    if (const auto* group = std::get_if<DockIconModel::AppGroupTile>(&v)) return {group->item.displayName(), group->icon, {}};
    if (const auto* stack = std::get_if<WidgetStackConfig>(&v)) return {stack->displayName(), std::nullopt, stack->iconSymbol()};
    if (const auto* window = std::get_if<OrphanedWindowState>(&v)) return {window->title, std::nullopt, QStringLiteral("macwindow")};
    return {slot.id, std::nullopt, QStringLiteral("questionmark.square.dashed")};
}

// The widget the tile's look is drawn on: an application tile's dock tile, which draws its
// press and raise there too (Qt draws nested widget effects unreliably).
QWidget* lookTarget(QWidget* tile) {
    tile = tileContent(tile);
    if (auto* app = qobject_cast<AppStateIconView*>(tile)) return &app->dockIcon();
    // A folder slot that may show its items inline draws its look on the folder's tile.
    if (auto* host = qobject_cast<PinnedItemTileContent*>(tile))
        return MagnificationContainer::contentOf(&host->folderTile());
    return tile;
}

// Sets one layer of a tile's look. A magnifying tile draws a picture of its content: a new look
// is a new picture.
void setLook(QWidget* tile, DockTileLookEffect::Layer layer, const DockTileLook& look) {
    DockTileLookEffect& effect = DockTileLookEffect::of(*lookTarget(tile));
    if (effect.layer(layer) == look) return;
    effect.setLayer(layer, look);
    if (auto* container = qobject_cast<MagnificationContainer*>(tile))
        if (MagnificationLayerHost* host = container->layerHost()) host->invalidateContentPicture();
}

// Running tiles other than the dragged one dim while a tile is dragged.
void dim(QWidget* tile, double opacity) { setLook(tile, DockTileLookEffect::Layer::dim, {.opacity = opacity}); }

DockIcon* dockIconOf(QWidget* tile) {
    QWidget* content = MagnificationContainer::contentOf(tile);
    if (auto* app = qobject_cast<AppStateIconView*>(content)) return &app->dockIcon();
    return qobject_cast<DockIcon*>(content);
}

// How a dock tile is magnified: one slot at the tile's scale, drawn through its layer, fading
// between its looks as its state, card or icon content change; a widget stack covers as many slots as it is
// wide and renders its changing pages sharp while magnified; the dock's reflective shelf mirrors it.
MagnificationContainer::Config magnification(const DockIcon& icon, const DockRowSlot& slot, const DockSettings& settings) {
    const DockIconInputs& in = icon.inputs();
    const double boost = in.appearance.enableMagnification ? in.appearance.magnificationScale : 1.0;
    MagnificationContainer::Config config{
        .id = in.id,
        .iconSize = in.appearance.iconSize,
        .dockPosition = in.appearance.dockPosition,
        .coordinator = in.magnificationCoordinator,
        .region = slot.region,
        .magnifies = in.appearance.enableMagnification && slot.magnifies,
        .contentsScaleBoost = std::max(1.0, boost),
        .contentCrossfadeKey = icon.contentCrossfadeKey(),
        // An application tile's views say when their drawing changes.
        .contentReportsDrawingChanges = qobject_cast<const AppStateIconView*>(icon.parentWidget()) != nullptr,
        .nearestSink = &icon.nearestSignal(),
        .reflection = dockIconReflection(settings.reflectiveShelf, in.appearance.iconSize)};
    const auto* stack = slot.model ? std::get_if<WidgetStackConfig>(&slot.model->value()) : nullptr;
    if (slot.kind == DockRowSlot::Kind::widgetStack && stack) {
        config.slotSpan = slotCount(stack->slotSize);
        config.continuousRenderSync = true;
        config.contentReportsDrawingChanges = true;
        config.contentReportsOnlyWhenEveryViewDoes = true;
        if (!slot.magnifies) config.contentsScaleBoost = 1;
    }
    return config;
}

// The tile as the row shows it: in its magnification container when the dock has a coordinator,
// which then also bounces and wiggles it and draws its reflection.
QWidget* magnified(QWidget* tile, DockIcon& icon, const DockRowSlot& slot, const DockSettings& settings,
                   QWidget* parent) {
    QWidget* shown = MagnificationContainer::dockMagnification(tile, magnification(icon, slot, settings), parent);
    if (auto* container = qobject_cast<MagnificationContainer*>(shown))
        new TileAttentionFeed(*container, icon, platform::Platform::current());
    return shown;
}

// A light tile magnifies as one slot at its own scale, with none of a full tile's extras.
MagnificationContainer::Config lightTileMagnification(const DockTile& tile, const DockRowSlot& slot) {
    const DockTile::Fields& f = tile.fields();
    return {.id = f.id,
            .iconSize = f.appearance.iconSize,
            .dockPosition = f.appearance.dockPosition,
            .coordinator = f.magnificationCoordinator,
            .region = f.magnificationRegion,
            .magnifies = f.appearance.enableMagnification && slot.magnifies,
            .contentsScaleBoost = DockTile::tileScale(f.appearance.enableMagnification, f.appearance.magnificationScale)};
}

// The inline row's card and shelf look as the dock's other tiles have it.
PinnedItemTileContent::Look rowLook(const DockSettings& settings) {
    return {.cardCornerRadiusExtra = settings.cardCornerRadiusExtra, .reflectiveShelf = settings.reflectiveShelf};
}

}  // namespace

DockSectionTiles::DockSectionTiles(Services services)
    : services_(std::move(services)), evaluation_{}, paging_(std::make_unique<WidgetPagingStore>()) {}

DockSectionTiles::~DockSectionTiles() = default;

std::optional<WidgetStackTileFields> DockSectionTiles::widgetStackFields(const WidgetStackConfig& stack,
                                                                         const DockRowSlot& slot,
                                                                         const DockRowPlan& plan) const {
    return WidgetStackTileFields::make(stack, slot.region, plan.iconSize, plan.edge, evaluation_.settings,
                                       slot.magnifies, evaluation_.magnificationCoordinator);
}

namespace {

// A widget stack magnifies as one slot as long as it is wide, rendering its changing pages
// sharp while magnified; the dock's reflective shelf mirrors it.
MagnificationContainer::Config widgetStackMagnification(const WidgetStackTileFields& f, const DockSettings& settings,
                                                        WidgetStackView& view) {
    return {.id = WidgetStackView::tileID(f.stack.id),
            .iconSize = f.iconSize,
            .dockPosition = f.dockPosition,
            .coordinator = f.magnificationCoordinator,
            .slotSpan = slotCount(f.stack.slotSize),
            .region = f.magnificationRegion,
            .magnifies = f.magnifies,
            .contentsScaleBoost = f.magnifies ? f.tileScale : 1.0,
            .continuousRenderSync = true,
            // The built-in widgets' views say when their drawing changes; a stack showing
            // others (a plug-in's, say) is drawn anew on every repaint.
            .contentReportsDrawingChanges = true,
            .contentReportsOnlyWhenEveryViewDoes = true,
            .nearestSink = &view.nearestSignal(),
            .reflection = dockIconReflection(settings.reflectiveShelf, f.iconSize)};
}

}  // namespace

TrashDropTarget DockSectionTiles::trashDropTarget() const {
    return {.platform = services_.platform,
            .fileTrayState = services_.fileTrayState,
            .expansionController = services_.groupPanels.expansionController,
            .magnificationCoordinator = evaluation_.magnificationCoordinator,
            .trashMonitor = services_.trashMonitor,
            .setDockDropTargeted = services_.setDockDropTargeted};
}

QWidget* DockSectionTiles::widgetStackTile(const WidgetStackConfig& stack, const DockRowSlot& slot,
                                           const DockRowPlan& plan, QWidget* parent) {
    std::optional<WidgetStackTileFields> fields = widgetStackFields(stack, slot, plan);
    if (!fields || !services_.profiles || !services_.marketplace) return nullptr;
    // Reads the library's copy at the page this dock remembers; only a page change stays here.
    auto binding = std::make_shared<WidgetStackBinding>(stack, *services_.profiles, *paging_);
    const Services::GroupPanels& panels = services_.groupPanels;
    WidgetStackView::Services services{
        .binding = {.get = [binding] { return binding->get(); },
                    .set = [binding](const WidgetStackConfig& changed) { binding->set(changed); }},
        .scrollRouter = evaluation_.scrollRouter,
        .content = {.mediaService = evaluation_.mediaService,
                    .fileTrayState = services_.fileTrayState,
                    .expansionController = evaluation_.expansionController,
                    .trashMonitor = services_.trashMonitor,
                    .audioService = evaluation_.audioService,
                    .weatherService = evaluation_.weatherService,
                    .magnificationCoordinator = fields->magnificationCoordinator,
                    .volume = services_.volume,
                    .setDockDropTargeted = services_.setDockDropTargeted,
                    .profiles = services_.profiles,
                    .quickActions = {.runner = services_.actionRunner}},
        .dockFrameStore = evaluation_.dockFrameStore,
        .frameRegistry = services_.frameRegistry,
        .dropExclusionStore = fields->usesRowDropExclusion ? services_.rowDropExclusionStore : nullptr,
        .panels = panels.panels,
        .panelScreen = panels.screen,
        .tileScreen = panels.screen,
        .main = services_.main,
        .cardCornerRadiusExtra = evaluation_.settings.cardCornerRadiusExtra,
        .builders = {.nowPlaying = NowPlayingPanelBuilder{.mediaService = evaluation_.mediaService,
                                                          .card = {.varoMintService = evaluation_.varoMintService,
                                                                   .pinState = services_.nowPlayingPins},
                                                          .profiles = services_.profiles},
                     .controlPanelDrawer = [drawer = services_.drawer](const WidgetPanelContext& context)
                         -> std::optional<WidgetPanelContent> {
                         const std::optional<ControlPanelDrawerPresenter> presenter = drawer ? drawer() : std::nullopt;
                         std::unique_ptr<QWidget> view = presenter ? presenter->makeDrawer(context.hidePanel) : nullptr;
                         if (!view) return std::nullopt;
                         return WidgetPanelContent{.view = std::move(view)};
                     },
                     .audioDevice = AudioDevicePanelBuilder{.audioService = evaluation_.audioService},
                     .weather = WeatherPanelBuilder{.weather = evaluation_.weatherService},
                     .calendar = CalendarPanelBuilder{},
                     .dailyAgenda = DailyAgendaPanelBuilder{}},
        .openCalendarApp = [] { openPreferredCalendarApp(); }};
    const DockSettings settings = evaluation_.settings;
    auto* view = new WidgetStackView(*fields, std::move(services), *services_.marketplace, parent);
    view->setProperty(kBuiltFor, builtFor(plan));
    decorate(view, slot.id, slot, plan);
    if (!fields->magnificationCoordinator) return view;
    return new MagnificationContainer(widgetStackMagnification(*fields, settings, *view), view, parent);
}

bool DockSectionTiles::updateWidgetStack(WidgetStackView& view, QWidget* shown, const DockRowSlot& slot,
                                         const DockRowPlan& plan) {
    const auto* stack = slot.model ? std::get_if<WidgetStackConfig>(&slot.model->value()) : nullptr;
    if (!stack || stack->id != view.fields().stack.id) return false;
    if (view.property(kBuiltFor).toString() != builtFor(plan)) return false;
    std::optional<WidgetStackTileFields> fields = widgetStackFields(*stack, slot, plan);
    if (!fields) return false;
    // A tile wrapped for magnification stays so; turning it on or off makes a new tile.
    auto* container = qobject_cast<MagnificationContainer*>(shown);
    if (bool(container) != bool(fields->magnificationCoordinator)) return false;
    view.setFields(*fields);
    decorate(&view, slot.id, slot, plan);
    if (container) container->setConfig(widgetStackMagnification(*fields, evaluation_.settings, view));
    return true;
}

qsizetype DockSectionTiles::keyboardIndex(const QString& id) const {
    return evaluation_.keyboardIndex ? evaluation_.keyboardIndex(id) : 0;
}

DockTileFields::Context DockSectionTiles::context(const DockRowPlan& plan) const {
    const Evaluation& e = evaluation_;
    std::function<std::shared_ptr<MediaServiceProtocol>()> media;
    if (e.mediaService) media = [service = e.mediaService] { return service; };
    return {.settings = e.settings,
            .edge = plan.edge,
            .superExpanded = e.superExpanded,
            .navController = e.navController,
            .magnificationCoordinator = e.magnificationCoordinator,
            .selectionState = e.selectionState,
            .expansionController = e.expansionController,
            .varoMintService = e.varoMintService,
            .dockConfig = e.dockConfig,
            .mediaServiceProvider = std::move(media),
            .profiles = services_.profiles,
            .profileId = e.activeProfileId,
            .currentProfileId = e.currentProfileId,
            .pendingGroupDropTargetId = e.pendingGroupDropTargetID};
}

std::optional<AppStateIconFields> DockSectionTiles::appFields(const DockAppState& state, const DockRowSlot& slot,
                                                              const DockRowPlan& plan) const {
    return DockTileFields::appTile(state, keyboardIndex(slot.id), slot.pinnedIndex, plan.iconSize, context(plan));
}

std::optional<PinnedItemTileFields> DockSectionTiles::pinnedItemFields(const DockIconModel::ItemTile& item,
                                                                     const DockRowSlot& slot,
                                                                     const DockRowPlan& plan) const {
    if (!slot.pinnedIndex) return std::nullopt;
    return DockTileFields::pinnedItemTile(item, keyboardIndex(slot.id), *slot.pinnedIndex, plan.iconSize, slot.region,
                                          context(plan));
}

DockIcon* DockSectionTiles::pinnedItemTile(const DockIconModel::ItemTile& item, const DockRowSlot& slot,
                                           const DockRowPlan& plan, QWidget* parent) const {
    std::optional<PinnedItemTileFields> fields = pinnedItemFields(item, slot, plan);
    if (!fields || !services_.defaults) return nullptr;
    const Services::GroupPanels& panels = services_.groupPanels;
    DockIcon* tile = PinnedItemIcon::create(std::move(*fields),
                                            {.defaults = *services_.defaults,
                                             .environment = services_.environment,
                                             .folderWatch = services_.folderWatch,
                                             .monitor = services_.directoryMonitor,
                                             .panels = panels.panels,
                                             .frameRegistry = services_.frameRegistry,
                                             .panelScreen = panels.screen,
                                             .actions = panels.actions,
                                             .profiles = services_.profiles,
                                             .iconMemo = services_.iconMemo},
                                            parent);
    tile->setProperty(kBuiltFor, builtFor(plan));
    return tile;
}

void DockSectionTiles::decorate(QWidget* tile, const QString& iconId, const DockRowSlot& slot,
                                const DockRowPlan& plan) const {
    if (!tile) return;
    QWidget* target = lookTarget(tile);
    // A tile kept across rebuilds may have moved in the navigation order: its look is made anew.
    delete target->findChild<KeyboardFocusableIcon*>(QString(), Qt::FindDirectChildrenOnly);
    const qsizetype index = keyboardIndex(slot.id);
    if (index >= 0 && index <= std::numeric_limits<int>::max()) {
        auto* focus = new KeyboardFocusableIcon(iconId, int(index), slot.keyboardPreviewable, evaluation_.navController,
                                                plan.iconSize, target);
        focus->effect().setPanelScreen(evaluation_.panelScreen);
        focus->effect().setScrollProxy(evaluation_.scrollProxy);
    }
    dim(tile, slot.opacity);
}

QWidget* DockSectionTiles::standIn(const DockRowSlot& slot, const DockRowPlan& plan, QWidget* parent) const {
    const DockSettings& s = evaluation_.settings;
    const StandInLook look = lookOf(slot);
    UtilityDockIcon::Fields f;
    f.id = slot.id;
    f.name = look.name;
    f.appearance = s.appearance.placed(plan.iconSize, plan.edge);
    f.showsTooltip = s.enableTooltips;
    f.iconInsetPadding = s.iconInsetPadding;
    f.longPressDelay = s.longPressDelay;
    f.magnificationCoordinator = evaluation_.magnificationCoordinator;
    auto icon = [look](QPainter& p, const QRectF& rect, double) {
        const QColor secondary = secondaryColor(systemColorScheme());
        if (look.presentation) {
            p.save();
            p.translate(rect.topLeft());
            DockItemIcon::paint(p, *look.presentation, rect.width(), DockItemIcon::CustomIconRenderMode::dockSlot,
                                secondary);
            p.restore();
            return;
        }
        DockItemIcon::paintSymbol(p, look.symbol, rect.adjusted(rect.width() / 5, rect.height() / 5,
                                                                -rect.width() / 5, -rect.height() / 5),
                                  primaryColor(systemColorScheme()));
    };
    DockIcon* tile = UtilityDockIcon::create(std::move(f), icon, {}, services_.environment, parent);
    tile->setProperty(kBuiltFor, builtFor(plan));
    const auto* stack = slot.model ? std::get_if<WidgetStackConfig>(&slot.model->value()) : nullptr;
    const Services::GroupPanels& panels = services_.groupPanels;
    if (stack && TrashPanelPresentation::showsTrash(*stack) && panels.panels) {
        // The trash's stand-in opens the trash's actions panel on a right click.
        const TrashPanelPresentation trash{.stackId = stack->id,
                                           .frameKey = slot.id,
                                           .dockPosition = plan.edge,
                                           .panels = panels.panels,
                                           .frameRegistry = services_.frameRegistry,
                                           .screen = panels.screen,
                                           .expansionController = panels.expansionController,
                                           .magnificationCoordinator = evaluation_.magnificationCoordinator,
                                           .keepsMagnificationLive = s.keepMagnificationWithPanels,
                                           .trashMonitor = services_.trashMonitor,
                                           .isTileHovered = [tile = QPointer<QWidget>(tile)] {
                                               return tile && tile->underMouse();
                                           }};
        DockIconInputs inputs = tile->inputs();
        inputs.onRightClick = [trash] { trash.open(); };
        tile->setInputs(std::move(inputs));
        tile->setFrameRegistry(services_.frameRegistry);
    }
    if (stack && TrashPanelPresentation::showsTrash(*stack))
        TrashDropTarget::install(tile, trashDropTarget());
    return tile;
}

DockHandoffIcon::Dock DockSectionTiles::handoffDock(const DockRowPlan& plan) const {
    const DockSettings& s = evaluation_.settings;
    return {.appearance = s.appearance.placed(plan.iconSize, plan.edge),
            .magnificationCoordinator = evaluation_.magnificationCoordinator,
            .iconInsetPadding = s.iconInsetPadding,
            .hoverActivateDelay = s.hoverActivateDelay,
            .longPressDelay = s.longPressDelay,
            .showsTooltip = s.enableTooltips};
}

OrphanedWindowIconView::Dock DockSectionTiles::orphanedWindowDock(const DockRowSlot& slot,
                                                                  const DockRowPlan& plan) const {
    const DockSettings& s = evaluation_.settings;
    return {.appearance = s.appearance.placed(plan.iconSize, plan.edge),
            .magnificationCoordinator = evaluation_.magnificationCoordinator,
            .magnificationRegion = slot.region,
            .middleClickAction = s.middleClickAction};
}

// Equal windows (same id and name, a picture or none) keep their tile, and its fade-in with it.
QString DockSectionTiles::orphanedWindowBuiltFor(const DockRowPlan& plan, const OrphanedWindowState& window) const {
    const DockSettings& s = evaluation_.settings;
    return builtFor(plan) + QStringLiteral("/%1/%2/%3/%4/%5/%6")
                                .arg(window.id, window.title)
                                .arg(int(window.previewImage.has_value()))
                                .arg(int(s.appearance.enableMagnification))
                                .arg(s.appearance.magnificationScale)
                                .arg(int(closesTheWindowOnly(s.middleClickAction)));
}

std::optional<AppGroupIcon::Fields> DockSectionTiles::groupFields(const DockIconModel::AppGroupTile& group,
                                                                 const DockRowSlot& slot, const DockRowPlan& plan) const {
    const DockSettings& s = evaluation_.settings;
    // The group's fields come from the dock's one table of tile fields.
    const std::optional<AppGroupTileFields> table =
        slot.pinnedIndex ? DockTileFields::appGroupTile(group, keyboardIndex(slot.id), *slot.pinnedIndex, plan.iconSize,
                                                        slot.region, context(plan))
                         : std::nullopt;
    if (!table) return std::nullopt;
    return AppGroupIcon::Fields{
        .item = table->item,
        .items = table->items,
        .icon = table->icon,
        .runtime = table->runtime,
        .appearance = table->appearance,
        .keyboardIndex = table->keyboardIndex,
        .pinnedIndex = table->pinnedIndex,
        .magnificationCoordinator = table->magnificationCoordinator,
        .iconInsetPadding = table->iconInsetPadding,
        .hoverToActivate = table->hoverToActivate,
        .hoverActivateDelay = table->hoverActivateDelay,
        .instantHoverWhenPanelOpen = table->instantHoverWhenPanelOpen,
        .keepMagnificationWithPanels = table->keepMagnificationWithPanels,
        .longPressDelay = table->longPressDelay,
        .enableHoverHaptic = table->enableHoverHaptic,
        .enhancedRunningIndicators = table->enhancedRunningIndicators,
        .showSingleWindowDot = table->showSingleWindowDot,
        .focusedAppHandleBar = table->focusedAppHandleBar,
        .cardBackgroundOpacity = table->cardBackgroundOpacity,
        .cardCornerRadiusExtra = s.cardCornerRadiusExtra,
        .iconSpacing = table->iconSpacing,
        .dockSelectionState = table->dockSelectionState,
        .profileId = table->profileId,
        .dockConfig = table->dockConfig,
        .isPendingGroupDrop = table->isPendingGroupDrop,
        .enableNotificationBadges = table->enableNotificationBadges,
        .middleClickAction = table->middleClickAction,
        .showsTooltip = s.enableTooltips,
        .onRemove = table->onRemove};
}

QWidget* DockSectionTiles::groupTile(const DockIconModel::AppGroupTile& group, const DockRowSlot& slot,
                                     const DockRowPlan& plan, QWidget* parent) const {
    std::optional<AppGroupIcon::Fields> fields = groupFields(group, slot, plan);
    if (!fields) return nullptr;
    DockProfileManager* profiles = services_.profiles;
    const Services::GroupPanels& panels = services_.groupPanels;
    DockIcon* tile = AppGroupIcon::create(std::move(*fields),
                                          {.facade = *services_.facade,
                                           .main = *services_.main,
                                           .profiles = *profiles,
                                           .defaults = *services_.defaults,
                                           .environment = services_.environment,
                                           .panels = panels.panels,
                                           .frameRegistry = services_.frameRegistry,
                                           .panelScreen = panels.screen,
                                           .expansionController = panels.expansionController,
                                           .performer = panels.performer,
                                           .actions = panels.actions,
                                           .menuBar = panels.actions ? panels.actions->menuBar : nullptr,
                                           .iconMemo = services_.iconMemo},
                                          parent);
    tile->setFrameRegistry(services_.frameRegistry);
    tile->setProperty(kBuiltFor, builtFor(plan));
    return tile;
}

// The profile button and the widget stacks (the dock-end trash among them) grow in once, when a
// tile of theirs is first shown.
QWidget* DockSectionTiles::createTile(const DockRowSlot& slot, const DockRowPlan& plan, QWidget* parent) {
    QWidget* tile = makeTile(slot, plan, parent);
    if (tile && (slot.kind == DockRowSlot::Kind::profileButton || slot.kind == DockRowSlot::Kind::widgetStack))
        new HostedContentGrowIn(*tile, [tile](const DockTileLook& look) {
            setLook(tile, DockTileLookEffect::Layer::growIn, look);
        });
    return tile;
}

QWidget* DockSectionTiles::makeTile(const DockRowSlot& slot, const DockRowPlan& plan, QWidget* parent) {
    if (slot.kind == DockRowSlot::Kind::profileButton) {
        if (!services_.profiles || !services_.defaults) return nullptr;
        const DockSettings& s = evaluation_.settings;
        const QPointer<DockNavController> nav = evaluation_.navController;
        DockProfileButton::Fields fields{
            .iconId = slot.id,
            .activeProfileId = evaluation_.activeProfileId,
            .iconSize = plan.iconSize,
            .dockPosition = plan.edge,
            .cardRadius = plan.cardRadius,
            .compactProfileButton = s.compactProfileButton,
            .profileButtonMode = s.profileButtonMode,
            .showProfileButtonIndicator = s.showProfileButtonIndicator,
            .updateAvailable = evaluation_.updateAvailable,
            .updateStatus = evaluation_.updateStatus,
            .dockControlsCardBackground = services_.defaults->get(SettingsKeys::dockControlsCardBackground()),
            .cardBackgroundOpacity = s.cardBackgroundOpacity,
            .profileButtonIconStyling = s.profileButtonIconStyling,
            .applicationIcon = {.appearance = s.appearance,
                                .iconInsetPadding = s.iconInsetPadding,
                                .longPressDelay = s.longPressDelay,
                                .hoverIntentCoordinator = evaluation_.magnificationCoordinator},
            .customIconScales = s.customIconScales,
            .cycleGeneration = nav ? nav->profileCycleGeneration() : 0,
            .dockBackgroundRadius = s.dockBackgroundRadius,
            .sizeBarsInsideDockContainer = s.sizeBarsInsideDockContainer,
            .dockFrameStore = evaluation_.dockFrameStore};
        const std::function<void()> haptic = services_.environment.gestureHaptic;
        auto* button = new DockProfileButton(
            fields, DockProfileSelection(*services_.profiles, *services_.defaults, services_.display, haptic),
            services_.drawer ? services_.drawer() : std::nullopt, services_.profileDisplay, parent);
        button->setProperty(kBuiltFor, builtFor(plan, slot, evaluation_));
        button->setScrollRouter(evaluation_.scrollRouter);
        button->setFrameRegistry(services_.frameRegistry);
        if (services_.environment.suppression) button->setHoverSuppression(*services_.environment.suppression);
        if (evaluation_.magnificationCoordinator)
            button->setMagnificationState(&evaluation_.magnificationCoordinator->state());
        // The keyboard's cycle-profile shortcut advances the button.
        if (nav)
            QObject::connect(nav, &DockNavController::profileCycleGenerationChanged, button,
                             [button, nav] { if (nav) button->setCycleGeneration(nav->profileCycleGeneration()); });
        const MagnificationContainer::Config control{.id = slot.id,
                                                     .iconSize = plan.iconSize,
                                                     .dockPosition = plan.edge,
                                                     .coordinator = evaluation_.magnificationCoordinator,
                                                     .region = SlotRegion::leadingAccessory,
                                                     .contentsScaleBoost = plan.controlsScaleBoost,
                                                     .contentReportsDrawingChanges = true,
                                                     .contentReportsOnlyWhenEveryViewDoes = true};
        return DockControlMagnification::wrap(button, plan.controlMagnification, control, parent);
    }
    const auto* state = slot.model ? std::get_if<DockAppState>(&slot.model->value()) : nullptr;
    if (state && services_.facade && services_.main) {
        std::optional<AppStateIconFields> fields = appFields(*state, slot, plan);
        if (!fields) return nullptr;
        const QString iconId = AppStateIconView::iconId(*fields);
        AppStateIconUnits units = services_.appUnits ? services_.appUnits(*fields) : AppStateIconUnits{};
        auto* tile = new AppStateIconView(std::move(*fields), std::move(units),
                                          *services_.facade, *services_.main, services_.environment, parent);
        tile->dockIcon().setFrameRegistry(services_.frameRegistry);
        decorate(tile, iconId, slot, plan);
        return magnified(tile, tile->dockIcon(), slot, evaluation_.settings, parent);
    }
    if (slot.kind == DockRowSlot::Kind::handoff && evaluation_.handoff && services_.facade && services_.main) {
        DockIcon* tile = DockHandoffIcon::create(*evaluation_.handoff, handoffDock(plan), *services_.facade,
                                                 *services_.main, services_.environment, parent);
        tile->setProperty(kBuiltFor, builtFor(plan, slot, evaluation_));
        decorate(tile, slot.id, slot, plan);
        return magnified(tile, *tile, slot, evaluation_.settings, parent);
    }
    const auto* window = slot.model ? std::get_if<OrphanedWindowState>(&slot.model->value()) : nullptr;
    if (window && services_.facade && services_.main) {
        DockTile* tile = OrphanedWindowIconView::create(*window, orphanedWindowDock(slot, plan), *services_.facade,
                                                        *services_.main, parent);
        tile->setFrameRegistry(services_.frameRegistry);
        tile->setProperty(kBuiltFor, orphanedWindowBuiltFor(plan, *window));
        decorate(tile, slot.id, slot, plan);
        return MagnificationContainer::dockMagnification(tile, lightTileMagnification(*tile, slot), parent);
    }
    const auto* group = slot.model ? std::get_if<DockIconModel::AppGroupTile>(&slot.model->value()) : nullptr;
    if (group && services_.facade && services_.main && services_.profiles && services_.defaults) {
        DockIcon* tile = qobject_cast<DockIcon*>(groupTile(*group, slot, plan, parent));
        decorate(tile, slot.id, slot, plan);
        return magnified(tile, *tile, slot, evaluation_.settings, parent);
    }
    const auto* item = slot.model ? std::get_if<DockIconModel::ItemTile>(&slot.model->value()) : nullptr;
    if (item) {
        if (DockIcon* tile = pinnedItemTile(*item, slot, plan, parent)) {
            decorate(tile, slot.id, slot, plan);
            QWidget* shown = magnified(tile, *tile, slot, evaluation_.settings, parent);
            if (!expandsInline(*item)) return shown;
            return inlineSlot(*tile, *shown, slot, parent);
        }
    }
    const auto* stack = slot.model ? std::get_if<WidgetStackConfig>(&slot.model->value()) : nullptr;
    if (slot.kind == DockRowSlot::Kind::widgetStack && stack)
        if (QWidget* tile = widgetStackTile(*stack, slot, plan, parent)) return tile;
    QWidget* tile = standIn(slot, plan, parent);
    decorate(tile, slot.id, slot, plan);
    if (DockIcon* icon = dockIconOf(tile)) return magnified(tile, *icon, slot, evaluation_.settings, parent);
    return tile;
}

QHash<QString, int> DockSectionTiles::slotSpans() const {
    QHash<QString, int> out;
    // Replaced slots report until they are deleted, after the setting went off.
    if (!evaluation_.settings.expandFolderContents) return out;
    for (auto it = spans_->cbegin(); it != spans_->cend(); ++it) out.insert(it.key(), it->first);
    return out;
}

bool DockSectionTiles::expandsInline(const DockIconModel::ItemTile& item) const {
    return evaluation_.settings.expandFolderContents && item.item.is<DockItem::Folder>();
}

QWidget* DockSectionTiles::inlineSlot(DockIcon& tile, QWidget& shown, const DockRowSlot& slot, QWidget* parent) const {
    auto* controller = tile.findChild<PinnedItemIcon*>(QString(), Qt::FindDirectChildrenOnly);
    if (!controller) return &shown;
    // The row makes room for the inline items the slot reports. A replaced slot goes later than
    // its successor comes: it takes back only what it reported itself.
    auto spanChanged = [spans = spans_, notify = services_.onSlotSpansChanged, id = slot.id,
                        owner = std::make_shared<char>()](int span) {
        if (span > 1)
            spans->insert(id, {span, owner.get()});
        else if (spans->value(id).second == owner.get())
            spans->remove(id);
        else
            return;
        if (notify) notify();
    };
    return new PinnedItemTileContent(*controller, shown,
                                     {.environment = services_.environment, .panels = services_.groupPanels.panels},
                                     rowLook(evaluation_.settings), std::move(spanChanged), parent);
}

bool DockSectionTiles::updateInlineSlot(PinnedItemTileContent& host, const DockRowSlot& slot, const DockRowPlan& plan) {
    const auto* item = slot.model ? std::get_if<DockIconModel::ItemTile>(&slot.model->value()) : nullptr;
    auto* icon = qobject_cast<DockIcon*>(MagnificationContainer::contentOf(&host.folderTile()));
    if (!item || !icon || item->item.id() != host.controller().fields().item.id()) return false;
    if (icon->property(kBuiltFor).toString() != builtFor(plan)) return false;
    auto* container = qobject_cast<MagnificationContainer*>(&host.folderTile());
    if (bool(container) != bool(evaluation_.magnificationCoordinator)) return false;
    std::optional<PinnedItemTileFields> fields = pinnedItemFields(*item, slot, plan);
    if (!fields) return false;
    host.controller().setFields(std::move(*fields));
    host.setLook(rowLook(evaluation_.settings));
    host.refresh();
    decorate(&host, slot.id, slot, plan);
    if (container) container->setConfig(magnification(*icon, slot, evaluation_.settings));
    return true;
}

bool DockSectionTiles::updateTile(QWidget* shown, const DockRowSlot& slot, const DockRowPlan& plan) {
    auto* container = qobject_cast<MagnificationContainer*>(shown);
    QWidget* tile = tileContent(shown);
    if (!tile) return false;
    if (auto* stackView = qobject_cast<WidgetStackView*>(tile)) return updateWidgetStack(*stackView, shown, slot, plan);
    // Whether a folder may show its items inline decides the kind of its slot.
    if (const auto* item = slot.model ? std::get_if<DockIconModel::ItemTile>(&slot.model->value()) : nullptr) {
        auto* host = qobject_cast<PinnedItemTileContent*>(tile);
        if (expandsInline(*item) != bool(host)) return false;
        if (host) return updateInlineSlot(*host, slot, plan);
    }
    // A minimized window's tile stays while its window's name and picture do.
    if (auto* light = qobject_cast<DockTile*>(tile)) {
        const auto* window = slot.model ? std::get_if<OrphanedWindowState>(&slot.model->value()) : nullptr;
        if (!window || bool(container) != bool(evaluation_.magnificationCoordinator)) return false;
        if (light->property(kBuiltFor).toString() != orphanedWindowBuiltFor(plan, *window)) return false;
        decorate(tile, slot.id, slot, plan);
        if (container) container->setConfig(lightTileMagnification(*light, slot));
        return true;
    }
    // A tile shown unwrapped gets a container, and one wrapped loses it, only as a new tile.
    const DockIcon* icon = dockIconOf(tile);
    if (icon && bool(container) != bool(evaluation_.magnificationCoordinator)) return false;
    if (auto* app = qobject_cast<AppStateIconView*>(tile)) {
        const auto* state = slot.model ? std::get_if<DockAppState>(&slot.model->value()) : nullptr;
        std::optional<AppStateIconFields> fields = state ? appFields(*state, slot, plan) : std::nullopt;
        if (!fields || AppStateIconView::iconId(*fields) != app->iconId()) return false;
        app->setFields(std::move(*fields));
        decorate(tile, app->iconId(), slot, plan);
        if (container) container->setConfig(magnification(app->dockIcon(), slot, evaluation_.settings));
        return true;
    }
    // Stand-ins and the profile button are drawn for one size and edge.
    if (tile->property(kBuiltFor).toString() != builtFor(plan, slot, evaluation_)) return false;
    if (auto* button = qobject_cast<DockProfileButton*>(tile)) {
        button->setItems(button->selection().profileItems());
        // Another profile shown on this display, however it was chosen.
        button->currentIndexChanged();
    }
    if (slot.kind == DockRowSlot::Kind::handoff) {
        auto* handoff = qobject_cast<DockIcon*>(tile);
        if (!handoff || !evaluation_.handoff || !services_.facade || !services_.main ||
            !DockHandoffIcon::update(*handoff, *evaluation_.handoff, handoffDock(plan), *services_.facade,
                                     *services_.main))
            return false;
    }
    // A group tile takes the group's new value.
    if (auto* groupIcon = tile->findChild<AppGroupIcon*>(QString(), Qt::FindDirectChildrenOnly)) {
        const auto* group = slot.model ? std::get_if<DockIconModel::AppGroupTile>(&slot.model->value()) : nullptr;
        if (!group || group->item.id() != groupIcon->fields().item.id()) return false;
        std::optional<AppGroupIcon::Fields> fields = groupFields(*group, slot, plan);
        if (!fields) return false;
        groupIcon->setFields(std::move(*fields));
    }
    // A pinned folder, file or link tile takes the item's new value; another item is a new tile.
    if (auto* pinned = tile->findChild<PinnedItemIcon*>(QString(), Qt::FindDirectChildrenOnly)) {
        const auto* item = slot.model ? std::get_if<DockIconModel::ItemTile>(&slot.model->value()) : nullptr;
        if (!item || item->item.id() != pinned->fields().item.id()) return false;
        std::optional<PinnedItemTileFields> fields = pinnedItemFields(*item, slot, plan);
        if (!fields) return false;
        pinned->setFields(std::move(*fields));
    }
    if (!qobject_cast<DockProfileButton*>(tile)) decorate(tile, slot.id, slot, plan);
    if (container && icon) container->setConfig(magnification(*icon, slot, evaluation_.settings));
    return true;
}

void DockSectionTiles::setEnteringOpacity(QWidget* tile, double opacity) {
    setLook(tile, DockTileLookEffect::Layer::rowTransition, {.opacity = opacity});
}

}  // namespace varomint
