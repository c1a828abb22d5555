#include "VaroMint_Pro/filetray/footer/VerticalMarqueeLabel.h"

#include "VaroMint_Pro/dock/icons/DockHoverStatusState.h"
#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/MarqueeText.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint {

VerticalMarqueeLabel::VerticalMarqueeLabel(QString title, DockHoverStatusState* hoverState, double width,
                                           double leadingInset, double dotSpacing, QWidget* parent)
    : QWidget(parent),
      title_(std::move(title)),
      hoverState_(hoverState),
      width_(width),
      leadingInset_(leadingInset),
      dotSpacing_(dotSpacing),
      hover_(0, [this](double) { update(); refreshTextColor(); }),
      marquee_(nullptr) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hover_.set(isHovering() ? 1 : 0);
    if (hoverState_) connect(hoverState_, &DockHoverStatusState::itemNameChanged, this, [this] { refresh(); });
    refresh();
}

double VerticalMarqueeLabel::textWidth(double width, double leadingInset, double dotSpacing) {
    return std::max(0.0, width - (kDotSize + leadingInset + dotSpacing));
}

bool VerticalMarqueeLabel::isHovering() const { return hoverState_ && hoverState_->itemName().has_value(); }

QString VerticalMarqueeLabel::text() const { return isHovering() ? *hoverState_->itemName() : title_; }

double VerticalMarqueeLabel::dotScale() const { return kIdleDotScale + (1 - kIdleDotScale) * hover_.value(); }

QColor VerticalMarqueeLabel::idleDotColor() { return withOpacity(secondaryColor(systemColorScheme()), kIdleDotOpacity); }

QColor VerticalMarqueeLabel::hoverDotColor() { return resolvedAccentColor(); }

QColor VerticalMarqueeLabel::dotColor() const { return mixed(idleDotColor(), hoverDotColor(), hover_.value()); }

double VerticalMarqueeLabel::textOpacity() const { return kIdleTextOpacity + (1 - kIdleTextOpacity) * hover_.value(); }

void VerticalMarqueeLabel::refresh() {
    const QString shown = text();
    if (!marquee_) {
        marquee_ = new MarqueeText(shown, kStartDelay, textWidth(), this);
        marquee_->setFont(systemFont(SystemTextStyle::caption2, QFont::DemiBold));
        marquee_->setAttribute(Qt::WA_TransparentForMouseEvents);
        marquee_->show();
    } else if (marquee_->text() != shown) {
        // A new text measures and waits its start delay again.
        marquee_->setText(shown);
    }
    const double target = isHovering() ? 1 : 0;
    if (hover_.value() != target) hover_.spring(target, kHoverSpring);
    refreshTextColor();
    place();
    update();
}

void VerticalMarqueeLabel::refreshTextColor() {
    if (!marquee_) return;
    QPalette palette = marquee_->palette();
    const QColor primary = primaryColor(systemColorScheme());
    palette.setColor(marquee_->foregroundRole(), withOpacity(primary, textOpacity()));
    marquee_->setPalette(palette);
}

void VerticalMarqueeLabel::place() {
    if (!marquee_) return;
    const double x = leadingInset_ + kDotSize + dotSpacing_;
    const double h = marquee_->sizeHint().height();
    const double w = std::min<double>(textWidth(), marquee_->sizeHint().width());
    marquee_->setGeometry(QRectF(x, (height() - h) / 2, std::max(0.0, w), h).toAlignedRect());
}

QSize VerticalMarqueeLabel::sizeHint() const {
    return {int(std::ceil(width_)), marquee_ ? marquee_->sizeHint().height() : int(kDotSize)};
}

void VerticalMarqueeLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = kDotSize * dotScale();
    const QPointF centre(leadingInset_ + kDotSize / 2, height() / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(dotColor());
    p.drawEllipse(QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side));
}

void VerticalMarqueeLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

}  // namespace varomint
