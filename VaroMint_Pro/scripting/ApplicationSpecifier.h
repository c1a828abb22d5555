#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/scripting/AutomationCommandError.h"

#include <QJsonObject>
#include <QString>

#include <expected>
#include <optional>

namespace varomint {

// How scripts name running applications and what they are told of one.

// The localized name, else the bundle identifier, else "".
QString applicationName(const platform::RunningApplication& application);

// {"name", "bundleIdentifier", "pid", "windowCount", "isHidden", "isActive"}.
QJsonObject applicationRecord(const platform::RunningApplication& application, int windowCount);

// One regular running application named by process id, bundle identifier or name; `kind`
// ("pid", "bundle", "bundleid", anything else: by name) says which reading to use.
[[nodiscard]] std::expected<platform::RunningApplicationRef, AutomationCommandError> resolveApplicationSpecifier(
    const QString& specifier, const std::optional<QString>& kind);

}  // namespace varomint
