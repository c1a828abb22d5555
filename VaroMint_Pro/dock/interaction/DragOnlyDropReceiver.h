#pragma once

#include "VaroMint_Pro/dock/interaction/DockDropPayload.h"
#include "VaroMint_Pro/dock/interaction/DropReceiverExclusion.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace varomint {

// Takes drags of the given types over a host widget and nothing else: clicks, hovers and wheels
// reach the host and its tiles untouched. The host is cut into segments around the exclusion
// zones; a drag over a zone is not taken, so it reaches the view there. Locations are in the
// host's coordinates. Deleted under a drag, it reports the drag's exit, so an owner whose
// callbacks it calls deletes it first. Owned by the host. [main]
class DragOnlyDropReceiver : public QObject {
    Q_OBJECT

public:
    struct Callbacks {
        // Entering a segment; without it, `onUpdated` answers.
        std::function<Qt::DropAction(QPointF, const QMimeData*)> onEntered;
        std::function<Qt::DropAction(QPointF, const QMimeData*)> onUpdated;
        // Left, or ended inside without a drop.
        std::function<void(QPointF)> onExited;
        std::function<bool(QPointF, const QMimeData*)> onPerform;
        // A refused entry still follows the drag, for targets that lie only under parts of the
        // host: without it, a drag that enters refused is no longer seen.
        bool followRefusedEntry = false;
    };

    DragOnlyDropReceiver(QWidget* host, QList<DockDropType> types);
    ~DragOnlyDropReceiver() override;

    void setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
    // Observes the new store (and stops observing an old one), then cuts the segments anew.
    void setExclusion(std::optional<DropReceiverExclusion> exclusion);
    const QList<QRectF>& segments() const { return segments_; }
    void rebuildSegments();
    bool isDragInside() const { return inside_.has_value(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<qsizetype> segmentAt(QPointF location) const;
    // Moves the drag to `segment` (or out of every one); answers the operation to propose.
    Qt::DropAction track(std::optional<qsizetype> segment, QPointF location, const QMimeData* data);
    void exit();

    QPointer<QWidget> host_;
    QList<DockDropType> types_;
    Callbacks callbacks_;
    std::optional<DropReceiverExclusion> exclusion_;
    QList<QRectF> segments_;
    std::optional<qsizetype> inside_;
    QPointF lastLocation_;
    bool acceptedDropsBefore_ = false;
};

}  // namespace varomint
