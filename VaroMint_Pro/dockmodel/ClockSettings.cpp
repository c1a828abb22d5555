#include "VaroMint_Pro/dockmodel/ClockSettings.h"

#include "VaroMint_Pro/settingsvalues/JsonFields.h"

namespace varomint {

namespace {

constexpr QLatin1StringView kUse24HourKey{"use24Hour"};
constexpr QLatin1StringView kTimezoneIdentifierKey{"timezoneIdentifier"};
constexpr QLatin1StringView kShowDateKey{"showDate"};
constexpr QLatin1StringView kDateFormatKey{"dateFormat"};
constexpr QLatin1StringView kShowAnalogFaceKey{"showAnalogFace"};
constexpr QLatin1StringView kShowSecondsKey{"showSeconds"};

JsonDecoded<ClockDateFormat> decodeDateFormat(const platform::Value& value) {
    return jsonFields::rawValue<ClockDateFormat>(value, QLatin1StringView("ClockDateFormat"));
}

}  // namespace

platform::Value ClockSettings::toJson() const {
    return platform::ValueMap{
        {QString(kUse24HourKey), use24Hour},
        {QString(kTimezoneIdentifierKey), timezoneIdentifier},
        {QString(kShowDateKey), showDate},
        {QString(kDateFormatKey), QString(toRaw(dateFormat))},
        {QString(kShowAnalogFaceKey), showAnalogFace},
        {QString(kShowSecondsKey), showSeconds},
    };
}

JsonDecoded<ClockSettings> ClockSettings::decode(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    const ClockSettings defaults;
    JsonDecoded<std::optional<bool>> use24Hour = jsonFields::optionalBoolean(json, kUse24HourKey);
    if (!use24Hour) return std::unexpected(use24Hour.error());
    JsonDecoded<std::optional<QString>> timezone = jsonFields::optionalString(json, kTimezoneIdentifierKey);
    if (!timezone) return std::unexpected(timezone.error());
    JsonDecoded<std::optional<bool>> showDate = jsonFields::optionalBoolean(json, kShowDateKey);
    if (!showDate) return std::unexpected(showDate.error());
    JsonDecoded<std::optional<ClockDateFormat>> dateFormat =
        jsonFields::optionalAs(json, kDateFormatKey, decodeDateFormat);
    if (!dateFormat) return std::unexpected(dateFormat.error());
    JsonDecoded<std::optional<bool>> showAnalogFace = jsonFields::optionalBoolean(json, kShowAnalogFaceKey);
    if (!showAnalogFace) return std::unexpected(showAnalogFace.error());
    JsonDecoded<std::optional<bool>> showSeconds = jsonFields::optionalBoolean(json, kShowSecondsKey);
    if (!showSeconds) return std::unexpected(showSeconds.error());
    return ClockSettings{
        use24Hour->value_or(defaults.use24Hour),
        timezone->value_or(defaults.timezoneIdentifier),
        showDate->value_or(defaults.showDate),
        dateFormat->value_or(defaults.dateFormat),
        showAnalogFace->value_or(defaults.showAnalogFace),
        showSeconds->value_or(defaults.showSeconds),
    };
}

}  // namespace varomint
