#include "Corvalle/shell/SettingsNewBadgeDot.h"

#include <QEvent>
#include <QPainter>

namespace corvalle {

namespace {
constexpr int kDiameter = 6;
}  // namespace

SettingsNewBadgeDot::SettingsNewBadgeDot(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(kDiameter, kDiameter);
    parent->installEventFilter(this);
    place();
    raise();
}

bool SettingsNewBadgeDot::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) place();
    return QWidget::eventFilter(watched, event);
}

void SettingsNewBadgeDot::place() {
    // A child cannot draw outside its parent, so the overhang lies inside the parent's corner.
    move(parentWidget()->width() - kDiameter, 0);
}

void SettingsNewBadgeDot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 59, 48));
    p.drawEllipse(QRectF(rect()));
}

}  // namespace corvalle
