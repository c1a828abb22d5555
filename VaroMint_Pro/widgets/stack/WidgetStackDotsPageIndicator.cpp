#include "VaroMint_Pro/widgets/stack/WidgetStackDotsPageIndicator.h"

#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr SpringCurve kFillSpring{WidgetStackDotsPageIndicator::kFillResponse, 1.0};

}  // namespace

WidgetStackDotsPageIndicator::WidgetStackDotsPageIndicator(Fields fields, QWidget* parent)
    : QWidget(parent), fields_(fields) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    moveEmphasis(false);
}

WidgetStackDotsPageIndicator::~WidgetStackDotsPageIndicator() { fill_.stop(); }

void WidgetStackDotsPageIndicator::setFields(Fields fields) {
    const bool sameDots = dotCount(fields) == dotCount(fields_);
    const bool moved = highlightedIndex(fields) != highlightedIndex(fields_);
    fields_ = fields;
    moveEmphasis(sameDots && moved);
    updateGeometry();
    update();
}

qint64 WidgetStackDotsPageIndicator::dotCount(const Fields& fields) { return std::max<qint64>(fields.count, 1); }

qint64 WidgetStackDotsPageIndicator::highlightedIndex(const Fields& fields) {
    return std::clamp<qint64>(fields.activeIndex, 0, dotCount(fields) - 1);
}

QSizeF WidgetStackDotsPageIndicator::frameSize(const Fields& fields) {
    return fields.isVerticalDock ? QSizeF(fields.iconSize, kLaneThickness) : QSizeF(kLaneThickness, fields.iconSize);
}

QList<QRectF> WidgetStackDotsPageIndicator::dotRects(const Fields& fields) {
    const qint64 n = dotCount(fields);
    const QSizeF frame = frameSize(fields);
    const double run = n * fields.dotSize + (n - 1) * fields.dotSpacing;
    QList<QRectF> rects;
    rects.reserve(n);
    for (qint64 i = 0; i < n; ++i) {
        const double along = i * (fields.dotSize + fields.dotSpacing);
        if (fields.isVerticalDock) {
            rects.push_back(QRectF((frame.width() - run) / 2 + along, (frame.height() - fields.dotSize) / 2,
                                   fields.dotSize, fields.dotSize));
        } else {
            rects.push_back(QRectF((frame.width() - fields.dotSize) / 2, (frame.height() - run) / 2 + along,
                                   fields.dotSize, fields.dotSize));
        }
    }
    return rects;
}

void WidgetStackDotsPageIndicator::moveEmphasis(bool animated) {
    const qint64 n = dotCount(fields_);
    const qint64 active = highlightedIndex(fields_);
    QList<double> target(n, 0.0);
    target[active] = 1;
    fill_.stop();
    if (!animated || emphasis_.size() != n) {
        emphasis_ = target;
        return;
    }
    from_ = emphasis_;
    fill_.start(kFillSpring, [this, target](double progress) {
        for (qsizetype i = 0; i < emphasis_.size(); ++i)
            emphasis_[i] = from_[i] + (target[i] - from_[i]) * progress;
        update();
    });
}

QSize WidgetStackDotsPageIndicator::sizeHint() const {
    const QSizeF frame = frameSize(fields_);
    return QSize(int(std::ceil(frame.width())), int(std::ceil(frame.height())));
}

void WidgetStackDotsPageIndicator::paintEvent(QPaintEvent*) {
    const ColorScheme scheme = systemColorScheme();
    const QColor active = withOpacity(primaryColor(scheme), kActiveOpacity);
    const QColor inactive = withOpacity(secondaryColor(scheme), kInactiveOpacity);
    const QSizeF frame = frameSize(fields_);
    const QPointF offset((width() - frame.width()) / 2, (height() - frame.height()) / 2);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QList<QRectF> rects = dotRects(fields_);
    for (qsizetype i = 0; i < rects.size(); ++i) {
        const double t = i < emphasis_.size() ? emphasis_[i] : 0;
        const QColor fill = mixed(inactive, active, t);
        painter.setBrush(fill);
        painter.drawEllipse(rects[i].translated(offset));
    }
}

}  // namespace varomint
