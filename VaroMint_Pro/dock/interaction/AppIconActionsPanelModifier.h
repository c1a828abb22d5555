#pragma once

#include "VaroMint_Pro/dockmodel/DockAppState.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace varomint {

class DockSelectionState;
class PanelCoordinator;

// What an application tile's right click shows: the bulk actions of the selection when the
// tile is one of several selected, else the application's own panel, which ends any selection
// it is not part of. `depth` is where the panel's own child panels open. [main]
class AppIconActionsPanelModifier {
public:
    using Dismiss = std::function<void()>;
    struct Builders {
        std::function<std::unique_ptr<QWidget>(const DockAppState& state, Dismiss dismiss, int depth)> appPanel;
        std::function<std::unique_ptr<QWidget>(const QList<DockAppState>& selected, Dismiss dismiss)> bulkPanel;
    };

    AppIconActionsPanelModifier(DockAppState state, QPointer<DockSelectionState> selection, Builders builders);

    bool showsBulkActions() const;
    std::unique_ptr<QWidget> panelContent(Dismiss dismiss, int depth) const;
    // The right click of a tile that itself sits in a panel: the content as child panel `depth`
    // (opened afresh, the child panels from `depth` on closed first), whose dismissal closes the
    // child panels from `depth` on; its own child panels open one deeper.
    void showChildPanel(int depth, PanelCoordinator& panels) const;

private:
    DockAppState state_;
    QPointer<DockSelectionState> selection_;
    Builders builders_;
};

}  // namespace varomint
