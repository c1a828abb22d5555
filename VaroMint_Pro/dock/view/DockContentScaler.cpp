#include "VaroMint_Pro/dock/view/DockContentScaler.h"

#include "VaroMint_Pro/dock/view/DockContentScalerInput.h"
#include "VaroMint_Pro/ui/SelfDrawingView.h"

#include <QGraphicsEffect>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint {

DockContentScaler::Geometry DockContentScaler::geometry() const {
    Geometry g;
    g.layoutExtent = effectiveExtent <= designExtent ? designExtent : effectiveExtent;
    if (frame) {
        g.layoutSize = frame(g.layoutExtent);
        g.finalSize = frame(effectiveExtent);
    }
    // A ratio of non-finite extents is no scale at all.
    const double scale = g.layoutExtent > 0 ? effectiveExtent / g.layoutExtent : 1;
    g.scale = std::isfinite(scale) ? scale : 1;
    return g;
}

namespace {

QSize widgetSize(const QSizeF& size) {
    const auto side = [](double v) { return std::isfinite(v) && v > 0 ? int(std::ceil(v)) : 0; };
    return {side(size.width()), side(size.height())};
}

}  // namespace

// Replaces the painting of the view and of its content with the content drawn scaled.
class DockContentScalerView::ScaledDrawing : public QGraphicsEffect {
public:
    explicit ScaledDrawing(DockContentScalerView& view) : view_(view) {}

protected:
    void draw(QPainter* painter) override { view_.drawScaled(*painter); }

private:
    DockContentScalerView& view_;
};

DockContentScalerView::DockContentScalerView(DockContentScaler scaler, QWidget* content, QWidget* parent)
    : QWidget(parent), scaler_(std::move(scaler)), content_(content) {
    content_->setParent(this);
    content_->move(0, 0);
    content_->show();
    setGraphicsEffect(new ScaledDrawing(*this));
    setMouseTracking(true);
    setAcceptDrops(true);
    input_ = std::make_unique<DockContentScalerInput>(*this, *content_, [this](QPointF at) {
        return contentTransform().inverted().map(at);
    });
    layoutContent();
}

DockContentScalerView::~DockContentScalerView() = default;

void DockContentScalerView::handContentTo(QWidget& parent) {
    input_->detach();
    input_.reset();
    content_->setParent(&parent);
}

bool DockContentScalerView::event(QEvent* event) {
    if (input_ && input_->handle(event)) return true;
    return QWidget::event(event);
}

void DockContentScalerView::hideEvent(QHideEvent* event) {
    if (input_) input_->detach();
    QWidget::hideEvent(event);
}

QTransform DockContentScalerView::contentTransform() const {
    const DockContentScaler::Geometry g = scaler_.geometry();
    // Centred in the final frame, scaled about the content's centre.
    const QPointF centre = QRectF(rect()).center();
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(g.scale, g.scale);
    t.translate(-g.layoutSize.width() / 2, -g.layoutSize.height() / 2);
    return t;
}

void DockContentScalerView::setScaler(DockContentScaler scaler) {
    scaler_ = std::move(scaler);
    layoutContent();
    updateGeometry();
    redraw(*this);
}

QSize DockContentScalerView::sizeHint() const { return widgetSize(scaler_.geometry().finalSize); }

void DockContentScalerView::layoutContent() { content_->resize(widgetSize(scaler_.geometry().layoutSize)); }

void DockContentScalerView::drawScaled(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setTransform(contentTransform(), true);
    // Only the content under the area Qt draws now (its system clip): a part that changed
    // leaves the rest of the content unpainted.
    QRegion area;
    bool invertible = false;
    const QTransform back = p.deviceTransform().inverted(&invertible);
    const QRegion device = p.paintEngine() ? p.paintEngine()->systemClip() : QRegion();
    if (invertible)
        for (const QRect& r : device) area += back.mapRect(QRectF(r)).toAlignedRect().adjusted(-1, -1, 1, 1);
    area &= content_->rect();
    if (!invertible || device.isEmpty()) area = content_->rect();
    // Drawn unscaled into a picture, then placed: Qt places the drawing of a widget with its own
    // graphics effect by the device's pixel ratio, never by a painter's scale, so a child drawing
    // through an effect would vanish from a scaled painter. The picture has the device's pixels
    // where they are finer than the layout's; Qt misplaces children in a picture of a ratio
    // below one, so coarser devices take the layout's pixels, smoothed as they are placed.
    const QTransform placed = p.deviceTransform();
    const double ratio = std::max(1.0, std::hypot(placed.m11(), placed.m12()));
    if (!area.isEmpty() && std::isfinite(ratio) && ratio > 0) {
        const QRect bounds = area.boundingRect();
        QImage picture(QSize(int(std::ceil(bounds.width() * ratio)), int(std::ceil(bounds.height() * ratio))),
                       QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        // A content without a background of its own is drawn without Qt's pass where it can be.
        if (content_->testAttribute(Qt::WA_NoSystemBackground)) renderViewTree(*content_, picture, QPoint(), area);
        else content_->render(&picture, QPoint(), area, QWidget::DrawChildren | QWidget::DrawWindowBackground);
        p.drawImage(QRectF(bounds.topLeft(), QSizeF(picture.size()) / ratio), picture);
    }
    p.restore();
}

}  // namespace varomint
