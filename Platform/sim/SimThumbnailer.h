#pragma once

#include "Platform/thumbnails/Thumbnailer.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <mutex>
#include <optional>

namespace platform::sim {

// Canned thumbnails: a path given an image answers with it, one given an error (or never given
// anything) fails with that error or QuickLook's generation failure. The answer is posted to the
// request's queue, never delivered inline. Every request is recorded, so a test can count them.
// Every content type can get a thumbnail until a test names the ones the desktop serves.
class SimThumbnailer final : public Thumbnailer {
public:
    struct Request {
        QString path;
        QSizeF size;
        double scale = 0;

        bool operator==(const Request&) const = default;
    };

    Subscription bestRepresentation(const QString& path, QSizeF size, double scale, Queue& queue,
                                    Cb<Result<QImage>> completion) override;
    bool canThumbnail(const QString& mimeType) const override;

    void setThumbnail(const QString& path, QImage image);
    void setFailure(const QString& path, Error error);
    QList<Request> requests() const;
    // The content types that can get a thumbnail from now on (a desktop without a thumbnailer
    // service serves only the images it can read).
    void setThumbnailedTypes(QStringList mimeTypes);

private:
    mutable std::mutex mutex_;
    QHash<QString, Result<QImage>> answers_;
    QList<Request> requests_;
    std::optional<QStringList> thumbnailedTypes_;
};

}  // namespace platform::sim
