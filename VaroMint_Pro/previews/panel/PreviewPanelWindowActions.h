#pragma once

#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/panel/PreviewPanelActionEnvironment.h"

namespace varomint {

class WindowPreviewPanelContent;

// The one entry of window actions started from a preview panel (card and row buttons, bound
// keys, the scroll gesture) and of the middle-button click. It closes the full-size preview,
// treats windowless placeholders as their application, hides affected previews at once when
// the panel stays open, hands the action to dock navigation when navigation owns the panel,
// starts the operation without waiting for it, and afterwards refreshes or dismisses the panel.
// Every operation captures what it needs when it starts, so a short-lived instance is fine:
//
//     PreviewPanelWindowActions(panel).performAction(PreviewAction::close, preview);
//
// A failed operation is shown to the user through the environment. Main thread.
class PreviewPanelWindowActions {
public:
    explicit PreviewPanelWindowActions(WindowPreviewPanelContent& panel,
                                       PreviewPanelActionEnvironment environment = PreviewPanelActionEnvironment::standard());

    void performAction(PreviewAction action, const WindowPreview& preview);
    // With "middleClickAction" set to quit, quits the preview's application; otherwise nothing.
    void handleMiddleClick(const WindowPreview& preview);

    // The steps both use.
    // With keep-open on, hides the previews the action takes away (close: the preview; quit,
    // force quit: every visible preview of its application).
    void markPreviewsRemoved(PreviewAction action, const WindowPreview& preview);
    // Terminates (or force-terminates) the preview's application by its process id.
    void quitApplication(const WindowPreview& preview, bool forced);
    // Closes the preview's window, then refreshes or dismisses the panel.
    void closeWindow(const WindowPreview& preview);

    // Dock keyboard navigation opened this panel and is active.
    bool navigationOwnsPanel() const;

private:
    void startClose(const WindowPreview& preview);
    void startQuit(PreviewAction action, const WindowPreview& preview);

    WindowPreviewPanelContent& panel_;
    PreviewPanelActionEnvironment environment_;
};

}  // namespace varomint
