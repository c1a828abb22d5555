#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"

#include <QLatin1StringView>
#include <QString>

namespace varomint {

inline constexpr QLatin1StringView kShowDesktopDefaultSymbol{"window.awning"};

// The settings of a show-desktop widget. The member defaults are the widget's.
struct ShowDesktopSettings {
    // The symbol of the widget's icon.
    QString symbol{kShowDesktopDefaultSymbol};
    bool hidesDock = false;

    bool operator==(const ShowDesktopSettings&) const = default;

    // {"hidesDock", "symbol"}, both written. Reading takes the default for a missing member and
    // fails on a member of the wrong type.
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<ShowDesktopSettings> decode(const platform::Value& json);
};

}  // namespace varomint
