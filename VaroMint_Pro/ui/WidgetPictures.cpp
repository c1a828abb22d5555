#include "VaroMint_Pro/ui/WidgetPictures.h"

#include <QWidget>

namespace varomint {

QPixmap transparentPicture(QSize size, qreal density) {
    QPixmap picture((QSizeF(size) * density).toSize());
    picture.setDevicePixelRatio(density);
    picture.fill(Qt::transparent);
    return picture;
}

QPixmap pictureOf(QWidget& widget, const QRect& area, qreal density) {
    QPixmap picture = transparentPicture(area.size(), density);
    widget.render(&picture, QPoint(), QRegion(area), QWidget::DrawChildren);
    return picture;
}

QList<QWidget*> shownChildWidgets(const QWidget& parent) {
    QList<QWidget*> shown;
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && widget->isVisibleTo(&parent)) shown.append(widget);
    }
    return shown;
}

}  // namespace varomint
