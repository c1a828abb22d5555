#include "VaroMint_Pro/previews/panel/PreviewPanelActionEnvironment.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/locale/Localizer.h"
#include "Platform/ui/Alert.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"
#include "VaroMint_Pro/previews/fullsize/WindowFullSizePreviewCoordinator.h"

namespace varomint {

namespace {

// The alert comes on its own turn of the main queue, so the action's task has ended before the
// user is asked anything.
void alertFailure(const PreviewActionFailure& failure) {
    platform::Platform& platform = platform::Platform::current();
    platform.executor().main().post([failure] {
        platform::Platform& current = platform::Platform::current();
        const platform::Localizer& localizer = current.localizer();
        platform::Alert alert;
        alert.messageText = localizer.localized(QStringLiteral("“%1” could not be done."),
                                                QStringLiteral("A window action from a preview failed"))
                                .arg(title(failure.action));
        alert.informativeText = failure.reason;
        alert.style = platform::Alert::Style::warning;
        presentAlertModally(current, std::move(alert));
    });
}

}  // namespace

PreviewPanelActionEnvironment PreviewPanelActionEnvironment::standard() {
    PreviewPanelActionEnvironment environment;
    // Only a full-size preview that exists can be showing.
    environment.hideFullSizePreview = [] {
        if (WindowFullSizePreviewCoordinator* coordinator = WindowFullSizePreviewCoordinator::existing()) coordinator->hide();
    };
    environment.reportFailure = alertFailure;
    return environment;
}

}  // namespace varomint
