#include "VaroMint_Pro/keyboard/KeyMonitorHolder.h"

#include "Platform/input/Constants.h"
#include "Platform/input/Input.h"

namespace varomint {

bool KeyMonitorHolder::start(const QList<std::uint32_t>& eventTypes, Handler handler) {
    stop();
    handler_ = std::make_shared<Handler>(std::move(handler));
    std::uint64_t mask = 0;
    for (const std::uint32_t type : eventTypes) mask |= platform::eventMaskFor(type);

    // The callback reaches the holder through its handler cell, which stop() empties, so a late
    // event after stop passes untouched.
    std::weak_ptr<Handler> weakHandler = handler_;
    auto tapCell = std::make_shared<std::weak_ptr<platform::EventTap>>();
    auto wanted = std::make_shared<bool>(true);
    wantedOn_ = wanted;
    auto callback = [weakHandler, tapCell, wanted,
                     &input = input_](const platform::CGEventData& event) -> std::optional<platform::CGEventData> {
        if (event.type == platform::kCGEventTapDisabledByTimeout ||
            event.type == platform::kCGEventTapDisabledByUserInput) {
            if (const auto tap = tapCell->lock(); tap && *wanted) tap->setEnabled(true);
            return event;
        }
        const std::optional<platform::KeyEvent> converted = input.eventFromCGEvent(event);
        const std::shared_ptr<Handler> current = weakHandler.lock();
        if (!converted || !current || !*current) return event;
        if ((*current)(*converted)) return std::nullopt;
        return event;
    };
    eventTap_ = input_.createTap(platform::TapLocation::session, platform::TapPlacement::headInsert,
                                 platform::TapOptions::defaultTap, mask, std::move(callback));
    if (!eventTap_) {
        handler_.reset();
        wantedOn_.reset();
        return false;
    }
    *tapCell = eventTap_;
    isEnabled_ = true;
    eventTap_->setEnabled(true);
    return true;
}

void KeyMonitorHolder::stop() {
    if (eventTap_) {
        eventTap_->setEnabled(false);
        eventTap_->invalidate();
    }
    eventTap_.reset();
    handler_.reset();
    if (wantedOn_) *wantedOn_ = false;
    wantedOn_.reset();
    isEnabled_ = false;
}

void KeyMonitorHolder::setEnabled(bool enabled) {
    if (!eventTap_) return;
    isEnabled_ = enabled;
    if (wantedOn_) *wantedOn_ = enabled;
    eventTap_->setEnabled(enabled);
}

}  // namespace varomint
