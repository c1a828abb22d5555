#pragma once

#include <QString>
#include <QUrl>

namespace platform {
class Platform;
}

namespace varomint {

// One file of a pinned folder on the file tray page: its tile's id and what a click does.
struct FileTrayTopFileIcon {
    // "top-file-" and the file's standardized path.
    static QString iconId(const QUrl& originalURL);
    // Reveals the file in the file manager when "fileTrayTapAction" is showInFinder, else opens
    // it with its default application.
    static void openFile(platform::Platform& platform, const QUrl& originalURL);
};

}  // namespace varomint
