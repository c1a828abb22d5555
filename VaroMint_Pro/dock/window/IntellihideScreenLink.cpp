#include "VaroMint_Pro/dock/window/IntellihideScreenLink.h"

#include "VaroMint_Pro/dock/window/presence/DockIntellihideMonitor.h"

namespace varomint {

IntellihideScreenLink::IntellihideScreenLink(DockIntellihideMonitor* monitor,
                                             DockContainerServices::IntellihideSeam seam, QString screenIdentifier)
    : monitor_(monitor), seam_(std::move(seam)), screenIdentifier_(std::move(screenIdentifier)) {}

bool IntellihideScreenLink::overlaps() const {
    if (monitor_) return monitor_->overlaps(screenIdentifier_);
    return seam_.overlaps && seam_.overlaps(screenIdentifier_);
}

void IntellihideScreenLink::updateDockFrame(const QRectF& strip) const {
    if (monitor_) {
        monitor_->updateDockFrame(screenIdentifier_, strip);
    } else if (seam_.updateDockFrame) {
        seam_.updateDockFrame(screenIdentifier_, strip);
    }
}

void IntellihideScreenLink::removeScreen() const {
    if (monitor_) {
        monitor_->removeScreen(screenIdentifier_);
    } else if (seam_.removeScreen) {
        seam_.removeScreen(screenIdentifier_);
    }
}

}  // namespace varomint
