#pragma once

#include "Platform/input/Input.h"
#include "Platform/input/LocalMonitors.h"

#include <mutex>
#include <vector>

namespace platform {
class Queue;
}

namespace platform::sim {

class Journal;

// The simulated pointer, driven by the test: a virtual location and buttons. Events the driver
// sends to another application reach the global monitors (on the main queue); those sent to one
// of our windows reach the local monitors at once, in the order they were added.
class SimInput final : public Input {
public:
    enum class Target { otherApplication, ownWindow };

    SimInput(Queue& main, Journal& journal);
    ~SimInput() override;

    QPointF mouseLocation() override;
    quint32 pressedMouseButtons() override;
    std::optional<Subscription> addGlobalMonitor(quint64 mask, GlobalHandler handler) override;
    Subscription addLocalMonitor(quint64 mask, LocalHandler handler) override;

    // Driver. Screen coordinates.
    void moveTo(QPointF location);
    // Button 0 primary, 1 secondary, 2 other.
    void press(int button = 0, Target target = Target::otherApplication);
    void release(int button = 0, Target target = Target::otherApplication);
    void click(int button = 0, Target target = Target::otherApplication);
    // From now on new global monitors are refused (no input-monitoring permission).
    void setRefusesGlobalMonitors(bool refuses);
    qsizetype activeGlobalMonitorCount() const;

private:
    void send(const NSEventData& event, Target target);

    Queue& main_;
    Journal& journal_;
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
