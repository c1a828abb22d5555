#include "VaroMint_Pro/dock/motion/magnification/ElasticHosts.h"

#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHostView.h"

#include <algorithm>

namespace varomint {

ElasticHosts::ElasticHosts() : self_(std::make_shared<ElasticHosts*>(this)) {}

ElasticHosts::~ElasticHosts() = default;

template <typename Host>
bool ElasticHosts::admit(std::vector<Host>& hosts, MagnificationLayerHostView* view) {
    std::erase_if(hosts, [](const Host& h) { return h.view.isNull(); });
    return view && std::ranges::none_of(hosts, [view](const Host& h) { return h.view == view; });
}

void ElasticHosts::registerStretchHost(MagnificationLayerHostView* view, DockPosition dockPosition, double leading,
                                       double trailing) {
    if (!admit(stretchHosts_, view)) return;
    stretchHosts_.push_back({view, dockPosition});
    std::weak_ptr<ElasticHosts*> registry = self_;
    QPointer<MagnificationLayerHostView> weakView(view);
    view->coordinatorUnregister = [registry, weakView] {
        if (const auto hosts = registry.lock()) (*hosts)->unregisterStretchHost(weakView);
    };
    view->setStretch(leading, trailing, dockPosition, false);
}

void ElasticHosts::registerNudgeHost(MagnificationLayerHostView* view, DockPosition dockPosition, NudgeEdge edge,
                                     double leading, double trailing) {
    if (!admit(nudgeHosts_, view)) return;
    nudgeHosts_.push_back({view, dockPosition, edge});
    std::weak_ptr<ElasticHosts*> registry = self_;
    QPointer<MagnificationLayerHostView> weakView(view);
    view->coordinatorUnregister = [registry, weakView] {
        if (const auto hosts = registry.lock()) (*hosts)->unregisterNudgeHost(weakView);
    };
    view->setNudge(edge, leading, trailing, dockPosition, false);
}

void ElasticHosts::unregisterStretchHost(MagnificationLayerHostView* view) {
    std::erase_if(stretchHosts_, [view](const StretchHost& h) { return h.view.isNull() || h.view == view; });
}

void ElasticHosts::unregisterNudgeHost(MagnificationLayerHostView* view) {
    std::erase_if(nudgeHosts_, [view](const NudgeHost& h) { return h.view.isNull() || h.view == view; });
}

void ElasticHosts::applyStretch(bool animated, double leading, double trailing) {
    // A host may go away while another is moved; walk a copy.
    const std::vector<StretchHost> hosts = stretchHosts_;
    for (const StretchHost& h : hosts) {
        if (h.view) h.view->setStretch(leading, trailing, h.dockPosition, animated);
    }
}

void ElasticHosts::applyNudge(bool animated, double leading, double trailing) {
    const std::vector<NudgeHost> hosts = nudgeHosts_;
    for (const NudgeHost& h : hosts) {
        if (h.view) h.view->setNudge(h.edge, leading, trailing, h.dockPosition, animated);
    }
}

}  // namespace varomint
