#pragma once

#include "VaroMint_Pro/dock/icons/TooltipAnchorKey.h"

#include <QObject>
#include <QString>

#include <vector>

namespace varomint {

// The tooltips that the tiles of one dock window publish, reduced to the one the dock shows: the
// first published in view order. Main thread.
class TooltipAnchorRegistry : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // `viewOrder` is the tile's place in the dock's view tree (earlier wins); nothing withdraws
    // the tile's tooltip but keeps its place.
    void publish(const QString& tileId, int viewOrder, std::optional<TooltipData> tooltip);
    // The tile left the view tree.
    void remove(const QString& tileId);

    const TooltipAnchorPref::Value& tooltip() const { return reduced_; }

signals:
    // Only on a real change of the reduced value.
    void tooltipChanged(const std::optional<varomint::TooltipData>& tooltip);

private:
    struct Entry {
        int viewOrder = 0;
        QString tileId;
        TooltipAnchorPref::Value value;
    };

    void reduce();

    std::vector<Entry> entries_;  // in view order
    TooltipAnchorPref::Value reduced_;
};

}  // namespace varomint
