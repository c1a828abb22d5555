#include "Corvalle/controls/SettingsStyle.h"

#include "Corvalle/controls/BandedPainting.h"
#include "Corvalle/controls/SettingsColors.h"

#include <QChildEvent>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace corvalle {

namespace {

QPainterPath cardShape(const QRectF& rect, double radius) {
    // The hairline is centred on the outline; inset by half of it so the outer half stays visible.
    QPainterPath card;
    card.addRoundedRect(rect.adjusted(0.25, 0.25, -0.25, -0.25), radius, radius);
    return card;
}

}  // namespace

// The accent wash and the outline lie over the card's content, so they are drawn by a child
// that stays above the others and lets every click through.
class SettingsCardOverlay : public QWidget {
public:
    explicit SettingsCardOverlay(SettingsStyledCard& card) : QWidget(&card), card_(card) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override { card_.paintOverlay(*this, event->rect()); }

private:
    SettingsStyledCard& card_;
};

SettingsStyledCard::SettingsStyledCard(SettingsStyle style, QWidget* parent)
    : QWidget(parent), style_(style) {
    overlay_ = new SettingsCardOverlay(*this);
    const int h = qRound(style.horizontalPadding);
    const int v = qRound(style.verticalPadding);
    setContentsMargins(h, v, h, v);
}

void SettingsStyledCard::setHighlighted(bool highlighted) {
    if (style_.highlighted == highlighted) return;
    style_.highlighted = highlighted;
    overlay_->update();
}

void SettingsStyledCard::paintEvent(QPaintEvent* event) {
    const SettingsCardLayers layers = settingsCardLayers(SettingsColors::of(*this), style_.highlighted);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath card = cardShape(QRectF(rect()), style_.cornerRadius);
    paintInBands(p, event->rect(), [&] { p.fillPath(card, layers.fill); });
}

void SettingsStyledCard::paintOverlay(QWidget& overlay, const QRect& area) {
    const SettingsCardLayers layers = settingsCardLayers(SettingsColors::of(*this), style_.highlighted);
    QPainter p(&overlay);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath card = cardShape(QRectF(overlay.rect()), style_.cornerRadius);
    QPen pen(layers.outline, layers.outlineWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    paintInBands(p, area, [&] {
        if (layers.wash) p.fillPath(card, *layers.wash);
        p.drawPath(card);
    });
}

void SettingsStyledCard::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    // A child added later would cover the wash.
    if (event->type() == QEvent::ChildAdded && overlay_ && event->child() != overlay_ && event->child()->isWidgetType())
        overlay_->raise();
}

void SettingsStyledCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    overlay_->setGeometry(rect());
    overlay_->raise();
}

QWidget* settingsIndented(QWidget* content, double width, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(qRound(width));
    layout->addWidget(content, 1);
    return row;
}

}  // namespace corvalle
