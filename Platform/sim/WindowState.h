#pragma once

#include "Platform/core/Value.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace platform::sim {

// A window of a simulated application. The frame is in window-server space.
struct WindowState {
    quint32 id = 0;  // never 0, which means "no window"
    QString title;
    std::optional<QString> wsTitle;  // the title the window server reports, when it differs
    QRectF frame;
    qint64 layer = 0;
    QString subrole;
    bool minimized = false;
    bool fullScreen = false;
    QList<quint64> spaces;
    bool axListed = true;  // false: found only through a remote token
    double alpha = 1.0;
    bool hasCloseButton = true;
    bool hasMinimizeButton = true;
    // The window's accessibility element id within its process (1-65535, so the remote-token
    // sweep can reach it); 0 until the desktop assigns one when the window joins it.
    quint64 elementId = 0;
    std::optional<QSizeF> minSize;
    Value content;  // what a capture shows ({"color": ...})

    bool operator==(const WindowState&) const = default;
};

}  // namespace platform::sim
