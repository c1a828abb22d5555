#pragma once

#include "Platform/ax/AXElement.h"
#include "Platform/ax/AXError.h"
#include "Platform/ax/AccessibilityBusState.h"
#include "Platform/ax/AXValue.h"
#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"

#include <QByteArray>
#include <QString>

#include <expected>
#include <memory>
#include <optional>

namespace platform {

class AXObserver;

// The accessibility interface of other applications (AXUIElement, AXObserver, the trust
// check). Calls mirror the system's; the typed reads and rules live above this layer.
// Thread-safe; a call may block until the target answers or its messaging timeout passes.
class AX {
public:
    using ObserverCallback = Cb<AXElement, QString>;

    virtual ~AX() = default;

    virtual AXElement createApplication(qint32 pid) = 0;
    virtual AXElement createSystemWide() = 0;
    // _AXUIElementCreateWithRemoteToken: the 20-byte token (pid, 0, marker 0x636F636F, element id).
    virtual std::optional<AXElement> createWithRemoteToken(const QByteArray& token) = 0;

    [[nodiscard]] virtual std::expected<AXValue, AXError> copyAttributeValue(const AXElement& element, const QString& attribute) = 0;
    virtual AXError setAttributeValue(const AXElement& element, const QString& attribute, const AXValue& value) = 0;
    virtual AXError performAction(const AXElement& element, const QString& action) = 0;
    // On the system-wide element it sets the timeout of every element without one of its own.
    virtual AXError setMessagingTimeout(const AXElement& element, float seconds) = 0;
    [[nodiscard]] virtual std::expected<qint32, AXError> getPid(const AXElement& element) = 0;
    // _AXUIElementGetWindow: the window-server number of a window element (0 included).
    [[nodiscard]] virtual std::expected<quint32, AXError> getWindow(const AXElement& element) = 0;

    // AXValueCreate for a point or a size; nothing when the value cannot be wrapped.
    virtual std::optional<AXValue> createPointValue(QPointF point) = 0;
    virtual std::optional<AXValue> createSizeValue(QSizeF size) = 0;

    virtual bool isProcessTrusted() = 0;
    // With `prompt` the system asks the user when the process is not trusted yet.
    virtual bool isProcessTrustedWithOptions(bool prompt) = 0;
    // The desktop's accessibility switch as last heard; returns at once (`unknown` until the
    // desktop has told it).
    virtual AccessibilityBusState accessibilityBusState() { return AccessibilityBusState::perProgramGrant; }
    // Each change of the switch, on any thread.
    virtual Subscription onAccessibilityBusStateChanged(Cb<AccessibilityBusState>) { return {}; }
    // Turns the switch on; false when there is none or it cannot be turned. May wait on the
    // desktop: never on the main thread.
    virtual bool enableAccessibilityBus() { return false; }

    [[nodiscard]] virtual std::expected<std::shared_ptr<AXObserver>, AXError> createObserver(qint32 pid, ObserverCallback callback) = 0;
};

}  // namespace platform
