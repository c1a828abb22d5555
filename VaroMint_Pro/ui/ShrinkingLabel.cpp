#include "VaroMint_Pro/ui/ShrinkingLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr double kScaleStep = 0.05;

QString shown(QString text) {
    if (text.size() > ShrinkingLabel::kMaxCharacters) text.truncate(ShrinkingLabel::kMaxCharacters);
    for (QChar& c : text)
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u' ';
    return text;
}

}  // namespace

ShrinkingLabel::ShrinkingLabel(QString text, QFont font, int maxLines, double minimumScale, Qt::Alignment alignment,
                               QWidget* parent)
    : QWidget(parent),
      text_(shown(std::move(text))),
      font_(std::move(font)),
      maxLines_(std::max(1, maxLines)),
      minimumScale_(std::clamp(minimumScale, 0.1, 1.0)),
      alignment_(alignment),
      color_(palette().color(QPalette::WindowText)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ShrinkingLabel::setColor(const QColor& color) {
    color_ = color;
    update();
}

QFont ShrinkingLabel::scaled(double scale) const {
    QFont font = font_;
    if (font.pointSizeF() > 0) font.setPointSizeF(font_.pointSizeF() * scale);
    else font.setPixelSize(std::max(1, int(std::lround(font_.pixelSize() * scale))));
    return font;
}

QStringList ShrinkingLabel::wrap(const QFont& font, int width) const {
    QTextLayout layout(text_, font);
    QTextOption option;
    option.setWrapMode(maxLines_ > 1 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        lines.append(text_.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

ShrinkingLabel::Fit ShrinkingLabel::fit(int width) const {
    if (text_.isEmpty()) return {1, {QString()}};
    for (double scale = 1; scale >= minimumScale_ - 1e-9; scale -= kScaleStep) {
        const QFont font = scaled(scale);
        const QStringList lines = wrap(font, width);
        const bool fitsWidth = maxLines_ > 1 || QFontMetricsF(font).horizontalAdvance(text_) <= width;
        if (lines.size() <= maxLines_ && fitsWidth) return {scale, lines};
    }
    // Too long even at the smallest size: the last line that shows ends with an ellipsis.
    const QFont font = scaled(minimumScale_);
    QStringList lines = wrap(font, width);
    if (lines.size() > maxLines_) {
        QStringList rest = lines.mid(maxLines_ - 1);
        lines = lines.mid(0, maxLines_ - 1);
        lines.append(rest.join(u' '));
    }
    lines.back() = QFontMetricsF(font).elidedText(lines.back(), Qt::ElideRight, std::max(1, width));
    return {minimumScale_, lines};
}

QSize ShrinkingLabel::sizeHint() const {
    const QFontMetricsF metrics(font_);
    return {int(std::ceil(metrics.horizontalAdvance(text_))) + 1, int(std::ceil(metrics.height()))};
}

QSize ShrinkingLabel::minimumSizeHint() const {
    return {0, int(std::ceil(QFontMetricsF(scaled(minimumScale_)).height()))};
}

int ShrinkingLabel::heightForWidth(int width) const {
    const Fit f = fit(width);
    return int(std::ceil(QFontMetricsF(scaled(f.scale)).height() * double(f.lines.size())));
}

void ShrinkingLabel::paintEvent(QPaintEvent*) {
    const Fit f = fit(width());
    const QFont font = scaled(f.scale);
    const QFontMetricsF metrics(font);
    QPainter painter(this);
    painter.setFont(font);
    painter.setPen(color_);
    const double lineHeight = metrics.height();
    const double total = lineHeight * double(f.lines.size());
    double y = (height() - total) / 2;
    if (alignment_ & Qt::AlignTop) y = 0;
    for (const QString& line : f.lines) {
        const QRectF box(0, y, width(), lineHeight);
        painter.drawText(box, int((alignment_ & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter) | Qt::TextSingleLine, line);
        y += lineHeight;
    }
}

}  // namespace varomint
