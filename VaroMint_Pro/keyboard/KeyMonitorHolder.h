#pragma once

#include "Platform/input/KeyEvent.h"

#include <QList>

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class EventTap;
class Input;
}  // namespace platform

namespace varomint {

// One event tap on the login session, inserted at the head of the session's taps as a filter,
// with the handler that decides per event whether it is dropped. A tap the system switched
// off is switched on again at once while the program wants it on. Main thread.
class KeyMonitorHolder {
public:
    using Handler = std::function<bool(const platform::KeyEvent&)>;  // true drops the event

    explicit KeyMonitorHolder(platform::Input& input) : input_(input) {}
    ~KeyMonitorHolder() { stop(); }
    KeyMonitorHolder(const KeyMonitorHolder&) = delete;
    KeyMonitorHolder& operator=(const KeyMonitorHolder&) = delete;

    // Stops first; true when the tap exists afterwards.
    bool start(const QList<std::uint32_t>& eventTypes, Handler handler);
    void stop();

    bool hasTap() const { return bool(eventTap_); }
    bool isEnabled() const { return isEnabled_; }
    // Switches the tap as wanted; does nothing without a tap.
    void setEnabled(bool enabled);

private:
    platform::Input& input_;
    std::shared_ptr<platform::EventTap> eventTap_;
    std::shared_ptr<Handler> handler_;
    std::shared_ptr<bool> wantedOn_;  // what the tap callback reads of isEnabled_
    bool isEnabled_ = false;
};

}  // namespace varomint
