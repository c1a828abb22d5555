#pragma once

#include <QtGlobal>

namespace platform {

// NSEventType values the program uses.
inline constexpr quint32 kNSEventTypeLeftMouseDown = 1;
inline constexpr quint32 kNSEventTypeLeftMouseUp = 2;
inline constexpr quint32 kNSEventTypeRightMouseDown = 3;
inline constexpr quint32 kNSEventTypeRightMouseUp = 4;
inline constexpr quint32 kNSEventTypeMouseMoved = 5;
inline constexpr quint32 kNSEventTypeLeftMouseDragged = 6;
inline constexpr quint32 kNSEventTypeKeyDown = 10;
inline constexpr quint32 kNSEventTypeKeyUp = 11;
inline constexpr quint32 kNSEventTypeFlagsChanged = 12;
inline constexpr quint32 kNSEventTypeScrollWheel = 22;
inline constexpr quint32 kNSEventTypeOtherMouseDown = 25;
inline constexpr quint32 kNSEventTypeOtherMouseUp = 26;
inline constexpr quint32 kNSEventTypeGesture = 29;

// An event mask has bit (1 << type) for every type it matches.
constexpr quint64 eventMaskFor(quint32 type) { return quint64(1) << type; }

// Left, right and other mouse button down and up.
inline constexpr quint64 kMouseButtonEventMask = 0x600001e;

// pressedMouseButtons: bit 0 the primary button, bit 1 the secondary, bit 2 the middle one.
inline constexpr quint32 kPrimaryMouseButton = 1;
inline constexpr quint32 kSecondaryMouseButton = 2;
inline constexpr quint32 kOtherMouseButton = 4;

}  // namespace platform
