#pragma once

#include <QLatin1StringView>

namespace platform::atspi {

// The session bus service that tells where the accessibility bus is.
inline constexpr QLatin1StringView kA11yBusService{"org.a11y.Bus"};
inline constexpr QLatin1StringView kA11yBusPath{"/org/a11y/bus"};
inline constexpr QLatin1StringView kA11yBusInterface{"org.a11y.Bus"};
inline constexpr QLatin1StringView kGetAddressMethod{"GetAddress"};

// The registry, whose root lists the applications.
inline constexpr QLatin1StringView kRegistryService{"org.a11y.atspi.Registry"};
inline constexpr QLatin1StringView kRootPath{"/org/a11y/atspi/accessible/root"};

// The bus daemon, which knows each connection's process.
inline constexpr QLatin1StringView kBusDaemonService{"org.freedesktop.DBus"};
inline constexpr QLatin1StringView kBusDaemonPath{"/org/freedesktop/DBus"};
inline constexpr QLatin1StringView kBusDaemonInterface{"org.freedesktop.DBus"};
inline constexpr QLatin1StringView kGetConnectionUnixProcessIDMethod{"GetConnectionUnixProcessID"};

inline constexpr QLatin1StringView kAccessibleInterface{"org.a11y.atspi.Accessible"};
inline constexpr QLatin1StringView kActionInterface{"org.a11y.atspi.Action"};
inline constexpr QLatin1StringView kPropertiesInterface{"org.freedesktop.DBus.Properties"};
inline constexpr QLatin1StringView kGetChildrenMethod{"GetChildren"};
inline constexpr QLatin1StringView kGetRoleMethod{"GetRole"};
inline constexpr QLatin1StringView kGetStateMethod{"GetState"};
inline constexpr QLatin1StringView kGetMethod{"Get"};
inline constexpr QLatin1StringView kNameProperty{"Name"};
inline constexpr QLatin1StringView kGetKeyBindingMethod{"GetKeyBinding"};
inline constexpr QLatin1StringView kDoActionMethod{"DoAction"};

// D-Bus errors that mean the element or its application is gone.
inline constexpr QLatin1StringView kServiceUnknownError{"org.freedesktop.DBus.Error.ServiceUnknown"};
inline constexpr QLatin1StringView kNameHasNoOwnerError{"org.freedesktop.DBus.Error.NameHasNoOwner"};
inline constexpr QLatin1StringView kUnknownObjectError{"org.freedesktop.DBus.Error.UnknownObject"};
inline constexpr QLatin1StringView kNoReplyError{"org.freedesktop.DBus.Error.NoReply"};
inline constexpr QLatin1StringView kTimeoutError{"org.freedesktop.DBus.Error.Timeout"};
inline constexpr QLatin1StringView kTimedOutError{"org.freedesktop.DBus.Error.TimedOut"};

// AtspiRole numbers.
enum class Role : quint32 {
    invalid = 0,
    checkMenuItem = 8,
    frame = 23,
    menu = 33,
    menuBar = 34,
    menuItem = 35,
    popupMenu = 41,
    radioMenuItem = 45,
    separator = 50,
    tearoffMenuItem = 59,
    window = 69,
    application = 75,
};

// AtspiStateType bit numbers in the 64-bit state set.
enum class State : quint32 {
    active = 1,
    checked = 4,
    enabled = 8,
    sensitive = 24,
};

}  // namespace platform::atspi
