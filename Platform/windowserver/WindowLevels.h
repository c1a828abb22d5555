#pragma once

#include "Platform/windowserver/Constants.h"

#include <QtGlobal>

#include <limits>

namespace platform {

// The published window level of a level key (CGWindowLevelForKey); 0 for an unknown key.
constexpr qint32 windowLevelOfKey(qint32 key) {
    constexpr qint32 minimum = std::numeric_limits<qint32>::min();
    switch (key) {
    case 0: return minimum;
    case 1: return minimum + 1;
    case 2: return minimum + 20;        // desktop
    case kCGBackstopMenuLevelKey: return -20;
    case kCGNormalWindowLevelKey: return 0;
    case kCGFloatingWindowLevelKey: return 3;
    case 6: return 3;                   // torn-off menu
    case kCGDockWindowLevelKey: return 20;
    case kCGMainMenuWindowLevelKey: return 24;
    case kCGStatusWindowLevelKey: return 25;
    case kCGModalPanelWindowLevelKey: return 8;
    case kCGPopUpMenuWindowLevelKey: return 101;
    case 12: return 500;                // dragging
    case 13: return 1000;               // screen saver
    case 14: return std::numeric_limits<qint32>::max() - 1;
    case 15: return 102;                // overlay
    case 16: return 200;                // help
    case kCGUtilityWindowLevelKey: return 19;
    case kCGDesktopIconWindowLevelKey: return qint32(kCGDesktopIconWindowLevel);
    case 19: return std::numeric_limits<qint32>::max() - 2;  // cursor
    case 20: return 1500;               // assistive-technology high
    default: return 0;
    }
}

}  // namespace platform
