#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"

#include "VaroMint_Pro/ui/DrawingChange.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

// The size of what `painter` draws on; none (invalid) without a device.
QSize deviceSize(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return device ? QSize(device->width(), device->height()) : QSize();
}

// Three box blurs of the alpha channel approach a gaussian of the radius.
void blurAlpha(QImage& image, int radius) {
    if (radius < 1) return;
    const int w = image.width(), h = image.height();
    std::vector<int> line(std::max(w, h));
    const auto pass = [&](bool horizontal) {
        const int length = horizontal ? w : h, count = horizontal ? h : w;
        for (int j = 0; j < count; ++j) {
            const auto at = [&](int i) -> QRgb& {
                return reinterpret_cast<QRgb*>(image.scanLine(horizontal ? j : i))[horizontal ? i : j];
            };
            for (int i = 0; i < length; ++i) line[i] = qAlpha(at(i));
            int sum = 0;
            for (int i = -radius; i <= radius; ++i) sum += line[std::clamp(i, 0, length - 1)];
            for (int i = 0; i < length; ++i) {
                at(i) = qRgba(0, 0, 0, sum / (2 * radius + 1));
                sum += line[std::min(i + radius + 1, length - 1)] - line[std::max(i - radius, 0)];
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
}

}  // namespace

DockTileLookEffect& DockTileLookEffect::of(QWidget& tile) {
    if (auto* effect = qobject_cast<DockTileLookEffect*>(tile.graphicsEffect())) return *effect;
    auto* effect = new DockTileLookEffect(&tile);
    effect->setEnabled(false);  // until a layer sets a look
    tile.setGraphicsEffect(effect);  // the widget owns it
    return *effect;
}

DockTileLook DockTileLookEffect::combined(const DockTileLook& a, const DockTileLook& b) {
    return {.scale = a.scale * b.scale,
            .brightness = a.brightness + b.brightness,
            .saturation = a.saturation * b.saturation,
            .opacity = a.opacity * b.opacity,
            .shadowOpacity = std::max(a.shadowOpacity, b.shadowOpacity),
            .shadowRadius = std::max(a.shadowRadius, b.shadowRadius),
            .shadowOffsetY = std::max(a.shadowOffsetY, b.shadowOffsetY)};
}

void DockTileLookEffect::setLayer(Layer layer, const DockTileLook& look) {
    DockTileLook& slot = layers_[std::size_t(layer)];
    if (slot == look) return;
    slot = look;
    DockTileLook all;
    for (const DockTileLook& each : layers_) all = combined(all, each);
    const bool grows = all.scale > look_.scale || all.shadowRadius > look_.shadowRadius ||
                       all.shadowOffsetY > look_.shadowOffsetY;
    look_ = all;
    if (grows) updateBoundingRect();
    // A tile in its plain look is drawn without the effect: Qt draws it then as every other
    // widget, also inside the pictures a magnifying tile or a fading row makes of it.
    const bool plain = look_ == DockTileLook{};
    setEnabled(!plain);
    if (plain) kept_.reset();
    update();
    // What the tile's parent draws changed; the tile's own drawing did not, so the kept picture stays.
    if (auto* tile = qobject_cast<QWidget*>(parent()))
        if (QWidget* above = tile->parentWidget()) reportDrawingChange(*above);
}

void DockTileLookEffect::drawingChanged() {
    kept_.reset();
    ++changesTold_;
}

bool DockTileLookEffect::eventFilter(QObject* watched, QEvent* event) {
    if (drawsAnewInWatchedTree(*this, *watched, *event)) kept_.reset();
    return QGraphicsEffect::eventFilter(watched, event);
}

bool DockTileLookEffect::tileReportsChanges() const {
    const auto* tile = qobject_cast<const QWidget*>(parent());
    const DrawingChangeListener* listener = tile ? drawingChangeListenerOf(*tile) : nullptr;
    return listener && listener->viewsReportDrawingChanges();
}

bool DockTileLookEffect::fits(const Picture& picture, const QPainter& painter) const {
    const QSize device = deviceSize(painter);
    return device.isValid() && picture.transform == painter.deviceTransform() && picture.device == device &&
           picture.brightness == look_.brightness && picture.saturation == look_.saturation &&
           picture.bounds == boundingRect();
}

QRectF DockTileLookEffect::boundingRectFor(const QRectF& sourceRect) const {
    const double grow = std::max(0.0, look_.scale - 1) * std::max(sourceRect.width(), sourceRect.height()) / 2;
    const double shadow = look_.shadowRadius * 2 + std::abs(look_.shadowOffsetY);
    const double margin = std::ceil(grow + (look_.shadowOpacity > 0 ? shadow : 0));
    return sourceRect.adjusted(-margin, -margin, margin, margin);
}

void DockTileLookEffect::adjustColours(QImage& image, double brightness, double saturation) {
    if (brightness == 0 && saturation == 1) return;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x];
            const int a = qAlpha(c);
            if (a == 0) continue;
            // Luminance weights of the usual saturation matrix; brightness scaled by alpha as the
            // components are premultiplied.
            const double r = qRed(c), g = qGreen(c), b = qBlue(c);
            const double luma = 0.2126 * r + 0.7152 * g + 0.0722 * b;
            const double shift = brightness * a;
            const auto channel = [&](double v) {
                return std::clamp(int(std::lround(luma + (v - luma) * saturation + shift)), 0, a);
            };
            row[x] = qRgba(channel(r), channel(g), channel(b), a);
        }
    }
}

QImage DockTileLookEffect::shadowOf(const QImage& image, double radius, double opacity) {
    QImage shadow = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < shadow.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < shadow.width(); ++x) row[x] = qRgba(0, 0, 0, int(qAlpha(row[x]) * opacity));
    }
    // Each box pass spreads by about a third of the radius.
    blurAlpha(shadow, int(std::lround(radius / 3)));
    return shadow;
}

void DockTileLookEffect::draw(QPainter* painter) {
    if (look_ == DockTileLook{}) {
        drawSource(painter);
        return;
    }
    bool keeps = tileReportsChanges();
    if (!keeps || !kept_ || !fits(*kept_, *painter)) {
        kept_.reset();
        const quint64 told = changesTold_;
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
        if (source.isNull()) return;
        QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        adjustColours(image, look_.brightness, look_.saturation);
        image.setDevicePixelRatio(source.devicePixelRatio());
        kept_ = Picture{.image = std::move(image),
                        .offset = offset,
                        .transform = painter->deviceTransform(),
                        .device = deviceSize(*painter),
                        .brightness = look_.brightness,
                        .saturation = look_.saturation,
                        .bounds = boundingRect()};
        keeps = keeps && changesTold_ == told;
        if (keeps && !watching_) {
            // What Qt draws anew without a report drops the picture too.
            if (auto* tile = qobject_cast<QWidget*>(parent())) watchViewTree(*tile, *this);
            watching_ = true;
        }
    }
    Picture& picture = *kept_;
    const double dpr = picture.image.devicePixelRatio();
    const QRectF target(QPointF(picture.offset), QSizeF(picture.image.size()) / dpr);
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->setOpacity(painter->opacity() * std::clamp(look_.opacity, 0.0, 1.0));
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre = target.center();
    painter->translate(centre);
    painter->scale(look_.scale, look_.scale);
    painter->translate(-centre);
    if (look_.shadowOpacity > 0) {
        const double radius = look_.shadowRadius * dpr, opacity = std::min(1.0, look_.shadowOpacity);
        if (picture.shadow.isNull() || picture.shadowRadius != radius || picture.shadowOpacity != opacity) {
            picture.shadow = shadowOf(picture.image, radius, opacity);
            picture.shadow.setDevicePixelRatio(dpr);
            picture.shadowRadius = radius;
            picture.shadowOpacity = opacity;
        }
        painter->drawImage(target.translated(0, look_.shadowOffsetY), picture.shadow);
    }
    painter->drawImage(target, picture.image);
    painter->restore();
    if (!keeps) kept_.reset();
}

}  // namespace varomint
