#include "support/KeptPicture.h"

#include <QDebug>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

namespace varomint::test {

QString pictureFolder() {
    const QString folder = qEnvironmentVariable("VAROMINT_TEST_PICTURES");
    if (!folder.isEmpty()) QDir().mkpath(folder);
    return folder;
}

bool keepPicture(const QImage& picture, const QString& name) {
    const QString folder = pictureFolder();
    if (folder.isEmpty()) return true;
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (picture.save(path)) return true;
    qWarning("cannot keep the picture %s", qPrintable(path));
    return false;
}

bool keepPicture(QWidget& widget, const QString& name) {
    return pictureFolder().isEmpty() || keepPicture(widget.grab().toImage(), name);
}

void keepPictureInParts(const QImage& picture, const QString& name) {
    constexpr int kPartHeight = 1200;
    if (pictureFolder().isEmpty()) return;
    for (int top = 0, part = 1; top < picture.height(); top += kPartHeight, ++part)
        keepPicture(picture.copy(0, top, picture.width(), std::min(kPartHeight, picture.height() - top)),
                    QStringLiteral("%1-%2").arg(name).arg(part));
}

}  // namespace varomint::test
