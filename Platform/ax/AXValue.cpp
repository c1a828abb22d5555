#include "Platform/ax/AXValue.h"

namespace platform {

namespace {

// Not named `get`: argument-dependent lookup would pick std::get, which throws on a mismatch.
template <typename T>
std::optional<T> alternative(const auto& data) {
    if (const T* v = std::get_if<T>(&data)) return *v;
    return std::nullopt;
}

}  // namespace

int AXValue::axValueType() const {
    switch (kind()) {
    case Kind::point: return kCGPointType;
    case Kind::size: return kCGSizeType;
    case Kind::rect: return kCGRectType;
    default: return 0;
    }
}

std::optional<bool> AXValue::toBool() const { return alternative<bool>(data_); }
std::optional<qint64> AXValue::toInteger() const { return alternative<qint64>(data_); }
std::optional<double> AXValue::toDouble() const {
    if (const auto* i = std::get_if<qint64>(&data_)) return double(*i);
    return alternative<double>(data_);
}
std::optional<QString> AXValue::toString() const { return alternative<QString>(data_); }
std::optional<QUrl> AXValue::toUrl() const { return alternative<QUrl>(data_); }
std::optional<QPointF> AXValue::toPoint() const { return alternative<QPointF>(data_); }
std::optional<QSizeF> AXValue::toSize() const { return alternative<QSizeF>(data_); }
std::optional<QRectF> AXValue::toRect() const { return alternative<QRectF>(data_); }
std::optional<AXElement> AXValue::toElement() const { return alternative<AXElement>(data_); }
std::optional<QList<AXElement>> AXValue::toElements() const { return alternative<QList<AXElement>>(data_); }

}  // namespace platform
