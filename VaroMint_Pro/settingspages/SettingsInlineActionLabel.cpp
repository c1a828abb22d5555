#include "VaroMint_Pro/settingspages/SettingsInlineActionLabel.h"

#include "Corvalle/controls/SettingsButtonLabel.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace varomint {

SettingsInlineActionLabel::SettingsInlineActionLabel(QString title, QString systemImage, QWidget* parent)
    : QWidget(parent), title_(std::move(title)), systemImage_(std::move(systemImage)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(title_);
}

QFont SettingsInlineActionLabel::labelFont() const { return systemFontOfSize(kFontSize, QFont::DemiBold); }

QSize SettingsInlineActionLabel::sizeHint() const {
    const corvalle::SettingsButtonLabel label{.symbol = systemImage_, .text = title_, .font = labelFont(), .color = Qt::white};
    const QSize content = label.size();
    return {content.width() + int(std::ceil(2 * kHorizontalInset)), content.height() + int(std::ceil(2 * kVerticalInset))};
}

void SettingsInlineActionLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath patch;
    patch.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    // The system's accent, not the settings' own: the label reads as a system control.
    p.fillPath(patch, palette().color(QPalette::Highlight));
    const corvalle::SettingsButtonLabel label{.symbol = systemImage_, .text = title_, .font = labelFont(), .color = Qt::white};
    label.paint(p, QRectF(rect()), devicePixelRatioF());
}

}  // namespace varomint
