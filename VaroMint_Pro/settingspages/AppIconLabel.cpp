#include "VaroMint_Pro/settingspages/AppIconLabel.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace varomint {

QLabel* appIconLabel(const QImage& image, int side, QWidget* parent) {
    auto* label = new QLabel(parent);
    const qreal scale = label->devicePixelRatioF();
    QPixmap pixmap =
        QPixmap::fromImage(image.scaled(QSize(side, side) * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(scale);
    label->setFixedSize(side, side);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(pixmap);
    return label;
}

}  // namespace varomint
