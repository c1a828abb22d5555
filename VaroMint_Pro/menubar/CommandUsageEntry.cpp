#include "VaroMint_Pro/menubar/CommandUsageEntry.h"

#include "VaroMint_Pro/settingsvalues/JsonFields.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kTitleKey{"title"};
constexpr QLatin1StringView kMenuTitleKey{"menuTitle"};
constexpr QLatin1StringView kCountKey{"count"};
}  // namespace

platform::Value CommandUsageEntry::toJson() const {
    return platform::ValueMap{
        {QString(kTitleKey), title}, {QString(kMenuTitleKey), menuTitle}, {QString(kCountKey), count}};
}

JsonDecoded<CommandUsageEntry> CommandUsageEntry::decode(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    JsonDecoded<QString> title = jsonFields::requiredString(json, kTitleKey);
    if (!title) return std::unexpected(title.error());
    JsonDecoded<QString> menuTitle = jsonFields::requiredString(json, kMenuTitleKey);
    if (!menuTitle) return std::unexpected(menuTitle.error());
    JsonDecoded<qint64> count = jsonFields::requiredAs(json, kCountKey, jsonFields::integer);
    if (!count) return std::unexpected(count.error());
    return CommandUsageEntry{*title, *menuTitle, *count};
}

std::optional<CommandUsageEntry> CommandUsageEntry::fromJson(const platform::Value& json) {
    JsonDecoded<CommandUsageEntry> entry = decode(json);
    if (!entry) return std::nullopt;
    return *entry;
}

}  // namespace varomint
