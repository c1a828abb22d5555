#include "support/KeyEvents.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace keyboard {

bool press(QObject& target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&target, &event);
    return event.isAccepted();
}

void type(QObject& target, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&target, &event);
    }
}

}  // namespace keyboard
