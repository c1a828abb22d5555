#pragma once

#include <QDateTime>
#include <QImage>
#include <QUrl>
#include <QUuid>
#include <QtGlobal>

namespace platform {
class Platform;
}

namespace varomint {

// One item of the file tray or of a pinned folder listing: a file (where it lies, or a copy in
// the tray's own folders) or a web link. Two items are the same item when their URLs are equal,
// whatever their ids, dates, sizes and icons. Dragged out, an item is its URL.
class FileItem {
public:
    // Reads the size and the icon: for a file URL the file's size (0 for a folder or when it
    // cannot be read) and the workspace icon of its path; for any other URL 0 and the internet
    // location icon.
    FileItem(const QUuid& id, const QUrl& originalURL, const QDateTime& dateAdded);
    FileItem(const QUuid& id, const QUrl& originalURL, const QDateTime& dateAdded, platform::Platform& platform);

    // Every icon is this many points square.
    static constexpr int kIconSize = 128;

    const QUuid& id() const { return id_; }
    const QUrl& originalURL() const { return originalURL_; }
    const QDateTime& dateAdded() const { return dateAdded_; }
    qint64 sizeInBytes() const { return sizeInBytes_; }
    const QImage& icon() const { return icon_; }

    friend bool operator==(const FileItem& a, const FileItem& b) { return a.originalURL_ == b.originalURL_; }

private:
    QUuid id_;
    QUrl originalURL_;
    QDateTime dateAdded_;
    qint64 sizeInBytes_ = 0;
    QImage icon_;
};

size_t qHash(const FileItem& item, size_t seed = 0);

// Whether the tray takes `url` as a link item: a web or mail link (http, https, mailto), never a
// file. One rule for what a drop adds as a link and what the Shelf gives back as one.
bool isTrayLinkURL(const QUrl& url);

}  // namespace varomint
