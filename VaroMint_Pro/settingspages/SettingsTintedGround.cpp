#include "VaroMint_Pro/settingspages/SettingsTintedGround.h"

#include "Corvalle/controls/SettingsColors.h"

#include <QPainter>
#include <QPainterPath>

namespace varomint {

SettingsTintedGround::SettingsTintedGround(double radius, double opacity, QWidget* parent)
    : QWidget(parent), radius_(radius), opacity_(opacity) {}

void SettingsTintedGround::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), radius_, radius_);
    painter.fillPath(path, corvalle::SettingsColors::of(*this).primaryAt(opacity_));
}

}  // namespace varomint
