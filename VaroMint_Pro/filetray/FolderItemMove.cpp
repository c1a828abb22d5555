#include "VaroMint_Pro/filetray/FolderItemMove.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/files/CopyIntoPlace.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/NativePath.h"

#include <QDir>
#include <QFileInfo>

namespace varomint {

namespace {

// Something at `path`, a dangling symbolic link included, so nothing is ever moved over it.
bool occupied(const platform::FileSystem& files, const QString& path) {
    return files.exists(path) || files.attributes(path).has_value();
}

QString standardizedPath(const QUrl& url) { return QDir::cleanPath(platform::filePathOfUrl(url)); }

bool onOtherVolume(const platform::FileSystem& files, const QString& path, const QString& folder) {
    const auto source = files.attributes(path), target = files.attributes(folder);
    return source && target && source->device != target->device;
}

// The last extension only, and none for a name whose only full stop leads ("Makefile", ".profile").
std::pair<QString, QString> splitExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || dot == name.size() - 1) return {name, QString()};
    return {name.left(dot), name.mid(dot + 1)};
}

// The entries of a folder and of every folder below it; a file or a link is one entry.
qint64 treeEntryCount(const platform::FileSystem& files, const QString& path) {
    const auto attributes = files.attributes(path);
    if (!attributes) return 0;
    qint64 count = 1;
    if (attributes->isDirectory && !attributes->isSymbolicLink)
        for (const QString& entry : files.list(path).value_or(QStringList()))
            count += treeEntryCount(files, path + u'/' + entry);
    return count;
}

QUrl childURL(const QUrl& folder, const QString& name) {
    return platform::fileUrl(standardizedPath(folder) + u'/' + name);
}

}  // namespace

QUrl uniqueDestinationURL(const QString& name, const QUrl& folder, platform::Platform& platform) {
    const platform::FileSystem& files = platform.fileSystem();
    const QUrl plain = childURL(folder, name);
    if (!occupied(files, platform::filePathOfUrl(plain))) return plain;
    const auto [base, extension] = splitExtension(name);
    for (qint64 number = 2;; ++number) {
        QString candidate = base + u' ' + QString::number(number);
        if (!extension.isEmpty()) candidate += u'.' + extension;
        const QUrl url = childURL(folder, candidate);
        if (!occupied(files, platform::filePathOfUrl(url))) return url;
    }
}

std::optional<QUrl> moveItemIntoFolder(const QUrl& source, const QUrl& folder, platform::Platform& platform) {
    platform::FileSystem& files = platform.fileSystem();
    const QString sourcePath = standardizedPath(source);
    if (!source.isLocalFile() || !folder.isLocalFile() || !occupied(files, sourcePath)) return std::nullopt;
    if (QFileInfo(sourcePath).path() == standardizedPath(folder)) return std::nullopt;
    const QUrl destination = uniqueDestinationURL(QFileInfo(sourcePath).fileName(), folder, platform);
    const QString destinationPath = platform::filePathOfUrl(destination);
    if (destinationPath == sourcePath) return std::nullopt;
    // Across volumes a rename cannot work; the copy below is then undone should the source stay.
    if (!onOtherVolume(files, sourcePath, standardizedPath(folder))) {
        if (files.move(sourcePath, destinationPath)) return destination;
        // Whatever now lies at the destination is not ours to replace or delete.
        if (occupied(files, destinationPath)) return std::nullopt;
    }
    if (!platform::copyIntoPlace(files, sourcePath, destinationPath)) return std::nullopt;
    const qint64 sourceEntries = treeEntryCount(files, sourcePath);
    if (files.remove(sourcePath)) return destination;
    // A deletion can stop part way through a folder; once any of the source is gone the copy
    // is the only whole item left, so it stays and counts as the move.
    if (treeEntryCount(files, sourcePath) != sourceEntries) return destination;
    (void)files.remove(destinationPath);
    return std::nullopt;
}

void moveItemIntoFolderAsync(const QUrl& source, const QUrl& folder, platform::Platform& platform,
                             std::function<void(std::optional<QUrl>)> completion) {
    platform::Queue& main = platform.executor().main();
    platform::Queue& utility = platform.executor().global(platform::QoS::utility);
    utility.post([&platform, &main, source, folder, completion = std::move(completion)]() mutable {
        std::optional<QUrl> moved = moveItemIntoFolder(source, folder, platform);
        main.post([completion = std::move(completion), moved = std::move(moved)] {
            if (completion) completion(moved);
        });
    });
}

}  // namespace varomint
