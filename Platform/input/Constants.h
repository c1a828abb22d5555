#pragma once

#include <QtGlobal>

#include <cstdint>

namespace platform {

// Event types of the window server's event stream, as taps and application events carry them.
inline constexpr std::uint32_t kCGEventKeyDown = 10;
inline constexpr std::uint32_t kCGEventKeyUp = 11;
inline constexpr std::uint32_t kCGEventFlagsChanged = 12;
// Trackpad gestures (pinch, rotate, swipe), seen only by taps that ask for them.
inline constexpr std::uint32_t kCGEventGesture = 29;
// A gesture event's kind (field 110) for a pinch, and its phase bits (field 132).
inline constexpr std::int64_t kGestureTypeMagnification = 8;
inline constexpr std::int64_t kGesturePhaseBegan = 1;
inline constexpr std::int64_t kGesturePhaseChanged = 4;
inline constexpr std::int64_t kGesturePhaseEnded = 8;
inline constexpr std::int64_t kGesturePhaseCancelled = 16;
// What a tap receives in place of an event when the system has switched it off.
inline constexpr std::uint32_t kCGEventTapDisabledByTimeout = 0xFFFFFFFE;
inline constexpr std::uint32_t kCGEventTapDisabledByUserInput = 0xFFFFFFFF;

// Device-independent modifier flags of an event.
inline constexpr std::uint64_t kCGEventFlagMaskAlphaShift = 0x10000;  // Caps Lock
inline constexpr std::uint64_t kCGEventFlagMaskShift = 0x20000;
inline constexpr std::uint64_t kCGEventFlagMaskControl = 0x40000;
inline constexpr std::uint64_t kCGEventFlagMaskAlternate = 0x80000;  // Option
inline constexpr std::uint64_t kCGEventFlagMaskCommand = 0x100000;
inline constexpr std::uint64_t kCGEventFlagMaskSecondaryFn = 0x800000;


// NSEventType values the program uses.
inline constexpr quint32 kNSEventTypeLeftMouseDown = 1;
inline constexpr quint32 kNSEventTypeLeftMouseUp = 2;
inline constexpr quint32 kNSEventTypeRightMouseDown = 3;
inline constexpr quint32 kNSEventTypeRightMouseUp = 4;
inline constexpr quint32 kNSEventTypeMouseMoved = 5;
inline constexpr quint32 kNSEventTypeLeftMouseDragged = 6;
inline constexpr quint32 kNSEventTypeRightMouseDragged = 7;
inline constexpr quint32 kNSEventTypeMouseEntered = 8;
inline constexpr quint32 kNSEventTypeMouseExited = 9;
inline constexpr quint32 kNSEventTypeKeyDown = 10;
inline constexpr quint32 kNSEventTypeKeyUp = 11;
inline constexpr quint32 kNSEventTypeFlagsChanged = 12;
inline constexpr quint32 kNSEventTypeScrollWheel = 22;
inline constexpr quint32 kNSEventTypeOtherMouseDown = 25;
inline constexpr quint32 kNSEventTypeOtherMouseUp = 26;
inline constexpr quint32 kNSEventTypeOtherMouseDragged = 27;
inline constexpr quint32 kNSEventTypeGesture = 29;

// An event mask has bit (1 << type) for every type it matches; types of 64 and above have none.
constexpr quint64 eventMaskFor(quint32 type) { return type < 64 ? quint64(1) << type : 0; }

// Masks of single types (NSEventMask...).
inline constexpr quint64 kNSEventMaskLeftMouseUp = eventMaskFor(kNSEventTypeLeftMouseUp);
inline constexpr quint64 kNSEventMaskLeftMouseDragged = eventMaskFor(kNSEventTypeLeftMouseDragged);

// Left, right and other mouse button down and up.
inline constexpr quint64 kMouseButtonEventMask = 0x600001e;

// pressedMouseButtons: bit 0 the primary button, bit 1 the secondary, bit 2 the middle one.
inline constexpr quint32 kPrimaryMouseButton = 1;
inline constexpr quint32 kSecondaryMouseButton = 2;
inline constexpr quint32 kOtherMouseButton = 4;

}  // namespace platform
