#include "support/WindowPicture.h"

#include <QCoreApplication>
#include <QScreen>
#include <QWidget>

namespace varomint::test {

QImage shownPicture(QWidget& window) {
    // A repaint can post another (a layer's follow-up), so a few rounds.
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    return window.screen()->grabWindow(window.winId()).toImage();
}

}  // namespace varomint::test
