#pragma once

#include "Platform/core/Value.h"
#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimLocalizer.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string_view>

namespace varomint {
// Failure messages name settings enumerations by their raw value.
template <SettingsEnum E>
std::ostream& operator<<(std::ostream& os, E value) {
    const QLatin1StringView raw = toRaw(value);
    return os << std::string_view(raw.data(), std::size_t(raw.size()));
}
}  // namespace varomint

namespace platform {
inline void PrintTo(const Value& value, std::ostream* os) { *os << value.debugText().toStdString(); }
}  // namespace platform

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace enums_test {

inline QString quoted(const QString& raw) { return u'"' + raw + u'"'; }

// A settings store over a fresh domain, and a simulated platform whose localizer a test can
// give translations.
class SettingsFixture {
protected:
    platform::test::SimScope sim{platform::sim::Scenario{}};
    platform::InMemoryDefaultsDomain domain{"com.varomintpro.VaroMintPro"};
    varomint::Defaults defaults{domain};
};

}  // namespace enums_test
