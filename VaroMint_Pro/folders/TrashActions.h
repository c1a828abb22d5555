#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QMimeData;

namespace platform {
class Platform;
}

namespace varomint {

// What the dock's trash does with the trash and with what is dropped on it. Nothing here
// writes a log line; only moveToTrashOrTell reports a failure to the user. [main]

// Empties every trash folder of the user (the home trash and each volume's) in the
// background, after the confirmation alert unless "confirmEmptyTrash" is off. Returns once
// the alert was answered; a cancelled alert does nothing.
void confirmAndEmptyTrash(platform::Platform& platform);

// Whether the drag carries at least one mounted volume among its file URLs.
bool dragPasteboardHoldsVolumes(platform::Platform& platform, const QMimeData* drag);
// Whether the file URL names the mount point of a mounted volume.
bool isVolumeURL(platform::Platform& platform, const QUrl& url);
// Whether a dropped item may go to the trash: it exists, and it is not one of the copies the
// dock keeps of dropped items.
bool canMoveToTrash(platform::Platform& platform, const QUrl& url);
// Moves the items to the trash; `completion`, when given, hears later on the main queue
// whether at least one moved and none failed.
void moveToTrash(platform::Platform& platform, const QList<QUrl>& urls, std::function<void(bool)> completion = {});
// Moves the item at `path` to the trash for the user who asked for it; when it does not move,
// an alert on the main queue tells why.
void moveToTrashOrTell(platform::Platform& platform, const QString& path);
// Unmounts the volume at the URL and ejects its drive; the outcome is not reported.
void ejectVolume(platform::Platform& platform, const QUrl& url);

// The folders that hold the dock's copies of dropped items, which never go to the trash.
QStringList dropCopiesFolders(platform::Platform& platform);

}  // namespace varomint
