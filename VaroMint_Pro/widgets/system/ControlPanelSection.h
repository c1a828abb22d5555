#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"
#include "VaroMint_Pro/widgets/system/ControlPanelSectionKind.h"

#include <QList>
#include <QString>

#include <optional>

namespace varomint {

// One section of the control panel drawer, in the user's list of sections. The list is used as
// stored: duplicate kinds or ids are kept, missing kinds are not added back.
struct ControlPanelSection {
    using Kind = ControlPanelSectionKind;

    QString id;
    Kind kind = Kind::apps;
    bool isEnabled = true;

    bool operator==(const ControlPanelSection&) const = default;

    // Apps, profiles, system and power, each enabled and with its kind's raw value as id.
    static QList<ControlPanelSection> defaultSections();

    // {"id", "isEnabled", "kind"}; "isEnabled" always written. Reading needs "id" and a known
    // "kind"; a missing "isEnabled" is true, one that is not a boolean fails.
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<ControlPanelSection> decode(const platform::Value& json);
    static std::optional<ControlPanelSection> fromJson(const platform::Value& json);
};

}  // namespace varomint
