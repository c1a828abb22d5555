#include "Corvalle/controls/SettingsActionButton.h"

#include "Corvalle/controls/SettingsFont.h"

#include <QPainter>

namespace corvalle {

namespace {
constexpr int kHorizontalPadding = 16;
constexpr int kVerticalPadding = 8;
constexpr int kMinimumHeight = 32;
constexpr double kSpinnerSide = 14;
constexpr platform::Duration kSpinTime{900'000'000};
}  // namespace

SettingsActionButton::SettingsActionButton(const QString& title, std::optional<QString> symbolName, bool isLoading,
                                           bool isDisabled, std::function<void()> action, QWidget* parent)
    : SettingsPlainButton(parent), title_(title), symbolName_(std::move(symbolName)), loading_(isLoading),
      disabled_(isDisabled) {
    setText(title);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spin_.setChanged([this] {
        if (loading_ && !spin_.isMoving()) turn();
        update();
    });
    connect(this, &QAbstractButton::clicked, this, [this, action = std::move(action)] {
        // The platform's disabled state already refuses clicks; this holds for programmatic ones too.
        if (disabled_ || loading_ || !action) return;
        action();
    });
    refresh();
}

void SettingsActionButton::setLoading(bool loading) {
    if (loading_ == loading) return;
    loading_ = loading;
    refresh();
}

void SettingsActionButton::setDisabled(bool disabled) {
    if (disabled_ == disabled) return;
    disabled_ = disabled;
    refresh();
}

void SettingsActionButton::setTitle(const QString& title) {
    title_ = title;
    setText(title);
    updateGeometry();
    update();
}

void SettingsActionButton::turn() {
    spin_.restartFrom(0);
    spin_.easeTo(360, kSpinTime, {0, 0, 1, 1});
}

void SettingsActionButton::refresh() {
    setEnabled(!loading_ && !disabled_);
    if (!loading_) spin_.jumpTo(0);
    else if (!spin_.isMoving()) turn();
    updateGeometry();
    update();
}

SettingsButtonLabel SettingsActionButton::label(const QColor& color) const {
    SettingsButtonLabel l;
    l.symbol = loading_ ? std::nullopt : symbolName_;
    l.text = title_;
    l.font = settingsFont(SettingsFont::button, font());
    l.color = color;
    l.spacing = 8;
    return l;
}

QSize SettingsActionButton::sizeHint() const {
    QSize s = label(Qt::black).size();
    if (loading_) s.rwidth() += int(kSpinnerSide) + 8;
    return {s.width() + 2 * kHorizontalPadding, std::max(kMinimumHeight, s.height() + 2 * kVerticalPadding)};
}

QRectF SettingsActionButton::shapeRect() const { return QRectF(rect()); }

void SettingsActionButton::paintLabel(QPainter& painter, const QColor& color) {
    const SettingsButtonLabel l = label(color);
    QSizeF natural = l.size();
    if (loading_) natural.rwidth() += kSpinnerSide + 8;
    QRectF area = QRectF(rect()).adjusted(kHorizontalPadding, kVerticalPadding, -kHorizontalPadding, -kVerticalPadding);
    const double x = area.left() + std::max(0.0, (area.width() - natural.width()) / 2);
    if (loading_) {
        // The spinner at 0.6 of its 14-point frame.
        const double side = kSpinnerSide * 0.6;
        const QRectF spinner(x + (kSpinnerSide - side) / 2, area.center().y() - side / 2, side, side);
        QPen pen(color, 1.6);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawArc(spinner, int(-spin_.value() * 16), 270 * 16);
        area.setLeft(x + kSpinnerSide + 8);
        area.setWidth(natural.width() - kSpinnerSide - 8);
    } else {
        area = QRectF(x, area.top(), natural.width(), area.height());
    }
    l.paint(painter, area, devicePixelRatioF());
}

}  // namespace corvalle
