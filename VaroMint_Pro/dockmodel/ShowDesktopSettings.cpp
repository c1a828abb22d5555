#include "VaroMint_Pro/dockmodel/ShowDesktopSettings.h"

#include "VaroMint_Pro/settingsvalues/JsonFields.h"

namespace varomint {

namespace {
constexpr QLatin1StringView kSymbolKey{"symbol"};
constexpr QLatin1StringView kHidesDockKey{"hidesDock"};
}  // namespace

platform::Value ShowDesktopSettings::toJson() const {
    return platform::ValueMap{{QString(kSymbolKey), symbol}, {QString(kHidesDockKey), hidesDock}};
}

JsonDecoded<ShowDesktopSettings> ShowDesktopSettings::decode(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    const ShowDesktopSettings defaults;
    JsonDecoded<std::optional<QString>> symbol = jsonFields::optionalString(json, kSymbolKey);
    if (!symbol) return std::unexpected(symbol.error());
    JsonDecoded<std::optional<bool>> hidesDock = jsonFields::optionalBoolean(json, kHidesDockKey);
    if (!hidesDock) return std::unexpected(hidesDock.error());
    return ShowDesktopSettings{symbol->value_or(defaults.symbol), hidesDock->value_or(defaults.hidesDock)};
}

}  // namespace varomint
