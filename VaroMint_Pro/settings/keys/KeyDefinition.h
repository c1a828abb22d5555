#pragma once

#include "VaroMint_Pro/settings/Immortal.h"
#include "VaroMint_Pro/settings/SettingsCatalogue.h"
#include "VaroMint_Pro/settings/SettingsKey.h"

#include <QString>

namespace varomint::SettingsKeys {
// Whether a stored value reads back as a `T`, as the typed store reads it.
template <StoredValue T>
bool storedFormFits(const platform::Value& stored) {
    return StoredForm<T>::decode(stored).has_value();
}
}  // namespace varomint::SettingsKeys

// Defines the catalogue key `name` of value type `Type`; the rest is the default value (a
// computed default is evaluated here, once, on the key's first use). A type with commas needs
// an alias. The key enters the SettingsCatalogue as the program starts. Only for catalogue
// sources, inside namespace varomint::SettingsKeys.
#define VAROMINT_SETTINGS_KEY(name, Type, ...)                                                  \
    const SettingsKey<Type>& name() {                                                           \
        static const Immortal<SettingsKey<Type>> key(QStringLiteral(#name), Type(__VA_ARGS__)); \
        return *key;                                                                            \
    }                                                                                           \
    namespace {                                                                                 \
    const SettingsCatalogue::Registration name##Registration(u"" #name, &storedFormFits<Type>); \
    }

// Ends a shared group's source in keys/: SettingsCatalogue calls this so that the group is always
// linked in. A feature's own key source has none; the feature that reads its keys links it.
#define VAROMINT_SETTINGS_KEY_GROUP(group) \
    void link##group##Keys() {}
