#include "Platform/sim/SimInput.h"

#include "Platform/exec/Clock.h"
#include "Platform/exec/Queue.h"
#include "Platform/input/Constants.h"
#include "Platform/input/QtPointer.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Journal.h"

#include <chrono>

namespace platform::sim {

SimInput::SimInput(Desktop& desktop, Queue& main, std::unique_ptr<QtPointer> realPointer)
    : InputWithKeyboard(desktop), main_(main), journal_(desktop.journal()), realPointer_(std::move(realPointer)) {}

SimInput::~SimInput() = default;

QPointF SimInput::mouseLocation() {
    if (realPointer_) return realPointer_->mouseLocation();
    std::lock_guard lock(mutex_);
    return location_;
}

quint32 SimInput::pressedMouseButtons() {
    if (realPointer_) return realPointer_->pressedMouseButtons();
    std::lock_guard lock(mutex_);
    return buttons_;
}

std::optional<Subscription> SimInput::addGlobalMonitor(quint64 mask, GlobalHandler handler) {
    if (realPointer_) return realPointer_->addGlobalMonitor(mask, std::move(handler));
    std::lock_guard lock(mutex_);
    if (refuses_) {
        journal_.record(QStringLiteral("input.globalMonitorRefused"), {{QStringLiteral("mask"), qint64(mask)}});
        return std::nullopt;
    }
    auto token = std::make_shared<Subscription::Token>();
    globals_->push_back({mask, std::move(handler), token});
    return Subscription(token);
}

Subscription SimInput::addLocalMonitor(quint64 mask, LocalHandler handler) {
    if (realPointer_) return realPointer_->addLocalMonitor(mask, std::move(handler));
    return locals_.add(mask, std::move(handler));
}

void SimInput::moveTo(QPointF location) {
    std::lock_guard lock(mutex_);
    location_ = location;
}

namespace {

quint32 bitFor(int button) {
    switch (button) {
    case 0: return kPrimaryMouseButton;
    case 1: return kSecondaryMouseButton;
    default: return kOtherMouseButton;
    }
}

quint32 typeFor(int button, bool down) {
    switch (button) {
    case 0: return down ? kNSEventTypeLeftMouseDown : kNSEventTypeLeftMouseUp;
    case 1: return down ? kNSEventTypeRightMouseDown : kNSEventTypeRightMouseUp;
    default: return down ? kNSEventTypeOtherMouseDown : kNSEventTypeOtherMouseUp;
    }
}

}  // namespace

void SimInput::press(int button, Target target) {
    NSEventData event;
    {
        std::lock_guard lock(mutex_);
        buttons_ |= bitFor(button);
        event.locationInScreen = location_;
    }
    event.type = typeFor(button, true);
    event.buttonNumber = button;
    send(event, target);
}

void SimInput::release(int button, Target target) {
    NSEventData event;
    {
        std::lock_guard lock(mutex_);
        buttons_ &= ~bitFor(button);
        event.locationInScreen = location_;
    }
    event.type = typeFor(button, false);
    event.buttonNumber = button;
    send(event, target);
}

void SimInput::dragTo(QPointF location, Target target) {
    NSEventData event;
    {
        std::lock_guard lock(mutex_);
        location_ = location;
        event.locationInScreen = location;
        if (buttons_ & kPrimaryMouseButton) {
            event.type = kNSEventTypeLeftMouseDragged;
        } else if (buttons_ & kSecondaryMouseButton) {
            event.type = kNSEventTypeRightMouseDragged;
            event.buttonNumber = 1;
        } else if (buttons_ & kOtherMouseButton) {
            event.type = kNSEventTypeOtherMouseDragged;
            event.buttonNumber = 2;
        } else {
            event.type = kNSEventTypeMouseMoved;
        }
    }
    send(event, target);
}

void SimInput::click(int button, Target target) {
    press(button, target);
    release(button, target);
}

void SimInput::setRefusesGlobalMonitors(bool refuses) {
    std::lock_guard lock(mutex_);
    refuses_ = refuses;
}

qsizetype SimInput::activeGlobalMonitorCount() const {
    std::lock_guard lock(mutex_);
    qsizetype n = 0;
    for (const Monitor& m : *globals_) n += m.token->isActive() ? 1 : 0;
    return n;
}

void SimInput::send(const NSEventData& original, Target target) {
    NSEventData event = original;
    event.timestamp = std::chrono::duration<double>(main_.clock().uptime()).count();
    journal_.record(QStringLiteral("input.mouse"),
                    {{QStringLiteral("type"), qint64(event.type)},
                     {QStringLiteral("target"), target == Target::ownWindow ? QStringLiteral("own") : QStringLiteral("other")}});
    if (target == Target::ownWindow) {
        (void)locals_.dispatch(event);
        return;
    }
    std::vector<Monitor> snapshot;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(*globals_, [](const Monitor& m) { return !m.token->isActive(); });
        snapshot = *globals_;
    }
    for (const Monitor& m : snapshot) {
        if (!(m.mask & eventMaskFor(event.type))) continue;
        main_.post([m, event] {
            if (m.token->isActive()) m.handler(event);
        });
    }
}

}  // namespace platform::sim
