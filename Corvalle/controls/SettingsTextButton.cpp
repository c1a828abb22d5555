#include "Corvalle/controls/SettingsTextButton.h"

#include "Corvalle/controls/SettingsColors.h"

#include <QFontMetrics>
#include <QPainter>

namespace corvalle {

SettingsTextButton::SettingsTextButton(const QString& title, const QFont& font, Tint tint, bool dimsOnHover,
                                       QWidget* parent)
    : SettingsPlainButton(parent), tint_(tint), dimsOnHover_(dimsOnHover) {
    setText(title);
    setFont(font);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SettingsTextButton::sizeHint() const {
    const QFontMetrics m(font());
    return {m.horizontalAdvance(text()) + 2, m.height() + 2};
}

void SettingsTextButton::paintButton(QPainter& painter) {
    const SettingsColors colors = SettingsColors::of(*this);
    painter.setPen(tint_ == Tint::accent ? colors.accent : colors.secondaryText());
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace corvalle
