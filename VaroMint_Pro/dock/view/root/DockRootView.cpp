#include "VaroMint_Pro/dock/view/root/DockRootView.h"

#include "VaroMint_Pro/keyboard/PanelEscapeKey.h"

#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"

#include "VaroMint_Pro/dock/icons/TooltipAnchorKey.h"
#include "VaroMint_Pro/dock/interaction/AppTileActionsPanel.h"
#include "VaroMint_Pro/dock/interaction/DragToAppDropReceiver.h"
#include "VaroMint_Pro/dock/interaction/IconGestureActionPerformer.h"

#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/view/lists/CoordinatorSlotRegistry.h"
#include "VaroMint_Pro/dock/view/lists/DockIconListResolver.h"
#include "VaroMint_Pro/dock/view/lists/FacadeDockIconSources.h"
#include "VaroMint_Pro/dock/view/observers/DockStateObservers.h"
#include "VaroMint_Pro/dock/view/edit/DockProfileEditor.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditTileFactory.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditTileHooks.h"
#include "VaroMint_Pro/dock/view/root/AppTileUnits.h"
#include "VaroMint_Pro/dock/view/root/DockDropActivity.h"
#include "VaroMint_Pro/dock/view/row/DragToAppTarget.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/ui/PointerState.h"
#include "VaroMint_Pro/dock/view/controls/DockAnchoredPanel.h"
#include "VaroMint_Pro/dock/view/row/DockContentLayout.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FooterZoneScrollController.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneExpansionView.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneStandardPages.h"
#include "VaroMint_Pro/dock/interaction/WindowCycler.h"
#include "VaroMint_Pro/dock/view/root/KeyboardEntryTarget.h"
#include "VaroMint_Pro/dock/view/row/DockRowGeometry.h"
#include "VaroMint_Pro/dock/view/row/DockRowPlan.h"
#include "VaroMint_Pro/dock/view/row/DockRowMagnificationGeometry.h"
#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationState.h"
#include "VaroMint_Pro/dock/view/row/DockRowNavScrollProxy.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollWheelTracker.h"
#include "VaroMint_Pro/dock/view/controls/ControlPanelDrawerPresenter.h"
#include "VaroMint_Pro/dock/interaction/ActionButtonActionRunner.h"
#include "VaroMint_Pro/dock/view/controls/DrawerPointerGuard.h"
#include "VaroMint_Pro/dock/view/controls/PagedDockControl.h"
#include "VaroMint_Pro/dock/view/row/DockRowIds.h"
#include "VaroMint_Pro/dock/view/sections/DockSectionTiles.h"
#include "VaroMint_Pro/dock/interaction/ActionButtonActionRunner.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dock/view/DockUpdateStatus.h"
#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawer.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"
#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/folders/DirectoryMonitor.h"
#include "VaroMint_Pro/folders/TrashStatusMonitor.h"
#include "VaroMint_Pro/folders/tile/ExpandedFolderContentsRow.h"
#include "VaroMint_Pro/folders/tile/PinnedFolderWatch.h"
#include "VaroMint_Pro/folders/tile/PinnedItemTileContent.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/icons/DockTile.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedDockControlIcon.h"
#include "VaroMint_Pro/dock/view/controls/DockProfileSelection.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"

#include <QCoreApplication>
#include <QEvent>

#include <array>
#include <climits>
#include <type_traits>

namespace varomint {

namespace {

constexpr double kStructuralSlideSeconds = 0.45;
// The running section comes and goes on this spring.
constexpr double kRunningSectionSpringResponse = 0.3;

// The tiles' window and display: keyboard navigation names the display by its stable identifier.
DockIconEnvironment tileEnvironment(const DockViewInputs& inputs) {
    DockIconEnvironment environment = DockIconEnvironment::system(inputs.frameRegistry, inputs.panelCoordinator,
                                                                  inputs.hoverSuppression);
    if (!inputs.screenIdentifier.isEmpty()) environment.panelScreen = inputs.screenIdentifier;
    return environment;
}

MagnificationPauseReason dragReorder() { return MagnificationPauseReason::of(MagnificationPauseReason::Kind::dragReorder); }

}  // namespace

DockRootView::DockRootView(quellarix::Quellarix& facade, platform::Platform& platform,
                           ScreenFunctionsState& screenMemory, DockProfileManager& profiles,
                           WidgetMarketplace& marketplace, QWidget* parent)
    : DockRootView(facade, platform, screenMemory, profiles, marketplace, ProgramUnits{}, parent) {}

DockRootView::DockRootView(quellarix::Quellarix& facade, platform::Platform& platform,
                           ScreenFunctionsState& screenMemory, DockProfileManager& profiles,
                           WidgetMarketplace& marketplace, ProgramUnits units, QWidget* parent)
    : DockView(parent), facade_(facade), platform_(platform), screenMemory_(screenMemory), profiles_(profiles),
      marketplace_(marketplace),
      cycler_(units.windowCycler ? units.windowCycler
                                 : std::make_shared<WindowCycler>(
                                       platform.executor().main(), facade,
                                       WindowCycler::Services{.centreMouse = [this](const quellarix::CapturedWindow& window) {
                                           // This cycler goes with the view, so the view is there when it calls.
                                           if (PreviewService* service = inputs_.varoMintService)
                                               service->windowActions().centerMouseInFocusedWindow(window);
                                       }})),
      units_(std::move(units)),
      actionRunner_(std::make_shared<ActionButtonActionRunner>(
          platform, ActionButtonActionRunner::Services{.openSettingsWindow = units_.openSettingsWindow})) {
    sources_ = std::make_unique<FacadeDockIconSources>(facade_, platform_, profiles_);
    slotRegistry_ = std::make_unique<CoordinatorSlotRegistry>();
    store_ = std::make_unique<DockIconListStore>(
        [this](const DockConfiguration& config, const DockIconResolutionInputs& inputs) {
            return DockIconListResolver(*sources_).resolve(config.pinnedItems, inputs, inputs_.settings.enableHandoff);
        },
        *slotRegistry_, platform_.executor().main(), [] { return currentAnimationSpeed(); });
    connect(store_.get(), &DockIconListStore::listsChanged, this, [this](bool animated) {
        followNavigableCount();
        updateEditor();
        // An animated store moves the row on the lists' own spring.
        rebuildRow(animated ? scaledSpring(SpringCurve(DockIconListStore::kSpringResponseSeconds, 1.0),
                                           currentAnimationSpeed())
                            : std::nullopt);
    });
    connect(&profiles_, &DockProfileManager::customIconVersionChanged, this,
            [this] { refresh(DockIconRefreshOptions::animatedRefresh()); });
    connect(&profiles_, &DockProfileManager::widgetStackLibraryChanged, this,
            [this] { refresh(DockIconRefreshOptions::animatedRefresh()); });
    dropActivity_ = std::make_unique<DockDropActivity>(
        platform_.executor().main(),
        DockDropActivity::Hooks{
            .setDockDropActive = [this](bool active) { if (inputs_.setDockDropActive) inputs_.setDockDropActive(active); },
            .expansionState = [this] {
                return inputs_.expansionController ? inputs_.expansionController->state() : DockExpansionState::expanded;
            },
            .collapse = [this] { if (inputs_.expansionController) inputs_.expansionController->reset(); },
            .autoHideHidesDock = [this] {
                return inputs_.settings.enableAutoHide && inputs_.settings.autoHideMode == DockAutoHideMode::always;
            },
            // The dock counts as one more drag target, so that its end cannot resume a pause a
            // tile's drag still holds.
            .fileDrag = [this](bool begin) {
                if (!inputs_.magnificationCoordinator) return;
                if (begin) inputs_.magnificationCoordinator->beginFileDrag();
                else inputs_.magnificationCoordinator->endFileDrag();
            }});
}

DockRootView::~DockRootView() {
    disappear();
    // Its drag's exit reaches this view: it goes while the view is whole, not with the children.
    delete dragToApp_.data();
    // The row's stacks and receivers leave the exclusion store while it is still there.
    if (row_) {
        row_->disconnect(this);
        delete std::exchange(row_, nullptr);
    }
}

QString DockRootView::profileId() const {
    return profiles_.profileForDisplay(inputs_.displayKey, inputs_.settings.displayProfileMapping).id;
}

DockIconResolutionInputs DockRootView::resolutionInputs() const {
    return DockIconResolutionInputs::from(inputs_.settings, profileId());
}

DockViewRules DockRootView::rules() const {
    const DockProfileManager& profiles = profiles_;
    DockViewRules rules{.settings = inputs_.settings,
                        .display = inputs_.displayKey,
                        .availableRowLength = inputs_.availableRowLength,
                        .profileId = profileId(),
                        .lists = store_->lists(),
                        .runningAppsVisible = runningAppsVisible_};
    rules.displayableWidgets = units_.displayableWidgets;
    if (tiles_) rules.slotSpans = tiles_->slotSpans();
    if (inputs_.settings.showDockEndTrash)
        rules.trashStackConfig = profiles.widgetStackConfig(DockViewRules::kTrashStackId)
                                     .value_or(WidgetStackConfig::defaultStack(DockViewRules::kTrashStackId)
                                                   .value_or(WidgetStackConfig{DockViewRules::kTrashStackId}));
    if (inputs_.settings.showProfileButton && inputs_.settings.profileButtonIconStyling) {
        for (const DockProfile& profile : profiles.enabledProfiles()) {
            if (profile.customIconPath && CustomIconManager::loadImage(*profile.customIconPath)) {
                rules.profileHasCustomIcon = true;
                break;
            }
        }
    }
    return rules;
}

void DockRootView::refresh(DockIconRefreshOptions options, std::function<void()> completion) {
    if (retired_) return;
    store_->refresh(inputs_.dockConfig, resolutionInputs(), options, std::move(completion));
}

void DockRootView::installScrollTracker() {
    scrollTracker_ = new DockScrollWheelTracker(this);
    scrollTracker_->routesVerticalWheelFallback = true;
    scrollTracker_->onScroll = [this](const ScrollEvent& event) {
        if (!inputs_.scrollRouter) return false;
        return inputs_.scrollRouter->route(event, scrollTracker_->position, [this](const ScrollInput& input) {
            // A wheel turned across the edge of an overfull dock scrolls its row: most mice
            // turn only up and down. The second tier still opens from a swipe, and from the
            // wheel over a dock that fits.
            if (input.device == ScrollInput::Device::wheel && row_ && row_->scrollByWheel(input.rawEvent)) return;
            if (inputs_.expansionController)
                inputs_.expansionController->handleScrollInput(input.device, input.phase,
                                                               inputs_.settings.enableScrollToOpenFileTray, input.delta);
        });
    };
}

void DockRootView::createObservers() {
    platform::Queue& main = platform_.executor().main();
    const auto quiet = [this] { refresh(DockIconRefreshOptions::quiet()); };
    trackedApps_ = new TrackedAppsObserver(facade_, main, quiet, this);
    orphanedWindows_ = new OrphanedWindowsObserver(facade_, main, quiet, this);
    ungroupedWindows_ = new UngroupedWindowsObserver(facade_, main, quiet, this);
    handoffItems_ = new HandoffItemsObserver(facade_, main, quiet, this);
}

void DockRootView::createRow() {
    gestureActions_ = std::make_unique<IconGestureActionPerformer>(platform_.executor().main(), facade_, screenMemory_,
                                                                   IconGestureActionPerformer::Services{});
    const AppTileActionsPanel::Services actions{
        .panels = inputs_.panelCoordinator,
        .frames = inputs_.frameRegistry,
        .screen = inputs_.screen,
        .expansion = inputs_.expansionController,
        .magnification = inputs_.magnificationCoordinator,
        .facade = &facade_,
        .performer = gestureActions_.get(),
        .profiles = &profiles_,
        .profileId = [self = QPointer<DockRootView>(this)] { return self ? self->profileId() : QString(); },
        .dockConfig = [self = QPointer<DockRootView>(this)] {
            return self ? self->inputs_.dockConfig : DockConfiguration{};
        },
        .varoMintService = inputs_.varoMintService,
        .mediaService = inputs_.mediaService,
        .keyboardInputRouter = inputs_.keyboardNavController ? inputs_.keyboardNavController->keyboardInputRouter() : nullptr,
        .menuBar = units_.menuBar};
    directoryMonitor_ = std::make_unique<DirectoryMonitor>(platform_.folderWatcher());
    PinnedItemIcon::FolderWatchFactory folderWatch = [this](const QString& path, std::function<void()> changed) {
        return std::make_unique<PinnedFolderWatch>(PinnedFolderWatch::Services{.executor = platform_.executor(),
                                                                               .files = platform_.fileSystem(),
                                                                               .bundles = platform_.bundles(),
                                                                               .monitor = *directoryMonitor_},
                                                   path, std::move(changed));
    };
    tiles_ = std::make_unique<DockSectionTiles>(DockSectionTiles::Services{
        .facade = &facade_,
        .main = &platform_.executor().main(),
        .environment = tileEnvironment(inputs_),
        .frameRegistry = inputs_.frameRegistry,
        .appUnits = [this, actions](const AppStateIconFields& fields) {
            AppStateIconUnits units = AppTileUnits::build(appTileServices(), fields);
            units.rightClick = AppTileUnits::rightClick(actions);
            return units;
        },
        .profiles = &profiles_,
        .marketplace = &marketplace_,
        .nowPlayingPins = units_.nowPlayingPins,
        .volume = units_.volume,
        .defaults = &Defaults::standard(),
        .display = inputs_.displayKey,
        .drawer = [self = QPointer<DockRootView>(this)] {
            return self ? std::optional(self->controlPanelDrawer()) : std::nullopt;
        },
        .profileDisplay = {.screenFrame = [screen = inputs_.screen] { return std::optional(screen.frame); },
                           .pointer = [] { return PointerState::system().mouseLocation(); }},

        .groupPanels = {.panels = inputs_.panelCoordinator,
                        .screen = inputs_.screen,
                        .expansionController = inputs_.expansionController,
                        .performer = gestureActions_.get(),
                        .actions = actions},
        .folderWatch = std::move(folderWatch),
        .directoryMonitor = directoryMonitor_.get(),
        .iconMemo = units_.iconMemo,
        .trashMonitor = inputs_.trashMonitor,
        .fileTrayState = inputs_.fileTrayState,
        .platform = &platform_,
        .setDockDropTargeted = [self = QPointer<DockRootView>(this)](bool targeted) {
            if (self) self->setDropTargeted(targeted);
        },
        // Reported while the row is being built: the row follows once that is done.
        .onSlotSpansChanged = [self = QPointer<DockRootView>(this)] {
            if (!self || self->spansRebuildPending_) return;
            self->spansRebuildPending_ = true;
            self->platform_.executor().main().post([self] {
                if (!self) return;
                self->spansRebuildPending_ = false;
                self->rebuildRow();
            });
        },
        .actionRunner = actionRunner_,
        .rowDropExclusionStore = &rowDropExclusionStore_});
    editor_ = new DockProfileEditor(inputs_.frameRegistry, &profiles_, ProfileEditHaptics::system(), this);
    connect(&editor_->coordinator(), &DockKeyboardNavCoordinator::draggingIDChanged, this,
            &DockRootView::pinnedDragChanged);
    // The group a drag would drop into shows it.
    connect(&editor_->coordinator(), &DockKeyboardNavCoordinator::pendingGroupDropTargetIDChanged, this,
            [this] { rebuildRow(); });
    editTiles_ = std::make_unique<ProfileEditTileFactory>(*tiles_, *editor_);
    row_ = new DockRowView(*editTiles_,
                           {.expansionController = inputs_.expansionController,
                            .openSettingsWindow = units_.openSettingsWindow,
                            .compactControls = inputs_.settings.compactProfileButton,
                            .magnificationCoordinator = inputs_.magnificationCoordinator,
                            .scrollRouter = inputs_.scrollRouter,
                            .navController = inputs_.keyboardNavController,
                            .hideDisplayedPanel =
                                [panels = inputs_.panelCoordinator] {
                                    if (panels && panels->currentlyDisplayedID()) panels->hide(true);
                                }},
                           this);
    navScroll_ = std::make_unique<DockRowNavScrollProxy>(*row_);
    if (inputs_.magnificationCoordinator) {
        rowMagnification_ = std::make_unique<DockRowMagnificationGeometry>(*inputs_.magnificationCoordinator);
        row_->setMagnificationGeometry(rowMagnification_.get());
        // The row's ends spread with the magnified icons, so that those near an end are not cut.
        // Most changes of the state (the pointer's place, the nearest tile) leave the spread, and
        // so the row and the dock around it, as they stand.
        const DockMagnificationState* state = &inputs_.magnificationCoordinator->state();
        connect(state, &DockMagnificationState::changed, row_, [this, state] {
            if (row_->setMaskSpread(state->leadingExpansion(), state->trailingExpansion(),
                                    state->leadingInnerOcclusion(), state->trailingInnerOcclusion(),
                                    state->elasticEaseSession()))
                placeRowFrame();
        });
        // The mask eased to rest gives up the room it kept on its way.
        connect(row_, &DockRowView::overflowSettled, this, &DockRootView::placeRowFrame);
    }
    // Outside drops into the pinned section, its frame and the floating copy of a dragged tile.
    dropAreaHooks_ = new ProfileEditDropAreaHooks(row_->pinnedDropAreaHost(), *editor_,
                                                  [self = QPointer<DockRootView>(this)](bool targeted) {
                                                      if (self) self->setDropTargeted(targeted);
                                                  });
    // A drag over the row is a drag over the dock.
    connect(row_, &DockRowView::dropTargetedChanged, this, &DockRootView::setDropTargeted);
    // A change on its way resizes the row, and the dock around it, step by step. Its tiles came
    // when it started (and were followed then): its steps only move them.
    connect(row_, &DockRowView::sizeHintChanged, this, [this] {
        if (row_->change().isRunning()) placeRowFrame();
    });
}

AppTileUnits::Services DockRootView::appTileServices() const {
    return {.platform = &platform_,
            .facade = &facade_,
            .service = inputs_.varoMintService,
            .panel = inputs_.panelCoordinator,
            .frameRegistry = inputs_.frameRegistry,
            .screen = inputs_.screen,
            .screenIdentifier = inputs_.screenIdentifier,
            .navController = inputs_.keyboardNavController,
            .keepMagnificationWithPanels = inputs_.settings.keepMagnificationWithPanels,
            .dockPosition = inputs_.settings.dockPositionForDisplay(inputs_.displayKey),
            .magnificationCoordinator = inputs_.magnificationCoordinator,
            .hoverSuppression = tiles_ ? tiles_->environment().suppression : nullptr,
            .scrollRouter = inputs_.scrollRouter,
            .expansionController = inputs_.expansionController,
            .selection = inputs_.dockSelectionState,
            .activeWindowHider = units_.activeWindowHider,
            .pinchMonitor = units_.pinchMonitor,
            .menuBar = units_.menuBar,
            .cycler = cycler_,
            .performer = gestureActions_.get(),
            .gestureHaptic = tiles_ ? tiles_->environment().gestureHaptic : std::function<void()>(),
            .isPointerInsideDockWindow = inputs_.isDockHovered,
            .profiles = &profiles_};
}

void DockRootView::updateEditor() {
    if (!editor_) return;
    const DockIconLists& lists = store_->lists();
    ProfileEditInputs edit{.pinnedIcons = lists.pinned,
                           .unpinnedIcons = lists.running,
                           .dockConfig = inputs_.dockConfig,
                           .effectiveIconSize = [self = QPointer<DockRootView>(this)] {
                               return self ? self->rules().effectiveIconSize() : 0.0;
                           },
                           .profileId = [self = QPointer<DockRootView>(this)] {
                               return self ? self->profileId() : QString();
                           }};
    edit.applySettings(inputs_.settings, inputs_.displayKey);
    editor_->setInputs(std::move(edit));
    editTiles_->setLongPressDelay(inputs_.settings.longPressDelay);
    // The reorder coordinator follows the pinned tiles whenever their ids change.
    QStringList ids;
    for (const DockIconModel& model : lists.pinned) ids.append(model.id());
    if (ids != lastPinnedIds_) {
        lastPinnedIds_ = ids;
        editor_->syncCoordinator();
        editor_->pruneItemFrames();
    }
}

void DockRootView::pinnedDragChanged() {
    const bool began = editor_->coordinator().draggingID().has_value();
    // A panel anchored at a tile would stay behind over the moving tiles.
    if (began && inputs_.panelCoordinator) inputs_.panelCoordinator->hide(true);
    if (!magnification_) return;
    if (began) {
        magnification_->pause(dragReorder());
        return;
    }
    // The drag ended: the lists follow the profile, and magnification resumes once they are in place.
    refresh(DockIconRefreshOptions::animatedRefresh(), [self = QPointer<DockRootView>(this)] {
        if (self && self->magnification_) self->magnification_->resume(dragReorder());
    });
}

void DockRootView::updateObservers() {
    orphanedWindows_->setEnabled(inputs_.settings.showAppLessMinimizedWindows);
    ungroupedWindows_->setUngroupedWindowApps(inputs_.settings.ungroupedWindowApps);
    handoffItems_->setEnabled(inputs_.settings.enableHandoff);
}

void DockRootView::retire() {
    retired_ = true;
    profiles_.disconnect(this);
    store_->disconnect(this);
}

void DockRootView::setInputs(const DockViewInputs& inputs) {
    if (retired_) return;
    inputs_ = inputs;
    magnification_ = inputs_.magnificationCoordinator;
    nav_ = inputs_.keyboardNavController;
    if (!hasInputs_) {
        hasInputs_ = true;
        static_cast<CoordinatorSlotRegistry&>(*slotRegistry_).setCoordinator(inputs_.magnificationCoordinator);
        createObservers();
        createRow();
        installScrollTracker();
        createFooter();
    } else if (footer_) {
        footer_->setInputs(footerInputs());
    }
    updateObservers();
    if (scrollTracker_) scrollTracker_->position = inputs_.settings.dockPositionForDisplay(inputs_.displayKey);
    if (appeared_) {
        const DockViewRules now = rules();
        reportIconSize(now);
        if (const bool on = now.runningAppsSwitch(); on != lastRunningSwitch_) {
            lastRunningSwitch_ = on;
            runningSwitchChanged(on);
        }
        if (inputs_.dockConfig != lastConfig_) {
            lastConfig_ = inputs_.dockConfig;
            configurationChanged();
        }
        if (inputs_.settings.enableHandoff != lastEnableHandoff_) {
            lastEnableHandoff_ = inputs_.settings.enableHandoff;
            refresh(DockIconRefreshOptions::quiet());
        }
        if (const DockIconResolutionInputs next = resolutionInputs(); next != lastResolutionInputs_) {
            lastResolutionInputs_ = next;
            resolutionInputsChanged(next);
        }
    }
    updateEditor();
    rebuildRow();
}

void DockRootView::runningSwitchChanged(bool shown) {
    if (runningAppsVisible_ == shown) return;
    if (inputs_.magnificationCoordinator) inputs_.magnificationCoordinator->beginStructuralSlide(kStructuralSlideSeconds);
    runningAppsVisible_ = shown;
    // Keyboard navigation counts the running tiles only while they show.
    if (rules().runningAppsShown() != lastRunningShown_) {
        lastRunningShown_ = rules().runningAppsShown();
        registerKeyboardNavigation();
    }
    rebuildRow(scaledSpring(SpringCurve(kRunningSectionSpringResponse, 1.0), currentAnimationSpeed()));
}

void DockRootView::configurationChanged() {
    // The profile button's drawer, where profiles are switched, stays open and shows the new one.
    if (inputs_.panelCoordinator && inputs_.panelCoordinator->currentlyDisplayedID() != dockrow::kProfileButton)
        inputs_.panelCoordinator->hide(false, false);
    if (inputs_.dockSelectionState) inputs_.dockSelectionState->clear();
    if (editor_ && editor_->dropState().isPreview()) editor_->setDropState({});
    if (store_->lastRefreshedConfig() != inputs_.dockConfig || store_->lastRefreshedInputs() != resolutionInputs())
        refresh(DockIconRefreshOptions::animatedRefresh());
    if (editor_) editor_->syncCoordinator();
}

void DockRootView::resolutionInputsChanged(const DockIconResolutionInputs& next) {
    if (store_->lastRefreshedInputs() == next && store_->lastRefreshedConfig() == inputs_.dockConfig) return;
    store_->refresh(inputs_.dockConfig, next, DockIconRefreshOptions::quiet());
}

void DockRootView::showEvent(QShowEvent* event) {
    DockView::showEvent(event);
    if (!appeared_) appear();
}

void DockRootView::appear() {
    if (!hasInputs_) return;
    appeared_ = true;
    const DockViewRules first = rules();
    lastIconSize_ = first.effectiveIconSize();
    if (inputs_.onEffectiveIconSizeChange) inputs_.onEffectiveIconSizeChange(*lastIconSize_);
    runningAppsVisible_ = first.runningAppsSwitch();
    lastRunningSwitch_ = runningAppsVisible_;
    lastConfig_ = inputs_.dockConfig;
    lastEnableHandoff_ = inputs_.settings.enableHandoff;
    lastResolutionInputs_ = resolutionInputs();
    refresh(DockIconRefreshOptions::plain());
    if (editor_) editor_->syncCoordinator();
    lastRunningShown_ = rules().runningAppsShown();
    registerKeyboardNavigation();
    if (footer_) footer_->appear();
}

void DockRootView::disappear() {
    if (!appeared_) return;
    appeared_ = false;
    if (magnification_) magnification_->resume(dragReorder());
    if (editor_) {
        editor_->coordinator().endDrag();
        editor_->setDropState({});
    }
    if (nav_) nav_->unregisterScreen(registeredScreen_, navGeneration_);
}

void DockRootView::reportIconSize(const DockViewRules& now) {
    const double size = now.effectiveIconSize();
    if (size == lastIconSize_) return;
    lastIconSize_ = size;
    if (inputs_.onEffectiveIconSizeChange) inputs_.onEffectiveIconSizeChange(size);
}

void DockRootView::rebuildRow(std::optional<SpringCurve> animation) {
    if (!row_ || retired_) return;
    const DockViewRules now = rules();
    // The lists the size is fitted to change without new inputs.
    if (appeared_) reportIconSize(now);
    const double padding = DockViewRules::kDockPadding;
    const double length = inputs_.availableRowLength;
    const std::optional<double> room =
        std::isfinite(length) && length > 0 ? std::optional<double>(std::max(0.0, length - 2 * padding)) : std::nullopt;
    // Read once the tiles know the settings they are built with, which decide whether folders
    // show their items inline.
    auto order = std::make_shared<QHash<QString, int>>();
    tiles_->setEvaluation(
        {.settings = inputs_.settings,
         .superExpanded = inputs_.expansionController &&
                          inputs_.expansionController->state() == DockExpansionState::superExpanded,
         .navController = inputs_.keyboardNavController,
         .magnificationCoordinator = inputs_.magnificationCoordinator,
         .selectionState = inputs_.dockSelectionState,
         .scrollRouter = inputs_.scrollRouter,
         .activeProfileId = now.profileId,
         .keyboardIndex = [order](const QString& id) { return qsizetype(order->value(id)); },
         .handoff = store_->lists().handoff,
         .updateAvailable = inputs_.updateAvailable,
         .updateStatus = inputs_.updateStatus,
         .expansionController = inputs_.expansionController,
         .varoMintService = inputs_.varoMintService,
         .dockConfig = inputs_.dockConfig,
         .mediaService = inputs_.mediaService,
         .audioService = inputs_.audioService,
         .weatherService = inputs_.weatherService,
         .currentProfileId = [self = QPointer<const DockRootView>(this)] { return self ? self->profileId() : QString(); },
         .pendingGroupDropTargetID = editor_->coordinator().pendingGroupDropTargetID(),
         .panelScreen = inputs_.screenIdentifier.isEmpty() ? std::nullopt : std::optional(inputs_.screenIdentifier),
         .scrollProxy = navScroll_.get(),
         .dockFrameStore = inputs_.dockFrameStore});
    *order = rules().navigationIndexById();
    followNavigableCount();
    if (rowMagnification_)
        rowMagnification_->setContext({.edge = inputs_.settings.dockPositionForDisplay(inputs_.displayKey),
                                       .dockStyle = inputs_.settings.dockStyle,
                                       .forceIdealIconSize = inputs_.settings.forceIdealIconSize});
    DockRowContent content = now.rowContent(editor_->coordinator().draggingID());
    content.slotSpans = tiles_->slotSpans();
    row_->setCompactControls(profileButtonIsCompact());
    row_->setPlan(DockRowPlan::assemble(inputs_.settings, content), room, animation);
    if (dropAreaHooks_) {
        dropAreaHooks_->setExclusion(rowDropExclusion());
        dropAreaHooks_->setAcceptsOutsideDrops(row_->plan().profileEditDropActive);
    }
    updateDragToApp();
    placeRow();
}

// A styled custom image of any profile gives the button its full size, as the button sizes itself.
bool DockRootView::profileButtonIsCompact() const {
    const DockSettings& s = inputs_.settings;
    if (!s.compactProfileButton) return false;
    if (!s.profileButtonIconStyling) return true;
    return !PagedDockControlIcon::anyStyledCustomIcon(
        {.items = DockProfileSelection::profileItems(profiles_.enabledProfiles()),
         .profileButtonIconStyling = true});
}

DropReceiverExclusion DockRootView::rowDropExclusion() {
    DockFrameRegistry* frames = inputs_.frameRegistry;
    return {.store = &rowDropExclusionStore_,
            .isHorizontal = !isVertical(inputs_.settings.dockPositionForDisplay(inputs_.displayKey)),
            .localFrame = [frames](const QRectF& zone) -> std::optional<QRectF> {
                const std::optional<QRectF> area = frames ? frames->frame(dockrow::kPinnedDropAreaFrame) : std::nullopt;
                if (!area) return std::nullopt;
                return zone.translated(-area->topLeft());
            }};
}

void DockRootView::updateDragToApp() {
    if (!row_->plan().dragToAppActive) {
        delete dragToApp_.data();
        return;
    }
    if (dragToApp_) {
        dragToApp_->setExclusion(rowDropExclusion());
        return;
    }
    const QPointer<DockRootView> self(this);
    dragToApp_ = new DragToAppDropReceiver(
        row_->pinnedDropAreaHost(),
        {.targetAtScreenPoint = [self](QPointF point) -> std::optional<DockAppState> {
             if (!self || !self->inputs_.frameRegistry) return std::nullopt;
             const DockIconLists& lists = self->store_->lists();
             DockFrameRegistry* frames = self->inputs_.frameRegistry;
             return DragToAppTarget::at(point, DragToAppTarget::candidates(lists.pinned, lists.running),
                                        [frames](const QString& key) { return frames->screenFrame(key); },
                                        self->inputs_.settings.iconSpacing);
         },
         .onTargetChanged = [self](const std::optional<DockAppState>& target) {
             if (self && self->inputs_.dockSelectionState) DragToAppTarget::setTarget(*self->inputs_.dockSelectionState, target);
         },
         .pointer = [] { return PointerState::system().mouseLocation(); },
         .magnification = inputs_.magnificationCoordinator,
         .behavior = [self] { return self ? self->inputs_.settings.externalDropBehavior : DockExternalDropBehavior::injectIntoDock; },
         // The gesture action's App Exposé: the system Dock's, else the window manager's overview.
         .showExpose = [self](const DockAppState& target) {
             if (self && self->gestureActions_ && target.runningApp)
                 self->gestureActions_->perform(target.runningApp, IconGestureAction::showExpose);
         },
         // The receiver takes the drags over the row's center, which the row no longer sees.
         .onDragInside = [self](bool inside) {
             if (self) self->setAnyChildZoneTargeted(inside);
         }});
    dragToApp_->setExclusion(rowDropExclusion());
}

void DockRootView::placeRow() { layOutRow(true); }

void DockRootView::placeRowFrame() { layOutRow(false); }

void DockRootView::layOutRow(bool tilesMayBeNew) {
    const double padding = DockViewRules::kDockPadding;
    // The dock is as large as its row and its open footer zone; what the row lets overflow it
    // (magnified tiles) lies beyond the dock's padding.
    const QMarginsF overflow = row_->overflowMargins();
    const auto beyond = [padding](double reach) { return std::max(0, int(std::ceil(reach)) - int(padding)); };
    const QMargins drawn(beyond(overflow.left()), beyond(overflow.top()), beyond(overflow.right()),
                         beyond(overflow.bottom()));
    const QSizeF rowSize = row_->shownSize();
    const DockContentLayout layout{.position = inputs_.settings.dockPositionForDisplay(inputs_.displayKey), .chin = 0};
    QList<DockContentLayout::Measure> children{[rowSize](const DockContentLayout::Proposal&) { return rowSize; }};
    if (footer_ && footer_->expansion().showFooter())
        children.append([this, &layout](const DockContentLayout::Proposal& p) {
            return footer_->sizeThatFits(isVertical(layout.position) ? p.height.value_or(0) : p.width.value_or(0));
        });
    const QList<QRectF> frames = layout.place(QPointF(padding, padding), {}, children);
    const QSizeF content = layout.sizeThatFits({}, children);
    // The row's frame inside the padding; its widget reaches past it by what it draws beyond.
    const QPointF rowAt = frames.front().topLeft();
    row_->setGeometry(QRect(QPoint(drawn.left() + int(rowAt.x() - std::ceil(overflow.left())),
                                   drawn.top() + int(rowAt.y() - std::ceil(overflow.top()))),
                            row_->sizeHint()));
    if (footer_) {
        footer_->setVisible(frames.size() > 1);
        if (frames.size() > 1) footer_->setGeometry(frames[1].translated(drawn.left(), drawn.top()).toAlignedRect());
    }
    const QSize size = (content + QSizeF(2 * padding, 2 * padding)).toSize();
    if (size != sizeHint() || drawn != overflow_) {
        rowSize_ = size;
        overflow_ = drawn;
        updateGeometry();
        // The container places its view again when the view asks for a new layout.
        QEvent layoutRequest(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(this, &layoutRequest);
    }
    if (tilesMayBeNew) followTooltips();
    if (inputs_.onIconsFrameChange && window())
        inputs_.onIconsFrameChange(QRectF(QPointF(mapTo(window(), QPoint(overflow_.left() + int(rowAt.x()),
                                                                          overflow_.top() + int(rowAt.y())))),
                                          rowSize));
}

FooterZoneInputs DockRootView::footerInputs() const {
    const DockSettings& s = inputs_.settings;
    const DockViewRules now = rules();
    const double iconSize = now.effectiveIconSize();
    const QPointer<DockRootView> self(const_cast<DockRootView*>(this));
    const DockAnchoredPanel panel({.panels = inputs_.panelCoordinator,
                                   .frames = inputs_.frameRegistry,
                                   .screen = inputs_.screen,
                                   .dockPosition = s.dockPositionForDisplay(inputs_.displayKey),
                                   .expansionController = inputs_.expansionController,
                                   .magnificationCoordinator = inputs_.magnificationCoordinator,
                                   .keepMagnificationWithPanels = s.keepMagnificationWithPanels});
    return {.expansionController = inputs_.expansionController,
            .fileTrayState = inputs_.fileTrayState,
            .scrollRouter = inputs_.scrollRouter,
            .mediaService = inputs_.mediaService,
            .varoMintService = inputs_.varoMintService,
            .keyboardNavController = inputs_.keyboardNavController,
            .screen = inputs_.screen,
            .dockConfig = inputs_.dockConfig,
            .iconMetrics = {.customIconScales = s.customIconScales,
                            .iconInsetPadding = s.iconInsetPadding,
                            .dockIconSize = s.appearance.iconSize},
            .pageController = footerPages_,
            .settings = s,
            .appearance = s.appearance.placed(iconSize, s.dockPositionForDisplay(inputs_.displayKey)),
            .spacing = s.iconSpacing,
            .cardRadius = 0.18 * iconSize + s.cardCornerRadiusExtra,
            .isAnyZoneTargeted = {.get = [self] { return self && self->footerZoneTargeted_; },
                                  .set = [self](const bool& targeted) {
                                      if (!self) return;
                                      self->footerZoneTargeted_ = targeted;
                                      self->setAnyChildZoneTargeted(targeted);
                                  }},
            .seamPadding = DockViewRules::kDockPadding,
            .magnificationCoordinator = s.dockStyle == DockStyle::taskbar ? nullptr : inputs_.magnificationCoordinator,
            .keepMagnificationWithPanels = s.keepMagnificationWithPanels,
            .frameRegistry = inputs_.frameRegistry,
            .indicatorPicker = panel.picker(),
            .indicatorDisplay = {.screenFrame = [screen = inputs_.screen] { return std::optional(screen.frame); },
                                 .pointer = [] { return PointerState::system().mouseLocation(); }}};
}

void DockRootView::createFooter() {
    if (!inputs_.expansionController) return;
    footerPages_ = new FooterZoneScrollController(this);
    const FooterZoneRunningAppsView::Services runningApps{
        .facade = &facade_,
        .main = &platform_.executor().main(),
        .environment = tileEnvironment(inputs_),
        .frameRegistry = inputs_.frameRegistry,
        .appUnits = [this](const AppStateIconFields& fields) { return AppTileUnits::build(appTileServices(), fields); }};
    footer_ = new FooterZoneExpansionView(footerInputs(), standardFooterZonePages(runningApps, inputs_.panelCoordinator,
                                                                                inputs_.hoverSuppression,
                                                                                units_.fileThumbnails, platform_),
                                          Defaults::standard(), platform_, this);
    footer_->hide();
    connect(footer_, &FooterZoneExpansionView::extentChanged, this, &DockRootView::placeRow);
}

void DockRootView::followTooltips() {
    for (DockIcon* icon : row_->findChildren<DockIcon*>())
        connect(icon, &DockIcon::tooltipChanged, this, &DockRootView::refreshTooltip, Qt::UniqueConnection);
    for (DockTile* tile : row_->findChildren<DockTile*>())
        connect(tile, &DockTile::tooltipChanged, this, &DockRootView::refreshTooltip, Qt::UniqueConnection);
    for (PagedDockControl* control : row_->findChildren<PagedDockControl*>())
        connect(control, &PagedDockControl::tooltipChanged, this, &DockRootView::refreshTooltip, Qt::UniqueConnection);
    for (WidgetStackView* stack : row_->findChildren<WidgetStackView*>())
        connect(stack, &WidgetStackView::tooltipChanged, this, &DockRootView::refreshTooltip, Qt::UniqueConnection);
    refreshTooltip();
}

namespace {

struct TooltipKind {
    const QMetaObject* meta;
    TooltipAnchorPref::Value (*tooltip)(const QWidget& view);
};

template <typename View>
TooltipKind tooltipKind() {
    return {&View::staticMetaObject, [](const QWidget& view) -> TooltipAnchorPref::Value {
                return static_cast<const View&>(view).tooltip();
            }};
}

// The views that publish a tooltip, in the order their kinds reduce: icons before the dock's controls.
constexpr std::size_t kTooltipKindCount = 4;
const std::array<TooltipKind, kTooltipKindCount> kTooltipKinds{tooltipKind<DockIcon>(), tooltipKind<DockTile>(),
                                               tooltipKind<PagedDockControl>(), tooltipKind<WidgetStackView>()};

// One value per kind, in the kinds' order.
using TooltipsByKind = std::array<TooltipAnchorPref::Value, kTooltipKindCount>;

std::optional<std::size_t> tooltipKindOf(const QWidget& view) {
    for (const QMetaObject* m = view.metaObject(); m && m != &QWidget::staticMetaObject; m = m->superClass())
        for (std::size_t kind = 0; kind < kTooltipKinds.size(); ++kind)
            if (kTooltipKinds[kind].meta == m) return kind;
    return std::nullopt;
}

// Reduces the tooltips of the views below `parent` in the view tree's order into one value per
// kind; false once the first kind holds its value, which no later view changes. Only widgets hold
// widgets.
bool reduceTooltipsBelow(const QWidget& parent, TooltipsByKind& kinds) {
    for (const QObject* child : parent.children()) {
        if (!child->isWidgetType()) continue;
        const auto& view = static_cast<const QWidget&>(*child);
        if (const std::optional<std::size_t> kind = tooltipKindOf(view); kind && !TooltipAnchorPref::isSettled(kinds[*kind])) {
            TooltipAnchorPref::reduce(kinds[*kind], kTooltipKinds[*kind].tooltip(view));
            if (*kind == 0 && TooltipAnchorPref::isSettled(kinds[0])) return false;
        }
        if (!reduceTooltipsBelow(view, kinds)) return false;
    }
    return true;
}

}  // namespace

void DockRootView::refreshTooltip() {
    // One pass over the row, each kind in the view tree's order.
    TooltipsByKind kinds;
    kinds.fill(TooltipAnchorPref::defaultValue());
    reduceTooltipsBelow(*row_, kinds);
    TooltipAnchorPref::Value shown = TooltipAnchorPref::defaultValue();
    for (const TooltipAnchorPref::Value& kind : kinds) TooltipAnchorPref::reduce(shown, kind);
    if (shown == tooltip_) return;
    tooltip_ = shown;
    emit tooltipChanged(shown);
}

QSize DockRootView::sizeHint() const { return rowSize_.isValid() ? rowSize_ : QSize(1, 1); }

// --- Keyboard navigation ---

DockNavController::ScreenNavData DockRootView::screenNavData() {
    const bool runningShown = rules().runningAppsShown();
    const bool previews = inputs_.settings.enableWindowPreviews;
    QPointer<DockRootView> self(this);
    // The tiles as they are when a request comes, with the running section as registered.
    const auto icons = [self, runningShown] {
        if (!self) return QList<DockViewRules::NavigationStop>{};
        const DockIconLists& lists = self->store_->lists();
        return DockViewRules::navigationStops(DockViewRules::navigableIcons(lists.pinned, lists.running, runningShown),
                                              self->tiles_ ? self->tiles_->slotSpans() : QHash<QString, int>{});
    };
    const auto appAt = [icons](int index) -> std::optional<DockAppState> {
        const QList<DockViewRules::NavigationStop> all = icons();
        if (index < 0 || index >= all.size()) return std::nullopt;
        if (const auto* app = std::get_if<DockAppState>(&all[index].icon.value())) return *app;
        return std::nullopt;
    };
    QPointer<PreviewService> service(inputs_.varoMintService);
    return {.itemCount = int(icons().size()),
            .onActivate = [self](int index) { if (self) self->activateNavigableIcon(index); },
            .onWindowActivate = [self](qint64 id) { if (self) self->activateWindowFromKeyboard(id); },
            .onWindowAction = [self](PreviewAction action, qint64 id) {
                if (self) self->performWindowActionFromKeyboard(action, id);
            },
            .isIndexPreviewable = [appAt, previews, service](int index) {
                if (!previews || !service) return false;
                const std::optional<DockAppState> app = appAt(index);
                return app && app->runningApp && !app->bundleIdentifier.isEmpty() &&
                       service->hasPreviewableWindows(app->runningApp);
            },
            .appKeyToIconIndex = [icons](const QString& key) -> std::optional<int> {
                const QList<DockViewRules::NavigationStop> all = icons();
                for (int i = 0; i < all.size(); ++i)
                    if (const auto* app = std::get_if<DockAppState>(&all[i].icon.value()); app && app->key == key) return i;
                return std::nullopt;
            },
            .iconIndexToAppKey = [appAt](int index) -> std::optional<QString> {
                if (const auto app = appAt(index)) return app->key;
                return std::nullopt;
            },
            .iconIndexToAppName = [appAt](int index) -> std::optional<QString> {
                if (const auto app = appAt(index); app && app->runningApp) return app->name;
                return std::nullopt;
            },
            .isDockHovered = inputs_.isDockHovered,
            .openControlPanelDrawer = [self] { if (self) self->openControlPanelDrawer(); }};
}

void DockRootView::registerKeyboardNavigation() {
    if (!inputs_.keyboardNavController) return;
    registeredScreen_ = inputs_.screenIdentifier;
    lastNavigableCount_ = int(rules().navigableIconCount());
    inputs_.keyboardNavController->registerScreen(registeredScreen_, navGeneration_, screenNavData());
}

ControlPanelDrawerPresenter DockRootView::controlPanelDrawer() const {
    const DockAnchoredPanel panel({.panels = inputs_.panelCoordinator,
                                   .frames = inputs_.frameRegistry,
                                   .screen = inputs_.screen,
                                   .dockPosition = inputs_.settings.dockPositionForDisplay(inputs_.displayKey),
                                   .expansionController = inputs_.expansionController,
                                   .magnificationCoordinator = inputs_.magnificationCoordinator,
                                   .keepMagnificationWithPanels = inputs_.settings.keepMagnificationWithPanels});
    ControlPanelDrawerFactory drawer = inputs_.controlPanelDrawer;
    if (!drawer)
        drawer = [services = ControlPanelDrawer::Services{.platform = &platform_,
                                                          .actionRunner = actionRunner_,
                                                          .updateStatus = inputs_.updateStatus,
                                                          .profiles = &profiles_,
                                                          .volume = units_.volume}](
                     const ControlPanelDrawerInputs& inputs) -> std::unique_ptr<QWidget> {
            return std::make_unique<ControlPanelDrawer>(inputs, services);
        };
    return {panel, std::move(drawer),
            {.screen = inputs_.screen,
             .displayKey = inputs_.displayKey,
             .expansionController = inputs_.expansionController,
             .fileTrayState = inputs_.fileTrayState,
             .audioService = inputs_.audioService,
             .onDismiss = {}}};
}

void DockRootView::openControlPanelDrawer() {
    const ControlPanelDrawerPresenter drawer = controlPanelDrawer();
    const DockAnchoredPanel& panel = drawer.panel();
    const QString& id = dockrow::kProfileButton;
    const std::optional<QRectF> frame = panel.anchorFrame(id);
    if (!frame || frame->isEmpty()) return;
    if (panel.displayedId() == id) {
        panel.hide(true);  // the drawer toggles closed
        return;
    }
    const PointerState pointer = tiles_ ? tiles_->environment().pointer : PointerState::system();
    const DrawerPointerGuard guard([pointer] { return pointer.mouseLocation(); }, [panel] { return panel.panelFrame(); },
                                   [panel, id] { return panel.anchorFrame(id); });
    // Opened from the keyboard, the drawer takes Escape for as long as it shows: the panel's
    // dismissal callback owns the key, and the panel lets go of it, run or not, when the
    // drawer goes.
    std::shared_ptr<PanelEscapeKey> escape;
    if (KeyboardInputRouter* router =
            inputs_.keyboardNavController ? inputs_.keyboardNavController->keyboardInputRouter() : nullptr)
        escape = std::make_shared<PanelEscapeKey>(*router, platform_.executor().main(), panel.hider());
    drawer.show(id, *frame, guard, [escape] {});
}

void DockRootView::followNavigableCount() {
    if (!lastNavigableCount_) return;
    const int count = int(rules().navigableIconCount());
    if (count == *lastNavigableCount_) return;
    lastNavigableCount_ = count;
    if (inputs_.keyboardNavController)
        inputs_.keyboardNavController->updateItemCount(count, inputs_.screenIdentifier, navGeneration_);
}

void DockRootView::activateNavigableIcon(int index) {
    const QList<DockViewRules::NavigationStop> stops = rules().navigationStops();
    if (index < 0 || index >= stops.size()) return;
    if (inputs_.expansionController)
        inputs_.expansionController->setLastActivationTime(
            std::chrono::duration<double>(platform_.clock().uptime()).count());
    const DockIconModel::Case& tile = stops[index].icon.value();
    // The same memory of cycled windows as a click on the tile.
    if (const auto* app = std::get_if<DockAppState>(&tile)) {
        if (app->windowID) cycler_->activateWindowTile(*app);
        else cycler_->cycle(*app);
    } else if (const auto* item = std::get_if<DockIconModel::ItemTile>(&tile)) {
        // A folder showing its items inline: its stop is one of the items, opened as a click opens it.
        auto* slot = qobject_cast<PinnedItemTileContent*>(row_ ? row_->tile(stops[index].icon.id()) : nullptr);
        DockIcon* shown = slot && slot->row() ? slot->row()->itemTiles().value(stops[index].position) : nullptr;
        if (shown && shown->inputs().onTap) {
            const DockIconInputs::Action tap = shown->inputs().onTap;
            tap();
            return;
        }
        openDockItem(platform::Platform::current(), item->item);
    }
}

void DockRootView::activateWindowFromKeyboard(qint64 id) {
    if (inputs_.expansionController)
        inputs_.expansionController->setLastActivationTime(
            std::chrono::duration<double>(platform_.clock().uptime()).count());
    // Range-checked before anything is asked of the service.
    if (!inputs_.varoMintService || !KeyboardEntryTarget::of(id)) return;
    platform::spawn(platform_.executor().main(), inputs_.varoMintService->windowActions().focusEntry(id));
}

void DockRootView::performWindowActionFromKeyboard(PreviewAction action, qint64 id) {
    const std::optional<quint32> window = KeyboardEntryTarget::actionWindow(id);
    if (!window || !inputs_.varoMintService) return;
    inputs_.varoMintService->previewActions().perform(action, *window);
}

// --- Drags ---

void DockRootView::setDropTargeted(bool targeted) { dropActivity_->setDropTargeted(targeted); }

void DockRootView::setAnyChildZoneTargeted(bool targeted) { dropActivity_->setAnyChildZoneTargeted(targeted); }

}  // namespace varomint
