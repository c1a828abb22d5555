#pragma once

#include <QString>
#include <QUrl>

namespace platform {
class Platform;
}

namespace varomint {

class FileItem;
class FooterFileIconCore;
struct FileTrayPinnedFolderSectionInputs;

// One file of a pinned folder on the file tray page: a footer tile with the id "top-file-" and
// the file's path, opened (or revealed) on a click, dragged out as its URL, with the tray's
// actions panel minus "Remove from Tray" since the file belongs to the folder.
struct FileTrayTopFileIcon {
    // "top-file-" and the file's standardized path.
    static QString iconId(const QUrl& originalURL);
    // Reveals the file in the file manager when "fileTrayTapAction" is showInFinder, else opens
    // it with its default application.
    static void openFile(platform::Platform& platform, const QUrl& originalURL);
    static FooterFileIconCore* make(const FileItem& file, const FileTrayPinnedFolderSectionInputs& section,
                                    platform::Platform& platform);
};

}  // namespace varomint
