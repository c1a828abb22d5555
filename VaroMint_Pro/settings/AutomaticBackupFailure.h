#pragma once

#include <QDateTime>
#include <QString>

namespace varomint {

// The newest automatic backup attempt failed: when, and the error's localized description.
struct AutomaticBackupFailure {
    QDateTime date;
    QString description;

    bool operator==(const AutomaticBackupFailure&) const = default;

    // What the backup section's "Backup Folder" row says in place of the last backup's date
    // while the failure stands: "Last backup failed: <description>".
    QString statusText() const;
};

}  // namespace varomint
