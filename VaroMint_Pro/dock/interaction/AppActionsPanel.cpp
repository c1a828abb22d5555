#include "VaroMint_Pro/dock/interaction/AppActionsPanel.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "VaroMint_Pro/dock/interaction/AppActionsPanelState.h"
#include "VaroMint_Pro/dock/interaction/AppActionsPanelView.h"
#include "VaroMint_Pro/dock/interaction/AppExposeAvailability.h"
#include "VaroMint_Pro/dock/interaction/PerWindowList.h"
#include "VaroMint_Pro/dock/interaction/RowActionAfterClick.h"
#include "VaroMint_Pro/dock/interaction/SystemDockItem.h"
#include "VaroMint_Pro/menubar/MenuBarCommands.h"
#include "VaroMint_Pro/menubar/MenuCommandRow.h"
#include "VaroMint_Pro/panels/ChildPanelChevron.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/PreviewContext.h"
#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/switcher/AppMoveToDesktopRow.h"
#include "VaroMint_Pro/switcher/DesktopSpaces.h"
#include "VaroMint_Pro/ui/CapsuleButton.h"

#include <QVBoxLayout>

namespace varomint {

namespace {

using Row = AppActionsPanelRows::Row;
using Kind = AppActionsPanelRows::Section::Kind;

CommandRowStyle currentRowStyle() {
    const Defaults& defaults = Defaults::standard();
    return {defaults.get(SettingsKeys::showCommandMenuTitles()), defaults.get(SettingsKeys::showCommandShortcuts())};
}

}  // namespace

AppActionsPanel::AppActionsPanel(DockAppState state, AppTileActionsPanel::Services services,
                                 std::function<void()> onDismiss, int browserChildPanelDepth, QWidget* parent)
    : QWidget(parent), appState_(std::move(state)), services_(std::move(services)), onDismiss_(std::move(onDismiss)),
      browserChildPanelDepth_(browserChildPanelDepth) {
    PreviewService* previews = services_.varoMintService;
    panelState_ = new AppActionsPanelState(
        appState_,
        {.menuBar = services_.menuBar,
         .router = services_.keyboardInputRouter,
         .performPreviewAction = [previews](PreviewAction action, quint32 window) {
             if (previews) previews->previewActions().perform(action, window);
         },
         .keyboardConfig = [] { return WindowPreviewKeyboardConfig::current(PreviewContext::dockPreview); }},
        onDismiss_, this);
    connect(panelState_, &AppActionsPanelState::commandsChanged, this, &AppActionsPanel::rebuild);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    inputs_ = AppTileActionsPanel::inputsFor(appState_, services_);
    rebuild();
}

AppActionsPanel::~AppActionsPanel() { dockLookup_.cancel(); }

void AppActionsPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (appeared_) return;
    appeared_ = true;
    panelState_->appear();
    lookUpAppExpose();
}

void AppActionsPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!appeared_) return;
    appeared_ = false;
    dockLookup_.cancel();
    panelState_->disappear();
}

// The Exposé row needs the system Dock's item, which is read off the main thread, or where no
// Dock runs the window manager's overview; the row joins the panel once either has answered.
void AppActionsPanel::lookUpAppExpose() {
    if (!appState_.runningApp || !inputs_.hasWindows) return;
    platform::Platform& platform = platform::Platform::current();
    if (!SystemDockItem::dockRuns(platform)) {
        probeAppExpose(platform, [self = QPointer(this)](bool available) {
            if (!self || !available) return;
            self->inputs_.appExposeAvailable = true;
            self->rebuild();
        });
        return;
    }
    dockLookup_ = platform::spawn(
        platform.executor().main(),
        [](QPointer<AppActionsPanel> self, QString id) -> platform::Task<void> {
            const bool found = (co_await SystemDockItem::lookup(std::move(id))).has_value();
            if (co_await platform::isCancelled() || !self || !found) co_return;
            self->inputs_.appExposeAvailable = true;
            self->rebuild();
        }(this, appState_.runningApp->bundleIdentifier().value_or(QString())));
}

void AppActionsPanel::rebuild() {
    inputs_.commandCount = panelState_->displayedCommands().size();
    inputs_.commandsArePinned = panelState_->displayedCommandsArePinned();
    if (view_) {
        // The old rows may be running the click that asked for this: they go once it returned.
        layout()->removeWidget(view_);
        view_->hide();
        view_->setParent(nullptr);
        view_->deleteLater();
    }
    const DockAppState state = appState_;
    const AppTileActionsPanel::Services services = services_;
    const std::function<void()> dismiss = onDismiss_;
    view_ = new AppActionsPanelView(
        AppTileActionsPanel::performableSections(AppActionsPanelRows::of(inputs_), services_),
        [state, services, dismiss](const AppActionsPanelRows::Entry& e) {
            runAfterClick([e, state, services, dismiss] {
                if (AppTileActionsPanel::perform(e, state, services) && dismiss) dismiss();
            });
        },
        [this](const AppActionsPanelRows::Entry& e) { return ownRow(e); },
        [this](Kind kind) { return sectionContent(kind); });
    layout()->addWidget(view_);
    view_->show();
    updateGeometry();  // the panel measures its content again
}

std::unique_ptr<QWidget> AppActionsPanel::ownRow(const AppActionsPanelRows::Entry& entry) {
    if (!services_.panels) return nullptr;
    if (entry.row == Row::moveToDesktop && appState_.runningApp && services_.facade)
        return std::make_unique<AppMoveToDesktopRow>(appState_.runningApp, browserChildPanelDepth_, onDismiss_,
                                                     desktopSpaces(), *services_.panels, *services_.facade);
    if (entry.row == Row::browseCommands) {
        auto chevron = std::make_unique<ChildPanelChevron>(*services_.panels, browserChildPanelDepth_, false);
        browseChevron_ = chevron.get();
        return std::make_unique<DrawerActionRow>(
            DrawerActionRow::Options{.title = entry.title,
                                     .action = [self = QPointer<AppActionsPanel>(this)] {
                                         if (self) self->toggleCommandBrowser();
                                     },
                                     .iconSize = 22,
                                     .panelTextStyle = DrawerActionRow::currentTextStyle(),
                                     .spacingMetrics = DrawerActionRow::currentSpacingMetrics(),
                                     .iconContent = IconContent::sfSymbol(entry.symbol)},
            std::move(chevron));
    }
    if (entry.row == Row::quit && appState_.runningApp) {
        // "Force" beside Quit ends the application without asking it.
        auto force = std::make_unique<DangerCapsuleButton>(localizedText(u"Force", u"Force quit button"), std::nullopt);
        connect(force.get(), &QAbstractButton::clicked, this, [app = appState_.runningApp, dismiss = onDismiss_] {
            app->forceTerminate();
            if (dismiss) dismiss();
        });
        const DockAppState state = appState_;
        const AppTileActionsPanel::Services services = services_;
        return std::make_unique<DrawerActionRow>(
            DrawerActionRow::Options{.title = entry.title,
                                     .action = [entry, state, services, dismiss = onDismiss_] {
                                         runAfterClick([entry, state, services, dismiss] {
                                             if (AppTileActionsPanel::perform(entry, state, services) && dismiss)
                                                 dismiss();
                                         });
                                     },
                                     .iconSize = 22,
                                     .panelTextStyle = DrawerActionRow::currentTextStyle(),
                                     .spacingMetrics = DrawerActionRow::currentSpacingMetrics(),
                                     .iconContent = IconContent::sfSymbol(entry.symbol)},
            std::move(force));
    }
    return nullptr;
}

std::unique_ptr<QWidget> AppActionsPanel::sectionContent(Kind kind) {
    if (kind == Kind::windows) {
        if (!services_.varoMintService) return nullptr;
        const Defaults& defaults = Defaults::standard();
        AppActionsPanelState* panelState = panelState_;
        PreviewService* previews = services_.varoMintService;
        return std::make_unique<PerWindowList>(PerWindowList::Fields{
            .previews = AppTileActionsPanel::windowPreviews(appState_, services_),
            .previewActions = uniqued(defaults.get(SettingsKeys::previewEnabledActionOrder())),
            .useMonochromePreviewButtons = defaults.get(SettingsKeys::previewMonochromeButtons()),
            .previewButtonSize = defaults.get(SettingsKeys::previewButtonSize()),
            .setHoveredWindowId = [panelState](std::optional<quint32> id) { panelState->setHoveredWindowId(id); },
            .performPreviewAction = [previews](PreviewAction action, quint32 window) {
                previews->previewActions().perform(action, window);
            },
            .onDismiss = onDismiss_});
    }
    if (kind == Kind::commands) {
        auto column = std::make_unique<QWidget>();
        auto* stack = new QVBoxLayout(column.get());
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(0);
        const CommandRowStyle style = currentRowStyle();
        AppActionsPanelState* panelState = panelState_;
        for (const ResolvedMenuCommand& command : panelState_->displayedCommands())
            stack->addWidget(new MenuCommandRow(command, style, panelState_->isCommandPinned(command),
                                                [panelState, command] { panelState->togglePin(command); },
                                                [panelState, command] { panelState->runCommand(command); }));
        return column;
    }
    return nullptr;
}

void AppActionsPanel::toggleCommandBrowser() {
    PanelCoordinator* panels = services_.panels;
    if (!panels || !services_.menuBar || !appState_.pid) return;
    if (panels->isChildPanelVisible(browserChildPanelDepth_)) {
        panels->dismissChildPanels(true, browserChildPanelDepth_);
    } else {
        panels->showChildPanel(browserChildPanelDepth_, true, std::nullopt,
                           services_.menuBar->makeBrowserPanel(*appState_.pid, appState_.runningApp,
                                                               services_.keyboardInputRouter, *panels,
                                                               browserChildPanelDepth_,
                                                               onDismiss_, currentRowStyle()));
    }
    if (browseChevron_) browseChevron_->follow();
}

}  // namespace varomint
