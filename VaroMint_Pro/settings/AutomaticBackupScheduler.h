#pragma once

#include "Platform/core/Platform.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace varomint {

// Writes a settings backup once a day into the backups folder while "automaticBackupsEnabled"
// is on; skips the file when the settings did not change since the newest backup, and keeps
// the new file plus the 13 newest older ones. Only files it names itself
// ("VaroMintPro-yyyy-MM-dd-HHmmss.varomintbackup") take part in the comparison and the
// pruning: another file in the folder, a manual backup saved there for one, is left alone.
// Main thread; its tasks and timer hold it weakly, and destroying it stops both.
class AutomaticBackupScheduler {
public:
    static constexpr std::chrono::seconds kBackupInterval{86400};
    static constexpr std::chrono::seconds kEarliestFiring{60};
    static constexpr std::chrono::seconds kTimerTolerance{900};
    static constexpr int kOlderBackupsKept = 13;

    // `revealInFileManager` shows a folder in the user's file manager.
    explicit AutomaticBackupScheduler(platform::Platform& platform = platform::Platform::current(),
                                      std::function<void(const QString&)> revealInFileManager = {});
    ~AutomaticBackupScheduler();
    AutomaticBackupScheduler(const AutomaticBackupScheduler&) = delete;
    AutomaticBackupScheduler& operator=(const AutomaticBackupScheduler&) = delete;

    // Follows "automaticBackupsEnabled", its current value first: on, it backs up when a backup
    // is due and schedules the next one; off, it drops the pending timer. Once; later calls do
    // nothing.
    void start();

    // "Application Support"/VaroMintPro/Backups; not created.
    QString backupsFolderURL() const;
    // Creates the folder (a failure is ignored) and shows it in the file manager.
    void revealBackupsFolder() const;

private:
    class Core;
    std::shared_ptr<Core> core_;
};

}  // namespace varomint
