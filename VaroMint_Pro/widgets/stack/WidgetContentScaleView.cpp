#include "VaroMint_Pro/widgets/stack/WidgetContentScaleView.h"

#include <QGraphicsEffect>
#include <QPainter>

namespace varomint {

// Replaces the painting of the view and of its content with the content drawn scaled, reaching
// as far as the scaled drawing does.
class WidgetContentScaleView::ScaledDrawing : public QGraphicsEffect {
public:
    explicit ScaledDrawing(WidgetContentScaleView& view) : view_(view) {}

    QRectF boundingRectFor(const QRectF& rect) const override {
        const double s = view_.scale_;
        QRectF scaled(0, 0, rect.width() * s, rect.height() * s);
        scaled.moveCenter(rect.center());
        return rect.united(scaled);
    }

protected:
    void draw(QPainter* painter) override {
        const QRectF bounds = view_.rect();
        const double s = view_.scale_;
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->translate(bounds.center());
        painter->scale(s, s);
        painter->translate(-bounds.center());
        view_.content_->render(painter, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
        painter->restore();
    }

private:
    WidgetContentScaleView& view_;
};

WidgetContentScaleView::WidgetContentScaleView(double scale, QWidget* content, QWidget* parent)
    : QWidget(parent), scale_(scale), content_(content) {
    content_->setParent(this);
    content_->move(0, 0);
    content_->show();
    setGraphicsEffect(new ScaledDrawing(*this));
}

// The drawing reads this view: it goes before the widget's own teardown can ask it for bounds.
WidgetContentScaleView::~WidgetContentScaleView() { setGraphicsEffect(nullptr); }

void WidgetContentScaleView::resizeEvent(QResizeEvent* event) {
    content_->resize(size());
    QWidget::resizeEvent(event);
}

}  // namespace varomint
