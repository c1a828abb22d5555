#include "Quellarix/windowserver/CGWindowDescriptor.h"

#include "Platform/core/Value.h"
#include "Platform/windowserver/Constants.h"

namespace quellarix {

namespace {

double numberOr(const platform::Value& value, double fallback) {
    return value.isNumber() ? value.toDouble().value_or(fallback) : fallback;
}

// Integers of the window list may come as reals; a fractional one cannot be a number of ours.
template <typename Int>
std::optional<Int> integerOf(const platform::Value& value) {
    if (!value.isNumber()) return std::nullopt;
    if (const auto i = value.toInteger()) return static_cast<Int>(*i);
    if (const auto d = value.toDouble()) return static_cast<Int>(static_cast<qint64>(*d));
    return std::nullopt;
}

QRectF boundsOf(const platform::Value& bounds) {
    if (!bounds.isMap()) return {};
    return QRectF(numberOr(bounds[platform::kCGWindowBoundsX], 0), numberOr(bounds[platform::kCGWindowBoundsY], 0),
                  numberOr(bounds[platform::kCGWindowBoundsWidth], 0),
                  numberOr(bounds[platform::kCGWindowBoundsHeight], 0));
}

}  // namespace

std::optional<CGWindowDescriptor> CGWindowDescriptor::fromInfo(const platform::Value& info) {
    const auto number = integerOf<quint32>(info[platform::kCGWindowNumber]);
    if (!number) return std::nullopt;
    CGWindowDescriptor d;
    d.windowID = *number;
    d.title = info[platform::kCGWindowName].toString();
    d.ownerPID = integerOf<qint32>(info[platform::kCGWindowOwnerPID]).value_or(0);
    d.layer = integerOf<qint64>(info[platform::kCGWindowLayer]).value_or(0);
    d.alpha = numberOr(info[platform::kCGWindowAlpha], 1.0);
    const platform::Value onScreen = info[platform::kCGWindowIsOnscreen];
    d.isOnScreen = onScreen.isNumber() && numberOr(onScreen, 0) != 0;
    d.bounds = boundsOf(info[platform::kCGWindowBounds]);
    return d;
}

}  // namespace quellarix
