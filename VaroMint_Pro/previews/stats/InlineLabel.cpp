#include "VaroMint_Pro/previews/stats/InlineLabel.h"

#include "VaroMint_Pro/previews/stats/InlineLabelStyle.h"
#include "VaroMint_Pro/previews/stats/OpacityTransition.h"

#include <QFontMetricsF>
#include <QPainter>

namespace varomint {

InlineLabel::InlineLabel(QWidget* parent) : QWidget(parent), transition_(new OpacityTransition(this)) {}

InlineLabel::~InlineLabel() = default;

void InlineLabel::setText(std::optional<QString> text) {
    if (text == text_) return;
    const bool wasShown = text_.has_value();
    text_ = std::move(text);
    if (text_) drawnText_ = *text_;
    updateGeometry();
    if (text_ && !wasShown) {
        transition_->fadeTo(1);
    } else if (!text_ && wasShown) {
        transition_->fadeTo(0, [this] {
            if (!text_) drawnText_.clear();
            update();
        });
    } else {
        update();
    }
}

QSize InlineLabel::sizeHint() const {
    if (!text_) return {0, 0};
    const QFontMetricsF metrics(InlineLabelStyle::font(*this));
    return QSizeF(metrics.horizontalAdvance(*text_), metrics.height()).toSize() + QSize(1, 0);
}

void InlineLabel::paintEvent(QPaintEvent*) {
    if (drawnText_.isEmpty() || transition_->opacity() <= 0) return;
    QPainter painter(this);
    painter.setOpacity(transition_->opacity());
    painter.setFont(InlineLabelStyle::font(*this));
    painter.setPen(InlineLabelStyle::color(*this));
    painter.drawText(rect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(drawnText_, Qt::ElideRight, width()));
}

}  // namespace varomint
