#pragma once

#include "VaroMint_Pro/ui/UnitPoint.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// Small geometry helpers shared by the views; plain functions so that tests call them directly.
namespace varomint::geometry {

// max(low, min(high, v)): when the bounds cross, the low bound wins.
constexpr double clamp(double v, double low, double high) { return v > high ? (high > low ? high : low) : (v < low ? low : v); }

// Between screen space (bottom-left origin, y up) and a space of `height` with y down.
QRectF flipped(const QRectF& rect, double height);
QPointF flipped(QPointF point, double height);

// The union, where an absent rectangle contributes nothing.
QRectF unite(const std::optional<QRectF>& a, const QRectF& b);

// `rect` grown by `padding` on every side.
QRectF grown(const QRectF& rect, double padding);

// Closed rectangle test: the edges count as inside (as CGRect containment does for the
// minimum edges; the maximum edges are excluded).
bool contains(const QRectF& rect, QPointF point);

// The point of `rect` at the unit point (y down).
QPointF pointAt(const QRectF& rect, UnitPoint unit);

// `rect` scaled by `scale` about its unit point `anchor`.
QRectF scaledAbout(const QRectF& rect, double scale, UnitPoint anchor);

// Each component the smaller of the two.
QSizeF limited(QSizeF size, QSizeF maximum);

// A rounded rectangle with continuous (squircle-like) corners of `radius`, limited to half the
// shorter side.
QPainterPath continuousRoundedRect(const QRectF& rect, double radius);

// The centre line of a border of `lineWidth` stroked inside that rounded rectangle's edge.
QPainterPath innerBorderPath(const QRectF& rect, double radius, double lineWidth);

}  // namespace varomint::geometry
