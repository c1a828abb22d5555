#pragma once

#include <QString>

#include <expected>

namespace platform {

// Which desktop the program shows, from the choice file "platform.json" in the configuration
// folder ("VaroMintPro" under $XDG_CONFIG_HOME): {"desktop": "x11"}, {"desktop": "simulated"} or
// {"desktop": "automatic"}. Automatic, the default, takes the X11 desktop when a display with
// an EWMH window manager answers, else the simulated one.
enum class DesktopChoice { automatic, x11, simulated };

inline constexpr QLatin1StringView kPlatformChoiceFileName{"platform.json"};
inline constexpr QLatin1StringView kPlatformChoiceDesktopKey{"desktop"};

// The choice in `path`: automatic when there is no such file; an error naming the file for one
// that cannot be read as such.
[[nodiscard]] std::expected<DesktopChoice, QString> readDesktopChoice(const QString& path);
// $XDG_CONFIG_HOME/VaroMintPro/platform.json.
QString desktopChoicePath();

}  // namespace platform
