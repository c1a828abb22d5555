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

void PanelBackgroundAttachment::orderBelowPanel(QWidget* panelWindow, const QRectF& panelFrame) {
    if (panelFrame.width() < 1 || panelFrame.height() < 1) return;
    const QRectF own = window_->frame();
    if ((!ordered_ || !window_->isOrderedIn()) && own.width() >= 1 && own.height() >= 1) {
        installHostingIfNeeded();
        window_->orderFront();
        window_->update();
        ordered_ = true;
    }
    window_->orderBelow(panelWindow);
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
