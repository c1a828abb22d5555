#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"
#include "VaroMint_Pro/settings/ClockDateFormat.h"
#include "VaroMint_Pro/ui/LocaleTimeFormat.h"

#include <QString>

namespace varomint {

// The settings of a clock widget. The member defaults are the widget's defaults; the hour cycle
// is the locale's, as the calendar's times are.
struct ClockSettings {
    bool use24Hour = localeUses24HourTime();
    // A time zone identifier; empty means the local time zone.
    QString timezoneIdentifier;
    bool showDate = false;
    ClockDateFormat dateFormat = ClockDateFormat::system;
    bool showAnalogFace = true;
    bool showSeconds = false;

    bool operator==(const ClockSettings&) const = default;

    // One member per field, all written. Reading takes the default for a missing member and
    // fails on a member of the wrong type or an unknown date format.
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<ClockSettings> decode(const platform::Value& json);
};

}  // namespace varomint
