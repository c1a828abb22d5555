#pragma once

#include "Platform/input/InputWithKeyboard.h"
#include "Platform/input/LocalMonitors.h"
#include "Platform/sim/SimKeyboard.h"

#include <memory>
#include <mutex>
#include <vector>

namespace platform {
class QtPointer;
class Queue;
}  // namespace platform

namespace platform::sim {

class Desktop;
class Journal;

// The simulated desktop's input. Keys come from its keyboard (keyboard()). The pointer is
// virtual, driven by the test: a location and buttons; events the driver sends to another
// application reach the global monitors (on the main queue), those sent to one of our windows
// reach the local monitors at once, in the order they were added. Given a real pointer (the
// program shown on the simulated desktop), that one answers every pointer call instead.
class SimInput final : public InputWithKeyboard<SimKeyboard> {
public:
    enum class Target { otherApplication, ownWindow };

    SimInput(Desktop& desktop, Queue& main, std::unique_ptr<QtPointer> realPointer = nullptr);
    ~SimInput() override;

    QPointF mouseLocation() override;
    quint32 pressedMouseButtons() override;
    std::optional<Subscription> addGlobalMonitor(quint64 mask, GlobalHandler handler) override;
    Subscription addLocalMonitor(quint64 mask, LocalHandler handler) override;

    // --- Driver ---
    SimKeyboard& keyboard() { return keyboardPart(); }
    // Screen coordinates.
    void moveTo(QPointF location);
    // Button 0 primary, 1 secondary, 2 other.
    void press(int button = 0, Target target = Target::otherApplication);
    void release(int button = 0, Target target = Target::otherApplication);
    void click(int button = 0, Target target = Target::otherApplication);
    // Moves the pointer with the buttons held now: a drag of the first held button (left, then
    // right, then other), a plain move when none is held.
    void dragTo(QPointF location, Target target = Target::otherApplication);
    // From now on new global monitors are refused (no input-monitoring permission).
    void setRefusesGlobalMonitors(bool refuses);
    qsizetype activeGlobalMonitorCount() const;

private:
    void send(const NSEventData& event, Target target);

    Queue& main_;
    Journal& journal_;
    std::unique_ptr<QtPointer> realPointer_;
    mutable std::mutex mutex_;
    QPointF location_;
    quint32 buttons_ = 0;
    bool refuses_ = false;
    struct Monitor {
        quint64 mask;
        GlobalHandler handler;
        std::shared_ptr<Subscription::Token> token;
    };
    std::shared_ptr<std::vector<Monitor>> globals_ = std::make_shared<std::vector<Monitor>>();
    LocalMonitors locals_;
};

}  // namespace platform::sim
