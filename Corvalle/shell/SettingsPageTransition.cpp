#include "Corvalle/shell/SettingsPageTransition.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

namespace corvalle {

void animateSettingsPageInsertion(QWidget& page) {
    auto* effect = new QGraphicsOpacityEffect(&page);
    effect->setOpacity(kSettingsPageInserted.opacity);
    page.setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setStartValue(kSettingsPageInserted.opacity);
    fade->setEndValue(kSettingsPageIdentity.opacity);
    fade->setDuration(int(kSettingsPageSwitchDuration.count()));
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment({0.2, 0}, {0, 1}, {1, 1});
    fade->setEasingCurve(curve);
    // The effect goes once the page is fully in, so it draws as plainly as any other.
    QObject::connect(fade, &QPropertyAnimation::finished, &page, [&page] { page.setGraphicsEffect(nullptr); });
    fade->start();
}

}  // namespace corvalle
