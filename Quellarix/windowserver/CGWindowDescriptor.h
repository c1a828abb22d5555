#pragma once

#include <QRectF>
#include <QString>

#include <optional>

namespace platform {
class Value;
}

namespace quellarix {

// One entry of the window server's window list.
struct CGWindowDescriptor {
    quint32 windowID = 0;
    std::optional<QString> title;
    QRectF bounds;  // window-server coordinates (top-left origin, y down)
    qint32 ownerPID = 0;
    qint64 layer = 0;  // 0 for normal application windows
    double alpha = 1.0;
    bool isOnScreen = false;

    // None when the dictionary has no numeric kCGWindowNumber; other missing or malformed
    // entries take their defaults.
    static std::optional<CGWindowDescriptor> fromInfo(const platform::Value& info);
};

}  // namespace quellarix
