#pragma once

#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"

#include <QList>

#include <functional>
#include <optional>

namespace varomint {

class SwitcherCaptureRequests;

// What the shared panel shows while the pointer rests on an application's dock icon: the live
// windows of that application as a preview panel in the dock-preview context. The icon builds
// it; it holds no state of its own and reports every change of the window list back to the
// icon, which may close the panel. Main thread.
struct DockLiveWindowPreviewSource {
    static constexpr double kCompactWidth = 240;

    // Passed on to the panel (owner references, application, screen, header); panelInputs()
    // sets the dock preview's layout, configuration and previews over them.
    WindowPreviewPanelInputs panel;
    // Set for a tile bound to one window: only that window is shown.
    std::optional<quint32> boundWindowID;
    // The current previews; true when the icon took care of the change itself.
    std::function<bool(const QList<WindowPreview>&)> onPreviewsChanged;
    std::function<void(qint64 windowId)> onWindowSelected;
    std::function<void()> onDismiss;
    // The preview service's capture queue; none: nothing is captured.
    SwitcherCaptureRequests* captures = nullptr;

    // The application's dock previews (only the bound window's when set); empty without an
    // application or while the service does not track.
    QList<WindowPreview> readPreviews() const;
    // The panel's inputs for a preview list.
    WindowPreviewPanelInputs panelInputs(QList<WindowPreview> previews) const;
    WindowPreviewPanelCallbacks panelCallbacks() const;
    // Reads the list again and tells the icon; the panel asks for it after a window action.
    QList<WindowPreview> refreshPreviews() const;
    // A card came on screen: its window is captured, placeholders are not.
    void cardAppeared(qint64 windowId) const;
    // The list's window numbers changed while shown: the icon hears of it and, when the list
    // is empty and the icon does not take over, the panel closes.
    void windowIdsChanged(const QList<WindowPreview>& previews) const;
};

}  // namespace varomint
