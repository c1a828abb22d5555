#include "VaroMint_Pro/systemwidgets/clock/ClockTimeLabel.h"

#include "VaroMint_Pro/ui/MonospacedDigits.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {
constexpr double kScaleStep = 0.05;
}

ClockTimeLabel::ClockTimeLabel(QString text, QFont font, QColor color, QWidget* parent)
    : QWidget(parent), text_(std::move(text)), font_(std::move(font)), color_(std::move(color)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QFont ClockTimeLabel::scaled(double scale) const {
    QFont font = font_;
    if (font_.pointSizeF() > 0) font.setPointSizeF(font_.pointSizeF() * scale);
    else font.setPixelSize(std::max(1, int(std::lround(font_.pixelSize() * scale))));
    return font;
}

double ClockTimeLabel::appliedScale() const {
    // Stepped and measured: font sizes are whole pixels, so the width does not scale evenly.
    for (double scale = 1; scale > kMinimumScale; scale -= kScaleStep)
        if (monospacedDigitsWidth(text_, QFontMetricsF(scaled(scale))) <= width()) return scale;
    return kMinimumScale;
}

QSize ClockTimeLabel::sizeHint() const {
    const QFontMetricsF metrics(font_);
    return {int(std::ceil(monospacedDigitsWidth(text_, metrics))), int(std::ceil(metrics.height()))};
}

QSize ClockTimeLabel::minimumSizeHint() const {
    const QSize full = sizeHint();
    return {int(std::ceil(full.width() * kMinimumScale)), full.height()};
}

void ClockTimeLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = scaled(appliedScale());
    const QFontMetricsF metrics(font);
    p.setFont(font);
    p.setPen(color_);
    QString shown = text_;
    // Still too wide at the smallest size: the end gives way to an ellipsis.
    while (shown.size() > 1 && monospacedDigitsWidth(shown, metrics) > width())
        shown = text_.left(shown.size() - 2) + QChar(0x2026);
    const double textWidth = monospacedDigitsWidth(shown, metrics);
    const double baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    drawMonospacedDigits(p, QPointF((width() - textWidth) / 2, baseline), shown, metrics);
}

}  // namespace varomint
