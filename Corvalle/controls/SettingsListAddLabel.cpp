#include "Corvalle/controls/SettingsListAddLabel.h"

#include "Corvalle/controls/SettingsButtonLabel.h"
#include "Corvalle/controls/SettingsColors.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

#include <QPainter>
#include <QPainterPath>

namespace corvalle {

SettingsListAddLabel::SettingsListAddLabel(const QString& titleKey, const QString& systemImage, QWidget* parent)
    : QWidget(parent), title_(platform::Platform::current().localizer().localized(titleKey)), symbol_(systemImage) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QFont SettingsListAddLabel::labelFont() const {
    QFont f = font();
    f.setPointSizeF(std::max(f.pointSizeF() * 12.5 / 13, 6.0));
    f.setWeight(QFont::DemiBold);
    return f;
}

QSize SettingsListAddLabel::sizeHint() const {
    const SettingsButtonLabel label{.symbol = symbol_, .text = title_, .font = labelFont(), .color = Qt::black};
    return {label.size().width() + 20, label.size().height() + 20};
}

void SettingsListAddLabel::paintEvent(QPaintEvent*) {
    const SettingsColors colors = SettingsColors::of(*this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.375, 0.375, -0.375, -0.375), 7, 7);
    QPen dash(colors.stroke(), 0.75);
    dash.setDashPattern({4 / 0.75, 3 / 0.75});  // in line widths: 4 points on, 3 off
    dash.setCapStyle(Qt::FlatCap);
    p.setPen(dash);
    p.drawPath(shape);
    const SettingsButtonLabel label{
        .symbol = symbol_, .text = title_, .font = labelFont(), .color = colors.secondaryText(), .spacing = 5};
    label.paint(p, QRectF(rect()), devicePixelRatioF());
}

}  // namespace corvalle
