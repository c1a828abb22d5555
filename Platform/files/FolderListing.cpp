#include "Platform/files/FolderListing.h"

#include "Platform/files/FileSystem.h"

#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>

namespace platform {

namespace {

QString shownName(QString name) {
    for (QChar& c : name) {
        if (c.category() == QChar::Other_Control) c = u' ';
    }
    return name;
}

// Descriptions looked up once per type: a folder of thousands of files has a handful of types.
class Kinds {
public:
    void fill(FolderEntry& e, const QFileInfo& info) {
        const QMimeType type = e.isDirectory ? db_.mimeTypeForName(QStringLiteral("inode/directory"))
                                             : db_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        e.mimeType = type.name();
        auto found = comments_.constFind(e.mimeType);
        if (found == comments_.constEnd()) found = comments_.insert(e.mimeType, type.comment());
        e.kind = *found;
    }

private:
    QMimeDatabase db_;
    QHash<QString, QString> comments_;
};

FolderEntry read(const QString& path, const QString& name, Kinds& kinds) {
    FolderEntry e;
    e.path = path;
    e.name = name;
    e.displayName = shownName(name);
    e.isHidden = name.startsWith(u'.');
    QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return e;  // gone since the listing, or a name that cannot be encoded
    e.valuesRead = true;
    e.isSymbolicLink = info.isSymLink();
    e.isDirectory = info.isDir() && !e.isSymbolicLink;
    e.isPackage = e.isDirectory && info.suffix() == u"app";
    e.size = info.isFile() && !e.isSymbolicLink ? info.size() : 0;
    e.created = info.birthTime();
    e.modified = info.lastModified();
    kinds.fill(e, info);
    return e;
}

}  // namespace

FolderListing::FolderListing(const FileSystem& files) : files_(files) {}

Result<std::vector<FolderEntry>> FolderListing::list(const QString& folder, Options options) const {
    auto names = files_.list(folder);
    if (!names) return std::unexpected(names.error());
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    Kinds kinds;
    std::vector<FolderEntry> entries;
    entries.reserve(names->size());
    for (const QString& name : *names) {
        if (options.skipHidden && name.startsWith(u'.')) continue;
        entries.push_back(read(prefix + name, name, kinds));
    }
    return entries;
}

FolderEntry FolderListing::entry(const QString& path) {
    Kinds kinds;
    return read(path, QFileInfo(path).fileName(), kinds);
}

}  // namespace platform
