#include "VaroMint_Pro/previews/panel/PreviewPanelWindowActions.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/model/WindowNumber.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/panel/PreviewNavigationSource.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/previews/ActiveWindowHider.h"

#include <limits>

namespace varomint {

namespace {

bool navigationOwns(const WindowPreviewPanelInputs& inputs) {
    const PreviewNavigationSource* nav = inputs.navController;
    if (!nav || !inputs.keyboardIndex || !nav->isActive()) return false;
    const std::optional<int> requested = nav->popoverRequestIndex();
    return requested && *requested == *inputs.keyboardIndex;
}

// What the finishing steps need, taken when the operation starts: the panel may be gone by the
// time they run, and its owner still hears of the result through the callbacks.
struct FinishContext {
    QPointer<WindowPreviewPanelContent> panel;
    QList<WindowPreview> visibleAtStart;
    bool keepOpen = false;
    WindowPreview preview;
    std::function<QList<WindowPreview>()> onRefreshPreviews;
    std::function<void()> onDismiss;

    static FinishContext of(WindowPreviewPanelContent& panel, const WindowPreview& preview) {
        return {&panel, panel.visiblePreviews(), panel.configuration().keepsOpenAfterWindowAction, preview,
                panel.callbacks().onRefreshPreviews, panel.callbacks().onDismiss};
    }
    // Navigation is asked through the panel, so a controller is never read after its panel.
    bool navigationOwnsPanel() const { return panel && navigationOwns(panel->inputs()); }
    void dismiss() const {
        if (onDismiss) onDismiss();
    }
    // Reloads the list and closes the panel when nothing is left to show.
    void refresh() const {
        const QList<WindowPreview> fresh = onRefreshPreviews();
        if (fresh.isEmpty() && !navigationOwnsPanel()) dismiss();
    }
};

void finishAfterClose(const FinishContext& context) {
    if (context.onRefreshPreviews) {
        context.refresh();
        return;
    }
    if (!context.keepOpen && context.visibleAtStart.size() == 1) context.dismiss();
}

void finishAfterQuit(const FinishContext& context) {
    if (context.onRefreshPreviews) {
        context.refresh();
        return;
    }
    if (context.keepOpen) return;
    for (const WindowPreview& shown : context.visibleAtStart)
        if (shown.bundleId != context.preview.bundleId) return;
    context.dismiss();
}

platform::Task<void> closeTask(qint64 windowId, QPointer<PreviewService> service, FinishContext context,
                               std::function<void(const PreviewActionFailure&)> reportFailure) {
    // The service's library, which outlives the panel's tasks.
    quellarix::Quellarix* const facade = service ? &service->facade() : nullptr;
    // Awaited in a statement of its own: GCC mishandles the frame of a co_await inside a
    // conditional expression.
    std::optional<quellarix::CapturedWindow> window;
    if (facade) window = co_await facade->windowWithID(quint32(windowId));
    if (window) {
        const quellarix::WindowOperationResult<> closed = co_await facade->closeWindow(*window);
        // The panel finishes either way; the user still learns that the window stayed.
        if (!closed && reportFailure)
            reportFailure({PreviewAction::close, windowId, QStringLiteral("closeButtonUnavailable")});
    } else {
        // The library no longer knows it: the service gets one more try, unawaited.
        platform::Queue& main = platform::Platform::current().executor().main();
        main.post([service, windowId] {
            if (!service) return;
            platform::spawn(platform::Platform::current().executor().main(),
                            service->windowActions().closeWindow(windowId));
        });
    }
    finishAfterClose(context);
}

}  // namespace

PreviewPanelWindowActions::PreviewPanelWindowActions(WindowPreviewPanelContent& panel,
                                                     PreviewPanelActionEnvironment environment)
    : panel_(panel), environment_(std::move(environment)) {}

bool PreviewPanelWindowActions::navigationOwnsPanel() const { return navigationOwns(panel_.inputs()); }

void PreviewPanelWindowActions::performAction(PreviewAction action, const WindowPreview& preview) {
    if (environment_.hideFullSizePreview) environment_.hideFullSizePreview(panel_);

    if (preview.isPlaceholder()) {
        switch (action) {
        case PreviewAction::quit: quitApplication(preview, false); break;
        case PreviewAction::forceQuit: quitApplication(preview, true); break;
        case PreviewAction::focus:
            if (panel_.callbacks().onWindowSelected) panel_.callbacks().onWindowSelected(preview.windowId);
            break;
        default: break;
        }
        return;
    }

    markPreviewsRemoved(action, preview);
    const bool removes = action == PreviewAction::close || action == PreviewAction::quit ||
                         action == PreviewAction::forceQuit;

    if (navigationOwnsPanel()) {
        PreviewNavigationSource* nav = panel_.inputs().navController;
        if (!removes) {
            nav->performWindowAction(action);
            return;
        }
        nav->prepareRemovalTarget();
        if (!quellarix::windowNumber(preview.windowId)) return;
        if (action == PreviewAction::close) startClose(preview);
        else startQuit(action, preview);
        return;
    }

    if (!quellarix::windowNumber(preview.windowId)) return;
    if (action == PreviewAction::close) {
        startClose(preview);
        return;
    }
    if (action == PreviewAction::quit || action == PreviewAction::forceQuit) {
        startQuit(action, preview);
        return;
    }
    PreviewService* service = panel_.inputs().varoMintService;
    if (!service) return;
    const qint64 windowId = preview.windowId;
    std::function<void(const PreviewActionFailure&)> report = environment_.reportFailure;
    service->previewActions().perform(action, quint32(windowId), {}, [report, action, windowId](const QString& reason) {
        if (report) report({action, windowId, reason});
    });
}

void PreviewPanelWindowActions::handleMiddleClick(const WindowPreview& preview) {
    if (Defaults::standard().get(SettingsKeys::middleClickAction()) != IconGestureAction::quit) return;
    if (preview.isPlaceholder()) {
        quitApplication(preview, false);
        return;
    }
    // The setting names a quit: the application goes, not only the clicked window.
    markPreviewsRemoved(PreviewAction::quit, preview);
    if (quellarix::windowNumber(preview.windowId)) startQuit(PreviewAction::quit, preview);
}

void PreviewPanelWindowActions::markPreviewsRemoved(PreviewAction action, const WindowPreview& preview) {
    if (!panel_.configuration().keepsOpenAfterWindowAction || preview.windowId < 0) return;
    QStringList removed;
    if (action == PreviewAction::close) {
        removed.append(preview.id);
    } else if (action == PreviewAction::quit || action == PreviewAction::forceQuit) {
        for (const WindowPreview& shown : panel_.visiblePreviews())
            if (shown.bundleId == preview.bundleId) removed.append(shown.id);
    }
    for (const QString& id : removed) panel_.removeLocally(id);
}

void PreviewPanelWindowActions::quitApplication(const WindowPreview& preview, bool forced) {
    const std::optional<qint32> pid =
        preview.ownerPID ? preview.ownerPID : quellarix::processOfEntry(preview.windowId);
    if (!pid) return;
    const platform::RunningApplicationRef application =
        platform::Platform::current().workspace().runningApplication(*pid);
    if (!application) return;
    const bool keepOpen = panel_.configuration().keepsOpenAfterWindowAction;
    if (keepOpen) panel_.removeLocally(preview.id);
    bool asked = false;
    if (forced) {
        asked = application->forceTerminate();
    } else {
        ActiveWindowHider::restoreStashedWindows(*pid);
        asked = application->terminate();
    }
    if (!asked && environment_.reportFailure)
        environment_.reportFailure(
            {forced ? PreviewAction::forceQuit : PreviewAction::quit, preview.windowId, QStringLiteral("terminateRefused")});
    if (!keepOpen && panel_.callbacks().onDismiss) panel_.callbacks().onDismiss();
}

void PreviewPanelWindowActions::closeWindow(const WindowPreview& preview) {
    markPreviewsRemoved(PreviewAction::close, preview);
    if (quellarix::windowNumber(preview.windowId)) startClose(preview);
}

void PreviewPanelWindowActions::startClose(const WindowPreview& preview) {
    platform::spawn(platform::Platform::current().executor().main(),
                    closeTask(preview.windowId, panel_.inputs().varoMintService, FinishContext::of(panel_, preview),
                              environment_.reportFailure));
}

void PreviewPanelWindowActions::startQuit(PreviewAction action, const WindowPreview& preview) {
    PreviewService* service = panel_.inputs().varoMintService;
    const FinishContext context = FinishContext::of(panel_, preview);
    if (!service) {
        finishAfterQuit(context);
        return;
    }
    // A quit whose window is already gone still brings the list up to date, so the panel never
    // stays open on previews that are no longer there.
    service->previewActions().perform(action, quint32(preview.windowId), [context] { finishAfterQuit(context); },
                                  [context](const QString&) { finishAfterQuit(context); });
}

}  // namespace varomint
