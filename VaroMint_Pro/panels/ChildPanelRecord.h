#pragma once

#include "VaroMint_Pro/panels/PanelContentWrapper.h"
#include "VaroMint_Pro/panels/PanelFootprintRetainer.h"

#include <QPointer>
#include <QSizeF>

#include <memory>
#include <optional>

namespace varomint {

class PanelBackgroundAttachment;
class PanelContentWrapper;
class PanelPresentationState;
class PanelWindow;

// One open child panel, held by the coordinator's list (and by a pending close).
struct ChildPanelRecord {
    std::unique_ptr<PanelWindow> window;
    QPointer<PanelContentWrapper> hostingController;
    std::unique_ptr<PanelBackgroundAttachment> backgroundAttachment;
    std::unique_ptr<PanelPresentationState> presentationState;
    bool retainOriginalFrame = false;
    // The opening row's vertical centre above the main panel's bottom edge.
    std::optional<double> sourceAnchorOffsetY;
    QSizeF contentSize{0, 0};
    PanelFootprintRetainer footprint;
    std::optional<bool> trailsLeft;

    ChildPanelRecord();
    ~ChildPanelRecord();
};

}  // namespace varomint
