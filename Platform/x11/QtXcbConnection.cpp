#include "Platform/x11/QtXcbConnection.h"

#include <QGuiApplication>
#include <QPointer>

namespace platform::x11 {

xcb_connection_t* qtXcbConnection() {
    // Keyed on the application itself: a later one (tests make several) looks again.
    static QPointer<QGuiApplication> resolvedFor;
    static xcb_connection_t* connection = nullptr;
    if (!qGuiApp) return nullptr;
    if (resolvedFor != qGuiApp) {
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        connection = x11 ? x11->connection() : nullptr;
        resolvedFor = qGuiApp;
    }
    return connection;
}

}  // namespace platform::x11
