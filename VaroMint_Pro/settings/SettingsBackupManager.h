#pragma once

#include "Platform/core/Platform.h"
#include "Platform/core/Value.h"
#include "VaroMint_Pro/settings/SettingsBackupError.h"
#include "VaroMint_Pro/settings/SettingsImportHooks.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QSet>
#include <QString>
#include <QStringList>

#include <expected>
#include <optional>

namespace varomint {

class SettingsCatalogue;

// All of the application's settings as one backup file and back: a binary property list of the
// persistent defaults domain, less what belongs to this machine, this run or other frameworks.
// Holds no state. Main thread.
class SettingsBackupManager {
public:
    struct ImportResult {
        qint64 keyCount = 0;       // settings written back
        // Settings of the catalogue left as they were because the file's value does not read
        // as the key's type; keys the catalogue does not know are written as they stand.
        qint64 mismatchedKeyCount = 0;
        qint64 profileCount = 0;   // profiles the dock profile manager holds afterwards
        bool versionMismatch = true;  // unless "formatVersion" is the integer 1
        std::optional<QString> exportedAppVersion;

        bool operator==(const ImportResult&) const = default;
    };

    static constexpr QLatin1StringView kFileExtension{"varomintbackup"};
    // The name the manual export proposes.
    static constexpr QLatin1StringView kProposedFileName{"VaroMintPro-Backup"};
    static constexpr qint64 kFormatVersion = 1;

    // Never exported and never imported.
    static const QSet<QString>& excludedKeys();
    // Keys beginning with one of these (each ends in a blank) are never exported nor imported.
    static const QStringList& excludedKeyPrefixes();
    // The one filter of both directions.
    static bool isBackedUpKey(const QString& key);

    // The bytes of a backup file made now.
    [[nodiscard]] static std::expected<QByteArray, SettingsBackupError> exportSettings(
        platform::Platform& platform = platform::Platform::current());

    // Writes the settings of a backup file's bytes into the defaults, one by one; settings absent
    // from the file, and those whose value does not fit the key in `catalogue`, are left alone.
    // Then runs `hooks` to bring the dock profiles in line.
    [[nodiscard]] static std::expected<ImportResult, SettingsBackupError> importSettings(
        const QByteArray& data, const SettingsCatalogue& catalogue, const SettingsImportHooks& hooks,
        platform::Platform& platform = platform::Platform::current());

    // The "defaults" dictionary of a backup file's bytes; none when they are no property list,
    // not a dictionary, or hold no such dictionary.
    static std::optional<platform::ValueMap> backedUpDefaults(const QByteArray& data);
};

}  // namespace varomint
