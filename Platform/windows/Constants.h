#pragma once

#include <QtGlobal>

namespace platform {

// Window levels of our own windows (NSWindowLevel).
inline constexpr int kNSNormalWindowLevel = 0;
inline constexpr int kNSFloatingWindowLevel = 3;
inline constexpr int kNSModalPanelWindowLevel = 8;
inline constexpr int kNSStatusWindowLevel = 25;
inline constexpr int kNSPopUpMenuWindowLevel = 101;
inline constexpr int kNSScreenSaverWindowLevel = 1000;
// Just below the largest level: the pinned overlay.
inline constexpr int kOverlayWindowLevel = 2147483645;

// Collection behaviour bits (NSWindowCollectionBehavior).
inline constexpr quint64 kNSWindowCollectionBehaviorCanJoinAllSpaces = 1;
inline constexpr quint64 kNSWindowCollectionBehaviorMoveToActiveSpace = 2;
inline constexpr quint64 kNSWindowCollectionBehaviorTransient = 8;
inline constexpr quint64 kNSWindowCollectionBehaviorStationary = 16;
inline constexpr quint64 kNSWindowCollectionBehaviorIgnoresCycle = 64;
inline constexpr quint64 kNSWindowCollectionBehaviorFullScreenAuxiliary = 256;
// Panels: join all spaces, transient, beside full-screen windows.
inline constexpr quint64 kPanelCollectionBehavior = 265;
// Dock windows: join all spaces, stationary, beside full-screen windows.
inline constexpr quint64 kDockWindowCollectionBehavior = 273;
// The overlay: join all spaces, ignored by cycling, beside full-screen windows.
inline constexpr quint64 kOverlayCollectionBehavior = 321;

// Style mask of panel windows: non-activating panel plus full-size content view.
inline constexpr quint64 kNSWindowStyleMaskBorderless = 0;
inline constexpr quint64 kNSWindowStyleMaskTitled = 1;
inline constexpr quint64 kNSWindowStyleMaskClosable = 2;
inline constexpr quint64 kNSWindowStyleMaskResizable = 8;
inline constexpr quint64 kNSWindowStyleMaskNonactivatingPanel = 0x80;
inline constexpr quint64 kNSWindowStyleMaskFullSizeContentView = 0x8000;
inline constexpr quint64 kPanelStyleMask = 0x8080;

// NSWindowAnimationBehavior: none.
inline constexpr int kNSWindowAnimationBehaviorNone = 2;

// Tracking-area options (NSTrackingAreaOptions): entered and exited events, whether or not the
// application is active.
inline constexpr quint64 kNSTrackingMouseEnteredAndExited = 0x01;
inline constexpr quint64 kNSTrackingActiveAlways = 0x80;

}  // namespace platform
