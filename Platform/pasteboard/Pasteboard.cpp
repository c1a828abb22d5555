#include "Platform/pasteboard/Pasteboard.h"

#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>

namespace platform {

Pasteboard::Pasteboard() {
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        clipboard_ = QObject::connect(app->clipboard(), &QClipboard::dataChanged, [this] { noteGeneralChanged(); });
}

Pasteboard::~Pasteboard() { QObject::disconnect(clipboard_); }

Qt::DropAction Pasteboard::runDrag(QDrag& drag, Qt::DropActions actions) {
    noteDragStarted();
    return drag.exec(actions);
}

}  // namespace platform
