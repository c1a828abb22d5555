#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/dockmodel/DockItemImage.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIconGeometry.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace varomint {

namespace {

// The whole image inside `frame`, keeping its aspect ratio, centred.
QRectF fitted(const QSizeF& image, const QRectF& frame) {
    if (image.isEmpty()) return frame;
    const QSizeF size = image.scaled(frame.size(), Qt::KeepAspectRatio);
    return {frame.center().x() - size.width() / 2, frame.center().y() - size.height() / 2, size.width(), size.height()};
}

// The image covering `frame`, keeping its aspect ratio, centred; the overflow is clipped by the caller.
QRectF filled(const QSizeF& image, const QRectF& frame) {
    if (image.isEmpty()) return frame;
    const QSizeF size = image.scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
    return {frame.center().x() - size.width() / 2, frame.center().y() - size.height() / 2, size.width(), size.height()};
}

QRectF scaledAboutCentre(const QRectF& rect, double k) {
    const QSizeF size = rect.size() * k;
    return {rect.center().x() - size.width() / 2, rect.center().y() - size.height() / 2, size.width(), size.height()};
}

void paintCustomIcon(QPainter& painter, const QImage& image, const DockItemIconPresentation& p, double side,
                     DockItemIcon::CustomIconRenderMode mode) {
    const auto layout = dockItemIconGeometry::customIconLayout(side, p.customIconInsetPadding, p.customIconBaseSize);
    const QRectF inner(layout.inset, layout.inset, layout.inner, layout.inner);
    QPainterPath clip;
    if (mode == DockItemIcon::CustomIconRenderMode::dockSlot)
        clip.addRoundedRect(inner, layout.innerCornerRadius, layout.innerCornerRadius);
    else
        clip.addRoundedRect(QRectF(0, 0, side, side), layout.outerCornerRadius, layout.outerCornerRadius);
    painter.save();
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.drawImage(scaledAboutCentre(filled(image.size(), inner), p.customIconScale), image);
    painter.restore();
}

}  // namespace

DockItemIcon::DockItemIcon(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

void DockItemIcon::setPresentation(const DockItemIconPresentation& presentation) {
    if (presentation == presentation_) return;
    presentation_ = presentation;
    update();
}

void DockItemIcon::setSize(double size) {
    if (size == size_) return;
    size_ = size;
    updateGeometry();
    update();
}

void DockItemIcon::setCustomIconRenderMode(CustomIconRenderMode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    update();
}

QSize DockItemIcon::sizeHint() const { return QSize(int(std::ceil(size_)), int(std::ceil(size_))); }

bool DockItemIcon::paintSymbol(QPainter& painter, const QString& name, const QRectF& frame, const QColor& color) {
    const platform::Symbols& symbols = platform::Platform::current().symbols();
    if (name.isEmpty() || !symbols.exists(name)) return false;
    // The set's symbols are square; drawn at the device's resolution, so they stay sharp.
    const QRectF square = fitted(QSizeF(1, 1), frame);
    platform::SymbolConfiguration configuration;
    configuration.pointSize = square.width();
    configuration.color = color;
    configuration.scale = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    painter.drawImage(square, symbols.image(name, configuration));
    return true;
}

void DockItemIcon::paintContent(QPainter& painter, const DockItemIconPresentation& p, const QRectF& frame,
                                const QColor& secondary) {
    using Kind = DockItemIconPresentation::Content::Kind;
    if (p.content.kind == Kind::separator || p.content.kind == Kind::spacer) return;
    if (p.content.kind == Kind::symbol && paintSymbol(painter, p.content.symbolName, frame, secondary)) return;
    const QImage image = p.content.toImage();
    if (image.isNull()) return;
    if (!p.customIconPath && paintSymbol(painter, DockItemImage::symbolNameOf(image), frame, secondary)) return;
    // A custom icon covers the frame; anything else is shown whole.
    painter.save();
    painter.setClipRect(frame, Qt::IntersectClip);
    painter.drawImage(p.customIconPath ? filled(image.size(), frame) : fitted(image.size(), frame), image);
    painter.restore();
}

void DockItemIcon::paint(QPainter& painter, const DockItemIconPresentation& p, double side, CustomIconRenderMode mode,
                         const QColor& secondary) {
    using Kind = DockItemIconPresentation::Content::Kind;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame(0, 0, side, side);
    switch (p.content.kind) {
    case Kind::symbol:
        if (paintSymbol(painter, p.content.symbolName, frame, secondary)) break;
        [[fallthrough]];  // the generic application icon stands in
    case Kind::image: {
        const QImage image = p.content.toImage();
        if (p.content.kind == Kind::image && p.customIconPath)
            paintCustomIcon(painter, image, p, side, mode);
        else if (!paintSymbol(painter, DockItemImage::symbolNameOf(image), frame, secondary))
            painter.drawImage(fitted(image.size(), frame), image);
        break;
    }
    case Kind::separator: {
        QColor fill = secondary;
        fill.setAlphaF(0.4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(dockItemIconGeometry::separatorBar(side), 2, 2);
        break;
    }
    case Kind::spacer: {
        QColor stroke = secondary;
        stroke.setAlphaF(0.3);
        QPen pen(stroke, 1, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setDashPattern({3, 2});
        pen.setMiterLimit(10);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Stroked inside its border.
        painter.drawRoundedRect(dockItemIconGeometry::spacerSquare(side).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        break;
    }
    }
}

void DockItemIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPointF origin((width() - size_) / 2, (height() - size_) / 2);
    painter.translate(origin);
    paint(painter, presentation_, size_, mode_, palette().color(QPalette::WindowText));
}

}  // namespace varomint
