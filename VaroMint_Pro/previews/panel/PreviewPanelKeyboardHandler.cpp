#include "VaroMint_Pro/previews/panel/PreviewPanelKeyboardHandler.h"

#include "VaroMint_Pro/previews/WindowPreviewKeyboardConfig.h"
#include "VaroMint_Pro/previews/panel/PreviewNavigationSource.h"
#include "VaroMint_Pro/previews/panel/PreviewPanelWindowActions.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/previews/PanelKeyboardCommandPipeline.h"

namespace varomint {

PreviewPanelKeyTargetSnapshot PreviewPanelKeyTargetSnapshot::of(const WindowPreviewPanelContent& panel) {
    const WindowPreviewPanelInputs& inputs = panel.inputs();
    return {panel.visiblePreviews(), inputs.selectedWindowId, inputs.keyboardIndex, inputs.navController,
            panel.state().keyHoveredPreviewId};
}

std::optional<WindowPreview> keyboardActionTarget(const PreviewPanelKeyTargetSnapshot& snapshot) {
    const QList<WindowPreview>& previews = snapshot.previews;
    if (previews.isEmpty()) return std::nullopt;
    if (snapshot.selectedWindowId) {
        for (const WindowPreview& preview : previews)
            if (preview.windowId == *snapshot.selectedWindowId) return preview;
    }
    if (snapshot.navController && snapshot.keyboardIndex) {
        const std::optional<int> requested = snapshot.navController->popoverRequestIndex();
        const std::optional<int> index = snapshot.navController->selectedWindowIndex();
        if (requested && *requested == *snapshot.keyboardIndex && index && *index >= 0 && *index < previews.size())
            return previews.at(*index);
    }
    if (snapshot.keyHoveredPreviewId && *snapshot.keyHoveredPreviewId) {
        for (const WindowPreview& preview : previews)
            if (preview.id == **snapshot.keyHoveredPreviewId) return preview;
    }
    return std::nullopt;
}

void cancelKeyboardHandler(WindowPreviewPanelContent& panel) {
    std::optional<KeyboardInputRouter::Registration>& registration = panel.state().keyRegistration;
    if (registration) registration->cancel();
    registration.reset();
}

void registerKeyboardHandler(WindowPreviewPanelContent& panel, PreviewPanelActionEnvironment environment) {
    cancelKeyboardHandler(panel);
    KeyboardInputRouter* router = panel.inputs().keyboardInputRouter;
    if (!router) return;

    PanelKeyboardCommandPipeline<WindowPreview> pipeline;
    pipeline.previewKeyboardConfig = WindowPreviewKeyboardConfig::current(panel.configuration().context);
    const PreviewPanelKeyTargetSnapshot snapshot = PreviewPanelKeyTargetSnapshot::of(panel);
    pipeline.previewActionTarget = [snapshot] { return keyboardActionTarget(snapshot); };
    // The panel is the registration's owner: its disappearance cancels the registration, so
    // the pointer is only a guard against a key that arrives on the way out.
    QPointer<WindowPreviewPanelContent> target(&panel);
    pipeline.performPreviewAction = [target, environment](PreviewAction action, const WindowPreview& preview) {
        if (target) PreviewPanelWindowActions(*target, environment).performAction(action, preview);
    };
    pipeline.fallbackHandler = [](const platform::KeyEvent&) { return false; };
    panel.state().keyRegistration = router->registerHandler(
        KeyboardInputRouter::Priority::panel, true,
        [pipeline = std::move(pipeline)](const platform::KeyEvent& event) { return pipeline.handle(event); });
}

}  // namespace varomint
