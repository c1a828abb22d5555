#include "VaroMint_Pro/settings/SettingsKeys.h"

#include "VaroMint_Pro/settings/Immortal.h"

// Defines the catalogue key `name` of value type `Type`; the rest is the default value (a
// computed default is evaluated here, once). A type with commas needs an alias.
#define VAROMINT_SETTINGS_KEY(name, Type, ...)                                               \
    const SettingsKey<Type>& name() {                                                        \
        static const Immortal<SettingsKey<Type>> key(QStringLiteral(#name), Type(__VA_ARGS__)); \
        return *key;                                                                         \
    }

namespace varomint::SettingsKeys {

VAROMINT_SETTINGS_KEY(debugModeEnabled, bool, false)

}  // namespace varomint::SettingsKeys
