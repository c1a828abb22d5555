#pragma once

#include <QHash>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

namespace varomint {

// Where each item cell of one folder view lies, so that a child panel for one item (its
// preview, its actions) can stand beside that cell. Frames are in the coordinates of the window
// that shows the cells (top-left origin, y down). Nothing observes it: a report redraws nothing.
// A cell that leaves keeps its last frame; only the owner empties it. [main]
class DockItemAnchorRegistry {
public:
    // The frame of the window the cells are shown in, in screen coordinates (bottom-left
    // origin): the shared panel's, in which every folder view is shown.
    using WindowFrame = std::function<QRectF()>;

    explicit DockItemAnchorRegistry(WindowFrame windowFrame);

    const QHash<QString, QRectF>& globalFrames() const { return globalFrames_; }
    void setGlobalFrame(const QString& id, const QRectF& frame) { globalFrames_.insert(id, frame); }
    void removeAll() { globalFrames_.clear(); }

    // The cell's rectangle on screen (bottom-left origin); none for an id that never reported
    // a frame or reported the zero rectangle.
    std::optional<QRectF> screenFrame(const QString& id) const;

    // A frame flipped into the bottom-left coordinates of a window `windowHeight` high.
    static QRectF windowRect(const QRectF& globalFrame, double windowHeight);

private:
    WindowFrame windowFrame_;
    QHash<QString, QRectF> globalFrames_;
};

}  // namespace varomint
