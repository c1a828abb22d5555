#pragma once

#include "Platform/core/Error.h"
#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"

#include <QImage>
#include <QSizeF>
#include <QString>

namespace platform {

class Queue;

// QuickLook's thumbnail generator: the best thumbnail of a file for a box of `size` points at
// `scale` pixels per point, never an icon in its place. `completion` runs once on `queue` with
// the image or an Error in kQLThumbnailErrorDomain, unless the returned subscription was
// cancelled first: a cancelled request delivers nothing. Thread-safe.
class Thumbnailer {
public:
    virtual ~Thumbnailer() = default;
    [[nodiscard]] virtual Subscription bestRepresentation(const QString& path, QSizeF size, double scale,
                                                          Queue& queue, Cb<Result<QImage>> completion) = 0;
    // Whether a file of this content type (a MIME type name) can get a thumbnail here at all; a
    // caller offers no thumbnail of one that cannot.
    virtual bool canThumbnail(const QString& mimeType) const = 0;
};

// The pixel side of the square a request for `size` points at `scale` needs.
int thumbnailPixelSide(QSizeF size, double scale);

}  // namespace platform
