#include "VaroMint_Pro/panels/PanelWindowTeardown.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/PanelBackgroundAttachment.h"
#include "VaroMint_Pro/panels/PanelBackgroundWindow.h"

#include <QPointer>

namespace varomint {

void stopPanelFrameAnimations(FloatingWindow* panel, PanelBackgroundAttachment* backgroundAttachment) {
    if (panel) panel->cancelFrameAnimation();
    if (backgroundAttachment) backgroundAttachment->backgroundWindow().cancelFrameAnimation();
}

void tearDownPanelWindow(PanelWindow* panel, std::shared_ptr<PanelBackgroundAttachment> backgroundAttachment,
                         QWidget* hostingController) {
    stopPanelFrameAnimations(panel, backgroundAttachment.get());
    if (backgroundAttachment) backgroundAttachment->detachAndOrderOut();
    if (panel) panel->orderOut();
    QPointer<PanelWindow> window(panel);
    QPointer<QWidget> hosting(hostingController);
    platform::Platform::current().executor().main().post([window, hosting, backgroundAttachment] {
        if (window && hosting && window->contentView() == hosting) window->removeContentView(hosting);
        // The finished presentation's content goes once it is off the panel.
        if (hosting) hosting->deleteLater();
        if (backgroundAttachment) {
            backgroundAttachment->detachAndOrderOut();
            backgroundAttachment->backgroundWindow().close();
        }
    });
}

}  // namespace varomint
