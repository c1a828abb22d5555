#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include <optional>

class QWidget;

namespace varomint {

class WindowPreviewPanelContent;

// A picture of a card taken for a window drag, with the size the drag panel draws it at. The
// image is missing when the card cannot be captured; the size is then its best guess.
struct DragSnapshot {
    std::optional<QImage> image;
    QSizeF size;
};

// Keeps (with a view) or forgets (without) the view a card's snapshot is taken from. The panel
// holds it weakly and redraws nothing.
void registerDragSnapshotView(WindowPreviewPanelContent& panel, const QString& id, QWidget* view);
// The card of `id` as it is drawn in its window now.
DragSnapshot dragSnapshotImage(const WindowPreviewPanelContent& panel, const QString& id);

}  // namespace varomint
