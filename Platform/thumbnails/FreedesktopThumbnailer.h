#pragma once

#include "Platform/thumbnails/Thumbnailer.h"
#include "Platform/thumbnails/Thumbnailer1Client.h"

#include <memory>

namespace platform {

class Executor;

// Thumbnails from the freedesktop thumbnail cache under `thumbnailsFolder`
// ($XDG_CACHE_HOME/thumbnails): normal (128 px) for requests up to 128 pixels, else large
// (256 px), found by the MD5 of the file's URI and valid while their Thumb::URI and Thumb::MTime
// match the file. An image the cache lacks is scaled with Qt's image readers on a global queue
// and written back; an image that cannot be read is recorded under fail/ and not tried again
// until it changes. A file no image reader knows is handed to the desktop's thumbnailer
// `service` when it serves the file's type, and its entry read once the service made it; without
// the service such a file gets no thumbnail and no record.
class FreedesktopThumbnailer final : public Thumbnailer {
public:
    FreedesktopThumbnailer(Executor& executor, QString thumbnailsFolder,
                           std::unique_ptr<Thumbnailer1Client> service = nullptr);
    ~FreedesktopThumbnailer() override;

    bool canThumbnail(const QString& mimeType) const override;

    Subscription bestRepresentation(const QString& path, QSizeF size, double scale, Queue& queue,
                                    Cb<Result<QImage>> completion) override;

    // $XDG_CACHE_HOME/thumbnails, or ~/.cache/thumbnails without it.
    static QString defaultThumbnailsFolder();

private:
    Executor& executor_;
    QString folder_;
    std::unique_ptr<Thumbnailer1Client> service_;  // lives on the main thread
};

// The file a thumbnail of `path` has in `flavourFolder` (normal, large or fail/<program>).
QString freedesktopThumbnailPath(const QString& flavourFolder, const QString& path);
// The URI a thumbnail records for `path`: file:// with the bytes of the absolute path
// percent-encoded.
QByteArray freedesktopThumbnailUri(const QString& path);

}  // namespace platform
