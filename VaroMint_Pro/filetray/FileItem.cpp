#include "VaroMint_Pro/filetray/FileItem.h"

#include "Platform/core/Platform.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/NativePath.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dock/interaction/DragPasteboard.h"

#include <QHashFunctions>

namespace varomint {

namespace {

// The content type of a web link's icon.
const QString kInternetLocationType = QStringLiteral("public.internet-location");

}  // namespace

FileItem::FileItem(const QUuid& id, const QUrl& originalURL, const QDateTime& dateAdded)
    : FileItem(id, originalURL, dateAdded, platform::Platform::current()) {}

FileItem::FileItem(const QUuid& id, const QUrl& originalURL, const QDateTime& dateAdded, platform::Platform& platform)
    : id_(id), originalURL_(originalURL), dateAdded_(dateAdded) {
    if (originalURL.isLocalFile()) {
        const QString path = platform::filePathOfUrl(originalURL);
        // A folder has no file size of its own; its entry's block size is none.
        if (auto attributes = platform.fileSystem().attributes(path); attributes && !attributes->isDirectory)
            sizeInBytes_ = attributes->size;
        icon_ = platform.workspace().iconForFile(path);
    } else {
        icon_ = platform.workspace().iconForContentType(kInternetLocationType);
    }
    if (!icon_.isNull() && icon_.size() != QSize(kIconSize, kIconSize))
        icon_ = icon_.scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

size_t qHash(const FileItem& item, size_t seed) { return qHash(item.originalURL(), seed); }

// A link item opens with a click, unasked: only the schemes the dock hands on safely, the same
// as a link dropped onto it may pin; a file address is no link.
bool isTrayLinkURL(const QUrl& url) { return DragPasteboard::isPinnableLinkScheme(url.scheme()); }

}  // namespace varomint
