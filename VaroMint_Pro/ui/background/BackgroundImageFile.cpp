#include "VaroMint_Pro/ui/background/BackgroundImageFile.h"

#include "Platform/files/FileSystem.h"
#include "VaroMint_Pro/core/DebugLog.h"

#include <QBuffer>
#include <QImageReader>

namespace varomint::background_image_file {

std::optional<QImage> read(const QString& path, const platform::FileSystem& files) {
    const platform::Result<QByteArray> data = files.readRegularFile(path, kMaxFileBytes);
    if (!data) {
        debugLog(u"[BackgroundImage] Not loaded", QStringLiteral("%1: %2").arg(path, data.error().text));
        return std::nullopt;
    }
    QBuffer buffer;
    buffer.setData(*data);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull()) {
        debugLog(u"[BackgroundImage] Not an image", QStringLiteral("%1: %2").arg(path, reader.errorString()));
        return std::nullopt;
    }
    return image;
}

}  // namespace varomint::background_image_file
