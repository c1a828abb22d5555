#include "VaroMint_Pro/settingsvalues/IconGestureBindings.h"

#include "VaroMint_Pro/settingsvalues/JsonFields.h"

namespace varomint {

namespace {

constexpr QLatin1StringView kPinchInKey{"pinchIn"};
constexpr QLatin1StringView kPinchOutKey{"pinchOut"};
constexpr QLatin1StringView kSwipeTowardKey{"swipeToward"};

JsonDecoded<IconGestureAction> decodeAction(const platform::Value& value) {
    return jsonFields::rawValue<IconGestureAction>(value, QLatin1StringView("IconGestureAction"));
}

}  // namespace

platform::Value IconGestureBindings::toJson() const {
    return platform::ValueMap{
        {QString(kPinchInKey), QString(toRaw(pinchIn))},
        {QString(kPinchOutKey), QString(toRaw(pinchOut))},
        {QString(kSwipeTowardKey), QString(toRaw(swipeToward))},
    };
}

JsonDecoded<IconGestureBindings> IconGestureBindings::decode(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    JsonDecoded<IconGestureAction> pinchIn = jsonFields::requiredAs(json, kPinchInKey, decodeAction);
    if (!pinchIn) return std::unexpected(pinchIn.error());
    JsonDecoded<IconGestureAction> pinchOut = jsonFields::requiredAs(json, kPinchOutKey, decodeAction);
    if (!pinchOut) return std::unexpected(pinchOut.error());
    JsonDecoded<std::optional<IconGestureAction>> swipeToward =
        jsonFields::optionalAs(json, kSwipeTowardKey, decodeAction);
    if (!swipeToward) return std::unexpected(swipeToward.error());
    return IconGestureBindings{*pinchIn, *pinchOut, swipeToward->value_or(IconGestureAction::none)};
}

std::optional<IconGestureBindings> IconGestureBindings::fromJson(const platform::Value& json) {
    JsonDecoded<IconGestureBindings> bindings = decode(json);
    if (!bindings) return std::nullopt;
    return *bindings;
}

}  // namespace varomint
