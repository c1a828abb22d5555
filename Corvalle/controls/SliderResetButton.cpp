#include "Corvalle/controls/SliderResetButton.h"

#include "Corvalle/controls/SettingsColors.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace corvalle {

SliderResetButton::SliderResetButton(bool canReset, std::function<void()> action, QWidget* parent)
    : SettingsPlainButton(parent), canReset_(canReset) {
    setText(platform::Platform::current().localizer().localized(QStringLiteral("Reset")));
    connect(this, &QAbstractButton::clicked, this, [this, action = std::move(action)] {
        if (canReset_ && action) action();
    });
    setEnabled(canReset_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SliderResetButton::setCanReset(bool canReset) {
    if (canReset_ == canReset) return;
    canReset_ = canReset;
    setEnabled(canReset);
    update();
}

QFont SliderResetButton::labelFont() const {
    QFont f = font();
    f.setPointSizeF(std::max(font().pointSizeF() * 11 / 13, 6.0));
    f.setWeight(QFont::Medium);
    return f;
}

QSize SliderResetButton::sizeHint() const {
    const QFontMetrics m(labelFont());
    return {m.horizontalAdvance(text()) + 16, m.height() + 6};
}

double SliderResetButton::opacity() const {
    if (!canReset_) return 0.4;
    return isHovered() ? 0.7 : 1;
}

void SliderResetButton::paintButton(QPainter& painter) {
    const SettingsColors colors = SettingsColors::of(*this);
    QPainterPath capsule;
    const QRectF r = QRectF(rect());
    capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
    painter.fillPath(capsule, colors.primaryAt(canReset_ ? 0.08 : 0.04));
    painter.setFont(labelFont());
    painter.setPen(colors.primary);
    painter.drawText(r, Qt::AlignCenter, text());
}

}  // namespace corvalle
