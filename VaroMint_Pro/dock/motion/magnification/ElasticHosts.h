#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/magnification/NudgeEdge.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace varomint {

class MagnificationLayerHostView;

// The dock pieces that follow the magnified row through their layers: stretch hosts lengthen
// along the dock, nudge hosts at the row's ends move outward. Hosts are held weakly and
// unregister themselves when they go away. Main thread.
class ElasticHosts {
public:
    ElasticHosts();
    ~ElasticHosts();
    ElasticHosts(const ElasticHosts&) = delete;
    ElasticHosts& operator=(const ElasticHosts&) = delete;

    // Adds the host unless it is there, and applies the current growth at once.
    void registerStretchHost(MagnificationLayerHostView* view, DockPosition dockPosition, double leading,
                             double trailing);
    void registerNudgeHost(MagnificationLayerHostView* view, DockPosition dockPosition, NudgeEdge edge,
                           double leading, double trailing);
    void unregisterStretchHost(MagnificationLayerHostView* view);
    void unregisterNudgeHost(MagnificationLayerHostView* view);

    void applyStretch(bool animated, double leading, double trailing);
    void applyNudge(bool animated, double leading, double trailing);

    int stretchHostCount() const { return int(stretchHosts_.size()); }
    int nudgeHostCount() const { return int(nudgeHosts_.size()); }

private:
    struct StretchHost {
        QPointer<MagnificationLayerHostView> view;
        DockPosition dockPosition;
    };
    struct NudgeHost {
        QPointer<MagnificationLayerHostView> view;
        DockPosition dockPosition;
        NudgeEdge edge;
    };
    template <typename Host>
    static bool admit(std::vector<Host>& hosts, MagnificationLayerHostView* view);

    std::vector<StretchHost> stretchHosts_;
    std::vector<NudgeHost> nudgeHosts_;
    // Lets a host's unregister closure find out whether this registry still exists.
    std::shared_ptr<ElasticHosts*> self_;
};

}  // namespace varomint
