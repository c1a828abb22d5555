#include "VaroMint_Pro/panels/PanelBackgroundAttachment.h"

#include "VaroMint_Pro/panels/PanelBackgroundView.h"
#include "VaroMint_Pro/panels/PanelBackgroundWindow.h"

#include <QVBoxLayout>

namespace varomint {

PanelBackgroundAttachment::PanelBackgroundAttachment(DockBackgroundConfiguration configuration,
                                                     PanelBackgroundPresentation presentation, ColorScheme scheme)
    : window_(std::make_unique<PanelBackgroundWindow>()),
      pendingHosting_(std::make_unique<PanelBackgroundView>(configuration, presentation)),
      presentation_(std::move(presentation)) {
    hosting_ = pendingHosting_.get();
    hosting_->setColorScheme(scheme);
    window_->setWindowOpacity(1);
}

PanelBackgroundAttachment::~PanelBackgroundAttachment() = default;

PanelBackgroundView* PanelBackgroundAttachment::hosting() const { return hosting_; }

bool PanelBackgroundAttachment::isHostingInstalled() const { return !pendingHosting_ && hosting_; }

void PanelBackgroundAttachment::orderBelowPanel(FloatingWindow* panelWindow, const QRectF& panelFrame) {
    if (panelFrame.width() < 1 || panelFrame.height() < 1) return;
    panel_ = panelWindow;
    applyOpaqueSurface();
    const QRectF own = window_->frame();
    if ((!ordered_ || !window_->isOrderedIn()) && own.width() >= 1 && own.height() >= 1) {
        installHostingIfNeeded();
        window_->update();
        ordered_ = true;
    }
    // Stacked below the panel before it is shown: ordered front first, the window would cover
    // the panel until the window system restacked it.
    window_->orderBelow(panelWindow);
}

void PanelBackgroundAttachment::applyOpaqueSurface() {
    if (!hosting_) return;
    const FloatingWindow::OpaqueSurface surface = hosting_->opaqueSurface();
    window_->setOpaqueSurface(surface);
    if (panel_) panel_->setOpaqueSurface(surface);
}

void PanelBackgroundAttachment::installHostingIfNeeded() {
    if (!pendingHosting_) return;
    const QRectF remembered = window_->frame();
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pendingHosting_.release());
    if (remembered.width() >= 1 && remembered.height() >= 1 && window_->frame() != remembered)
        window_->setFrame(remembered);
}

void PanelBackgroundAttachment::setColorScheme(ColorScheme scheme) {
    if (hosting_) hosting_->setColorScheme(scheme);
    applyOpaqueSurface();
}

void PanelBackgroundAttachment::detachAndOrderOut() {
    window_->cancelFrameAnimation();
    if (hosting_ && !pendingHosting_) {
        delete window_->layout();
        hosting_->deleteLater();
        hosting_.clear();
    }
    window_->orderOut();
}

}  // namespace varomint
