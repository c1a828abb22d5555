#include "Platform/x11/WindowLayer.h"

#include "Platform/windowserver/WindowLevels.h"

namespace platform::x11 {

qint32 windowLayerOf(const ClientWindow& w, const xcb_ewmh_connection_t& e) {
    if (w.type == e._NET_WM_WINDOW_TYPE_DESKTOP) return windowLevelOfKey(kCGDesktopIconWindowLevelKey);
    if (w.type == e._NET_WM_WINDOW_TYPE_DOCK) return windowLevelOfKey(kCGDockWindowLevelKey);
    if (w.type == e._NET_WM_WINDOW_TYPE_POPUP_MENU || w.type == e._NET_WM_WINDOW_TYPE_DROPDOWN_MENU ||
        w.type == e._NET_WM_WINDOW_TYPE_TOOLTIP || w.type == e._NET_WM_WINDOW_TYPE_COMBO ||
        w.type == e._NET_WM_WINDOW_TYPE_MENU)
        return windowLevelOfKey(kCGPopUpMenuWindowLevelKey);
    if (w.type == e._NET_WM_WINDOW_TYPE_NOTIFICATION) return windowLevelOfKey(kCGStatusWindowLevelKey);
    if (w.type == e._NET_WM_WINDOW_TYPE_UTILITY || w.type == e._NET_WM_WINDOW_TYPE_TOOLBAR)
        return windowLevelOfKey(kCGUtilityWindowLevelKey);
    if (w.above) return windowLevelOfKey(kCGFloatingWindowLevelKey);
    if (w.below) return windowLevelOfKey(kCGBackstopMenuLevelKey);
    return windowLevelOfKey(kCGNormalWindowLevelKey);
}

}  // namespace platform::x11
