#pragma once

#include "VaroMint_Pro/settings/Immortal.h"
#include "VaroMint_Pro/settings/SettingsKey.h"

#include <QString>

// Defines the catalogue key `name` of value type `Type`; the rest is the default value (a
// computed default is evaluated here, once, on the key's first use). A type with commas needs
// an alias. Only for catalogue sources, inside namespace varomint::SettingsKeys.
#define VAROMINT_SETTINGS_KEY(name, Type, ...)                                                  \
    const SettingsKey<Type>& name() {                                                           \
        static const Immortal<SettingsKey<Type>> key(QStringLiteral(#name), Type(__VA_ARGS__)); \
        return *key;                                                                            \
    }
