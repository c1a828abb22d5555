#pragma once

#include "Platform/ax/AXElement.h"
#include "Platform/ax/AXValue.h"
#include "Quellarix/accessibility/AccessibilityError.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <expected>
#include <optional>
#include <type_traits>

namespace platform {
class AXObserver;
}

// Typed accessibility reads, writes and registrations with the library's one error rule:
// only kAXErrorCannotComplete (the target did not answer in time) is an error; every other
// failure of a read gives no value, and of a write or action is ignored. Synchronous, on the
// caller's thread, through platform::Platform::current().ax().
namespace quellarix {

template <typename T>
using AXRead = std::expected<std::optional<T>, AccessibilityError>;
using AXWrite = std::expected<void, AccessibilityError>;

// Reads of any attribute. Strings, Booleans, element lists and URLs must be of that kind;
// an element read needs an element; an AXValue read takes whatever value is present.
[[nodiscard]] AXRead<QString> stringAttribute(const platform::AXElement& element, const QString& name);
[[nodiscard]] AXRead<bool> boolAttribute(const platform::AXElement& element, const QString& name);
[[nodiscard]] AXRead<platform::AXElement> elementAttribute(const platform::AXElement& element, const QString& name);
[[nodiscard]] AXRead<QList<platform::AXElement>> elementsAttribute(const platform::AXElement& element, const QString& name);
[[nodiscard]] AXRead<QUrl> urlAttribute(const platform::AXElement& element, const QString& name);
[[nodiscard]] AXRead<platform::AXValue> axValueAttribute(const platform::AXElement& element, const QString& name);

// A read of any kind the value can hold: bool, qint64, double, QString, QUrl, QPointF, QSizeF,
// QRectF, AXElement, QList<AXElement> or AXValue itself. A value of another kind gives none.
template <typename T>
[[nodiscard]] AXRead<T> attribute(const platform::AXElement& element, const QString& name);

// The named attributes.
[[nodiscard]] AXRead<QString> title(const platform::AXElement& element);
[[nodiscard]] AXRead<QString> role(const platform::AXElement& element);
[[nodiscard]] AXRead<QString> subrole(const platform::AXElement& element);
[[nodiscard]] AXRead<bool> isMinimized(const platform::AXElement& element);
[[nodiscard]] AXRead<bool> isFullscreen(const platform::AXElement& element);
[[nodiscard]] AXRead<bool> isMain(const platform::AXElement& element);
[[nodiscard]] AXRead<platform::AXElement> parent(const platform::AXElement& element);
[[nodiscard]] AXRead<QList<platform::AXElement>> children(const platform::AXElement& element);
[[nodiscard]] AXRead<QList<platform::AXElement>> windows(const platform::AXElement& element);
[[nodiscard]] AXRead<platform::AXElement> focusedWindow(const platform::AXElement& element);
[[nodiscard]] AXRead<platform::AXElement> closeButton(const platform::AXElement& element);
[[nodiscard]] AXRead<platform::AXElement> minimizeButton(const platform::AXElement& element);
[[nodiscard]] AXRead<platform::AXElement> zoomButton(const platform::AXElement& element);
// "AXPosition" and "AXSize", unpacked from an AXValue of type CGPoint (1) and CGSize (2); a
// wrapped value of another type gives none.
[[nodiscard]] AXRead<QPointF> position(const platform::AXElement& element);
[[nodiscard]] AXRead<QSizeF> size(const platform::AXElement& element);

// _AXUIElementGetWindow: the window number as the system reports it, 0 included.
[[nodiscard]] AXRead<quint32> windowID(const platform::AXElement& element);
[[nodiscard]] AXRead<qint32> pid(const platform::AXElement& element);

// One call each; only kAXErrorCannotComplete fails.
[[nodiscard]] AXWrite setAttribute(const platform::AXElement& element, const QString& name, const platform::AXValue& value);
[[nodiscard]] AXWrite performAction(const platform::AXElement& element, const QString& action);
// Already registered, not implemented and unsupported count as success; every other failure
// is operationFailed.
[[nodiscard]] AXWrite addNotification(const platform::AXElement& element, const QString& name, platform::AXObserver& observer);

platform::AXElement application(qint32 pid);
platform::AXElement systemWide();
// True when the system accepted the timeout.
bool setMessagingTimeout(const platform::AXElement& element, float seconds);

namespace detail {
// The kind is tested before the typed read, so a mismatch is none whatever the value's own
// accessor does with it.
template <typename T>
std::optional<T> convertAXValue(const platform::AXValue& value) {
    using Kind = platform::AXValue::Kind;
    const Kind kind = value.kind();
    if constexpr (std::is_same_v<T, platform::AXValue>) return value;
    else if constexpr (std::is_same_v<T, bool>) return kind == Kind::boolean ? value.toBool() : std::nullopt;
    else if constexpr (std::is_same_v<T, qint64>) return kind == Kind::integer ? value.toInteger() : std::nullopt;
    else if constexpr (std::is_same_v<T, double>)
        return kind == Kind::integer || kind == Kind::real ? value.toDouble() : std::nullopt;
    else if constexpr (std::is_same_v<T, QString>) return kind == Kind::string ? value.toString() : std::nullopt;
    else if constexpr (std::is_same_v<T, QUrl>) return kind == Kind::url ? value.toUrl() : std::nullopt;
    else if constexpr (std::is_same_v<T, QPointF>) return kind == Kind::point ? value.toPoint() : std::nullopt;
    else if constexpr (std::is_same_v<T, QSizeF>) return kind == Kind::size ? value.toSize() : std::nullopt;
    else if constexpr (std::is_same_v<T, QRectF>) return kind == Kind::rect ? value.toRect() : std::nullopt;
    else if constexpr (std::is_same_v<T, platform::AXElement>)
        return kind == Kind::element ? value.toElement() : std::nullopt;
    else if constexpr (std::is_same_v<T, QList<platform::AXElement>>)
        return kind == Kind::elements ? value.toElements() : std::nullopt;
    else static_assert(sizeof(T) == 0, "no accessibility value of this type");
}
}  // namespace detail

template <typename T>
[[nodiscard]] AXRead<T> attribute(const platform::AXElement& element, const QString& name) {
    const AXRead<platform::AXValue> raw = axValueAttribute(element, name);
    if (!raw) return std::unexpected(raw.error());
    if (!*raw) return std::optional<T>{};
    return detail::convertAXValue<T>(**raw);
}

}  // namespace quellarix
