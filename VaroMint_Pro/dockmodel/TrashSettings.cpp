#include "VaroMint_Pro/dockmodel/TrashSettings.h"

#include "VaroMint_Pro/settingsvalues/JsonFields.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kEmptyIconPathKey{"emptyIconPath"};
constexpr QLatin1StringView kFullIconPathKey{"fullIconPath"};
}  // namespace

platform::Value TrashSettings::toJson() const {
    platform::ValueMap object;
    if (emptyIconPath) object.insert(QString(kEmptyIconPathKey), *emptyIconPath);
    if (fullIconPath) object.insert(QString(kFullIconPathKey), *fullIconPath);
    return object;
}

JsonDecoded<TrashSettings> TrashSettings::decode(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    JsonDecoded<std::optional<QString>> empty = jsonFields::optionalString(json, kEmptyIconPathKey);
    if (!empty) return std::unexpected(empty.error());
    JsonDecoded<std::optional<QString>> full = jsonFields::optionalString(json, kFullIconPathKey);
    if (!full) return std::unexpected(full.error());
    return TrashSettings{*empty, *full};
}

}  // namespace varomint
