#pragma once

#include "Platform/thumbnails/Thumbnailer.h"

#include <QHash>
#include <QList>

#include <mutex>

namespace platform::sim {

// Canned thumbnails: a path given an image answers with it, one given an error (or never given
// anything) fails with that error or QuickLook's generation failure. The answer is posted to the
// request's queue, never delivered inline. Every request is recorded, so a test can count them.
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

    void setThumbnail(const QString& path, QImage image);
    void setFailure(const QString& path, Error error);
    QList<Request> requests() const;

private:
    mutable std::mutex mutex_;
    QHash<QString, Result<QImage>> answers_;
    QList<Request> requests_;
};

}  // namespace platform::sim
