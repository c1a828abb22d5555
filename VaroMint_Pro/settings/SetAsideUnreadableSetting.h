#pragma once

#include "Platform/core/Value.h"

#include <QString>

#include <optional>

namespace varomint {

// Keeps a stored setting this version cannot read before anything replaces it: a property list
// "<key>-<time>.plist" in the Recovered folder of the application support folder, never over an
// earlier copy, which reads back as the value stored (XML where it can, else binary). The path
// of the copy, or none when it could not be written (the caller then writes nothing over the
// setting).
std::optional<QString> setAsideUnreadableSetting(const QString& keyName, const platform::Value& stored);

// The copy of `stored` that an earlier setAsideUnreadableSetting of the key made, if one is
// still in the Recovered folder: a value kept in the settings as it was is copied once.
std::optional<QString> keptCopyOfUnreadableSetting(const QString& keyName, const platform::Value& stored);

}  // namespace varomint
