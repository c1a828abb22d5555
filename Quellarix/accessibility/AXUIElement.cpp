#include "Quellarix/accessibility/AXUIElement.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/AXObserver.h"
#include "Platform/ax/Constants.h"
#include "Platform/core/Platform.h"

namespace quellarix {

namespace {

platform::AX& ax() { return platform::Platform::current().ax(); }

// The read rule: cannot-complete throws, every other failure is no value.
AXRead<platform::AXValue> copyValue(const platform::AXElement& element, const QString& name) {
    const auto value = ax().copyAttributeValue(element, name);
    if (!value) {
        if (value.error() == platform::AXError::cannotComplete) return std::unexpected(AccessibilityError::operationFailed);
        return std::optional<platform::AXValue>{};
    }
    if (value->isNone()) return std::optional<platform::AXValue>{};
    return std::optional<platform::AXValue>(*value);
}

template <typename T>
AXRead<T> decodedValue(const platform::AXElement& element, const QString& name, int axValueType) {
    const AXRead<platform::AXValue> raw = axValueAttribute(element, name);
    if (!raw) return std::unexpected(raw.error());
    if (!*raw || (*raw)->axValueType() != axValueType) return std::optional<T>{};
    return detail::convertAXValue<T>(**raw);
}

AXWrite writeResult(platform::AXError error) {
    if (error == platform::AXError::cannotComplete) return std::unexpected(AccessibilityError::operationFailed);
    return {};
}

}  // namespace

AXRead<platform::AXValue> axValueAttribute(const platform::AXElement& element, const QString& name) {
    return copyValue(element, name);
}

AXRead<QString> stringAttribute(const platform::AXElement& element, const QString& name) {
    return attribute<QString>(element, name);
}
AXRead<bool> boolAttribute(const platform::AXElement& element, const QString& name) {
    return attribute<bool>(element, name);
}
AXRead<platform::AXElement> elementAttribute(const platform::AXElement& element, const QString& name) {
    return attribute<platform::AXElement>(element, name);
}
AXRead<QList<platform::AXElement>> elementsAttribute(const platform::AXElement& element, const QString& name) {
    return attribute<QList<platform::AXElement>>(element, name);
}
AXRead<QUrl> urlAttribute(const platform::AXElement& element, const QString& name) {
    return attribute<QUrl>(element, name);
}

AXRead<QString> title(const platform::AXElement& element) { return stringAttribute(element, platform::kAXTitleAttribute); }
AXRead<QString> role(const platform::AXElement& element) { return stringAttribute(element, platform::kAXRoleAttribute); }
AXRead<QString> subrole(const platform::AXElement& element) {
    return stringAttribute(element, platform::kAXSubroleAttribute);
}
AXRead<bool> isMinimized(const platform::AXElement& element) {
    return boolAttribute(element, platform::kAXMinimizedAttribute);
}
AXRead<bool> isFullscreen(const platform::AXElement& element) {
    return boolAttribute(element, platform::kAXFullScreenAttribute);
}
AXRead<bool> isMain(const platform::AXElement& element) { return boolAttribute(element, platform::kAXMainAttribute); }
AXRead<platform::AXElement> parent(const platform::AXElement& element) {
    return elementAttribute(element, platform::kAXParentAttribute);
}
AXRead<QList<platform::AXElement>> children(const platform::AXElement& element) {
    return elementsAttribute(element, platform::kAXChildrenAttribute);
}
AXRead<QList<platform::AXElement>> windows(const platform::AXElement& element) {
    return elementsAttribute(element, platform::kAXWindowsAttribute);
}
AXRead<platform::AXElement> focusedWindow(const platform::AXElement& element) {
    return elementAttribute(element, platform::kAXFocusedWindowAttribute);
}
AXRead<platform::AXElement> closeButton(const platform::AXElement& element) {
    return elementAttribute(element, platform::kAXCloseButtonAttribute);
}
AXRead<platform::AXElement> minimizeButton(const platform::AXElement& element) {
    return elementAttribute(element, platform::kAXMinimizeButtonAttribute);
}
AXRead<platform::AXElement> zoomButton(const platform::AXElement& element) {
    return elementAttribute(element, platform::kAXZoomButtonAttribute);
}
AXRead<QPointF> position(const platform::AXElement& element) {
    return decodedValue<QPointF>(element, platform::kAXPositionAttribute, platform::AXValue::kCGPointType);
}
AXRead<QSizeF> size(const platform::AXElement& element) {
    return decodedValue<QSizeF>(element, platform::kAXSizeAttribute, platform::AXValue::kCGSizeType);
}

AXRead<quint32> windowID(const platform::AXElement& element) {
    const auto window = ax().getWindow(element);
    if (window) return AXRead<quint32>(std::in_place, *window);
    if (window.error() == platform::AXError::cannotComplete) return std::unexpected(AccessibilityError::operationFailed);
    return std::optional<quint32>{};
}

AXRead<qint32> pid(const platform::AXElement& element) {
    const auto owner = ax().getPid(element);
    if (owner) return AXRead<qint32>(std::in_place, *owner);
    if (owner.error() == platform::AXError::cannotComplete) return std::unexpected(AccessibilityError::operationFailed);
    return std::optional<qint32>{};
}

AXWrite setAttribute(const platform::AXElement& element, const QString& name, const platform::AXValue& value) {
    return writeResult(ax().setAttributeValue(element, name, value));
}

AXWrite performAction(const platform::AXElement& element, const QString& action) {
    return writeResult(ax().performAction(element, action));
}

AXWrite addNotification(const platform::AXElement& element, const QString& name, platform::AXObserver& observer) {
    switch (observer.addNotification(element, name)) {
    case platform::AXError::success:
    case platform::AXError::notificationAlreadyRegistered:
    case platform::AXError::notImplemented:
    case platform::AXError::notificationUnsupported:
        return {};
    default:
        return std::unexpected(AccessibilityError::operationFailed);
    }
}

platform::AXElement application(qint32 pid) { return ax().createApplication(pid); }

platform::AXElement systemWide() { return ax().createSystemWide(); }

bool setMessagingTimeout(const platform::AXElement& element, float seconds) {
    return ax().setMessagingTimeout(element, seconds) == platform::AXError::success;
}

}  // namespace quellarix
