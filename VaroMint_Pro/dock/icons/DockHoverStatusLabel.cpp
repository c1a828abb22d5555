#include "VaroMint_Pro/dock/icons/DockHoverStatusLabel.h"

#include "VaroMint_Pro/previews/stats/FluidGradientText.h"
#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace varomint {

namespace {

QFont titleFont() { return systemFont(SystemTextStyle::caption2, QFont::DemiBold); }
QFont valueFont() { return systemFont(SystemTextStyle::caption1, QFont::DemiBold); }

}  // namespace

DockHoverStatusLabel::DockHoverStatusLabel(Content content, QWidget* parent)
    : QWidget(parent), content_(std::move(content)), active_(content_.isActive ? 1 : 0) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedHeight(int(kHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    placeGradient();
}

void DockHoverStatusLabel::setContent(Content content) {
    if (content == content_) return;
    const bool activeChanged = content.isActive != content_.isActive;
    content_ = std::move(content);
    if (activeChanged)
        springTo(activeAnimation_, kActiveSpring, active_, content_.isActive ? 1.0 : 0.0, [this] { update(); });
    placeGradient();
    updateGeometry();
    update();
}

std::optional<QString> DockHoverStatusLabel::shownValue() const {
    return content_.value ? content_.value : content_.placeholder;
}

DockHoverStatusLabel::Layout DockHoverStatusLabel::layout() const {
    const double midY = kHeight / 2;
    Layout l;
    l.dot = QRectF(0, midY - kDotSize / 2, kDotSize, kDotSize);
    const double titleX = kDotSize + kSpacing;
    const double titleWidth = std::ceil(QFontMetricsF(titleFont()).horizontalAdvance(content_.title));
    // The title gives way only when the row cannot hold it.
    const double room = std::max(0.0, width() - titleX);
    l.title = QRectF(titleX, 0, std::min(titleWidth, room), kHeight);
    if (hasValueArea()) {
        const double valueX = l.title.right() + kSpacing;
        l.value = QRectF(valueX, 0, std::max(0.0, width() - valueX), kHeight);
    }
    return l;
}

QSize DockHoverStatusLabel::sizeHint() const {
    double w = kDotSize + kSpacing + std::ceil(QFontMetricsF(titleFont()).horizontalAdvance(content_.title));
    if (const auto text = shownValue()) w += kSpacing + std::ceil(QFontMetricsF(valueFont()).horizontalAdvance(*text));
    return {int(std::ceil(w)), int(kHeight)};
}

void DockHoverStatusLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeGradient();
}

void DockHoverStatusLabel::placeGradient() {
    if (!drawsGradient()) {
        delete gradient_.data();
        return;
    }
    if (!gradient_) {
        gradient_ = new FluidGradientText(*content_.value, content_.valueColors, this);
        gradient_->setFont(valueFont());
        gradient_->show();
    } else {
        gradient_->setContent(*content_.value, content_.valueColors);
    }
    const QRectF area = layout().value;
    const QSize natural = gradient_->sizeHint();
    gradient_->setGeometry(int(area.x()), int((kHeight - natural.height()) / 2), int(area.width()), natural.height());
}

void DockHoverStatusLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const ColorScheme scheme = systemColorScheme();
    const Layout l = layout();

    const QColor idle = withOpacity(secondaryColor(scheme), kInactiveDotOpacity);
    p.setPen(Qt::NoPen);
    p.setBrush(mixed(idle, resolvedAccentColor(), active_));
    const double d = kDotSize * dotScale();
    p.drawEllipse(QRectF(l.dot.center().x() - d / 2, l.dot.center().y() - d / 2, d, d));

    p.setFont(titleFont());
    p.setPen(withOpacity(primaryColor(scheme), kTitleOpacity));
    p.drawText(l.title, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(titleFont()).elidedText(content_.title, Qt::ElideRight, l.title.width()));

    const auto text = shownValue();
    if (!text || drawsGradient() || l.value.isEmpty()) return;
    p.setFont(valueFont());
    p.setPen(content_.value ? primaryColor(scheme) : secondaryColor(scheme));
    p.drawText(l.value, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(valueFont()).elidedText(*text, Qt::ElideMiddle, l.value.width()));
}

}  // namespace varomint
