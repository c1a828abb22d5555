#pragma once

#include <QUrl>

#include <functional>
#include <memory>

namespace platform {
class Platform;
}

namespace varomint {

class DrawerActionRow;

// The action rows every item actions panel of a file or folder shares. Each runs its action,
// then onDismiss, whatever the action's outcome. [main]

// Shows the item in the preferred file manager, titled after it.
std::unique_ptr<DrawerActionRow> revealActionRow(platform::Platform& platform, const QUrl& url,
                                                 std::function<void()> onDismiss);
// Leaves the path on the clipboard as its only content, as plain text.
std::unique_ptr<DrawerActionRow> copyPathActionRow(const QUrl& url, std::function<void()> onDismiss);
// Leaves the file on the clipboard, so a file manager pastes the file itself.
std::unique_ptr<DrawerActionRow> copyFileActionRow(const QUrl& url, std::function<void()> onDismiss);

// The clipboard contents the copy rows leave.
void copyPathToClipboard(const QUrl& url);
void copyFileToClipboard(const QUrl& url);

// Moves the item to the trash of its volume; a failure is dropped. Then completion (when
// given), then onDismiss, in every case. Synchronous.
void trashFileThenDismiss(platform::Platform& platform, const QUrl& url, const std::function<void()>& completion,
                          const std::function<void()>& onDismiss);

}  // namespace varomint
