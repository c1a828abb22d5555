#pragma once

#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "VaroMint_Pro/panels/PanelBackgroundPresentation.h"
#include "VaroMint_Pro/ui/ColorScheme.h"

#include <QPointer>
#include <QRectF>

#include <memory>

namespace varomint {

class FloatingWindow;
class PanelBackgroundView;
class PanelBackgroundWindow;

// A panel's background window, kept directly below the panel window with the same frame. It is
// made without its view installed and not shown; the first ordering below a usable panel frame
// installs the view and brings the window on screen, never above the panel. While nothing
// behind can show through, both windows are filled with the background's colour and cut to
// its outline.
class PanelBackgroundAttachment {
public:
    PanelBackgroundAttachment(DockBackgroundConfiguration configuration, PanelBackgroundPresentation presentation,
                              ColorScheme scheme);
    ~PanelBackgroundAttachment();
    PanelBackgroundAttachment(const PanelBackgroundAttachment&) = delete;
    PanelBackgroundAttachment& operator=(const PanelBackgroundAttachment&) = delete;

    PanelBackgroundWindow& backgroundWindow() const { return *window_; }
    PanelBackgroundView* hosting() const;
    bool ordered() const { return ordered_; }
    bool isHostingInstalled() const;
    const PanelBackgroundPresentation& presentation() const { return presentation_; }

    void orderBelowPanel(FloatingWindow* panelWindow, const QRectF& panelFrame);
    void installHostingIfNeeded();
    void setColorScheme(ColorScheme scheme);
    // Detaches the view and orders the window out.
    void detachAndOrderOut();

private:
    void applyOpaqueSurface();

    std::unique_ptr<PanelBackgroundWindow> window_;
    QPointer<FloatingWindow> panel_;
    QPointer<PanelBackgroundView> hosting_;  // owned here until installed, then by the window
    std::unique_ptr<PanelBackgroundView> pendingHosting_;
    PanelBackgroundPresentation presentation_;
    bool ordered_ = false;
};

}  // namespace varomint
