#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// A URL in `folder` at which nothing exists yet: `name` itself, else "base 2.ext", "base 3.ext"
// ... (the last extension only: "archive.tar 2.gz", "Makefile 2").
QUrl uniqueDestinationURL(const QString& name, const QUrl& folder, platform::Platform& platform);

// Moves the file or folder at `source` into `folder` under a free name, keeping whatever lies
// there; across volumes it is copied into place whole and the source deleted. The new URL, or
// none when nothing moved (the source gone, already in the folder, or the move failed, in which
// case the source stays and no copy is kept). A source that could be deleted only in part keeps
// its whole copy, which is then the result. Blocks on the file system: call off the main thread.
std::optional<QUrl> moveItemIntoFolder(const QUrl& source, const QUrl& folder, platform::Platform& platform);

// The same, with the file work on the utility queue and `completion` on the main queue. [main]
void moveItemIntoFolderAsync(const QUrl& source, const QUrl& folder, platform::Platform& platform,
                             std::function<void(std::optional<QUrl>)> completion);

}  // namespace varomint
