#include "VaroMint_Pro/previews/dock/SystemDockPreviewHover.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/input/Input.h"
#include "Platform/screens/Screens.h"
#include "Platform/windows/OwnWindows.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/dock/DockAccessibility.h"
#include "Quellarix/model/WindowNumber.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/capture/PreviewCaptureScheduler.h"
#include "VaroMint_Pro/previews/dock/DockLiveWindowPreviewView.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"
#include "VaroMint_Pro/previews/capture/SwitcherCaptureRequests.h"

#include <QDir>

#include <chrono>

namespace varomint {

namespace {

platform::Duration seconds(double s) {
    return std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(s));
}

QString cleanPath(const QUrl& url) { return QDir::cleanPath(url.toLocalFile()); }

const QString kPanelIDPrefix = QStringLiteral("dock-preview-");

platform::Task<void> focusAndClose(QPointer<PreviewService> service, qint64 windowId) {
    if (service) co_await service->windowActions().focusWindow(windowId);
}

}  // namespace

SystemDockPreviewHover::SystemDockPreviewHover(PreviewService& service, platform::Platform& platform,
                                               PanelCoordinator& panel, QObject* parent)
    : QObject(parent), platform_(platform), service_(&service), screens_(platform.screens(), service.screenMemory()),
      panel_(panel),
      captures_(&service.captureScheduler()), viewFactory_(standardPreviewPanelView()), registry_(panel),
      previewsSetting_(new SettingBinding<bool>(this, SettingsKeys::enableWindowPreviews(), [this](bool on) {
          if (!running_ || previewsEnabled_ == on) return;
          previewsEnabled_ = on;
          follow();
      })) {}

SystemDockPreviewHover::~SystemDockPreviewHover() {
    pollItem_.cancel();
    runningApplications_.cancel();
}

void SystemDockPreviewHover::start() {
    if (running_) return;
    running_ = true;
    // The setting and the Dock's presence are heard, not polled: the applications list changes
    // when the Dock starts or quits.
    previewsEnabled_ = previewsSetting_->value();
    runningApplications_ = platform_.workspace().onRunningApplicationsChanged(
        platform_.executor().main(), [self = QPointer(this)] {
            if (!self || !self->running_) return;
            const bool running = self->isDockRunning();
            if (running == self->dockRunning_) return;
            self->dockRunning_ = running;
            self->follow();
        });
    dockRunning_ = isDockRunning();
    follow();
}

void SystemDockPreviewHover::stop() {
    running_ = false;
    runningApplications_.cancel();
    follow();
}

bool SystemDockPreviewHover::isDockRunning() const { return quellarix::dock::dockProcessID(platform_) != 0; }

void SystemDockPreviewHover::follow() {
    if (running_ && previewsEnabled_ && dockRunning_) {
        if (!polling_) schedulePoll(kWatchSeconds);
        return;
    }
    polling_ = false;
    pollItem_.cancel();
    restingItemId_.reset();
    restPolls_ = 0;
    // Previews switched off, or the Dock gone, take the panel this hover showed with them.
    if (running_ && shownItemId_) {
        PanelCoordinator& panel = panel_;
        if (panel.currentlyDisplayedID() == kPanelIDPrefix + *shownItemId_) panel.hide(true);
    }
}

void SystemDockPreviewHover::schedulePoll(double delay) {
    polling_ = true;
    pollItem_ = platform_.executor().main().postAfter(seconds(delay), [self = QPointer(this)] {
        if (!self || !self->polling_) return;
        self->schedulePoll(self->poll() ? kPollSeconds : kWatchSeconds);
    });
}

QList<SystemDockPreviewHover::Item> SystemDockPreviewHover::readItems() const {
    const qint32 dockPID = quellarix::dock::dockProcessID(platform_);
    if (dockPID == 0) return {};
    const std::optional<platform::AXElement> list =
        quellarix::dock::firstListChild(platform_.ax().createApplication(dockPID));
    if (!list) return {};
    const QList<platform::RunningApplicationRef> running = platform_.workspace().runningApplications();
    QList<Item> items;
    for (const platform::AXElement& element :
         quellarix::dock::itemsWithSubrole(*list, platform::kAXApplicationDockItemSubrole)) {
        const auto url = quellarix::urlAttribute(element, QString(platform::kAXURLAttribute));
        const std::optional<QString> title = quellarix::dock::readString(element, platform::kAXTitleAttribute);
        platform::RunningApplicationRef match;
        for (const platform::RunningApplicationRef& app : running) {
            if (!app || app->isTerminated()) continue;
            const std::optional<QUrl> bundle = app->bundleURL();
            const bool sameBundle = url && *url && bundle && cleanPath(**url) == cleanPath(*bundle);
            if (sameBundle || (!bundle && title && app->localizedName() == title)) {
                match = app;
                break;
            }
        }
        if (match) items.append({AppRuntimeIdentity::appKey(match), match});
    }
    return items;
}

void SystemDockPreviewHover::layoutItems(const QList<Item>& items) {
    items_ = items;
    screen_ = screens_.mainDisplayScreen();
    if (!screen_ || items.isEmpty()) return;
    if (!strip_) {
        strip_ = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        strip_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const double width = items.size() * kTileSize + (items.size() - 1) * kTileGap;
    const QRectF& f = screen_->frame;
    platform_.ownWindows().setFrame(strip_.get(),
                                    QRectF(f.center().x() - width / 2, f.y() + kBottomInset, width, kTileSize));
    registry_.setWindow(strip_.get(), screen_);
    QSet<QString> keep;
    for (qsizetype i = 0; i < items.size(); ++i) {
        registry_.setFrame(items[i].id, QRectF(i * (kTileSize + kTileGap), 0, kTileSize, kTileSize));
        keep.insert(items[i].id);
    }
    registry_.removeFrames(QString(), keep);
}

std::optional<SystemDockPreviewHover::Item> SystemDockPreviewHover::itemAt(QPointF location) const {
    for (const Item& item : items_)
        if (const auto frame = registry_.screenFrame(item.id); frame && frame->contains(location)) return item;
    return std::nullopt;
}

bool SystemDockPreviewHover::poll() {
    const QPointF location = platform_.input().mouseLocation();
    const std::optional<platform::Screen> main = screens_.mainDisplayScreen();
    // Away from the row the Dock is not asked anything.
    const bool nearRow = main && main->frame.contains(location) &&
                         location.y() <= main->frame.y() + kBottomInset + kTileSize;
    // The row follows the Dock: applications launch and quit while the pointer is elsewhere.
    if (nearRow) layoutItems(readItems());
    const std::optional<Item> item = nearRow ? itemAt(location) : std::nullopt;
    if (!item) {
        restingItemId_.reset();
        restPolls_ = 0;
        return nearRow;
    }
    if (restingItemId_ != item->id) {
        restingItemId_ = item->id;
        restPolls_ = 0;
    }
    if (++restPolls_ < kRestPolls || shownItemId_ == item->id) return true;
    prepareAndShow(*item);
    return true;
}

void SystemDockPreviewHover::prepareAndShow(const Item& item) {
    const qint32 pid = item.application ? item.application->processIdentifier() : 0;
    if (pid <= 0 || !Defaults::standard().get(SettingsKeys::previewShowProcessStats())) {
        showPreview(item);
        return;
    }
    if (samplingItemId_ == item.id) return;
    samplingItemId_ = item.id;
    platform::spawn(platform_.executor().main(), sampleThenShow(QPointer(this), item, pid));
}

platform::Task<void> SystemDockPreviewHover::sampleThenShow(QPointer<SystemDockPreviewHover> self, Item item,
                                                            qint32 pid) {
    const std::optional<ProcessStats> stats = co_await ProcessStats::sample(pid);
    if (!self) co_return;
    self->samplingItemId_.reset();
    // The pointer moved on while the figures were taken: the panel is not for that item any more.
    if (self->restingItemId_ != item.id || self->shownItemId_ == item.id) co_return;
    self->showPreview(item, stats);
}

void SystemDockPreviewHover::showPreview(const Item& item, std::optional<ProcessStats> stats) {
    const std::optional<QRectF> anchor = registry_.screenFrame(item.id);
    if (!anchor || !screen_ || !service_) return;
    PanelCoordinator& panel = panel_;
    const QPointer<SystemDockPreviewHover> self(this);
    const QString id = item.id;

    DockLiveWindowPreviewSource source;
    source.panel.varoMintService = service_;
    const QImage icon = item.application->icon();
    if (!icon.isNull()) source.panel.appIcon = icon;
    source.panel.appName = AppRuntimeIdentity::runningAppDisplayName(item.application);
    source.panel.screen = screen_;
    source.panel.runningApp = item.application;
    source.panel.prefetchedProcessStats = stats;
    source.captures = captures_;
    source.onPreviewsChanged = [](const QList<WindowPreview>&) { return false; };
    QPointer<PanelCoordinator> coordinator(&panel);
    source.onWindowSelected = [self, coordinator](qint64 windowId) {
        if (!self) return;
        platform::spawn(self->platform_.executor().main(), focusAndClose(self->service_, windowId));
        if (coordinator) coordinator->hide(true);
    };
    source.onDismiss = [coordinator] {
        if (coordinator) coordinator->hide(true);
    };

    // The images the previews lack are asked for at once; the cards ask again as they appear.
    if (captures_) {
        QList<quint32> missing;
        for (const WindowPreview& p : source.readPreviews())
            if (const std::optional<quint32> window = quellarix::windowNumber(p.windowId); window && !p.image)
                missing.append(*window);
        if (!missing.isEmpty()) captures_->scheduleCapture(missing, {});
    }

    debugLog(u"[DockPreview] show", QStringLiteral("app=%1").arg(id));
    PanelCoordinator::DismissibleShow request;
    request.id = kPanelIDPrefix + id;
    request.anchorFrameKey = id;
    request.anchorPosition = PanelAnchorPosition::bottom;
    request.anchorRect = *anchor;
    request.screen = *screen_;
    request.isAnchorStillHovered = [self, id] {
        if (!self) return false;
        const std::optional<Item> under = self->itemAt(self->platform_.input().mouseLocation());
        return under && under->id == id;
    };
    request.onDismiss = [self, id] {
        if (self) self->handlePreviewDismissed(id);
    };
    shownItemId_ = id;
    PreviewPanelViewFactory factory = viewFactory_;
    panel.showDismissible(std::move(request), [source, factory](std::optional<QRectF>) -> std::unique_ptr<QWidget> {
        return std::make_unique<DockLiveWindowPreviewView>(source, factory);
    });
}

void SystemDockPreviewHover::handlePreviewDismissed(const QString& id) {
    // A panel replaced by the next item's says nothing about that one.
    if (shownItemId_ != id) return;
    shownItemId_.reset();
    // The end of the hover drops the captures still waiting.
    if (captures_) captures_->cancelAll();
}

}  // namespace varomint
