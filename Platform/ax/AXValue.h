#pragma once

#include "Platform/ax/AXElement.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <optional>
#include <variant>

namespace platform {

// The value of an accessibility attribute: what AXUIElementCopyAttributeValue hands back and
// AXUIElementSetAttributeValue takes. Points, sizes and rectangles are the wrapped AXValue
// kinds (CGPoint 1, CGSize 2, CGRect 3); numbers keep whether they were integers.
class AXValue {
public:
    enum class Kind { none, boolean, integer, real, string, url, point, size, rect, element, elements };
    // The AXValue type numbers of the wrapped kinds.
    static constexpr int kCGPointType = 1;
    static constexpr int kCGSizeType = 2;
    static constexpr int kCGRectType = 3;

    AXValue() = default;
    AXValue(bool v) : data_(v) {}
    AXValue(int v) : data_(qint64(v)) {}
    AXValue(qint64 v) : data_(v) {}
    AXValue(double v) : data_(v) {}
    AXValue(QString v) : data_(std::move(v)) {}
    AXValue(const char* v) : data_(QString::fromUtf8(v)) {}
    AXValue(QUrl v) : data_(std::move(v)) {}
    AXValue(QPointF v) : data_(v) {}
    AXValue(QSizeF v) : data_(v) {}
    AXValue(QRectF v) : data_(v) {}
    AXValue(AXElement v) : data_(v) {}
    AXValue(QList<AXElement> v) : data_(std::move(v)) {}

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNone() const { return kind() == Kind::none; }
    // The AXValue type number of a wrapped point, size or rectangle; 0 for other kinds.
    int axValueType() const;

    // Exact typed reads: a value of another kind gives nothing. A number reads as a double
    // whether it is an integer or not, and as bool only when it is a boolean.
    std::optional<bool> toBool() const;
    std::optional<double> toDouble() const;
    std::optional<qint64> toInteger() const;
    std::optional<QString> toString() const;
    std::optional<QUrl> toUrl() const;
    std::optional<QPointF> toPoint() const;
    std::optional<QSizeF> toSize() const;
    std::optional<QRectF> toRect() const;
    std::optional<AXElement> toElement() const;
    std::optional<QList<AXElement>> toElements() const;

    bool operator==(const AXValue&) const = default;

private:
    std::variant<std::monostate, bool, qint64, double, QString, QUrl, QPointF, QSizeF, QRectF, AXElement,
                 QList<AXElement>>
        data_;
};

}  // namespace platform
