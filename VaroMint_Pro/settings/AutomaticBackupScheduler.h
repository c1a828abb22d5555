#pragma once

#include "Platform/core/Platform.h"
#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"
#include "VaroMint_Pro/settings/AutomaticBackupFailure.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace varomint {

// Writes a settings backup once a day into the backups folder while "automaticBackupsEnabled"
// is on; skips the file when the settings did not change since the newest backup, and keeps
// the new file plus the 13 newest older ones. Only files it names itself
// ("VaroMintPro-yyyy-MM-dd-HHmmss.varomintbackup") take part in the comparison and the
// pruning: another file in the folder, a manual backup saved there for one, is left alone.
// A failed attempt is kept for the backup section's status until a later one succeeds.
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
    // is due and schedules the next one; off, it drops the pending timer. First removes the
    // temporary files that interrupted backups left in the folder. Once; later calls do nothing.
    void start();

    // The newest attempt's failure, until a later attempt succeeds (one that finds the settings
    // unchanged included).
    std::optional<AutomaticBackupFailure> lastFailure() const;
    // `handler` runs on the main thread whenever lastFailure() changes.
    platform::Subscription onLastFailureChanged(platform::Cb<> handler);

    // "Application Support"/VaroMintPro/Backups; not created.
    QString backupsFolderURL() const;
    // Creates the folder (a failure is ignored) and shows it in the file manager.
    void revealBackupsFolder() const;

private:
    class Core;
    std::shared_ptr<Core> core_;
};

}  // namespace varomint
