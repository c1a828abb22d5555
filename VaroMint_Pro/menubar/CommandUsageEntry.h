#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace varomint {

// How many times a menu command of an application ran from the program's panels; the command is
// known by its title and the title of its top-level menu.
struct CommandUsageEntry {
    QString title;
    QString menuTitle;
    qint64 count = 1;

    bool operator==(const CommandUsageEntry&) const = default;

    // {"count", "menuTitle", "title"}, all required.
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<CommandUsageEntry> decode(const platform::Value& json);
    static std::optional<CommandUsageEntry> fromJson(const platform::Value& json);
};

}  // namespace varomint
