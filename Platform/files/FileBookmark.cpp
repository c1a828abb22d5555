#include "Platform/files/FileBookmark.h"

#include "Platform/files/FileSystem.h"

#include <QList>

namespace platform {

namespace {

constexpr QByteArrayView kMagic{"vmbookmark1"};
constexpr int kFieldCount = 4;

}  // namespace

std::optional<FileBookmark> FileBookmark::make(const FileSystem& fs, const QString& path) {
    const Result<FileAttributes> attributes = fs.attributes(path);
    if (!attributes) return std::nullopt;
    return FileBookmark{attributes->device, attributes->inode, path};
}

QByteArray FileBookmark::data() const {
    return kMagic.toByteArray() + '\n' + QByteArray::number(device) + '\n' + QByteArray::number(inode) + '\n' +
           path.toUtf8();
}

std::optional<FileBookmark> FileBookmark::fromData(const QByteArray& data) {
    // The path is last, so a newline inside it stays part of it.
    QList<QByteArray> fields;
    qsizetype start = 0;
    for (int i = 0; i < kFieldCount - 1; ++i) {
        const qsizetype end = data.indexOf('\n', start);
        if (end < 0) return std::nullopt;
        fields.push_back(data.mid(start, end - start));
        start = end + 1;
    }
    fields.push_back(data.mid(start));
    if (fields[0] != kMagic) return std::nullopt;
    bool deviceOk = false;
    bool inodeOk = false;
    const quint64 device = fields[1].toULongLong(&deviceOk);
    const quint64 inode = fields[2].toULongLong(&inodeOk);
    const QString path = QString::fromUtf8(fields[3]);
    if (!deviceOk || !inodeOk || !path.startsWith(u'/') || path.contains(QChar(0))) return std::nullopt;
    return FileBookmark{device, inode, path};
}

std::optional<QString> FileBookmark::resolve(const FileSystem& fs) const {
    const Result<FileAttributes> attributes = fs.attributes(path);
    if (!attributes || attributes->device != device || attributes->inode != inode) return std::nullopt;
    return path;
}

}  // namespace platform
