#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace quellarix {

// A window minimized into the system Dock, with its preview. Equal when the ids and titles are
// equal and both or neither have a preview; the window number, owner and pixels are not
// compared, so a new picture of a listed window is no change.
struct DockMinimizedWindow {
    QString id;  // "win:<window id>"
    std::optional<quint32> windowID;
    qint32 ownerPID = 0;
    QString title;
    std::optional<QImage> preview;

    bool operator==(const DockMinimizedWindow& other) const {
        return id == other.id && title == other.title && preview.has_value() == other.preview.has_value();
    }
};

}  // namespace quellarix
