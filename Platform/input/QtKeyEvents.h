#pragma once

#include "Platform/input/KeyEvent.h"

#include <Qt>

#include <cstdint>
#include <functional>
#include <optional>

class QEvent;
class QKeyEvent;

namespace platform {

// The application's key code of a Qt key as a US keyboard types it (shifted symbols name the
// key they sit on; with the keypad modifier digits and operators are the keypad's keys; the
// modifier keys are their left ones). Nothing for a key the application has no code for.
std::optional<std::uint16_t> macKeyCodeForQtKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The key event that a Qt key event of one of our windows stands for, once the backend has
// found its key code. `heldFlags` are the flags held as the backend knows them (the side bits of
// the modifier keys down, and Caps Lock as it was before the event); the side bits are taken from them for each modifier the
// event carries. The event's own modifier key counts as down on its press and up on its
// release, whatever the backend knew before. A Caps Lock release stands for nothing, as it
// changes no flag.
std::optional<KeyEvent> keyEventFromQt(const QKeyEvent& event, std::uint16_t keyCode, std::uint64_t heldFlags);

// For a widget that records keys: while it records every key is its own, so a shortcut
// override is accepted (no window shortcut takes the key) and a press goes straight to `press`
// (Tab moves no focus). True when `event` was one of these.
bool takeKeyWhileRecording(QEvent& event, const std::function<void(QKeyEvent&)>& press);

}  // namespace platform
