#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace quellarix {

// One managed space of a display (a Desktop or a full-screen space), as the window server lists it.
struct ManagedSpace {
    quint64 id = 0;
    QString displayIdentifier;  // of the display the space belongs to
    std::optional<QString> uuid;
    qint64 type = 0;            // 0 Desktop, 4 full screen
    bool isCurrent = false;     // id is the display's current space

    bool isDesktop() const { return type == 0; }
    bool isFullscreen() const { return type == 4; }

    bool operator==(const ManagedSpace&) const = default;
};

}  // namespace quellarix
