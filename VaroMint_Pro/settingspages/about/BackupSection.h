#pragma once

#include "Corvalle/controls/SettingsSection.h"

#include "Platform/core/Subscription.h"
#include "Platform/ui/Alert.h"

#include <QByteArray>
#include <QDateTime>
#include <QLatin1StringView>
#include <QString>

#include <memory>
#include <optional>

namespace corvalle {
class SettingsRow;
}

namespace platform {
class Platform;
}

namespace varomint {

class AppActions;
class AutomaticBackupScheduler;
class DockProfileManager;
class SettingsCatalogue;
struct AutomaticBackupFailure;

// The about page's "Backup & Restore": exports every setting and profile to one file, restores
// them from one, switches the daily backups and shows how the last one went. The file format
// and the restore belong to the settings backup manager; this runs the panels and the alerts.
// [main]
class BackupSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    // Backups carry settings, not images; a larger file is not one.
    static constexpr qint64 kMaxImportBytes = 64 * 1024 * 1024;

    // `appActions` may be null: the section still exports and imports, but rebuilds no dock and
    // keeps its own backups folder handle. An import keeps only the values that fit their keys
    // in `catalogue` and brings `profiles` in line with the restored settings.
    BackupSection(AppActions* appActions, DockProfileManager& profiles, const SettingsCatalogue& catalogue,
                  QWidget* parent = nullptr);
    ~BackupSection() override;

    // The file type of backup files in the save and open panels: the files named with the backup
    // extension, so the panels show backups only.
    static QString settingsBackupContentType();
    // `path` ending in the backup extension, which is added when the user typed none.
    static QString withBackupExtension(const QString& path);

    void exportAllSettings();
    void importAllSettings();
    // Reads, restores and reports the backup at `path`, then rebuilds the running dock. Needs no
    // section: the settings window may close while the open panel is up.
    static void importFile(platform::Platform& platform, AppActions* appActions, DockProfileManager& profiles,
                           const SettingsCatalogue& catalogue, const QString& path);

    // The "Backup Folder" row's description: a standing failure of the newest automatic backup
    // first, else when the last one ran.
    static QString lastBackupStatus(const std::optional<QDateTime>& lastBackup,
                                    const std::optional<AutomaticBackupFailure>& failure, const QDateTime& now);

    static platform::Alert exportSucceeded(const QString& fileName);
    static platform::Alert exportFailed(const QString& reason);
    static platform::Alert importConfirmation();
    static platform::Alert importSucceeded(qint64 keyCount, qint64 profileCount, bool versionMismatch,
                                           const std::optional<QString>& exportedAppVersion);
    static platform::Alert importFailed(const QString& reason);

private:
    AutomaticBackupScheduler& scheduler() const;
    void updateStatus();

    AppActions* appActions_;
    platform::Platform& platform_;
    DockProfileManager& profiles_;
    const SettingsCatalogue& catalogue_;
    // Only without the running program's scheduler: it reveals the folder and runs nothing.
    std::unique_ptr<AutomaticBackupScheduler> ownScheduler_;
    corvalle::SettingsRow* folderRow_ = nullptr;
    platform::Subscription failureChanges_;
};

}  // namespace varomint
