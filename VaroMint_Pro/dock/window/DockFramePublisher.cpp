#include "VaroMint_Pro/dock/window/DockFramePublisher.h"

#include "VaroMint_Pro/dock/window/IntellihideScreenLink.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"

#include "Platform/core/Platform.h"
#include "Platform/windows/OwnWindows.h"

namespace varomint {

namespace {

platform::OwnWindows::ScreenEdge reservedEdge(DockPosition edge) {
    switch (edge) {
    case DockPosition::left: return platform::OwnWindows::ScreenEdge::left;
    case DockPosition::right: return platform::OwnWindows::ScreenEdge::right;
    case DockPosition::top: return platform::OwnWindows::ScreenEdge::top;
    case DockPosition::bottom: break;
    }
    return platform::OwnWindows::ScreenEdge::bottom;
}

}  // namespace

DockFramePublisher::DockFramePublisher(const IntellihideScreenLink& intellihide, PreviewService* previews,
                                       PanelCoordinator& panel, QString screenIdentifier)
    : intellihide_(intellihide), previews_(previews), panel_(panel), screenIdentifier_(std::move(screenIdentifier)) {}

void DockFramePublisher::publish(DockFramePublication::Inputs inputs, QWidget* hostWindow, DockPosition edge) const {
    platform::OwnWindows& windows = platform::Platform::current().ownWindows();
    inputs.windowFrame = hostWindow ? std::optional(windows.frame(hostWindow)) : std::nullopt;
    const DockFramePublication out = DockFramePublication::compute(inputs);
    intellihide_.updateDockFrame(out.intellihideStrip);
    // The dock's frame is published only while it stays shown: then, and at its rest size, it
    // keeps other windows off its edge.
    if (out.dockScreenFrame && hostWindow) windows.reserveScreenEdge(hostWindow, reservedEdge(edge), *out.dockScreenFrame);
    if (out.dockScreenFrame && previews_) previews_->dockOverlap().setDockScreenFrame(screenIdentifier_, *out.dockScreenFrame);
    if (out.dockBackgroundFrame) panel_.dockBackgroundFrames[screenIdentifier_] = *out.dockBackgroundFrame;
}

void DockFramePublisher::clear() const {
    if (previews_) previews_->dockOverlap().setDockScreenFrame(screenIdentifier_, QRectF());
    panel_.dockBackgroundFrames[screenIdentifier_] = QRectF();
}

}  // namespace varomint
