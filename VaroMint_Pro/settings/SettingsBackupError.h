#pragma once

#include "Platform/core/Error.h"

#include <QString>

namespace varomint {

// Why a settings backup could not be made or restored. Equatable; the description is the one
// shown to the user, in the current language.
class SettingsBackupError {
public:
    enum class Kind {
        malformedFile,            // a property list, but not a backup file
        missingBundleIdentifier,  // the application's defaults domain has no name
        propertyList,             // the property-list reader's or writer's own error
    };

    static SettingsBackupError malformedFile() { return SettingsBackupError(Kind::malformedFile, {}); }
    static SettingsBackupError missingBundleIdentifier() {
        return SettingsBackupError(Kind::missingBundleIdentifier, {});
    }
    static SettingsBackupError propertyList(platform::Error error) {
        return SettingsBackupError(Kind::propertyList, std::move(error));
    }

    Kind kind() const { return kind_; }
    // The codec's error; empty for the other kinds.
    const platform::Error& propertyListError() const { return error_; }
    QString localizedDescription() const;

    bool operator==(const SettingsBackupError&) const = default;

private:
    SettingsBackupError(Kind kind, platform::Error error) : kind_(kind), error_(std::move(error)) {}

    Kind kind_;
    platform::Error error_;
};

}  // namespace varomint
