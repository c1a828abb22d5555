#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"

#include <QString>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <atomic>
#include <cstdint>
#include <condition_variable>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

namespace platform::x11 {

// One connection to the X server, with the EWMH atoms and the extensions the backend uses, and
// a thread that reads its events. Requests may be made from any thread (xcb is thread-safe).
// Event listeners run on the event thread, one event at a time. When the server goes away the
// connection reports it once, stops reading, and every later request fails at once.
class X11Connection {
public:
    // What a connection listens to on the root window: the desktop's changes (clients, active
    // window, desktops, screens), or only what is sent to it anyway (grabbed keys, mappings).
    enum class RootEvents { desktop, none };
    // Whether the display must have a running EWMH window manager, or may have none (then no
    // window manager is named and no hint is supported).
    enum class WindowManager { required, optional };
    // Opens `displayName` (empty: $DISPLAY) and checks for a running EWMH window manager.
    [[nodiscard]] static std::expected<std::unique_ptr<X11Connection>, QString> open(
        const QString& displayName = {}, RootEvents rootEvents = RootEvents::desktop,
        WindowManager windowManager = WindowManager::required);
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    xcb_connection_t* xcb() const { return connection_; }
    // As given to open().
    const QString& displayName() const { return displayName_; }
    xcb_ewmh_connection_t* ewmh() { return &ewmh_; }
    int screenNumber() const { return screenNumber_; }
    const xcb_screen_t& screen() const { return *screen_; }
    xcb_window_t root() const { return screen_->root; }
    // The window manager's name (_NET_WM_NAME of its check window).
    QString windowManagerName() const { return windowManagerName_; }
    bool supports(xcb_atom_t atom) const;
    xcb_atom_t atom(const char* name);

    bool hasComposite() const { return compositeEvent_ >= 0; }
    bool hasDamage() const { return damageEvent_ >= 0; }
    bool hasShm() const { return hasShm_; }
    // Whether clients may synthesize input (the XTEST extension).
    bool hasXTest() const { return hasXTest_; }
    bool hasRandr() const { return randrEvent_ >= 0; }
    bool hasRes() const { return hasRes_; }
    bool hasXFixes() const { return xfixesEvent_ >= 0; }
    int xfixesEventBase() const { return xfixesEvent_; }
    // XInput 2.2 or later: raw device events reach us even while another client grabs the device.
    bool hasXInput2() const { return xinputOpcode_ >= 0; }
    int xinputOpcode() const { return xinputOpcode_; }
    int damageEventBase() const { return damageEvent_; }
    int randrEventBase() const { return randrEvent_; }

    // Starts reading events; listeners added before see every event from then on.
    void start();
    // Stops reading events and waits for the event thread; listeners are called no more.
    void stop();
    Subscription onEvent(Cb<const xcb_generic_event_t*> listener) { return events_.add(std::move(listener)); }
    // Called once, on the event thread, when the server connection breaks.
    Subscription onLost(Cb<> listener) { return lost_.add(std::move(listener)); }
    bool isLost() const { return lost_flag_.load(std::memory_order_acquire); }

    // Adds raw XInput events (XCB_INPUT_XI_EVENT_MASK_RAW_*) of all master devices to those the
    // root window reports to us; false without XInput 2.2 or a server.
    bool selectRawEvents(std::uint32_t mask);

    void flush();
    // Re-tests `done` after each event the event thread has handled, until it holds (true) or
    // `timeout` passes or the connection breaks (false).
    bool waitFor(const std::function<bool()>& done, Duration timeout);

private:
    X11Connection() = default;
    std::optional<QString> readWindowManager();
    void run();
    void markLost();

    xcb_connection_t* connection_ = nullptr;
    QString displayName_;
    xcb_ewmh_connection_t ewmh_{};
    bool ewmhReady_ = false;
    int screenNumber_ = 0;
    const xcb_screen_t* screen_ = nullptr;
    QString windowManagerName_;
    std::vector<xcb_atom_t> supported_;
    int compositeEvent_ = -1;
    int damageEvent_ = -1;
    int randrEvent_ = -1;
    int xfixesEvent_ = -1;
    int xinputOpcode_ = -1;
    bool hasShm_ = false;
    bool hasXTest_ = false;
    bool hasRes_ = false;
    // An unmapped window of ours: a message to it wakes the event thread at shutdown.
    xcb_window_t wakeWindow_ = XCB_NONE;
    xcb_atom_t wakeAtom_ = XCB_NONE;

    // Their callbacks run on the event thread: cancelling waits for one under way.
    Subscribers<const xcb_generic_event_t*> events_{CancelWait::runningDelivery};
    Subscribers<> lost_{CancelWait::runningDelivery};
    std::atomic<bool> lost_flag_{false};
    std::atomic<bool> stopping_{false};
    std::thread thread_;

    std::mutex waitMutex_;
    std::condition_variable waitCondition_;
    quint64 eventSerial_ = 0;  // under waitMutex_

    std::mutex rawMaskMutex_;
    std::uint32_t rawMask_ = 0;  // under rawMaskMutex_

    std::mutex atomMutex_;
    std::unordered_map<std::string, xcb_atom_t> atoms_;
};

}  // namespace platform::x11
