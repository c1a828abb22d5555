#include "VaroMint_Pro/panels/ChildPanelChevron.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/panels/ChildPanelRecord.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SpringCurve.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QEvent>
#include <QPainter>

namespace varomint {

ChildPanelChevron::ChildPanelChevron(PanelCoordinator& coordinator, int depth, bool scalesWithAnimationSpeed,
                                     std::function<bool()> isOwnPanel, QWidget* parent)
    : QWidget(parent), coordinator_(coordinator), depth_(depth), scalesWithAnimationSpeed_(scalesWithAnimationSpeed),
      isOwnPanel_(std::move(isOwnPanel)) {
    const int side = int(systemFontSize(SystemTextStyle::caption2)) + 2;
    setFixedSize(side, side);
}

void ChildPanelChevron::setOpen(bool open) {
    const double target = open ? kOpenAngle : 0;
    if (target == target_) return;
    target_ = target;
    const double from = angle_;
    const auto apply = [this, from, target](double p) {
        angle_ = from + (target - from) * p;
        update();
    };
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

void ChildPanelChevron::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double size = systemFontSize(SystemTextStyle::caption2);
    const QImage image = platform::Platform::current().symbols().image(
        QStringLiteral("chevron.right"),
        {.pointSize = size, .color = secondaryColor(panelColorScheme()), .scale = devicePixelRatioF()});
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(angle_);
    p.drawImage(QRectF(-size / 2, -size / 2, size, size), image);
}

}  // namespace varomint
