// How the switcher puts its session on screen and keeps it current: the filtered list, the
// panel, clicks and hovers, windows that disappear, captures, outside clicks, scripted sessions.
#include "VaroMint_Pro/switcher/WindowSwitcherController.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"
#include "VaroMint_Pro/previews/capture/SwitcherCaptureRequests.h"
#include "VaroMint_Pro/switcher/SwitcherPanelHost.h"
#include "VaroMint_Pro/switcher/SwitcherSearchMatch.h"

#include <algorithm>

namespace varomint {

namespace K = SettingsKeys;

namespace {

const Defaults& settings() { return Defaults::standard(); }
constexpr qsizetype kMaxCapturesPerRequest = 12;

platform::Task<QList<WindowPreview>> noPreviews() { co_return QList<WindowPreview>{}; }

QList<qint64> idsOf(const QList<WindowPreview>& previews) {
    QList<qint64> ids;
    ids.reserve(previews.size());
    for (const WindowPreview& p : previews) ids.append(p.windowId);
    return ids;
}

}  // namespace

QList<WindowPreview> WindowSwitcherController::filteredPreviews() const {
    if (searchQuery_.isEmpty()) return currentPreviews_;
    const qint64 fuzziness = settings().get(K::windowSwitcherSearchFuzziness());
    const QString query = searchQuery_.toLower();
    QList<WindowPreview> kept;
    for (const WindowPreview& preview : currentPreviews_)
        if (searchWindowMatches(query, preview.appName.toLower(), preview.title.value_or(QString()).toLower(), fuzziness))
            kept.append(preview);
    return kept;
}

std::optional<qint64> WindowSwitcherController::applySearchFilter(bool resetSelection) {
    const QList<WindowPreview> visible = filteredPreviews();
    setSessionWindowIDs(idsOf(visible));
    panelState_.setPreviews(visible);
    panelState_.setSearchQuery(searchQuery_);
    if (resetSelection)
        setSelectedIndex(0);
    else if (!visible.isEmpty())
        setSelectedIndex(std::min(selectedIndex_, visible.size() - 1));
    else if (selectedIndex_ > 0)
        setSelectedIndex(0);
    syncPanelSelection();
    return selectedWindowID();
}

void WindowSwitcherController::showPanel(const QList<WindowPreview>& previews, const platform::Screen& screen) {
    if (previews.isEmpty()) return;
    panelState_.setPreviews(searchQuery_.isEmpty() ? previews : filteredPreviews());
    panelState_.setScreen(screen);
    debugLog(u"[Switcher] showPanel", QStringLiteral("count=%1").arg(previews.size()));

    const QPointer<WindowSwitcherController> self(this);
    SwitcherPanelRequest request;
    request.id = kPanelID;
    request.state = &panelState_;
    request.configuration = PreviewConfiguration::resolve(PreviewContext::altTabWindowSwitcher);
    request.callbacks.onWindowSelected = [self](qint64 id) {
        if (self) self->selectAndActivate(id);
    };
    request.callbacks.onWindowHovered = [self](qint64 id) {
        if (self) self->handleHoveredWindow(id);
    };
    request.callbacks.onDismiss = [self] {
        if (self) self->finish(false);
    };
    request.callbacks.onRowLayoutChange = [self](const PreviewPanelRowLayout& rows) {
        if (self) self->setRowLayout(rows);
    };
    request.callbacks.onCardAppeared = [self](qint64 id) {
        if (self) self->handleCardAppeared(id);
    };
    request.screen = screen;
    request.showsBackground = settings().get(K::previewShowPanelBackground());
    request.animated = false;
    request.freePositioner = [self](const platform::Screen& s, QSizeF size) {
        return self ? self->panelOrigin(s, size) : QPointF();
    };
    request.onDismissed = [self] {
        if (self) self->finish(false);
    };
    panel_.show(std::move(request));
    presentSearchPanel();
}

void WindowSwitcherController::selectAndActivate(qint64 windowID) {
    const qsizetype index = sessionWindowIDs_.indexOf(windowID);
    if (index < 0) return;
    setSelectedIndex(index);
    if (const std::optional<qint64> selected = selectedWindowID()) activateEntry(*selected);
    finish(false);
}

void WindowSwitcherController::handleHoveredWindow(qint64 windowID) {
    if (!settings().get(K::windowSwitcherEnableMouseHoverSelection())) return;
    const qsizetype index = sessionWindowIDs_.indexOf(windowID);
    if (index < 0 || index == selectedIndex_) return;
    if (!mouseSelectionAllowed()) return;
    setSelectedIndex(index);
    syncPanelSelection();
}

void WindowSwitcherController::handleCardAppeared(qint64 windowID) {
    if (windowID <= 0 || !isActive_ || !captures_) return;
    scheduleCapture(quint32(windowID));
}

void WindowSwitcherController::scheduleCapture(quint32 windowID) {
    awaitedCaptures_.insert(windowID);
    captures_->scheduleCapture({windowID}, [self = QPointer(this)](quint32 id, const QImage& image) {
        if (self) self->receiveCapturedImage(id, image);
    });
}

void WindowSwitcherController::handleWindowDisappeared(qint64 windowID) {
    if (!isActive_) return;
    const auto it = std::find_if(currentPreviews_.cbegin(), currentPreviews_.cend(),
                                 [&](const WindowPreview& p) { return p.windowId == windowID; });
    if (it == currentPreviews_.cend()) return;
    const QString previewID = it->id;
    if (suppressedPreviewIds_.contains(previewID)) return;
    const std::optional<qint64> remembered = selectedWindowID();
    suppressedPreviewIds_.insert(previewID);
    QList<WindowPreview> remaining = currentPreviews_;
    remaining.removeIf([&](const WindowPreview& p) { return p.id == previewID; });
    setCurrentPreviews(std::move(remaining));
    if (currentPreviews_.isEmpty()) {
        finish(false);
        return;
    }
    const QList<WindowPreview> visible = filteredPreviews();
    setSessionWindowIDs(idsOf(visible));
    panelState_.setPreviews(visible);
    const qsizetype kept = remembered ? sessionWindowIDs_.indexOf(*remembered) : -1;
    if (kept >= 0)
        setSelectedIndex(kept);
    else
        setSelectedIndex(std::min(std::max<qsizetype>(selectedIndex_, 0), std::max<qsizetype>(sessionWindowIDs_.size() - 1, 0)));
    syncPanelSelection();
}

void WindowSwitcherController::requestCaptures() {
    if (!captures_) return;
    const qsizetype count = std::min(kMaxCapturesPerRequest, currentPreviews_.size());
    for (qsizetype i = 0; i < count && isActive_; ++i) {
        const WindowPreview& preview = currentPreviews_[i];
        if (preview.image || preview.windowId <= 0) continue;
        scheduleCapture(quint32(preview.windowId));
    }
}

void WindowSwitcherController::installOutsideClickMonitor() {
    if (lifecycle_.outsideClickMonitor || !environment_.addGlobalMouseDownMonitor) return;
    lifecycle_.outsideClickMonitor = environment_.addGlobalMouseDownMonitor([self = QPointer(this)] {
        if (self) self->handleOutsideClick();
    });
}

void WindowSwitcherController::handleOutsideClick() { spawn(outsideClickTask(QPointer(this))); }

platform::Task<void> WindowSwitcherController::outsideClickTask(QPointer<WindowSwitcherController> self) {
    if (!self || !self->isActive_) co_return;
    const QPointF location = self->environment_.pointer.mouseLocation();
    if (self->panel_.currentlyDisplayedID() != QString(kPanelID)) co_return;
    if (const auto frame = self->panel_.panelFrame(); frame && frame->contains(location)) co_return;
    if (const auto children = self->panel_.visibleChildPanelsFrame(); children && children->contains(location)) co_return;
    if (self->searchPanel_ && self->searchPanel_->isVisible() && self->searchPanel_->frame().contains(location)) co_return;
    self->finish(false);
}

// --- Scripted sessions ---

WindowSwitcherController::PreviewFetch WindowSwitcherController::fetchSessionPreviews(bool restrictToCurrentApp) {
    return [service = service_, restrictToCurrentApp]() -> platform::Task<QList<WindowPreview>> {
        if (!service) return noPreviews();
        return service->fetchSwitcherPreviews(restrictToCurrentApp);
    };
}

void WindowSwitcherController::showFromScript(PreviewFetch fetch) {
    const qint64 generation = beginNewGeneration();
    lifecycle_.activationTask =
        platform::spawn(platform_.executor().main(), scriptTask(QPointer(this), std::move(fetch), generation));
}

platform::Task<void> WindowSwitcherController::scriptTask(QPointer<WindowSwitcherController> self, PreviewFetch fetch,
                                                          qint64 generation) {
    if (!self || !fetch) co_return;
    const QList<WindowPreview> previews = co_await fetch();
    const bool cancelled = co_await platform::isCancelled();
    if (!self || cancelled || generation != self->sessionGeneration_ || previews.isEmpty()) co_return;
    self->presentScriptSession(previews);
    if (self) self->lifecycle_.activationTask.reset();
}

void WindowSwitcherController::presentScriptSession(const QList<WindowPreview>& previews) {
    panel_.hide(false, false);
    setCurrentPreviews(previews);
    panelState_.setRemovingPreviewIds({});
    setSessionWindowIDs(idsOf(previews));
    focusedWindowID_ = focusedPreviewWindowID(previews);
    sessionActivationMode_ = WindowCycleActivationMode::onKeyRelease;
    sessionShortcutDefinition_ = InitializerShortcutDefinition::altTabWindowSwitcher;
    sessionRestrictsToCurrentApp_ = false;
    setSelectedIndex(initialSelectionIndex(false, sessionWindowIDs_, focusedWindowID_));
    resetMouseSelection(environment_.pointer.mouseLocation());
    syncPanelSelection();
    setActive(true);
    installOutsideClickMonitor();
    showPanel(currentPreviews_, targetScreen(previews));
    requestCaptures();
}

}  // namespace varomint
