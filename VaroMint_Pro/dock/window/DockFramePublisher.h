#pragma once

#include "VaroMint_Pro/dock/window/DockFramePublication.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QString>

class QWidget;

namespace varomint {

class IntellihideScreenLink;
class PanelCoordinator;
class PreviewService;

// Tells the others where one display's dock stands: the strip to the intellihide rule, the
// dock's screen frame to the window's reserved edge and to the preview service, the background
// frame to the shared panel. Main thread.
class DockFramePublisher {
public:
    // Without a preview service its part is left out.
    DockFramePublisher(const IntellihideScreenLink& intellihide, PreviewService* previews, PanelCoordinator& panel,
                       QString screenIdentifier);

    // `inputs.windowFrame` is read from `hostWindow` here; none without a host window.
    void publish(DockFramePublication::Inputs inputs, QWidget* hostWindow, DockPosition edge) const;
    // Zeroes the dock's screen frame and background frame of the display.
    void clear() const;

private:
    const IntellihideScreenLink& intellihide_;
    PreviewService* previews_;
    PanelCoordinator& panel_;
    QString screenIdentifier_;
};

}  // namespace varomint
