#include "VaroMint_Pro/previews/panel/PreviewPanelActionEnvironment.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/locale/Localizer.h"
#include "Platform/ui/Alert.h"
#include "Quellarix/model/WindowNumber.h"
#include "Quellarix/windowserver/WindowServerBridge.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"
#include "VaroMint_Pro/previews/fullsize/WindowFullSizePreviewCoordinator.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"

#include <optional>

namespace varomint {

namespace {

const QString kReasonComment = QStringLiteral("Why a window action from a preview failed");

bool windowIsGone(qint64 windowId) {
    const std::optional<quint32> number = quellarix::windowNumber(windowId);
    return !number || !quellarix::windowDescriptorForID(*number);
}

// What the user is told for a failure reason; nothing for a window that closed meanwhile, whose
// card goes away on its own.
std::optional<QString> userReason(const PreviewActionFailure& failure, const platform::Localizer& localizer) {
    const QString& reason = failure.reason;
    const auto text = [&localizer](const char* english) {
        return localizer.localized(QString::fromUtf8(english), kReasonComment);
    };
    if (reason == PreviewActionRunner::windowNotFoundReason() || reason == u"invalidElement") {
        if (windowIsGone(failure.windowId)) return std::nullopt;
        return text("The window could not be found.");
    }
    if (reason == u"operationFailed" || reason == u"timeout") return text("The window did not respond in time.");
    if (reason == u"closeButtonUnavailable") return text("The window could not be closed.");
    if (reason == u"terminateRefused") return text("The application could not be asked to quit.");
    // The window library's own descriptions are for the debug log.
    return text("The window could not be changed.");
}

// The alert comes on its own turn of the main queue, so the action's task has ended before the
// user is asked anything.
void alertFailure(const PreviewActionFailure& failure) {
    platform::Platform& platform = platform::Platform::current();
    platform.executor().main().post([failure] {
        platform::Platform& current = platform::Platform::current();
        const platform::Localizer& localizer = current.localizer();
        const std::optional<QString> reason = userReason(failure, localizer);
        if (!reason) return;
        platform::Alert alert;
        alert.messageText = localizer.localized(QStringLiteral("“%1” could not be done."),
                                                QStringLiteral("A window action from a preview failed"))
                                .arg(title(failure.action));
        alert.informativeText = *reason;
        alert.style = platform::Alert::Style::warning;
        presentAlertModally(current, std::move(alert));
    });
}

}  // namespace

PreviewPanelActionEnvironment PreviewPanelActionEnvironment::standard() {
    PreviewPanelActionEnvironment environment;
    environment.hideFullSizePreview = [](WindowPreviewPanelContent& panel) {
        if (WindowFullSizePreviewCoordinator* coordinator = panel.fullSizePreview()) coordinator->hide();
    };
    environment.reportFailure = alertFailure;
    return environment;
}

}  // namespace varomint
