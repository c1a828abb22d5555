#include "Platform/ax/AXValue.h"

namespace platform {

namespace {

template <typename T>
std::optional<T> get(const auto& data) {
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

std::optional<bool> AXValue::toBool() const { return get<bool>(data_); }
std::optional<qint64> AXValue::toInteger() const { return get<qint64>(data_); }
std::optional<double> AXValue::toDouble() const {
    if (const auto* i = std::get_if<qint64>(&data_)) return double(*i);
    return get<double>(data_);
}
std::optional<QString> AXValue::toString() const { return get<QString>(data_); }
std::optional<QUrl> AXValue::toUrl() const { return get<QUrl>(data_); }
std::optional<QPointF> AXValue::toPoint() const { return get<QPointF>(data_); }
std::optional<QSizeF> AXValue::toSize() const { return get<QSizeF>(data_); }
std::optional<QRectF> AXValue::toRect() const { return get<QRectF>(data_); }
std::optional<AXElement> AXValue::toElement() const { return get<AXElement>(data_); }
std::optional<QList<AXElement>> AXValue::toElements() const { return get<QList<AXElement>>(data_); }

}  // namespace platform
