#pragma once

#include "VaroMint_Pro/previews/cards/WindowDragSnapshotAnchorView.h"

#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace varomint {

// Puts an anchor view behind a card, filling it, and reports that view (or its absence) for the
// card's preview id. Updating reports the current view at once; dismantling reports none.
class WindowDragSnapshotSource {
public:
    using OnViewChanged = std::function<void(const QString& id, QWidget* view)>;

    // The anchor becomes a child of `card`, below its other children.
    WindowDragSnapshotSource(QString id, OnViewChanged onViewChanged, QWidget* card);
    ~WindowDragSnapshotSource();
    WindowDragSnapshotSource(const WindowDragSnapshotSource&) = delete;
    WindowDragSnapshotSource& operator=(const WindowDragSnapshotSource&) = delete;

    // A new id or callback: the anchor reports to it from now on, and once right away.
    void update(QString id, OnViewChanged onViewChanged);
    // Keeps the anchor as large as its card.
    void fitToCard();
    WindowDragSnapshotAnchorView* anchor() const { return anchor_; }

private:
    void connectAnchor();

    QString id_;
    OnViewChanged onViewChanged_;
    QPointer<WindowDragSnapshotAnchorView> anchor_;
};

}  // namespace varomint
