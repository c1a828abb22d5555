#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <array>

namespace varomint {

// How many dock slots a widget stack's tile takes.
enum class WidgetStackSlotSize { single, double_, triple };

// Written by hand: the raw value "double" is a C++ keyword, so the case is spelt `double_`.
struct WidgetStackSlotSizeSettingsTraits {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr std::array<EnumCase<WidgetStackSlotSize>, 3> cases{{
        {WidgetStackSlotSize::single, QLatin1StringView("single")},
        {WidgetStackSlotSize::double_, QLatin1StringView("double")},
        {WidgetStackSlotSize::triple, QLatin1StringView("triple")},
    }};
};
[[maybe_unused]] constexpr WidgetStackSlotSizeSettingsTraits settingsEnumTraits(WidgetStackSlotSize) { return {}; }

// The number of dock slots: the case's position plus one.
constexpr int slotCount(WidgetStackSlotSize size) { return int(size) + 1; }

}  // namespace varomint
