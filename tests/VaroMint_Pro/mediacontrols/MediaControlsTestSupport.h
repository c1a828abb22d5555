#pragma once

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace mediacontrolstest {

inline void mouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::MouseButtons held = Qt::LeftButton) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

inline void press(QWidget& widget, QPointF at) { mouse(widget, QEvent::MouseButtonPress, at); }
inline void drag(QWidget& widget, QPointF at) { mouse(widget, QEvent::MouseMove, at, Qt::NoButton); }
inline void release(QWidget& widget, QPointF at) {
    mouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}
inline void hoverAt(QWidget& widget, QPointF at) { mouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }

inline void click(QWidget& widget, QPointF at) {
    press(widget, at);
    release(widget, at);
}
inline void clickCentre(QWidget& widget) { click(widget, QRectF(widget.rect()).center()); }

inline void enter(QWidget& widget) {
    const QPointF at = QRectF(widget.rect()).center();
    QEnterEvent event(at, at, widget.mapToGlobal(at));
    QCoreApplication::sendEvent(&widget, &event);
}

inline void leave(QWidget& widget) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &event);
}

inline void setAnimationSpeed(double speed) {
    varomint::Defaults::standard().set(varomint::SettingsKeys::globalAnimationSpeed(), speed);
}

// The widget drawn on a transparent ground, at one pixel a point.
inline QImage render(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The largest alpha in the image: how strongly anything is drawn.
inline int strongestAlpha(const QImage& image) {
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) strongest = std::max(strongest, qAlpha(image.pixel(x, y)));
    return strongest;
}

}  // namespace mediacontrolstest
