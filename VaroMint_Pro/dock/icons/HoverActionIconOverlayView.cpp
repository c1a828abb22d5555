#include "VaroMint_Pro/dock/icons/HoverActionIconOverlayView.h"

#include "VaroMint_Pro/dock/icons/DockHoverSpring.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"

#include <QEvent>
#include <QGraphicsBlurEffect>
#include <QMouseEvent>
#include <QPainter>

namespace varomint {

HoverActionIconOverlayView::HoverActionIconOverlayView(QWidget* content, HoverActionIconOverlay overlay)
    : QWidget(content->parentWidget()),
      content_(content),
      overlay_(std::move(overlay)),
      blurEffect_(new QGraphicsBlurEffect(content)),
      blur_(overlay_.look().contentBlurRadius, [this](double radius) { applyBlur(radius); }),
      glyph_(overlay_.isVisible ? 1 : 0, [this](double) { update(); }) {
    blurEffect_->setBlurHints(QGraphicsBlurEffect::QualityHint);
    content->setGraphicsEffect(blurEffect_);
    applyBlur(blur_.value());
    setGeometry(content->geometry());
    content->installEventFilter(this);
    setVisible(content->isVisibleTo(parentWidget()));
    raise();
    follow();
}

void HoverActionIconOverlayView::setOverlay(HoverActionIconOverlay overlay) {
    const bool visibilityChanged = overlay.isVisible != overlay_.isVisible;
    overlay_ = std::move(overlay);
    if (visibilityChanged) {
        blur_.spring(overlay_.look().contentBlurRadius, HoverActionIconOverlay::kBlurSpring);
        glyph_.spring(overlay_.isVisible ? 1 : 0, kDockHoverSpring);
    }
    follow();
    update();
}

// Off while nothing is blurred: an idle effect still redirects the content's drawing, which
// QWidget::render (the dock's scaled pictures) then places off by the content's offset.
void HoverActionIconOverlayView::applyBlur(double radius) {
    const bool wasEnabled = blurEffect_->isEnabled();
    blurEffect_->setBlurRadius(radius);
    blurEffect_->setEnabled(radius > 0.01);
    // The blurred drawing may reach past what the effect reports; once it ends, the whole
    // neighbourhood is drawn again so that nothing of it stays behind.
    if (wasEnabled && !blurEffect_->isEnabled() && content_)
        if (QWidget* window = content_->window())
            window->update(QRect(content_->mapTo(window, QPoint()), content_->size()).adjusted(-16, -16, 16, 16));
}

void HoverActionIconOverlayView::follow() {
    const HoverActionIconOverlay::Look look = overlay_.look();
    setAttribute(Qt::WA_TransparentForMouseEvents, !look.glyphTakesClicks);
    setAccessibleName(look.glyphIsButton ? overlay_.buttonAccessibilityLabel() : QString());
}

bool HoverActionIconOverlayView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize) setGeometry(content_->geometry());
        else if (type == QEvent::Show || type == QEvent::Hide) setVisible(type == QEvent::Show);
    }
    return QWidget::eventFilter(watched, event);
}

void HoverActionIconOverlayView::paintEvent(QPaintEvent*) {
    const double p = glyph_.value();
    if (p <= 0) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double scale = HoverActionIconOverlay::kHiddenGlyphScale + (1 - HoverActionIconOverlay::kHiddenGlyphScale) * p;
    const double side = overlay_.iconSize;
    const QRectF box(-side / 2, -side / 2, side, side);
    painter.translate(QRectF(rect()).center());
    painter.scale(scale, scale);
    painter.setOpacity(std::min(1.0, p));
    const double dpr = devicePixelRatioF();
    platform::Symbols& symbols = platform::Platform::current().symbols();
    const QImage glyph = symbols.image(overlay_.systemName, {.pointSize = side, .color = overlay_.glyphColor(), .scale = dpr});
    QImage shadow = DockTileLookEffect::shadowOf(glyph, HoverActionIconOverlay::kShadowRadius * dpr, overlay_.shadowOpacity);
    painter.drawImage(box.translated(0, HoverActionIconOverlay::kShadowOffsetY), shadow);
    painter.drawImage(box, glyph);
}

void HoverActionIconOverlayView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && overlay_.look().glyphTakesClicks) return event->accept();
    event->ignore();
}

// A button: the action runs when the press ends over the glyph.
void HoverActionIconOverlayView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) overlay_.click();
}

}  // namespace varomint
