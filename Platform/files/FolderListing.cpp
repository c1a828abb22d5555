#include "Platform/files/FolderListing.h"

#include "Platform/files/FileSystem.h"
#include "Platform/files/NativePath.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

namespace platform {

namespace {

QString shownName(const QString& name) {
    // The control characters (category Cc) are exactly these two ranges.
    const auto isControl = [](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); };
    // Bytes that are not UTF-8 are kept in the name; only what is shown replaces them.
    QString shown = shownPath(name);
    // Read through a const view: a non-const QString's iterators would copy the shared name.
    if (std::ranges::none_of(QStringView(shown), isControl)) return shown;  // shared, not copied, when nothing is replaced
    std::ranges::replace_if(shown, isControl, QChar(u' '));
    return shown;
}

// The listed folder, open so that each entry is examined by its name alone.
class FolderHandle {
public:
    explicit FolderHandle(const QString& path)
        : fd_(::open(nativePath(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~FolderHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    int fd() const { return fd_ >= 0 ? fd_ : AT_FDCWD; }

private:
    int fd_;
};

// Whether a glob names a suffix alone ("*.txt"), which a name can match only through its dots.
bool isSuffixGlob(const QString& glob) {
    return glob.startsWith(u"*.") && std::ranges::none_of(glob.mid(2), [](QChar c) { return c == u'*' || c == u'?' || c == u'['; });
}

// Every glob of the database that is not a suffix ("Makefile", "README*", "*.so.[0-9]*"), as one
// expression: a name that matches none of them has its type decided by its suffix alone. Built
// once; the database does not change while the program runs.
const QRegularExpression& nameGlobs() {
    static const QRegularExpression globs = [] {
        QStringList alternatives;
        const QMimeDatabase db;
        for (const QMimeType& type : db.allMimeTypes())
            for (const QString& glob : type.globPatterns())
                if (!isSuffixGlob(glob))
                    alternatives.append(QRegularExpression::wildcardToRegularExpression(
                        glob, QRegularExpression::UnanchoredWildcardConversion));
        QRegularExpression expression(QStringLiteral("^(?:%1)$").arg(alternatives.join(u'|')),
                                      QRegularExpression::CaseInsensitiveOption);
        expression.optimize();
        return expression;
    }();
    return globs;
}

// Types are matched by name, and looked up once per suffix: a folder of thousands of files has
// a handful of them. Globs are case-sensitive ("*.C" is not "*.c"), so the key is kept as written.
// A name that a whole-name glob matches is looked up by itself.
class Kinds {
public:
    void fill(FolderEntry& e) {
        if (e.isDirectory) return set(e, directory());
        if (nameGlobs().match(e.name).hasMatch())
            return set(e, kindOf(db_.mimeTypeForFile(e.name, QMimeDatabase::MatchExtension)));
        const qsizetype dot = e.name.indexOf(u'.', 1);
        if (dot < 0) return set(e, unknown());
        const QString suffix = e.name.mid(dot);
        auto found = bySuffix_.constFind(suffix);
        if (found == bySuffix_.constEnd())
            found = bySuffix_.insert(suffix, kindOf(db_.mimeTypeForFile(e.name, QMimeDatabase::MatchExtension)));
        set(e, *found);
    }

private:
    struct Kind {
        QString mimeType;
        QString description;
    };
    static void set(FolderEntry& e, const Kind& kind) {
        e.mimeType = kind.mimeType;
        e.kind = kind.description;
    }
    // One description string per type, shared by every entry of it.
    Kind kindOf(const QMimeType& type) {
        const QString name = type.name();
        auto found = descriptions_.constFind(name);
        if (found == descriptions_.constEnd()) found = descriptions_.insert(name, type.comment());
        return {name, *found};
    }
    const Kind& directory() {
        if (!directory_) directory_ = kindOf(db_.mimeTypeForName(QStringLiteral("inode/directory")));
        return *directory_;
    }
    // What the database answers for a name no glob matches.
    const Kind& unknown() {
        if (!unknown_) unknown_ = kindOf(db_.mimeTypeForName(QStringLiteral("application/octet-stream")));
        return *unknown_;
    }

    QMimeDatabase db_;
    std::optional<Kind> directory_;
    std::optional<Kind> unknown_;
    QHash<QString, Kind> bySuffix_;
    QHash<QString, QString> descriptions_;
};

QDateTime timeOf(const struct statx_timestamp& t) {
    return QDateTime::fromMSecsSinceEpoch(qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000, Qt::UTC);
}

// One statx call per entry, of the entry itself: a link is reported as a link.
FolderEntry read(int folder, const QString& path, const QString& name, Kinds& kinds) {
    FolderEntry e;
    e.path = path;
    e.name = name;
    e.displayName = shownName(name);
    e.isHidden = name.startsWith(u'.');
    struct statx st {};
    const QByteArray native = nativePath(folder == AT_FDCWD ? path : name);
    // A failure: gone since the listing.
    if (::statx(folder, native.constData(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &st) != 0)
        return e;
    e.valuesRead = true;
    e.isSymbolicLink = S_ISLNK(st.stx_mode);
    e.isDirectory = S_ISDIR(st.stx_mode);
    e.isRegularFile = S_ISREG(st.stx_mode);
    e.isPackage = e.isDirectory && name.endsWith(u".app");
    e.size = S_ISREG(st.stx_mode) ? qint64(st.stx_size) : 0;
    if (st.stx_mask & STATX_BTIME) e.created = timeOf(st.stx_btime);
    if (st.stx_mask & STATX_MTIME) e.modified = timeOf(st.stx_mtime);
    kinds.fill(e);
    return e;
}

}  // namespace

FolderListing::FolderListing(const FileSystem& files) : files_(files) {}

Result<std::vector<FolderEntry>> FolderListing::list(const QString& folder, Options options) const {
    auto names = files_.list(folder);
    if (!names) return std::unexpected(names.error());
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    const FolderHandle handle(folder);
    Kinds kinds;
    std::vector<FolderEntry> entries;
    entries.reserve(names->size());
    for (const QString& name : *names) {
        if (options.skipHidden && name.startsWith(u'.')) continue;
        entries.push_back(read(handle.fd(), prefix + name, name, kinds));
    }
    return entries;
}

FolderEntry FolderListing::entry(const QString& path) {
    Kinds kinds;
    return read(AT_FDCWD, path, QFileInfo(path).fileName(), kinds);
}

std::vector<FolderEntry> FolderListing::entries(const QStringList& paths) const {
    Kinds kinds;
    std::vector<FolderEntry> found;
    found.reserve(paths.size());
    for (const QString& path : paths) {
        FolderEntry& e = found.emplace_back();
        e.path = path;
        e.name = QFileInfo(path).fileName();
        e.displayName = shownName(e.name);
        e.isHidden = e.name.startsWith(u'.');
        const Result<FileAttributes> attributes = files_.attributes(path);
        if (!attributes) continue;
        e.valuesRead = true;
        e.isSymbolicLink = attributes->isSymbolicLink;
        e.isDirectory = attributes->isDirectory;
        e.isRegularFile = attributes->isRegularFile;
        e.isPackage = e.isDirectory && e.name.endsWith(u".app");
        e.size = e.isRegularFile ? attributes->size : 0;
        e.created = attributes->created;
        e.modified = attributes->modified;
        kinds.fill(e);
    }
    return found;
}

}  // namespace platform
