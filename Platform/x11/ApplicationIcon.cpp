#include "Platform/x11/ApplicationIcon.h"

#include <QFileInfo>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace platform::x11 {

namespace {

// A plain tile holding a window, for a theme that has no generic application icon (hicolor,
// the only theme a bare X session is sure to have, holds none).
QImage drawnGenericIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tile = QRectF(0, 0, size, size).adjusted(size * 0.08, size * 0.08, -size * 0.08, -size * 0.08);
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, QColor(0x9a, 0xa4, 0xb1));
    fill.setColorAt(1, QColor(0x5d, 0x67, 0x75));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(tile, size * 0.18, size * 0.18);
    const QRectF window = tile.adjusted(tile.width() * 0.2, tile.height() * 0.24, -tile.width() * 0.2, -tile.height() * 0.22);
    p.setBrush(QColor(0xf4, 0xf5, 0xf7));
    p.drawRoundedRect(window, size * 0.03, size * 0.03);
    p.setBrush(QColor(0x3b, 0x82, 0xf6));
    QPainterPath bar;
    bar.addRoundedRect(QRectF(window.topLeft(), QSizeF(window.width(), window.height() * 0.2)), size * 0.03, size * 0.03);
    p.drawPath(bar);
    return image;
}

QImage imageOf(const QIcon& icon, int size) {
    if (icon.isNull()) return {};
    const QImage image = icon.pixmap(size, size).toImage();
    if (image.isNull()) return {};
    return (image.size() == QSize(size, size) ? image : image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

QImage ApplicationIcon::resolve(const QString& iconName, const std::function<QImage()>& windowIcon, int size) {
    if (QImage image = themed(iconName, size); !image.isNull()) return image;
    if (windowIcon)
        if (QImage image = windowIcon(); !image.isNull()) return image;
    return generic(size);
}

QImage ApplicationIcon::themed(const QString& iconName, int size) {
    if (iconName.isEmpty()) return {};
    if (const QFileInfo file(iconName); file.isAbsolute()) return file.isFile() ? imageOf(QIcon(iconName), size) : QImage();
    return imageOf(QIcon::fromTheme(iconName), size);
}

void ApplicationIcon::ensureFullTheme() {
    if (QIcon::hasThemeIcon(QStringLiteral("folder"))) return;
    for (const char* theme : {"Adwaita", "breeze", "Tango", "gnome"}) {
        const QString name = QString::fromLatin1(theme);
        for (const QString& root : QIcon::themeSearchPaths())
            if (QFileInfo::exists(root + u'/' + name + QStringLiteral("/index.theme"))) {
                // Qt consults a fallback theme only after hicolor, which it always finds.
                QIcon::setThemeName(name);
                return;
            }
    }
}

QImage ApplicationIcon::generic(int size) {
    if (QImage image = imageOf(QIcon::fromTheme(QString(kGenericIconName)), size); !image.isNull()) return image;
    return drawnGenericIcon(size);
}

}  // namespace platform::x11
