#include "VaroMint_Pro/ui/background/DockCardBackground.h"

#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/background/CardGlimmerEnvironment.h"
#include "VaroMint_Pro/ui/background/DockCardStateLook.h"
#include "VaroMint_Pro/ui/background/GlimmerGradient.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace varomint {

namespace {

using Tone = DockCardStateLook::Tone;

QColor toneColor(Tone tone, ColorScheme scheme) {
    switch (tone) {
    case Tone::primary: return primaryColor(scheme);
    case Tone::gray: return systemGrayColor(scheme);
    case Tone::accent: return resolvedAccentColor();
    }
    return {};
}

void paintBorderStack(QPainter& p, const QRectF& rect, double radius, DockCardState state, double s, bool showGlimmer,
                      ColorScheme scheme) {
    const QPainterPath border = geometry::innerBorderPath(rect, radius, 1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(DockCardBackground::strokeColor(state, scheme, s), 1));
    p.drawPath(border);
    if (showGlimmer) glimmer::strokeCardRim(p, border, s);
}

// The wash and the border (with its gap), laid over the fill and the tint.
void paintRim(QPainter& p, const QRectF& rect, const QPainterPath& shape, DockCardState state, double cornerRadius,
              double strokeGapWidth, Qt::Edge strokeGapEdge, double s, bool showGlimmer, ColorScheme scheme) {
    if (state == DockCardState::auxiliary) p.fillPath(shape, DockCardBackground::accentWashColor(state, s));

    const std::optional<QRectF> gap = DockCardBackground::strokeGapRect(rect, strokeGapWidth, strokeGapEdge);
    if (!gap) {
        paintBorderStack(p, rect, cornerRadius, state, s, showGlimmer, scheme);
        return;
    }
    // The gap is cut from the border alone, in a layer of its own.
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QRect bounds = rect.toAlignedRect();
    QImage layer(bounds.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.translate(-bounds.topLeft());
        paintBorderStack(lp, rect, cornerRadius, state, s, showGlimmer, scheme);
        lp.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        lp.fillRect(*gap, Qt::black);
    }
    p.drawImage(QPointF(bounds.topLeft()), layer);
}

}  // namespace

DockCardBackground::DockCardBackground(DockCardState state, bool isHovered, double cornerRadius, QWidget* parent)
    : QWidget(parent),
      state_(state),
      cornerRadius_(cornerRadius),
      scheme_(systemColorScheme()),
      hover_(isHovered ? 1 : 0, [this](double) { redrawIfLevelsMoved(); }),
      pulse_([this] { redraw(*this); }) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DockCardBackground::setState(DockCardState state) {
    if (state == state_) return;
    state_ = state;
    // A hidden card starts its pulse when it is shown.
    if (state_ != DockCardState::launching) pulse_.stop();
    else if (isVisible()) pulse_.start();
    redraw(*this);
}

void DockCardBackground::setHovered(bool hovered) { hover_.spring(hovered ? 1 : 0, kHoverSpring); }

DockCardBackground::Levels DockCardBackground::levels() const {
    const double hover = hover_.value();
    return {.fill = opacityLevel(fillColor(state_, hover, scheme_, opacityScale_).alphaF()),
            .tint = tintColors_.isEmpty() ? 0 : opacityLevel(tintOpacity(state_, hover, opacityScale_)),
            .card = opacityLevel(cardOpacity() * fadeOpacity_)};
}

// A spring's last frames move the card by less than a level: they are not drawn.
void DockCardBackground::redrawIfLevelsMoved() {
    if (drawnLevels_ && *drawnLevels_ == levels()) return;
    redraw(*this);
}

void DockCardBackground::setCornerRadius(double radius) {
    if (cornerRadius_ == radius) return;
    cornerRadius_ = radius;
    redraw(*this);
}

void DockCardBackground::setStrokeGap(double width, Qt::Edge edge) {
    if (strokeGapWidth_ == width && strokeGapEdge_ == edge) return;
    strokeGapWidth_ = width;
    strokeGapEdge_ = edge;
    redraw(*this);
}

void DockCardBackground::setOpacityScale(double scale) {
    if (opacityScale_ == scale) return;
    opacityScale_ = scale;
    redraw(*this);
}

void DockCardBackground::setTintColors(QList<QColor> colors) {
    if (tintColors_ == colors) return;
    tintColors_ = std::move(colors);
    redraw(*this);
}

void DockCardBackground::setColorScheme(ColorScheme scheme) {
    if (scheme_ == scheme) return;
    scheme_ = scheme;
    redraw(*this);
}

double DockCardBackground::cardOpacity() const { return state_ == DockCardState::launching ? pulse_.opacity() : 1; }

QColor DockCardBackground::fillColor(DockCardState state, double hover, ColorScheme scheme, double s) {
    const DockCardStateLook look = DockCardStateLook::of(state);
    return withOpacity(toneColor(look.fillTone, scheme), (look.fillOpacity + look.fillHoverOpacity * hover) * s);
}

double DockCardBackground::tintOpacity(DockCardState state, double hover, double s) {
    const DockCardStateLook look = DockCardStateLook::of(state);
    if (!look.hasTint) return 0;
    return (DockCardStateLook::kTintHoverOpacity * hover + look.tintOpacity) * s;
}

QColor DockCardBackground::accentWashColor(DockCardState state, double s) {
    return withOpacity(resolvedAccentColor(), DockCardStateLook::of(state).accentWashOpacity * s);
}

QColor DockCardBackground::strokeColor(DockCardState state, ColorScheme scheme, double s) {
    const DockCardStateLook look = DockCardStateLook::of(state);
    return withOpacity(toneColor(look.borderTone, scheme), look.borderOpacity * s);
}

std::optional<QLinearGradient> DockCardBackground::tintGradient(const QList<QColor>& colors) {
    if (colors.isEmpty()) return std::nullopt;
    QLinearGradient gradient(QPointF(0, 0), QPointF(1, 1));
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, colors[0]);
    gradient.setColorAt(1, colors.size() >= 2 ? colors[1] : colors[0]);
    return gradient;
}

std::optional<QRectF> DockCardBackground::strokeGapRect(const QRectF& card, double width, Qt::Edge edge) {
    if (!(width > 0)) return std::nullopt;
    const QPointF c = card.center();
    switch (edge) {
    case Qt::BottomEdge: return QRectF(c.x() - width / 2, card.bottom() - kGapDepth, width, kGapDepth);
    case Qt::TopEdge: return QRectF(c.x() - width / 2, card.top(), width, kGapDepth);
    case Qt::LeftEdge: return QRectF(card.left(), c.y() - width / 2, kGapDepth, width);
    case Qt::RightEdge: return QRectF(card.right() - kGapDepth, c.y() - width / 2, kGapDepth, width);
    }
    return std::nullopt;
}

void DockCardBackground::paint(QPainter& p, const QRectF& rect, DockCardState state, double hover, double cornerRadius,
                               double strokeGapWidth, Qt::Edge strokeGapEdge, double s,
                               const QList<QColor>& tintColors, bool showGlimmer, ColorScheme scheme) {
    if (rect.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = geometry::continuousRoundedRect(rect, cornerRadius);
    p.fillPath(shape, fillColor(state, hover, scheme, s));
    if (const auto gradient = tintGradient(tintColors); gradient && tintOpacity(state, hover, s) > 0) {
        p.save();
        p.setOpacity(p.opacity() * tintOpacity(state, hover, s));
        p.fillPath(shape, *gradient);
        p.restore();
    }
    paintRim(p, rect, shape, state, cornerRadius, strokeGapWidth, strokeGapEdge, s, showGlimmer, scheme);
    p.restore();
}

void DockCardBackground::setFadeOpacity(double opacity) {
    if (fadeOpacity_ == opacity) return;
    fadeOpacity_ = opacity;
    redrawIfLevelsMoved();
}

void DockCardBackground::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    drawSelf(p, event->region());
}

void DockCardBackground::drawSelf(QPainter& p, const QRegion&) {
    drawnLevels_ = levels();
    if (fadeOpacity_ <= 0) return;
    const double opacity = cardOpacity() * fadeOpacity_;
    const bool glimmer = card_glimmer::isEnabled(*this);
    const QTransform device = p.deviceTransform();
    // The picture is kept in device pixels, at the device's scale and at the fraction of a pixel
    // the card starts at, so that it stands for the drawing wherever the card lands: also inside
    // a magnified tile's picture, whose scale and offsets are rarely whole.
    if (device.type() > QTransform::TxScale || !(device.m11() > 0) || device.m11() != device.m22()) {
        p.setOpacity(opacity);
        paint(p, QRectF(rect()), state_, hover_.value(), cornerRadius_, strokeGapWidth_, strokeGapEdge_, opacityScale_,
              tintColors_, glimmer, scheme_);
        return;
    }
    const double scale = device.m11();
    const QPointF origin(std::floor(device.dx()), std::floor(device.dy()));
    const QPointF phase(device.dx() - origin.x(), device.dy() - origin.y());
    const QSizeF extent = QSizeF(size()) * scale;
    PictureKey key{.pixels = QSize(int(std::ceil(extent.width() + phase.x())), int(std::ceil(extent.height() + phase.y()))),
                   .ratio = scale,
                   .phase = phase,
                   .state = state_,
                   .hover = hover_.value(),
                   .cornerRadius = cornerRadius_,
                   .strokeGapWidth = strokeGapWidth_,
                   .opacityScale = opacityScale_,
                   .opacity = opacity,
                   .strokeGapEdge = strokeGapEdge_,
                   .tintColors = tintColors_,
                   .showGlimmer = glimmer,
                   .scheme = scheme_,
                   .accent = resolvedAccentColor().rgba()};
    if (size().isEmpty() || key.pixels.isEmpty()) return;
    // Drawn one to one at its whole device pixel: the world transform under which the device
    // transform is a plain move there.
    const QTransform placed = QTransform::fromTranslate(origin.x(), origin.y()) * device.inverted() * p.worldTransform();
    if (!pictureKey_ || !(*pictureKey_ == key)) {
        const PictureKey still = restingKey(key);
        const bool layered = layers_ && layers_->key == still;
        // While the hover eases (and the fade that comes with it), frames that change nothing
        // else mix kept layers instead of drawing the shapes again, right where the card is drawn
        // (the next frame mixes another) unless the painter fades the card, which fades the mix
        // as one.
        const bool easing = hover_.isAnimating() && (layered || (pictureKey_ && restingKey(*pictureKey_) == still));
        if (easing && !layered) makeLayers(still, p.renderHints());
        if (easing && p.opacity() == 1) {
            p.setWorldTransform(placed);
            mixLayers(p, key);
            return;
        }
        if (easing || layered) {
            composePicture(key);
        } else {
            layers_.reset();
            drawPicture(key, p.renderHints());
        }
        pictureKey_ = std::move(key);
    }
    if (!hover_.isAnimating()) layers_.reset();
    p.setWorldTransform(placed);
    p.drawPixmap(QPointF(0, 0), picture_);
}

DockCardBackground::PictureKey DockCardBackground::restingKey(PictureKey key) {
    key.hover = 0;
    key.opacity = 1;
    return key;
}

QPixmap DockCardBackground::emptyPicture(const PictureKey& key, QPixmap reuse) {
    QPixmap picture = reuse.size() == key.pixels && reuse.devicePixelRatio() == 1 ? std::move(reuse) : QPixmap(key.pixels);
    picture.fill(Qt::transparent);
    return picture;
}

QPixmap DockCardBackground::drawnPicture(const PictureKey& key, QPixmap reuse, QPainter::RenderHints hints,
                                         const std::function<void(QPainter&)>& draw) {
    QPixmap picture = emptyPicture(key, std::move(reuse));
    QPainter pp(&picture);
    pp.setRenderHints(hints);
    pp.setRenderHint(QPainter::Antialiasing);
    pp.setTransform(QTransform(key.ratio, 0, 0, key.ratio, key.phase.x(), key.phase.y()));
    draw(pp);
    return picture;
}

void DockCardBackground::drawPicture(const PictureKey& key, QPainter::RenderHints hints) {
    picture_ = drawnPicture(key, std::move(picture_), hints, [&](QPainter& pp) {
        pp.setOpacity(key.opacity);
        paint(pp, QRectF(rect()), key.state, key.hover, key.cornerRadius, key.strokeGapWidth, key.strokeGapEdge,
              key.opacityScale, key.tintColors, key.showGlimmer, key.scheme);
    });
}

void DockCardBackground::makeLayers(const PictureKey& still, QPainter::RenderHints hints) {
    const QRectF area(rect());
    const QPainterPath shape = geometry::continuousRoundedRect(area, still.cornerRadius);
    const auto layer = [&](const std::function<void(QPainter&)>& draw) { return drawnPicture(still, {}, hints, draw); };
    Layers made{.key = still};
    // The fill at full strength, so that any hover's fill is this picture at that fill's alpha.
    made.fill = layer([&](QPainter& pp) { pp.fillPath(shape, withAlpha(fillColor(still.state, 0, still.scheme), 1)); });
    if (const auto gradient = tintGradient(still.tintColors))
        made.tint = layer([&](QPainter& pp) { pp.fillPath(shape, *gradient); });
    made.rim = layer([&](QPainter& pp) {
        paintRim(pp, area, shape, still.state, still.cornerRadius, still.strokeGapWidth, still.strokeGapEdge,
                 still.opacityScale, still.showGlimmer, still.scheme);
    });
    layers_ = std::move(made);
}

void DockCardBackground::mixLayers(QPainter& p, const PictureKey& key) const {
    const double base = p.opacity();
    p.setOpacity(base * key.opacity * fillColor(key.state, key.hover, key.scheme, key.opacityScale).alphaF());
    p.drawPixmap(0, 0, layers_->fill);
    if (const double tint = tintOpacity(key.state, key.hover, key.opacityScale); !layers_->tint.isNull() && tint > 0) {
        p.setOpacity(base * key.opacity * tint);
        p.drawPixmap(0, 0, layers_->tint);
    }
    p.setOpacity(base * key.opacity);
    p.drawPixmap(0, 0, layers_->rim);
}

void DockCardBackground::composePicture(const PictureKey& key) {
    picture_ = emptyPicture(key, std::move(picture_));
    QPainter pp(&picture_);
    mixLayers(pp, key);
}

void DockCardBackground::showEvent(QShowEvent*) {
    if (state_ == DockCardState::launching) pulse_.start();
}

void DockCardBackground::hideEvent(QHideEvent*) { pulse_.stop(); }

}  // namespace varomint
