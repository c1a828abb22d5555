#include "Corvalle/controls/SettingsSwitch.h"

#include "Corvalle/controls/SettingsColors.h"

#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>

namespace corvalle {

SettingsSwitch::SettingsSwitch(std::shared_ptr<ValueBinding<bool>> isOn, QWidget* parent)
    : QAbstractButton(parent), isOn_(std::move(isOn)) {
    setCheckable(true);
    setChecked(isOn_->value());
    knob_.jumpTo(isChecked() ? 1 : 0);
    knob_.setChanged([this] { update(); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::ArrowCursor);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        slide();
        isOn_->setValue(on);
    });
    isOn_->follow([this](const bool& on) {
        const QSignalBlocker quiet(this);
        setChecked(on);
        slide();
        update();
    });
}

void SettingsSwitch::slide() {
    knob_.moveTo(isChecked() ? 1 : 0, kStateSpring, *this);
}

void SettingsSwitch::paintEvent(QPaintEvent*) {
    const SettingsColors colors = SettingsColors::of(*this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) p.setOpacity(0.5);
    const QSizeF size = sizeHint();
    const QRectF track(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    QPainterPath pill;
    pill.addRoundedRect(track, track.height() / 2, track.height() / 2);
    const double on = knob_.value();
    p.fillPath(pill, mixColor(colors.primaryAt(0.20, 0.12), colors.accent, on));
    const double knob = track.height() - 4;
    const double x = track.left() + 2 + (track.width() - 4 - knob) * on;
    p.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
}

}  // namespace corvalle
