#include "Platform/thumbnails/FreedesktopThumbnailer.h"

#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/files/AtomicWriteTemporaries.h"
#include "Platform/files/NativePath.h"
#include "Platform/thumbnails/Constants.h"
#include "Platform/thumbnails/ThumbnailPng.h"
#include "Platform/thumbnails/Thumbnailer1Client.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPointer>
#include <QSet>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

Error generationFailed(const QString& text) {
    return {kQLThumbnailErrorDomain, kQLThumbnailErrorGenerationFailed, text};
}

struct Source {
    QString path;
    QByteArray uri;
    QByteArray mtime;
    qint64 size = 0;
};

// The file is examined by its bytes, so a name that is not UTF-8 names its own file.
std::optional<Source> sourceOf(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    struct stat st {};
    if (::stat(nativePath(absolute).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return Source{absolute, freedesktopThumbnailUri(absolute), QByteArray::number(qint64(st.st_mtim.tv_sec)),
                  qint64(st.st_size)};
}

// The entry at `file` if it was made from this very version of the source and fits in a square
// of `side`: its size is checked before any pixel is decoded, so an entry far larger than its size
// class is neither decoded whole nor handed out, and is made again.
std::optional<QImage> validEntry(const QString& file, const Source& source, int side) {
    QImageReader reader(file, "PNG");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > side || size.height() > side) return std::nullopt;
    QImage image = reader.read();
    if (image.isNull() || image.text(kThumbURIKey).toLatin1() != source.uri ||
        image.text(kThumbMTimeKey).toLatin1() != source.mtime)
        return std::nullopt;
    return image;
}

// Creates `path` (and its parents) private to the user; an existing folder is left as it is.
bool makePrivateFolder(const QString& path) {
    if (QFileInfo(path).isDir()) return true;
    const QString parent = QFileInfo(path).path();
    if (!makePrivateFolder(parent)) return false;
    return ::mkdir(QFile::encodeName(path).constData(), kThumbnailFolderMode) == 0 || QFileInfo(path).isDir();
}

// Writes `bytes` to a private temporary beside `target` and renames it over `target`, so a
// reader never sees half a thumbnail.
bool writeEntry(const QString& target, const QByteArray& bytes) {
    const QFileInfo info(target);
    if (!makePrivateFolder(info.path())) return false;
    const QByteArray temporary = QFile::encodeName(
        info.path() + u'/' + atomicWriteTemporaryName(info.fileName(), QRandomGenerator::global()->generate64()));
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kThumbnailFileMode);
    if (fd < 0) return false;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n <= 0) break;
        written += n;
    }
    // The umask may have narrowed the mode further, never widened it; make it exact.
    const bool ok = written == bytes.size() && ::fchmod(fd, kThumbnailFileMode) == 0;
    if (::close(fd) != 0 || !ok || ::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

PngTextEntries textsFor(const Source& source, const QByteArray& mime) {
    PngTextEntries texts{{kThumbURIKey.toString().toLatin1(), source.uri},
                         {kThumbMTimeKey.toString().toLatin1(), source.mtime},
                         {kThumbSizeKey.toString().toLatin1(), QByteArray::number(source.size)}};
    if (!mime.isEmpty()) texts.append({kThumbMimeKey.toString().toLatin1(), mime});
    return texts;
}

// A file only the desktop's thumbnailer service can make a thumbnail of: it writes the entry,
// which is read once the service says it is ready.
struct ServiceJob {
    Source source;
    QString entry;
    QString mime;
    QString flavour;
    int side = 0;
};

struct Attempt {
    Result<QImage> image = std::unexpected(generationFailed(QString()));
    std::optional<ServiceJob> job;
};

Attempt thumbnailOf(const QString& folder, const QString& path, int pixelSide, const Thumbnailer1Client* service) {
    const std::optional<Source> source = sourceOf(path);
    if (!source) return {std::unexpected(generationFailed(QStringLiteral("not a file")))};
    const bool normal = pixelSide <= kThumbnailsNormalSide;
    const int side = normal ? kThumbnailsNormalSide : kThumbnailsLargeSide;
    const QString entry =
        freedesktopThumbnailPath(folder + u'/' + (normal ? kThumbnailsNormalFolder : kThumbnailsLargeFolder), source->path);
    if (std::optional<QImage> cached = validEntry(entry, *source, side)) return {std::move(*cached)};

    const QString failEntry = freedesktopThumbnailPath(
        folder + u'/' + kThumbnailsFailFolder + u'/' + kThumbnailsFailProgramFolder, source->path);
    if (validEntry(failEntry, *source, side)) return {std::unexpected(generationFailed(QStringLiteral("failed before")))};

    // Opened by its bytes: QFile would open the file of another name when this one is not UTF-8.
    // One that cannot be read stays closed, so its type comes from its name alone.
    QFile file;
    if (const int fd = ::open(nativePath(source->path).constData(), O_RDONLY | O_CLOEXEC);
        fd >= 0 && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        ::close(fd);
    const QByteArray mime =
        QMimeDatabase().mimeTypeForFileNameAndData(QFileInfo(source->path).fileName(), &file).name().toLatin1();
    file.reset();
    QImageReader reader(&file);
    if (reader.format().isEmpty()) {
        if (service && service->supports(QString::fromLatin1(mime)))
            return {std::unexpected(generationFailed(QString())),
                    ServiceJob{*source, entry, QString::fromLatin1(mime),
                               normal ? QString(kThumbnailsNormalFolder) : QString(kThumbnailsLargeFolder), side}};
        return {std::unexpected(generationFailed(QStringLiteral("no image reader")))};
    }
    reader.setAutoTransform(true);
    const QSize original = reader.size();
    // Scaling while decoding keeps a large photo from being decoded whole.
    if (original.isValid() && (original.width() > side || original.height() > side))
        reader.setScaledSize(original.scaled(side, side, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull()) {
        // The standard's failure record: an empty image carrying the source's URI and time.
        QImage empty(1, 1, QImage::Format_ARGB32);
        empty.fill(Qt::transparent);
        if (const auto png = pngWithTextChunks(empty, textsFor(*source, mime))) writeEntry(failEntry, *png);
        return {std::unexpected(generationFailed(reader.errorString()))};
    }
    if (image.width() > side || image.height() > side)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (const auto png = pngWithTextChunks(image, textsFor(*source, mime))) writeEntry(entry, *png);
    return {std::move(image)};
}

}  // namespace

QByteArray freedesktopThumbnailUri(const QString& path) {
    return fileUrl(QFileInfo(path).absoluteFilePath()).toEncoded();
}

QString freedesktopThumbnailPath(const QString& flavourFolder, const QString& path) {
    const QByteArray md5 = QCryptographicHash::hash(freedesktopThumbnailUri(path), QCryptographicHash::Md5).toHex();
    return flavourFolder + u'/' + QString::fromLatin1(md5) + QStringLiteral(".png");
}

FreedesktopThumbnailer::FreedesktopThumbnailer(Executor& executor, QString thumbnailsFolder,
                                               std::unique_ptr<Thumbnailer1Client> service)
    : executor_(executor), folder_(std::move(thumbnailsFolder)), service_(std::move(service)) {}

FreedesktopThumbnailer::~FreedesktopThumbnailer() = default;

bool FreedesktopThumbnailer::canThumbnail(const QString& mimeType) const {
    static const QSet<QString> readable = [] {
        QSet<QString> types;
        for (const QByteArray& type : QImageReader::supportedMimeTypes()) types.insert(QString::fromLatin1(type));
        return types;
    }();
    return readable.contains(mimeType) || (service_ && service_->supports(mimeType));
}

QString FreedesktopThumbnailer::defaultThumbnailsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u'/' + kThumbnailsFolderName;
}

Subscription FreedesktopThumbnailer::bestRepresentation(const QString& path, QSizeF size, double scale, Queue& queue,
                                                        Cb<Result<QImage>> completion) {
    auto token = std::make_shared<Subscription::Token>();
    const int side = thumbnailPixelSide(size, scale);
    Queue& worker = executor_.global(QoS::userInitiated);
    Queue& main = executor_.main();
    // The service's client is reached on the main queue only, and only while it lives.
    const QPointer<Thumbnailer1Client> service(service_.get());
    const Thumbnailer1Client* serviceForTypes = service_.get();
    auto deliver = [token, &queue, completion = std::move(completion)](Result<QImage> result) mutable {
        auto shared = std::make_shared<Result<QImage>>(std::move(result));
        queue.post([token, shared, completion = std::move(completion)] {
            if (token->isActive()) completion(std::move(*shared));
        });
    };
    worker.post([token, folder = folder_, path, side, &worker, &main, service, serviceForTypes,
                 deliver = std::move(deliver)]() mutable {
        if (!token->isActive()) return;
        Attempt attempt = thumbnailOf(folder, path, side, serviceForTypes);
        if (!attempt.job) return deliver(std::move(attempt.image));
        main.post([token, &worker, service, job = std::move(*attempt.job), deliver = std::move(deliver)]() mutable {
            if (!token->isActive()) return;
            if (!service) return deliver(std::unexpected(generationFailed(QStringLiteral("no thumbnailer service"))));
            const QString uri = QString::fromLatin1(job.source.uri);
            const QString mime = job.mime;
            const QString flavour = job.flavour;
            service->request(uri, mime, flavour,
                             [token, &worker, job = std::move(job), deliver = std::move(deliver)](bool ready) mutable {
                                 if (!token->isActive()) return;
                                 worker.post([job = std::move(job), ready, deliver = std::move(deliver)]() mutable {
                                     std::optional<QImage> made;
                                     if (ready) made = validEntry(job.entry, job.source, job.side);
                                     if (made) return deliver(std::move(*made));
                                     deliver(std::unexpected(generationFailed(QStringLiteral("the thumbnailer made none"))));
                                 });
                             });
        });
    });
    return Subscription(std::move(token));
}

}  // namespace platform
