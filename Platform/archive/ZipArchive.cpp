#include "Platform/archive/ZipArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace platform {

namespace {

struct ReadCloser {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct WriteCloser {
    void operator()(archive* a) const { archive_write_free(a); }
};
using Reader = std::unique_ptr<archive, ReadCloser>;
using Writer = std::unique_ptr<archive, WriteCloser>;

Reader openZip(const QString& path) {
    Reader reader(archive_read_new());
    archive_read_support_format_zip(reader.get());
    if (archive_read_open_filename(reader.get(), QFile::encodeName(path).constData(), 64 * 1024) != ARCHIVE_OK)
        return nullptr;
    return reader;
}

// The entry's path as components, or nothing when it is absolute, empty or climbs with "..".
std::optional<QStringList> relativeComponents(const QString& path) {
    if (path.isEmpty() || path.startsWith(u'/') || path.startsWith(u'\\')) return std::nullopt;
    QStringList parts;
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QLatin1StringView("..")) return std::nullopt;
        if (part != QLatin1StringView(".")) parts.append(part);
    }
    if (parts.isEmpty()) return std::nullopt;
    return parts;
}

// The links the archive makes: path (components joined by '/') to target.
using Links = QHash<QString, QString>;

// Resolves `target` from the folder `from` as the file system will once every link is written:
// a link met on the way stands for its own target, so a link to "." followed by ".." climbs.
// Nothing when the path climbs above the destination or the links loop.
std::optional<QStringList> resolveInside(QStringList from, const QString& target, const Links& links, int& hops) {
    if (target.isEmpty() || target.startsWith(u'/')) return std::nullopt;
    for (const QString& part : target.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QLatin1StringView(".")) continue;
        if (part == QLatin1StringView("..")) {
            if (from.isEmpty()) return std::nullopt;
            from.removeLast();
            continue;
        }
        from.append(part);
        const auto link = links.constFind(from.join(u'/'));
        if (link == links.cend()) continue;
        if (--hops < 0) return std::nullopt;
        from.removeLast();
        auto through = resolveInside(std::move(from), link.value(), links, hops);
        if (!through) return std::nullopt;
        from = std::move(*through);
    }
    return from;
}

// Whether the link at `entry` ends inside the destination, followed through every other link.
bool linkStaysInside(const QString& entry, const QString& target, const Links& links) {
    constexpr int kMaxHops = 40;  // as many links as a path lookup follows
    int hops = kMaxHops;
    QStringList folder = entry.split(u'/');
    folder.removeLast();
    return resolveInside(std::move(folder), target, links, hops).has_value();
}

ExtractionResult refused(QString reason) { return {kUnzipBadArchive, std::move(reason)}; }

// Reads every header without writing anything and refuses the archive on the first bad entry.
// The entry's path as the archive names it, in UTF-8 when it says so.
QString entryPath(archive_entry* entry) {
    const char* rawPath = archive_entry_pathname_utf8(entry);
    if (!rawPath) rawPath = archive_entry_pathname(entry);
    return QString::fromUtf8(rawPath ? rawPath : "");
}

ExtractionResult validate(const QString& archivePath, const ArchiveLimits& limits) {
    Reader reader = openZip(archivePath);
    if (!reader) {
        if (!QFileInfo::exists(archivePath)) return {kUnzipNoSuchArchive, QStringLiteral("archive not found")};
        return refused(QStringLiteral("not a zip archive"));
    }
    qint64 entries = 0;
    qint64 bytes = 0;
    Links links;
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF) break;
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
            return refused(QString::fromUtf8(archive_error_string(reader.get())));
        if (++entries > limits.maxEntries) return refused(QStringLiteral("too many entries"));

        const QString path = entryPath(entry);
        const auto parts = relativeComponents(path);
        if (!parts) return refused(QStringLiteral("unsafe entry path: ") + path);
        // Nothing may be written through a link the archive made itself.
        for (qsizetype i = 1; i < parts->size(); ++i)
            if (links.contains(parts->mid(0, i).join(u'/'))) return refused(QStringLiteral("entry inside a link: ") + path);
        if (archive_entry_hardlink(entry)) return refused(QStringLiteral("hard link entry: ") + path);

        switch (archive_entry_filetype(entry)) {
        case AE_IFREG:
            if (archive_entry_size_is_set(entry)) bytes += std::max<la_int64_t>(0, archive_entry_size(entry));
            break;
        case AE_IFDIR:
            break;
        case AE_IFLNK: {
            const char* target = archive_entry_symlink_utf8(entry);
            if (!target) target = archive_entry_symlink(entry);
            // Checked once every link is known: a later link can change where an earlier one leads.
            links.insert(parts->join(u'/'), QString::fromUtf8(target ? target : ""));
            break;
        }
        default:
            return refused(QStringLiteral("unsupported entry type: ") + path);
        }
        if (bytes > limits.maxTotalBytes) return refused(QStringLiteral("archive too large"));
        archive_read_data_skip(reader.get());
    }
    for (auto link = links.cbegin(); link != links.cend(); ++link)
        if (!linkStaysInside(link.key(), link.value(), links))
            return refused(QStringLiteral("link leaves the folder: ") + link.key());
    return {};
}

ExtractionResult copyData(archive* reader, archive* writer, qint64& written, const ArchiveLimits& limits) {
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    for (;;) {
        const int status = archive_read_data_block(reader, &block, &size, &offset);
        if (status == ARCHIVE_EOF) return {};
        if (status != ARCHIVE_OK) return refused(QString::fromUtf8(archive_error_string(reader)));
        // Sizes in the headers may lie; count what is really written.
        written += qint64(size);
        if (written > limits.maxTotalBytes) return refused(QStringLiteral("archive too large"));
        if (archive_write_data_block(writer, block, size, offset) != ARCHIVE_OK)
            return {kUnzipWriteFailed, QString::fromUtf8(archive_error_string(writer))};
    }
}

}  // namespace

ExtractionResult extractOverwriting(const QString& archivePath, const QString& destination,
                                    const ArchiveLimits& limits) {
    if (ExtractionResult checked = validate(archivePath, limits); !checked.succeeded()) return checked;
    if (!QFileInfo(destination).isDir()) return {kUnzipWriteFailed, QStringLiteral("no destination folder")};

    Reader reader = openZip(archivePath);
    if (!reader) return refused(QStringLiteral("not a zip archive"));
    Writer writer(archive_write_disk_new());
    // The entries were checked above; the writer checks again on the disk itself. The target
    // paths are absolute because they are built here from `destination`, so the writer's own
    // absolute-path refusal cannot be used.
    archive_write_disk_set_options(writer.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_PERM |
                                                     ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                                                     ARCHIVE_EXTRACT_SECURE_SYMLINKS);
    const QString root = QDir(destination).absolutePath();
    qint64 written = 0;
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF) break;
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
            return refused(QString::fromUtf8(archive_error_string(reader.get())));
        const auto parts = relativeComponents(entryPath(entry));
        if (!parts) return refused(QStringLiteral("unsafe entry path"));  // the archive changed since it was checked
        const QString target = root + u'/' + parts->join(u'/');
        archive_entry_set_pathname_utf8(entry, target.toUtf8().constData());
        // No set-id bits and no write access for others from a download: code another user
        // could rewrite must not be loaded later.
        archive_entry_set_perm(entry, archive_entry_perm(entry) & 0755);
        if (archive_write_header(writer.get(), entry) != ARCHIVE_OK)
            return {kUnzipWriteFailed, QString::fromUtf8(archive_error_string(writer.get()))};
        if (archive_entry_filetype(entry) == AE_IFREG) {
            if (ExtractionResult copied = copyData(reader.get(), writer.get(), written, limits); !copied.succeeded())
                return copied;
        }
        if (archive_write_finish_entry(writer.get()) != ARCHIVE_OK)
            return {kUnzipWriteFailed, QString::fromUtf8(archive_error_string(writer.get()))};
    }
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        return {kUnzipWriteFailed, QString::fromUtf8(archive_error_string(writer.get()))};
    return {};
}

}  // namespace platform
