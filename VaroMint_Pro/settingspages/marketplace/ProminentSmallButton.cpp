#include "VaroMint_Pro/settingspages/marketplace/ProminentSmallButton.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"

#include <QPainter>
#include <QPainterPath>

namespace varomint {

namespace {
constexpr int kHorizontalPadding = 10;
constexpr int kVerticalPadding = 3;
constexpr double kSpinnerSide = 10;
constexpr platform::Duration kSpinTime{900'000'000};

QFont captionMedium(const QFont& body) {
    QFont font = corvalle::settingsFont(corvalle::SettingsFont::caption, body);
    font.setWeight(QFont::Medium);
    return font;
}
}  // namespace

ProminentSmallButton::ProminentSmallButton(const QString& title, std::function<void()> action, QWidget* parent)
    : corvalle::SettingsPlainButton(parent) {
    setText(title);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    spin_.setChanged([this] {
        if (busy_ && !spin_.isMoving()) turn();
        update();
    });
    connect(this, &QAbstractButton::clicked, this, [this, action = std::move(action)] {
        // The platform refuses clicks on a disabled button; this holds for programmatic ones too.
        if (busy_ || !isEnabled() || !action) return;
        action();
    });
}

void ProminentSmallButton::setTint(std::optional<QColor> tint) {
    tint_ = tint;
    update();
}

void ProminentSmallButton::setBusy(bool busy) {
    if (busy_ == busy) return;
    busy_ = busy;
    if (busy_) turn();
    else spin_.jumpTo(0);
    updateGeometry();
    update();
}

void ProminentSmallButton::turn() {
    spin_.restartFrom(0);
    spin_.easeTo(360, kSpinTime, {0, 0, 1, 1});
}

QSize ProminentSmallButton::sizeHint() const {
    const QFontMetrics metrics(captionMedium(font()));
    const int height = metrics.height() + 2 * kVerticalPadding;
    if (busy_) return {kBusyWidth + 2 * kHorizontalPadding, height};
    return {metrics.horizontalAdvance(text()) + 2 * kHorizontalPadding, height};
}

void ProminentSmallButton::paintButton(QPainter& painter) {
    const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
    QPainterPath shape;
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    shape.addRoundedRect(bounds, 5, 5);
    painter.fillPath(shape, tint_.value_or(colors.accent));
    if (isHovered() && isEnabled()) painter.fillPath(shape, QColor(255, 255, 255, 26));
    if (busy_) {
        const QRectF spinner(bounds.center().x() - kSpinnerSide / 2, bounds.center().y() - kSpinnerSide / 2,
                             kSpinnerSide, kSpinnerSide);
        QPen pen(Qt::white, 1.5);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawArc(spinner, int(-spin_.value() * 16), 270 * 16);
        return;
    }
    painter.setPen(Qt::white);
    painter.setFont(captionMedium(font()));
    painter.drawText(bounds, Qt::AlignCenter, text());
}

}  // namespace varomint
