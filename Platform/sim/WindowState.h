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
    std::optional<QSizeF> minSize;
    Value content;  // what a capture shows ({"color": ...})

    bool operator==(const WindowState&) const = default;
};

}  // namespace platform::sim
