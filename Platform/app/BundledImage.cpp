#include "Platform/app/BundledImage.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace platform {

QImage bundledImage(const QString& name) {
    const QString base = QStringLiteral(":/images/") + name;
    if (QFile::exists(base + QStringLiteral(".png"))) return QImage(base + QStringLiteral(".png"));
    QSvgRenderer svg(base + QStringLiteral(".svg"));
    if (!svg.isValid()) return {};
    QImage image(kBundledImageSide, kBundledImageSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

}  // namespace platform
