#include "VaroMint_Pro/dock/view/modifiers/HostedContentGrowIn.h"

#include <QEvent>
#include <QWidget>

namespace varomint {

HostedContentGrowIn::HostedContentGrowIn(QWidget& content, Apply apply) : QObject(&content), apply_(std::move(apply)) {
    content.installEventFilter(this);
    show(0);
    if (content.isVisible()) eventFilter(&content, nullptr);
}

DockTileLook HostedContentGrowIn::lookAt(double progress) {
    const double s = HostedContentAppear::kInitialScale;
    return {.scale = s + (1 - s) * progress, .opacity = progress};
}

const HostedContentGrowIn* HostedContentGrowIn::of(const QWidget& widget) {
    return widget.findChild<HostedContentGrowIn*>(QString(), Qt::FindDirectChildrenOnly);
}

void HostedContentGrowIn::show(double progress) {
    progress_ = progress;
    if (apply_) apply_(lookAt(progress));
}

bool HostedContentGrowIn::eventFilter(QObject* watched, QEvent* event) {
    if (event && event->type() != QEvent::Show) return false;
    const auto appearance = appear_.appear(currentAnimationSpeed());
    if (!appearance) return false;
    watched->removeEventFilter(this);
    if (!appearance->spring) {
        show(1);
        return false;
    }
    animation_.start(*appearance->spring, [this](double p) { show(p); });
    return false;
}

}  // namespace varomint
