#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>

#include <optional>

namespace platform {

using PngTextEntries = QList<QPair<QByteArray, QByteArray>>;

// PNG bytes of `image` with `entries` as uncompressed tEXt chunks (Latin-1 key and value) right
// after the header, as the thumbnail cache lays them out whatever a value's length; nothing when
// the image cannot be encoded.
std::optional<QByteArray> pngWithTextChunks(const QImage& image, const PngTextEntries& entries);

}  // namespace platform
