#include "VaroMint_Pro/menubar/PinnedCommandEntry.h"

#include "VaroMint_Pro/settingsvalues/JsonFields.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kTitleKey{"title"};
constexpr QLatin1StringView kMenuTitleKey{"menuTitle"};
}  // namespace

platform::Value PinnedCommandEntry::toJson() const {
    return platform::ValueMap{{QString(kTitleKey), title}, {QString(kMenuTitleKey), menuTitle}};
}

JsonDecoded<PinnedCommandEntry> PinnedCommandEntry::decode(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    JsonDecoded<QString> title = jsonFields::requiredString(json, kTitleKey);
    if (!title) return std::unexpected(title.error());
    JsonDecoded<QString> menuTitle = jsonFields::requiredString(json, kMenuTitleKey);
    if (!menuTitle) return std::unexpected(menuTitle.error());
    return PinnedCommandEntry{*title, *menuTitle};
}

std::optional<PinnedCommandEntry> PinnedCommandEntry::fromJson(const platform::Value& json) {
    JsonDecoded<PinnedCommandEntry> entry = decode(json);
    if (!entry) return std::nullopt;
    return *entry;
}

}  // namespace varomint
