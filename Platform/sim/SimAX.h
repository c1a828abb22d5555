#pragma once

#include "Platform/ax/AX.h"
#include "Platform/core/Subscribers.h"
#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"

#include <atomic>
#include <memory>

namespace platform {
class Executor;
}

namespace platform::sim {

class Desktop;

// Accessibility on the simulated desktop. Element trees are built from the model on each read:
// the application is AXElement(pid, 0), the system-wide element AXElement(0, kSystemWideId),
// a window AXElement(pid, its elementId) and a window's buttons ids above 65535. An
// application's scenario "menus" are its menu bar: entries {title, enabled, mark, key, modifiers,
// separator, items}, any of them left out; "AXPress" on an item goes to the journal as
// "menu.pressed". Writes change the model through the desktop's driver; the notifications
// follow from the desktop's events and reach observers on the main queue. Fault points "ax.*" (FaultPoints.h).
//
// `passTime` moves the virtual clock inside a call that takes time (latency, an unresponsive
// application's messaging timeout, a delay fault); makeSimPlatform passes the one it gives
// SimProcesses. Without it such calls answer at once.
class SimAX final : public AX {
public:
    static constexpr quint64 kSystemWideId = 0xFFFF'FFFF'0000'0001ull;
    // Child elements of a window: windowElementId * kChildStride + slot.
    static constexpr quint64 kChildStride = 0x10000;

    SimAX(Desktop& desktop, Executor& executor, Cb<Duration> passTime = {});
    ~SimAX() override;

    AXElement createApplication(qint32 pid) override;
    AXElement createSystemWide() override;
    std::optional<AXElement> createWithRemoteToken(const QByteArray& token) override;

    [[nodiscard]] std::expected<AXValue, AXError> copyAttributeValue(const AXElement& element, const QString& attribute) override;
    AXError setAttributeValue(const AXElement& element, const QString& attribute, const AXValue& value) override;
    AXError performAction(const AXElement& element, const QString& action) override;
    AXError setMessagingTimeout(const AXElement& element, float seconds) override;
    [[nodiscard]] std::expected<qint32, AXError> getPid(const AXElement& element) override;
    [[nodiscard]] std::expected<quint32, AXError> getWindow(const AXElement& element) override;

    std::optional<AXValue> createPointValue(QPointF point) override;
    std::optional<AXValue> createSizeValue(QSizeF size) override;

    bool isProcessTrusted() override;
    bool isProcessTrustedWithOptions(bool prompt) override;
    // A grant per program unless a test gives the desktop a switch (setAccessibilityBusState).
    AccessibilityBusState accessibilityBusState() override { return busState_.load(); }
    Subscription onAccessibilityBusStateChanged(Cb<AccessibilityBusState> changed) override {
        return busStateChanges_.add(std::move(changed));
    }
    bool enableAccessibilityBus() override;
    // Tells subscribers on change, on the calling thread.
    void setAccessibilityBusState(AccessibilityBusState state);

    [[nodiscard]] std::expected<std::shared_ptr<AXObserver>, AXError> createObserver(qint32 pid, ObserverCallback callback) override;

    // The token _AXUIElementCreateWithRemoteToken takes for that element.
    static QByteArray remoteToken(qint32 pid, quint64 elementId);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    Subscription desktopEvents_;
    std::atomic<AccessibilityBusState> busState_{AccessibilityBusState::perProgramGrant};
    Subscribers<AccessibilityBusState> busStateChanges_;
};

}  // namespace platform::sim
