#include "VaroMint_Pro/settingspages/keyboard/KeyboardShortcutStatusBadge.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace varomint {

namespace {

constexpr double kHorizontalInset = 8;
constexpr double kVerticalInset = 3;
constexpr double kFillOpacity = 0.12;

QFont badgeFont(const QWidget& widget) {
    QFont font = corvalle::settingsFont(corvalle::SettingsFont::caption, widget.font());
    font.setWeight(QFont::DemiBold);
    return font;
}

}  // namespace

KeyboardShortcutStatusBadge::KeyboardShortcutStatusBadge(const QString& title, const QString& help, QWidget* parent)
    : QWidget(parent), title_(title) {
    setToolTip(help);
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize KeyboardShortcutStatusBadge::sizeHint() const {
    const QSizeF text = QFontMetricsF(badgeFont(*this)).size(Qt::TextSingleLine, title_);
    return QSizeF(text.width() + 2 * kHorizontalInset, text.height() + 2 * kVerticalInset).toSize();
}

void KeyboardShortcutStatusBadge::paintEvent(QPaintEvent*) {
    const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    QPainterPath capsule;
    capsule.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    painter.fillPath(capsule, colors.primaryAt(kFillOpacity));
    painter.setFont(badgeFont(*this));
    painter.setPen(colors.secondaryText());
    painter.drawText(bounds, Qt::AlignCenter, title_);
}

}  // namespace varomint
