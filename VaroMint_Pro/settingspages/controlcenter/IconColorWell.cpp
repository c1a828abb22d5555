#include "VaroMint_Pro/settingspages/controlcenter/IconColorWell.h"

#include "Corvalle/controls/SettingsColors.h"

#include <QColorDialog>
#include <QPainter>

namespace varomint {

IconColorWell::IconColorWell(std::function<void(const QColor&)> chosen, QWidget* parent)
    : QAbstractButton(parent), chosen_(std::move(chosen)) {
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        const QColor picked = QColorDialog::getColor(color_, window(), QString());
        if (picked.isValid() && chosen_) chosen_(picked);
    });
}

void IconColorWell::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
}

void IconColorWell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(colors.stroke(), 1));
    p.setBrush(colors.primaryAt(0.04));
    p.drawRoundedRect(frame, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(color_);
    p.drawRoundedRect(frame.adjusted(3, 3, -3, -3), 3, 3);
}

}  // namespace varomint
