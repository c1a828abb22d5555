#include "VaroMint_Pro/settingspages/about/BackupSection.h"

#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/files/FileSystem.h"
#include "Platform/ui/Constants.h"
#include "Platform/ui/ModalUI.h"
#include "Platform/ui/OpenPanelOptions.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/settings/AutomaticBackupScheduler.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settings/SettingsBackupManager.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settingspages/AppActions.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/about/AboutButton.h"
#include "VaroMint_Pro/settingspages/about/BackupFolderReveal.h"
#include "VaroMint_Pro/settingspages/about/RelativeDatePhrase.h"
#include "VaroMint_Pro/settingspages/general/DockWindowsRebuild.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QFileInfo>

namespace varomint {

namespace {

using settingsrows::description;
using settingsrows::localized;
using settingsrows::named;

}  // namespace

BackupSection::BackupSection(AppActions* appActions, DockProfileManager& profiles, const SettingsCatalogue& catalogue,
                             QWidget* parent)
    : corvalle::SettingsSection(settingsrows::sectionTitle("Backup & Restore"), parent), appActions_(appActions),
      platform_(platform::Platform::current()), profiles_(profiles), catalogue_(catalogue) {
    if (!appActions_ || !appActions_->automaticBackupScheduler())
        ownScheduler_ = std::make_unique<AutomaticBackupScheduler>(platform_, backupFolderReveal(platform_));

    addRow(new corvalle::SettingsNote(
        named("Export every VaroMint Pro setting to a file you can restore later or move to another computer."),
        QStringLiteral("externaldrive"), corvalle::SettingsNote::NoteStyle::info));
    addRow(new corvalle::SettingsRow(named("Export All Settings"),
                                     description("Save a backup of every preference and profile"),
                                     aboutButton("Export", [this] { exportAllSettings(); })));
    // The restore writes the file's settings over the current ones and leaves those it does
    // not hold alone, so the words promise only that.
    addRow(new corvalle::SettingsRow(named("Import All Settings"),
                                     description("Restore from a backup file (replaces the settings it holds)"),
                                     aboutButton("Import", [this] { importAllSettings(); })));
    addRow(settingsrows::toggle(this, named("Automatic Backups"),
                                description("Back up all settings once a day, keeping the most recent copies"),
                                SettingsKeys::automaticBackupsEnabled(), QStringLiteral("about.automaticBackups"),
                                false));
    folderRow_ = new corvalle::SettingsRow(named("Backup Folder"), QString(),
                                           aboutButton(revealMenuTitle(platform_), [this] { scheduler().revealBackupsFolder(); }));
    addRow(folderRow_);

    new SettingBinding<std::optional<QDateTime>>(this, SettingsKeys::lastAutomaticBackupDate(),
                                                 [this](const std::optional<QDateTime>&) { updateStatus(); });
    failureChanges_ = scheduler().onLastFailureChanged([this] { updateStatus(); });
    updateStatus();
}

BackupSection::~BackupSection() = default;

AutomaticBackupScheduler& BackupSection::scheduler() const {
    if (ownScheduler_) return *ownScheduler_;
    return *appActions_->automaticBackupScheduler();
}

void BackupSection::updateStatus() {
    folderRow_->setDescription(lastBackupStatus(settingsrows::stored(SettingsKeys::lastAutomaticBackupDate()),
                                                scheduler().lastFailure(), platform_.clock().now()));
}

QString BackupSection::settingsBackupContentType() {
    return platform::filenameExtensionContentType(QString(SettingsBackupManager::kFileExtension));
}

QString BackupSection::withBackupExtension(const QString& path) {
    const QString extension = QString(SettingsBackupManager::kFileExtension);
    if (QFileInfo(path).suffix().compare(extension, Qt::CaseInsensitive) == 0) return path;
    return path + QLatin1Char('.') + extension;
}

QString BackupSection::lastBackupStatus(const std::optional<QDateTime>& lastBackup,
                                        const std::optional<AutomaticBackupFailure>& failure, const QDateTime& now) {
    if (failure) return failure->statusText();
    if (!lastBackup) return localized("No automatic backup yet", "Automatic backup fallback status");
    return safeLocalizedFormat(QStringLiteral("Last backup %@"), {relativeDatePhrase(*lastBackup, now)});
}

platform::Alert BackupSection::exportSucceeded(const QString& fileName) {
    return {.messageText = localized("Export Successful", "Settings backup export success alert title"),
            .informativeText = safeLocalizedFormat(QStringLiteral("Settings backed up to %@."), {fileName}),
            .style = platform::Alert::Style::informational};
}

platform::Alert BackupSection::exportFailed(const QString& reason) {
    return {.messageText = localized("Export Failed", "Settings backup export error alert title"),
            .informativeText = reason,
            .style = platform::Alert::Style::warning};
}

platform::Alert BackupSection::importConfirmation() {
    return {.messageText = localized("Replace Settings?", "Settings backup import confirmation title"),
            .informativeText = localized("Importing a backup will replace the VaroMint Pro settings and profiles it "
                                         "holds; settings it does not hold are kept. This cannot be undone.",
                                         "Settings backup import confirmation message"),
            .style = platform::Alert::Style::warning,
            .buttons = {localized("Import", "Settings backup import confirm button"),
                        localized("Cancel", "Default cancel alert button")}};
}

platform::Alert BackupSection::importSucceeded(qint64 keyCount, qint64 profileCount, bool versionMismatch,
                                               const std::optional<QString>& exportedAppVersion) {
    QString text = safeLocalizedFormat(QStringLiteral("Restored %lld settings and %lld profile(s)."),
                                       {keyCount, profileCount});
    if (versionMismatch && exportedAppVersion)
        text += safeLocalizedFormat(QStringLiteral("\nThis file was exported from v%@ and may contain incomplete data."),
                                    {*exportedAppVersion});
    return {.messageText = localized("Import Complete", "Settings backup import success alert title"),
            .informativeText = text,
            .style = versionMismatch ? platform::Alert::Style::warning : platform::Alert::Style::informational};
}

platform::Alert BackupSection::importFailed(const QString& reason) {
    return {.messageText = localized("Import Failed", "Settings backup import error alert title"),
            .informativeText = reason,
            .style = platform::Alert::Style::warning};
}

void BackupSection::exportAllSettings() {
    const std::expected<QByteArray, SettingsBackupError> exported = SettingsBackupManager::exportSettings(platform_);
    if (!exported) {
        presentAlertModally(platform_, exportFailed(exported.error().localizedDescription()));
        return;
    }
    const platform::SavePanelResult chosen =
        presentPanelModally(platform_, {.nameFieldStringValue = QString(SettingsBackupManager::kProposedFileName),
                                        .allowedContentTypes = {settingsBackupContentType()}});
    if (chosen.response != platform::kModalResponseOK || !chosen.path) return;
    const QString path = withBackupExtension(*chosen.path);
    // Written beside and renamed over, so a failed write leaves a backup that was there whole.
    const platform::Result<void> written = platform_.fileSystem().writeAtomically(path, *exported);
    if (!written) {
        presentAlertModally(platform_, exportFailed(written.error().text));
        return;
    }
    presentAlertModally(platform_, exportSucceeded(QFileInfo(path).fileName()));
}

void BackupSection::importAllSettings() {
    if (presentAlertModally(platform_, importConfirmation()) != platform::kAlertFirstButtonReturn) return;
    platform::OpenPanelOptions options;
    options.allowedContentTypes = {settingsBackupContentType()};
    options.allowsMultipleSelection = false;
    options.canChooseFiles = true;
    options.canChooseDirectories = false;
    options.message = localized("Import Settings", "Settings backup import open panel title");
    // The section may close while the panel is open; the platform, the actions and the catalogue
    // outlive it.
    platform::Platform& platform = platform_;
    AppActions* const appActions = appActions_;
    DockProfileManager& profiles = profiles_;
    const SettingsCatalogue& catalogue = catalogue_;
    const platform::OpenPanelResult result = presentPanelModally(platform, options);
    if (result.response == platform::kModalResponseOK && !result.paths.isEmpty())
        importFile(platform, appActions, profiles, catalogue, result.paths.first());
}

void BackupSection::importFile(platform::Platform& platform, AppActions* appActions, DockProfileManager& profiles,
                               const SettingsCatalogue& catalogue, const QString& path) {
    const platform::Result<QByteArray> data = platform.fileSystem().readRegularFile(path, kMaxImportBytes);
    if (!data) {
        presentAlertModally(platform, importFailed(data.error().text));
        return;
    }
    const auto imported =
        SettingsBackupManager::importSettings(*data, catalogue, profiles.importHooks(), platform);
    if (!imported) {
        presentAlertModally(platform, importFailed(imported.error().localizedDescription()));
        return;
    }
    // The restored settings reach the dock before the user reads the result.
    rebuildDockWindows(appActions);
    presentAlertModally(platform, importSucceeded(imported->keyCount, imported->profileCount,
                                                   imported->versionMismatch, imported->exportedAppVersion));
}

}  // namespace varomint
