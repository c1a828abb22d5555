#pragma once

#include "Platform/core/Value.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace varomint {

// Every key of the settings catalogue by name, with the test of whether a stored value can be
// read back as the key's type. Filled by the key definitions as the program starts; read-only
// afterwards. The settings window's opener makes the program's. Any thread.
class SettingsCatalogue {
public:
    using Fits = bool (*)(const platform::Value& stored);

    // One key's entry, made by its definition (see KeyDefinition.h).
    struct Registration {
        Registration(QStringView name, Fits fits);
    };

    // Keeps every shared group of keys, and so its registrations, in the program.
    SettingsCatalogue();

    // Whether `stored` reads back as the type of the key `name`; empty for a name the catalogue
    // does not hold.
    std::optional<bool> fits(const QString& name, const platform::Value& stored) const;
};

}  // namespace varomint
