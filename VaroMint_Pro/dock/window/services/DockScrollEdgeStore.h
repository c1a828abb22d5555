#pragma once

#include "VaroMint_Pro/dock/window/services/DockScrollEdges.h"

#include <QObject>

namespace varomint {

// The scroll edges of one dock's icon row, observed by its masks. Main thread.
class DockScrollEdgeStore : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const DockScrollEdges& edges() const { return edges_; }
    // Notifies only when the edges differ.
    void update(const DockScrollEdges& edges) {
        if (edges == edges_) return;
        edges_ = edges;
        emit edgesChanged();
    }

signals:
    void edgesChanged();

private:
    DockScrollEdges edges_;
};

}  // namespace varomint
