#include "VaroMint_Pro/panels/ChildPanelChevron.h"

#include "VaroMint_Pro/panels/ChildPanelRecord.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QEvent>

namespace varomint {

ChildPanelChevron::ChildPanelChevron(PanelCoordinator& coordinator, int depth, bool scalesWithAnimationSpeed,
                                     std::function<bool()> isOwnPanel, QWidget* parent)
    : TurnedChevron(parent), coordinator_(coordinator), depth_(depth), scalesWithAnimationSpeed_(scalesWithAnimationSpeed),
      isOwnPanel_(std::move(isOwnPanel)) {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void ChildPanelChevron::setOpen(bool open) {
    const double target = open ? kOpenAngle : 0;
    if (target == target_) return;
    target_ = target;
    const double from = angle();
    const auto apply = [this, from, target](double p) { setAngle(from + (target - from) * p); };
    const double speed = scalesWithAnimationSpeed_ ? currentAnimationSpeed() : 1.0;
    if (!scaledAnimationDuration(seconds(kSpringResponse), speed)) {
        animation_.stop();
        apply(1);
        return;
    }
    animation_.start(SpringCurve(kSpringResponse / speed, kSpringDamping), apply);
}

void ChildPanelChevron::follow() {
    const bool visible = coordinator_.isChildPanelVisible(depth_);
    setOpen(visible && (!isOwnPanel_ || isOwnPanel_()));
    if (!visible) return;
    QWidget* window = coordinator_.childPanel(depth_).window.get();
    if (watchedChildWindow_ == window) return;
    if (watchedChildWindow_) watchedChildWindow_->removeEventFilter(this);
    watchedChildWindow_ = window;
    if (window) window->installEventFilter(this);
}

void ChildPanelChevron::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    follow();
}

bool ChildPanelChevron::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedChildWindow_ && (event->type() == QEvent::Hide || event->type() == QEvent::Show)) follow();
    return QWidget::eventFilter(watched, event);
}

}  // namespace varomint
