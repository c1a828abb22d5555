#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"

#include "Platform/core/Platform.h"
#include "Platform/input/Constants.h"
#include "Platform/input/Input.h"
#include "VaroMint_Pro/core/DebugLog.h"

#include <algorithm>

namespace varomint {

std::optional<KeyboardInputRouter::Priority> KeyboardInputRouter::priorityFromRaw(int raw) {
    if (raw == int(Priority::navigation)) return Priority::navigation;
    if (raw == int(Priority::panel)) return Priority::panel;
    return std::nullopt;
}

KeyboardInputRouter::Registration::Registration(Registration&& other) noexcept
    : router_(std::move(other.router_)), id_(other.id_), isCancelled_(other.isCancelled_) {
    other.isCancelled_ = true;
    other.router_.clear();
}

KeyboardInputRouter::Registration& KeyboardInputRouter::Registration::operator=(Registration&& other) noexcept {
    if (this == &other) return *this;
    cancel();
    router_ = std::move(other.router_);
    id_ = other.id_;
    isCancelled_ = other.isCancelled_;
    other.isCancelled_ = true;
    other.router_.clear();
    return *this;
}

void KeyboardInputRouter::Registration::cancel() {
    if (isCancelled_) return;
    isCancelled_ = true;
    if (router_) router_->unregister(id_);
}

KeyboardInputRouter::KeyboardInputRouter(platform::Platform& platform, QObject* parent)
    : QObject(parent), platform_(platform), flagsMonitor_(platform.input()), keyMonitor_(platform.input()) {}

KeyboardInputRouter::KeyboardInputRouter(QObject* parent) : KeyboardInputRouter(platform::Platform::current(), parent) {}

KeyboardInputRouter::~KeyboardInputRouter() {
    flagsMonitor_.stop();
    keyMonitor_.stop();
}

KeyboardInputRouter::Registration KeyboardInputRouter::registerHandler(Priority priority, bool forcesKeyDown,
                                                                      Action action,
                                                                      std::vector<platform::Shortcut> takenKeys) {
    const qint64 order = ++nextOrder_;
    const QUuid id = QUuid::createUuid();
    const bool takes = !takenKeys.empty();
    handlers_.append(Handler{id, priority, order, forcesKeyDown, std::move(action), std::move(takenKeys)});
    std::sort(handlers_.begin(), handlers_.end(), [](const Handler& a, const Handler& b) {
        if (a.priority != b.priority) return a.priority == Priority::panel;
        return a.order > b.order;
    });
    installMonitors();
    if (takes) emit takenKeysChanged();
    Registration registration(this, id);
    registration.isCancelled_ = false;
    return registration;
}

void KeyboardInputRouter::unregister(QUuid id) {
    bool took = false;
    handlers_.removeIf([&](const Handler& h) {
        if (h.id != id) return false;
        took = !h.takenKeys.empty();
        return true;
    });
    if (took) emit takenKeysChanged();
    if (handlers_.isEmpty()) {
        flagsMonitor_.stop();
        keyMonitor_.stop();
        return;
    }
    updateTapEnabled();
}

std::vector<platform::Shortcut> KeyboardInputRouter::takenKeys() const {
    std::vector<platform::Shortcut> keys;
    for (const Handler& handler : handlers_)
        for (const platform::Shortcut& key : handler.takenKeys)
            if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
    return keys;
}

void KeyboardInputRouter::installMonitors() {
    if (handlers_.isEmpty()) return;
    if (!flagsMonitor_.hasTap()) {
        const bool started = flagsMonitor_.start({platform::kCGEventFlagsChanged}, [self = QPointer(this)](const platform::KeyEvent& e) {
            return self ? self->handleFlagsChanged(e) : false;
        });
        if (!started) debugLog(u"[KeyboardInputRouter] flags tap install failed");
    }
    if (!keyMonitor_.hasTap()) {
        const bool started = keyMonitor_.start({platform::kCGEventKeyDown}, [self = QPointer(this)](const platform::KeyEvent& e) {
            return self ? self->dispatch(e) : false;
        });
        if (!started) debugLog(u"[KeyboardInputRouter] keyDown tap install failed");
    }
    gatingModifierHeld_ = (platform_.input().currentModifierFlags() & kGatingMask) != 0;
    updateTapEnabled();
}

void KeyboardInputRouter::insertKeyDownHold(const void* holder) {
    const bool wasHeld = !keyDownHolds_.isEmpty();
    keyDownHolds_.insert(holder);
    if (!wasHeld) emit keyDownHeldChanged(true);
}

void KeyboardInputRouter::removeKeyDownHold(const void* holder) {
    if (!keyDownHolds_.remove(holder) || !keyDownHolds_.isEmpty()) return;
    emit keyDownHeldChanged(false);
}

void KeyboardInputRouter::updateTapEnabled() {
    if (!keyMonitor_.hasTap()) return;
    // The provider reads the shortcut store, so it is asked last.
    const bool wanted = gatingModifierHeld_ || !keyDownHolds_.isEmpty() ||
                        std::any_of(handlers_.cbegin(), handlers_.cend(), [](const Handler& h) { return h.forcesKeyDown; }) ||
                        (bareKeyShortcutProvider_ && bareKeyShortcutProvider_());
    if (wanted != keyMonitor_.isEnabled()) keyMonitor_.setEnabled(wanted);
}

bool KeyboardInputRouter::handleFlagsChanged(const platform::KeyEvent& event) {
    gatingModifierHeld_ = (event.modifierFlags & kGatingMask) != 0;
    updateTapEnabled();
    return dispatch(event);
}

bool KeyboardInputRouter::dispatch(const platform::KeyEvent& event) {
    const QList<Handler> snapshot = handlers_;
    for (const Handler& handler : snapshot) {
        if (!handler.action || !handler.action(event)) continue;
        if (onEventConsumed_) onEventConsumed_(event);
        return true;
    }
    return false;
}

}  // namespace varomint
