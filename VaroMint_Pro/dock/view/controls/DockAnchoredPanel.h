#pragma once

#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/view/controls/PagedDockControl.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"

#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace varomint {

class DockFrameRegistry;

// The shared panel as a control of one dock window shows its content there: anchored at the
// frame the control registered, growing from the dock's edge on the dock's display, and gone
// once the pointer has left panel and anchor. [main]
class DockAnchoredPanel {
public:
    struct Services {
        QPointer<PanelCoordinator> panels;
        const DockFrameRegistry* frames = nullptr;  // the dock window's, which outlives its controls
        std::optional<platform::Screen> screen;     // the panel screen; none shows nothing
        DockPosition dockPosition = DockPosition::bottom;
        QPointer<DockExpansionController> expansionController;
        QPointer<MagnificationCoordinator> magnificationCoordinator;
        bool keepMagnificationWithPanels = false;
    };

    explicit DockAnchoredPanel(Services services) : services_(std::move(services)) {}

    std::optional<QString> displayedId() const;
    // The frame registered under `id`, on screen.
    std::optional<QRectF> anchorFrame(const QString& id) const;
    bool hasPanelScreen() const { return services_.screen.has_value() && services_.panels; }
    // The panel's frame on screen while it shows.
    std::optional<QRectF> panelFrame() const;
    // Shows `content` as `panelId`; the panel stays while `holds` answers true and runs
    // `onDismiss` whenever it goes away. Nothing shows without a panel screen.
    void show(const QString& panelId, const QString& anchorId, const QRectF& anchor, std::unique_ptr<QWidget> content,
              std::function<bool()> holds, std::function<void()> onDismiss) const;
    void hide(bool animated) const;
    // A hide that holds the panel weakly, for content that asks to be closed.
    std::function<void()> hider() const;
    // The panel as a paged tile shows its picker in it.
    PagedDockControl::Picker picker() const;

private:
    Services services_;
};

}  // namespace varomint
