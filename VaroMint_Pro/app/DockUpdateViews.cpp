#include "VaroMint_Pro/app/DockUpdateViews.h"

#include "VaroMint_Pro/app/UpdateServiceProtocol.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <cmath>

namespace varomint {

QRectF dockProgressFillRect(const QRectF& area, double progress, DockPosition position) {
    const bool vertical = position == DockPosition::left || position == DockPosition::right;
    double length = (vertical ? area.height() : area.width()) * progress;
    if (!(length > 0)) length = 0;  // negative or NaN
    if (vertical) return {area.left(), area.bottom() - length, area.width(), length};
    return {area.left(), area.top(), length, area.height()};
}

DockProgressFill::DockProgressFill(DockPosition position, QWidget* parent)
    : DockProgressFillView(parent), position_(position) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DockProgressFill::setProgress(double progress) {
    const double from = shown_;
    const QPointer<DockProgressFill> self(this);
    animation_.start(kAnimationDuration, TimingCurve::linear(), [self, from, progress](double p) {
        if (!self) return;
        self->shown_ = from + (progress - from) * p;
        self->update();
    });
}

void DockProgressFill::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = Defaults::standard().get(SettingsKeys::dockBackgroundRadius());
    QPainterPath clip;
    clip.addRoundedRect(rect(), radius, radius);
    p.setClipPath(clip);
    QColor fill = resolvedAccentColor();
    fill.setAlphaF(0.3);
    QPainterPath bar;
    bar.addRoundedRect(dockProgressFillRect(rect(), shown_, position_), radius, radius);
    p.fillPath(bar, fill);
}

UpdateNotificationDot::UpdateNotificationDot(UpdateServiceProtocol& service, QWidget* parent)
    : QWidget(parent), service_(service) {
    setFixedSize(kDiameter, kDiameter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&service_, &UpdateServiceProtocol::updateStatusChanged, this, &UpdateNotificationDot::refresh);
    refresh();
}

void UpdateNotificationDot::refresh() {
    setVisible(service_.updateStatus().kind == UpdateStatus::Kind::available);
    update();
}

void UpdateNotificationDot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(resolvedAccentColor());
    p.drawEllipse(QRectF(0, 0, kDiameter, kDiameter));
}

}  // namespace varomint
