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
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::ArrowCursor);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) { isOn_->setValue(on); });
    isOn_->follow([this](const bool& on) {
        const QSignalBlocker quiet(this);
        setChecked(on);
        update();
    });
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
    p.fillPath(pill, isChecked() ? colors.accent : colors.primaryAt(0.20, 0.12));
    const double knob = track.height() - 4;
    const double x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    p.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
}

}  // namespace corvalle
