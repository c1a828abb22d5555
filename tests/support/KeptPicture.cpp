#include "support/KeptPicture.h"

#include <QDebug>
#include <QDir>
#include <QImage>

namespace varomint::test {

QString pictureFolder() {
    const QString folder = qEnvironmentVariable("VAROMINT_SCREENSHOT_DIR");
    if (!folder.isEmpty()) QDir().mkpath(folder);
    return folder;
}

void keepPicture(const QImage& picture, const QString& name) {
    const QString folder = pictureFolder();
    if (folder.isEmpty()) return;
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    if (!picture.save(path)) qWarning("cannot keep the picture %s", qPrintable(path));
}

}  // namespace varomint::test
