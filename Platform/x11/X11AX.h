#pragma once

#include "Platform/ax/AX.h"

#include <memory>

namespace platform {
class Executor;
}

namespace platform::atspi {
class AtspiMenus;
}

namespace platform::x11 {

class X11Session;

// Accessibility over EWMH: an element for each application (pid, 0) and for each of its managed
// windows (pid, window id), whose window buttons are (pid, slot << 32 | window id). Reads answer
// from the managed windows' state; writes and actions are the window manager's client messages,
// each waiting (bounded) for the window to reach the asked state. Observers hear the server's
// events. Applications' menu bars ("AXMenuBar" and the menu elements below it) are read through
// AT-SPI when `menus` is given; without it no application has a menu bar. Thread-safe.
class X11AX final : public AX {
public:
    static constexpr quint64 kSystemWideId = 0xFFFF'FFFF'0000'0001ull;
    // How long a write waits for the window manager to carry it out.
    static constexpr float kConfirmSeconds = 1.0f;

    X11AX(std::shared_ptr<X11Session> session, Executor& executor, std::unique_ptr<atspi::AtspiMenus> menus = nullptr);
    ~X11AX() override;

    AXElement createApplication(qint32 pid) override { return AXElement(pid, 0); }
    AXElement createSystemWide() override { return AXElement(0, kSystemWideId); }
    std::optional<AXElement> createWithRemoteToken(const QByteArray&) override { return std::nullopt; }
    [[nodiscard]] std::expected<AXValue, AXError> copyAttributeValue(const AXElement& element, const QString& attribute) override;
    AXError setAttributeValue(const AXElement& element, const QString& attribute, const AXValue& value) override;
    AXError performAction(const AXElement& element, const QString& action) override;
    AXError setMessagingTimeout(const AXElement& element, float seconds) override;
    [[nodiscard]] std::expected<qint32, AXError> getPid(const AXElement& element) override;
    [[nodiscard]] std::expected<quint32, AXError> getWindow(const AXElement& element) override;
    std::optional<AXValue> createPointValue(QPointF point) override;
    std::optional<AXValue> createSizeValue(QSizeF size) override;
    // The desktop needs no grant: an EWMH window manager (the connection requires one) and
    // input synthesis (XTEST) on a live display are all the accessibility features use. There
    // is no prompt to show. Any thread.
    bool isProcessTrusted() override;
    bool isProcessTrustedWithOptions(bool) override { return isProcessTrusted(); }
    // The menus are read only while the desktop's AT-SPI bus is on (atspi::AtspiStatusFollower,
    // which starts following the switch on the first of these calls).
    AccessibilityBusState accessibilityBusState() override;
    Subscription onAccessibilityBusStateChanged(Cb<AccessibilityBusState> changed) override;
    bool enableAccessibilityBus() override;
    [[nodiscard]] std::expected<std::shared_ptr<AXObserver>, AXError> createObserver(qint32 pid, ObserverCallback callback) override;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace platform::x11
