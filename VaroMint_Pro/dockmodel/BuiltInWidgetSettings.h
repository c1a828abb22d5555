#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"
#include "VaroMint_Pro/dockmodel/ApplicationLocator.h"
#include "VaroMint_Pro/dockmodel/BuiltInWidgetSettingsKind.h"
#include "VaroMint_Pro/dockmodel/ClockSettings.h"
#include "VaroMint_Pro/dockmodel/NowPlayingSettings.h"
#include "VaroMint_Pro/dockmodel/ShowDesktopSettings.h"
#include "VaroMint_Pro/dockmodel/TrashSettings.h"
#include "VaroMint_Pro/dockmodel/WeatherSettings.h"

#include <QString>

#include <optional>
#include <variant>

namespace varomint {

// The settings record of a built-in widget, one case per type that has settings. Nothing ties
// the case to the widget's type id: readers take it only when it fits their widget.
class BuiltInWidgetSettings {
public:
    using Kind = BuiltInWidgetSettingsKind;
    // In the order of the kinds.
    using Case = std::variant<ClockSettings, WeatherSettings, NowPlayingSettings, ShowDesktopSettings, TrashSettings>;

    BuiltInWidgetSettings(ClockSettings v) : case_(std::move(v)) {}
    BuiltInWidgetSettings(WeatherSettings v) : case_(std::move(v)) {}
    BuiltInWidgetSettings(NowPlayingSettings v) : case_(std::move(v)) {}
    BuiltInWidgetSettings(ShowDesktopSettings v) : case_(std::move(v)) {}
    BuiltInWidgetSettings(TrashSettings v) : case_(std::move(v)) {}

    const Case& value() const { return case_; }
    template <typename R>
    const R* as() const {
        return std::get_if<R>(&case_);
    }
    Kind kind() const { return Kind(case_.index()); }

    // The defaults of the built-in widget type `typeId` (exact comparison), or nothing for a
    // type without settings. A now-playing widget offers the default sources `locate` finds.
    static std::optional<BuiltInWidgetSettings> defaultSettings(const QString& typeId,
                                                                const ApplicationLocator& locate);

    // {"kind": raw value, <raw value>: record}. Reading needs a known "kind" and the record under
    // the key it names; keys of the other kinds are ignored.
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<BuiltInWidgetSettings> decode(const platform::Value& json, const ApplicationLocator& locate);

    bool operator==(const BuiltInWidgetSettings&) const = default;

private:
    Case case_;
};

}  // namespace varomint
