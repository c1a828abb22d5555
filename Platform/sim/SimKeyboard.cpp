#include "Platform/sim/SimKeyboard.h"

#include "Platform/input/ModifierKeys.h"
#include "Platform/input/QtKeyEvents.h"
#include "Platform/input/RegisteredEventTap.h"
#include "Platform/shortcuts/Constants.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/FaultPoints.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"

#include <QKeyEvent>

#include <algorithm>

namespace platform::sim {

namespace {

constexpr QLatin1StringView kKeyDeliveredEntry{"input.keyDelivered"};

}  // namespace

struct SimKeyboard::Tap final : RegisteredEventTap {};

struct SimKeyboard::HotKey {
    std::uint16_t keyCode = 0;
    std::uint32_t modifiers = 0;
    Cb<> pressed;
    std::shared_ptr<Subscription::Token> token;
};

SimKeyboard::SimKeyboard(Desktop& desktop) : desktop_(desktop) {}

SimKeyboard::~SimKeyboard() {
    for (const auto& tap : taps_) tap->invalidate();
}

std::shared_ptr<EventTap> SimKeyboard::createTap(TapLocation, TapPlacement placement, TapOptions options,
                                                 std::uint64_t mask, TapCallback callback) {
    if (desktop_.permissions().inputMonitoring != PermissionStatus::granted) return nullptr;
    if (const auto action = desktop_.faults().check(QString(kInputCreateTap), {});
        action && action->kind == FaultAction::Kind::fail)
        return nullptr;
    auto tap = std::make_shared<Tap>();
    tap->mask = mask;
    // A listening tap sees events but cannot drop them.
    if (options == TapOptions::listenOnly) {
        tap->callback = [inner = std::move(callback)](const CGEventData& event) -> std::optional<CGEventData> {
            if (inner) inner(event);
            return event;
        };
    } else {
        tap->callback = std::move(callback);
    }
    std::erase_if(taps_, [](const std::shared_ptr<Tap>& t) { return !t->valid; });
    if (placement == TapPlacement::headInsert)
        taps_.insert(taps_.begin(), tap);
    else
        taps_.push_back(tap);
    return tap;
}

std::optional<KeyEvent> SimKeyboard::keyEventFromQt(const QKeyEvent& event) {
    const quint32 native = event.nativeVirtualKey();
    const std::optional<std::uint16_t> keyCode =
        native != 0 && native <= 0xFFFF ? std::optional(std::uint16_t(native)) : macKeyCodeForQtKey(event.key(), event.modifiers());
    if (!keyCode) return std::nullopt;
    return platform::keyEventFromQt(event, *keyCode, heldFlags());
}

std::uint64_t SimKeyboard::currentModifierFlags() { return heldFlags(); }

std::optional<Subscription> SimKeyboard::registerHotKey(std::uint16_t keyCode, std::uint32_t carbonModifiers,
                                                        Cb<> pressed) {
    const std::uint32_t modifiers = carbonModifiers & kCarbonModifierMask;
    std::erase_if(hotKeys_, [](const std::shared_ptr<HotKey>& h) { return !h->token->isActive(); });
    const bool taken = std::any_of(hotKeys_.cbegin(), hotKeys_.cend(), [&](const std::shared_ptr<HotKey>& h) {
        return h->keyCode == keyCode && h->modifiers == modifiers;
    });
    if (taken) return std::nullopt;
    auto hotKey = std::make_shared<HotKey>();
    hotKey->keyCode = keyCode;
    hotKey->modifiers = modifiers;
    hotKey->pressed = std::move(pressed);
    hotKey->token = std::make_shared<Subscription::Token>();
    hotKeys_.push_back(hotKey);
    return Subscription(hotKey->token);
}

Subscription SimKeyboard::claimKeys(const std::vector<Shortcut>&) {
    return Subscription(std::make_shared<Subscription::Token>());
}

std::optional<Subscription> SimKeyboard::holdKeyboard() {
    if (const auto action = desktop_.faults().check(QString(kInputHoldKeyboard), {});
        action && action->kind == FaultAction::Kind::fail)
        return std::nullopt;
    std::erase_if(holds_, [](const std::shared_ptr<Subscription::Token>& t) { return !t->isActive(); });
    holds_.push_back(std::make_shared<Subscription::Token>());
    return Subscription(holds_.back());
}

bool SimKeyboard::isHeld() const {
    return std::any_of(holds_.cbegin(), holds_.cend(), [](const auto& t) { return t->isActive(); });
}

std::uint64_t SimKeyboard::modifierFlags(std::uint16_t keyCode) { return modifierKeyFlags(keyCode); }

std::uint64_t SimKeyboard::heldFlags() const {
    std::uint64_t flags = 0;
    for (const std::uint16_t key : heldModifiers_) flags |= modifierFlags(key);
    return flags;
}

void SimKeyboard::key(std::uint16_t keyCode) {
    keyDown(keyCode);
    keyUp(keyCode);
}

void SimKeyboard::keyDown(std::uint16_t keyCode, bool isAutorepeat) {
    deliver({kCGEventKeyDown, keyCode, heldFlags(), isAutorepeat, true});
}

void SimKeyboard::keyUp(std::uint16_t keyCode) { deliver({kCGEventKeyUp, keyCode, heldFlags(), false, true}); }

void SimKeyboard::pressModifier(std::uint16_t keyCode) {
    if (modifierFlags(keyCode) == 0 || heldModifiers_.contains(keyCode)) return;
    heldModifiers_.append(keyCode);
    deliver({kCGEventFlagsChanged, keyCode, heldFlags(), false, true});
}

void SimKeyboard::releaseModifier(std::uint16_t keyCode) {
    if (!heldModifiers_.removeOne(keyCode)) return;
    deliver({kCGEventFlagsChanged, keyCode, heldFlags(), false, true});
}

void SimKeyboard::releaseAllModifiers() {
    while (!heldModifiers_.isEmpty()) releaseModifier(heldModifiers_.back());
}

bool SimKeyboard::post(const CGEventData& event) { return deliver(event); }

void SimKeyboard::disableTaps(std::uint32_t reason) {
    const auto taps = taps_;
    for (const auto& tap : taps) {
        if (!tap->valid || !tap->enabled) continue;
        tap->enabled = false;
        if (auto callback = tap->callback) callback({reason, 0, heldFlags(), false, true});
    }
}

int SimKeyboard::tapCount() const {
    return int(std::count_if(taps_.cbegin(), taps_.cend(), [](const auto& t) { return t->valid; }));
}

int SimKeyboard::enabledTapCount() const {
    return int(std::count_if(taps_.cbegin(), taps_.cend(), [](const auto& t) { return t->valid && t->enabled; }));
}

bool SimKeyboard::deliver(const CGEventData& original) {
    if (original.type == kCGEventKeyDown) {
        const std::uint32_t modifiers = carbonModifiersOf(original.flags);
        for (const auto& hotKey : std::vector(hotKeys_)) {
            if (!hotKey->token->isActive() || hotKey->keyCode != original.keyCode || hotKey->modifiers != modifiers)
                continue;
            if (hotKey->pressed) hotKey->pressed();
            return false;
        }
    }
    std::optional<CGEventData> event = original;
    // Taps made or removed by a callback take part from the next event on.
    const auto taps = taps_;
    for (const auto& tap : taps) {
        if (!tap->valid || !tap->enabled || !(tap->mask & eventMaskFor(event->type))) continue;
        const TapCallback callback = tap->callback;
        event = callback(*event);
        if (!event) return false;
    }
    if (isHeld()) return false;
    desktop_.journal().record(QString(kKeyDeliveredEntry),
                              {{QStringLiteral("type"), qint64(event->type)}, {QStringLiteral("keyCode"), qint64(event->keyCode)}});
    return true;
}

}  // namespace platform::sim
