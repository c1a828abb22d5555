#pragma once

#include <QLatin1StringView>
#include <QStringView>

#include <cstdint>

namespace platform {

// Carbon modifier flags, the form in which a shortcut keeps its modifiers.
inline constexpr std::uint32_t kCarbonCmdKey = 0x100;
inline constexpr std::uint32_t kCarbonShiftKey = 0x200;
inline constexpr std::uint32_t kCarbonOptionKey = 0x800;
inline constexpr std::uint32_t kCarbonControlKey = 0x1000;
inline constexpr std::uint32_t kCarbonModifierMask = kCarbonCmdKey | kCarbonShiftKey | kCarbonOptionKey | kCarbonControlKey;

// Device-dependent modifier bits of a key event: which physical key holds each modifier.
inline constexpr std::uint32_t kNXDeviceLCtlKeyMask = 0x00000001;
inline constexpr std::uint32_t kNXDeviceLShiftKeyMask = 0x00000002;
inline constexpr std::uint32_t kNXDeviceRShiftKeyMask = 0x00000004;
inline constexpr std::uint32_t kNXDeviceLCmdKeyMask = 0x00000008;
inline constexpr std::uint32_t kNXDeviceRCmdKeyMask = 0x00000010;
inline constexpr std::uint32_t kNXDeviceLAltKeyMask = 0x00000020;
inline constexpr std::uint32_t kNXDeviceRAltKeyMask = 0x00000040;
inline constexpr std::uint32_t kNXDeviceRCtlKeyMask = 0x00002000;

// A shortcut is stored in the defaults domain under this prefix plus its name, as a dictionary
// of these two integers, or as the string "none" when the user cleared it.
inline constexpr QLatin1StringView kShortcutDefaultsPrefix{"Shortcut_"};
inline constexpr QLatin1StringView kShortcutKeyCodeField{"keyCode"};
inline constexpr QLatin1StringView kShortcutModifiersField{"modifiers"};
inline constexpr QLatin1StringView kShortcutNoneValue{"none"};

// The modifiers as a Linux keyboard labels them, written in this order and joined with "+":
// Control, Option (the Alt key), Shift, Command (the Super key).
inline constexpr QStringView kControlKeyName{u"Ctrl"};
inline constexpr QStringView kOptionKeyName{u"Alt"};
inline constexpr QStringView kShiftKeyName{u"Shift"};
inline constexpr QStringView kCommandKeyName{u"Super"};
inline constexpr QChar kShortcutKeySeparator{u'+'};

}  // namespace platform
