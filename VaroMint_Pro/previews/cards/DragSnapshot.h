#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>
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
// What a snapshot source of `owner` reports to: it registers its view, and forgets it unless
// another owner's view took the id over since.
std::function<void(const QString& id, QWidget* view)> dragSnapshotReporter(WindowPreviewPanelContent& panel,
                                                                          QWidget* owner);
// The card of `id` as it is drawn in its window now.
DragSnapshot dragSnapshotImage(const WindowPreviewPanelContent& panel, const QString& id);

}  // namespace varomint
