#pragma once

#include <QLatin1StringView>

#include <cstdint>

namespace platform {

// Attributes.
inline constexpr QLatin1StringView kAXTitleAttribute{"AXTitle"};
inline constexpr QLatin1StringView kAXRoleAttribute{"AXRole"};
inline constexpr QLatin1StringView kAXSubroleAttribute{"AXSubrole"};
inline constexpr QLatin1StringView kAXMinimizedAttribute{"AXMinimized"};
inline constexpr QLatin1StringView kAXFullScreenAttribute{"AXFullScreen"};
inline constexpr QLatin1StringView kAXMainAttribute{"AXMain"};
inline constexpr QLatin1StringView kAXHiddenAttribute{"AXHidden"};
inline constexpr QLatin1StringView kAXFocusedAttribute{"AXFocused"};
inline constexpr QLatin1StringView kAXParentAttribute{"AXParent"};
inline constexpr QLatin1StringView kAXChildrenAttribute{"AXChildren"};
inline constexpr QLatin1StringView kAXWindowsAttribute{"AXWindows"};
inline constexpr QLatin1StringView kAXFocusedWindowAttribute{"AXFocusedWindow"};
inline constexpr QLatin1StringView kAXMainWindowAttribute{"AXMainWindow"};
inline constexpr QLatin1StringView kAXCloseButtonAttribute{"AXCloseButton"};
inline constexpr QLatin1StringView kAXMinimizeButtonAttribute{"AXMinimizeButton"};
inline constexpr QLatin1StringView kAXZoomButtonAttribute{"AXZoomButton"};
inline constexpr QLatin1StringView kAXPositionAttribute{"AXPosition"};
inline constexpr QLatin1StringView kAXSizeAttribute{"AXSize"};
inline constexpr QLatin1StringView kAXURLAttribute{"AXURL"};
inline constexpr QLatin1StringView kAXStatusLabelAttribute{"AXStatusLabel"};
inline constexpr QLatin1StringView kAXSelectedChildrenAttribute{"AXSelectedChildren"};
inline constexpr QLatin1StringView kAXFrontmostAttribute{"AXFrontmost"};
inline constexpr QLatin1StringView kAXMenuBarAttribute{"AXMenuBar"};
inline constexpr QLatin1StringView kAXEnabledAttribute{"AXEnabled"};
inline constexpr QLatin1StringView kAXMenuItemMarkCharAttribute{"AXMenuItemMarkChar"};
inline constexpr QLatin1StringView kAXMenuItemCmdCharAttribute{"AXMenuItemCmdChar"};
inline constexpr QLatin1StringView kAXMenuItemCmdModifiersAttribute{"AXMenuItemCmdModifiers"};
// The bits of "AXMenuItemCmdModifiers"; 0 is the Command key alone.
inline constexpr std::uint64_t kAXMenuItemModifierShift = 1;
inline constexpr std::uint64_t kAXMenuItemModifierOption = 2;
inline constexpr std::uint64_t kAXMenuItemModifierControl = 4;
inline constexpr std::uint64_t kAXMenuItemModifierNoCommand = 8;
inline constexpr QLatin1StringView kAXSeparatorMenuItemSubrole{"AXSeparatorMenuItemSubrole"};

// Roles and subroles.
inline constexpr QLatin1StringView kAXApplicationRole{"AXApplication"};
inline constexpr QLatin1StringView kAXSystemWideRole{"AXSystemWide"};
inline constexpr QLatin1StringView kAXWindowRole{"AXWindow"};
inline constexpr QLatin1StringView kAXButtonRole{"AXButton"};
inline constexpr QLatin1StringView kAXListRole{"AXList"};
inline constexpr QLatin1StringView kAXDockItemRole{"AXDockItem"};
inline constexpr QLatin1StringView kAXMenuBarRole{"AXMenuBar"};
inline constexpr QLatin1StringView kAXMenuBarItemRole{"AXMenuBarItem"};
inline constexpr QLatin1StringView kAXMenuRole{"AXMenu"};
inline constexpr QLatin1StringView kAXMenuItemRole{"AXMenuItem"};
inline constexpr QLatin1StringView kAXUnknownRole{"AXUnknown"};
inline constexpr QLatin1StringView kAXStandardWindowSubrole{"AXStandardWindow"};
inline constexpr QLatin1StringView kAXApplicationDockItemSubrole{"AXApplicationDockItem"};
inline constexpr QLatin1StringView kAXHandoffDockItemSubrole{"AXHandoffDockItem"};
inline constexpr QLatin1StringView kAXMinimizedWindowDockItemSubrole{"AXMinimizedWindowDockItem"};
inline constexpr QLatin1StringView kAXProcessSwitcherListSubrole{"AXProcessSwitcherList"};
inline constexpr QLatin1StringView kAXDialogSubrole{"AXDialog"};
inline constexpr QLatin1StringView kAXFloatingWindowSubrole{"AXFloatingWindow"};
inline constexpr QLatin1StringView kAXHostingViewSubrole{"AXHostingView"};
inline constexpr QLatin1StringView kAXCloseButtonSubrole{"AXCloseButton"};
inline constexpr QLatin1StringView kAXMinimizeButtonSubrole{"AXMinimizeButton"};
inline constexpr QLatin1StringView kAXZoomButtonSubrole{"AXZoomButton"};

// Actions.
inline constexpr QLatin1StringView kAXRaiseAction{"AXRaise"};
inline constexpr QLatin1StringView kAXPressAction{"AXPress"};
inline constexpr QLatin1StringView kAXShowExposeAction{"AXShowExpose"};

// Notifications.
inline constexpr QLatin1StringView kAXWindowCreatedNotification{"AXWindowCreated"};
inline constexpr QLatin1StringView kAXUIElementDestroyedNotification{"AXUIElementDestroyed"};
inline constexpr QLatin1StringView kAXWindowMiniaturizedNotification{"AXWindowMiniaturized"};
inline constexpr QLatin1StringView kAXWindowDeminiaturizedNotification{"AXWindowDeminiaturized"};
inline constexpr QLatin1StringView kAXApplicationHiddenNotification{"AXApplicationHidden"};
inline constexpr QLatin1StringView kAXApplicationShownNotification{"AXApplicationShown"};
inline constexpr QLatin1StringView kAXFocusedWindowChangedNotification{"AXFocusedWindowChanged"};
inline constexpr QLatin1StringView kAXMainWindowChangedNotification{"AXMainWindowChanged"};
inline constexpr QLatin1StringView kAXWindowResizedNotification{"AXWindowResized"};
inline constexpr QLatin1StringView kAXWindowMovedNotification{"AXWindowMoved"};
inline constexpr QLatin1StringView kAXTitleChangedNotification{"AXTitleChanged"};
inline constexpr QLatin1StringView kAXCreatedNotification{"AXCreated"};
inline constexpr QLatin1StringView kAXSelectedChildrenChangedNotification{"AXSelectedChildrenChanged"};

// The remote token of _AXUIElementCreateWithRemoteToken.
inline constexpr quint32 kAXRemoteTokenMarker = 0x636F636F;
inline constexpr int kAXRemoteTokenSize = 20;

// The messaging timeout of an element with none of its own and no system-wide one.
inline constexpr float kAXDefaultMessagingTimeoutSeconds = 6.0f;

}  // namespace platform
