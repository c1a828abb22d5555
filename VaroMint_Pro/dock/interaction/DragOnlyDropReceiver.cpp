#include "VaroMint_Pro/dock/interaction/DragOnlyDropReceiver.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/dock/interaction/DropReceiverExclusionStore.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QWidget>

namespace varomint {

DragOnlyDropReceiver::DragOnlyDropReceiver(QWidget* host, QList<DockDropType> types)
    : QObject(host), host_(host), types_(std::move(types)), acceptedDropsBefore_(host->acceptDrops()) {
    host->setAcceptDrops(true);
    host->installEventFilter(this);
    rebuildSegments();
}

DragOnlyDropReceiver::~DragOnlyDropReceiver() {
    // Taken away under a drag: what the drag paused or marked is released as if it had left.
    exit();
    if (exclusion_ && exclusion_->store) exclusion_->store->removeObserver(this);
    if (host_) host_->setAcceptDrops(acceptedDropsBefore_);
}

void DragOnlyDropReceiver::setExclusion(std::optional<DropReceiverExclusion> exclusion) {
    if (exclusion_ && exclusion_->store && (!exclusion || exclusion->store != exclusion_->store))
        exclusion_->store->removeObserver(this);
    exclusion_ = std::move(exclusion);
    if (exclusion_ && exclusion_->store) {
        const QPointer<DragOnlyDropReceiver> self(this);
        exclusion_->store->observe(this, [self] {
            if (self) self->rebuildSegments();
        });
    }
    rebuildSegments();
}

void DragOnlyDropReceiver::rebuildSegments() {
    segments_ = host_ ? DropReceiverExclusion::segmentRects(host_->size(), exclusion_) : QList<QRectF>();
    // A segment taken away under a drag reports the drag's exit once, after this rebuild.
    if (inside_ && (*inside_ >= segments_.size() || !segments_[*inside_].contains(lastLocation_))) {
        inside_.reset();
        if (std::function<void(QPointF)> exited = callbacks_.onExited)
            platform::Platform::current().executor().main().post(
                [exited = std::move(exited), at = lastLocation_] { exited(at); });
    }
}

std::optional<qsizetype> DragOnlyDropReceiver::segmentAt(QPointF location) const {
    for (qsizetype i = 0; i < segments_.size(); ++i)
        if (segments_[i].contains(location)) return i;
    return std::nullopt;
}

void DragOnlyDropReceiver::exit() {
    if (!inside_) return;
    inside_.reset();
    if (callbacks_.onExited) callbacks_.onExited(lastLocation_);
}

Qt::DropAction DragOnlyDropReceiver::track(std::optional<qsizetype> segment, QPointF location, const QMimeData* data) {
    if (inside_ && inside_ != segment) exit();
    if (!segment) return Qt::IgnoreAction;
    lastLocation_ = location;
    const bool entering = !inside_;
    inside_ = segment;
    const auto& answer = entering && callbacks_.onEntered ? callbacks_.onEntered : callbacks_.onUpdated;
    return answer ? answer(location, data) : Qt::IgnoreAction;
}

bool DragOnlyDropReceiver::eventFilter(QObject* watched, QEvent* event) {
    if (watched != host_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        rebuildSegments();
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!DockDropPayload::carries(drag->mimeData(), types_)) {
            drag->ignore();
            return true;
        }
        const std::optional<qsizetype> segment = segmentAt(drag->position());
        const Qt::DropAction action = track(segment, drag->position(), drag->mimeData());
        if (action != Qt::IgnoreAction) {
            drag->setDropAction(action);
            drag->accept();
        } else if (event->type() == QEvent::DragEnter && (!segment || callbacks_.followRefusedEntry)) {
            // Taken all the same, so that the moves that follow still arrive.
            drag->setDropAction(Qt::IgnoreAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::DragLeave:
        exit();
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::optional<qsizetype> segment = segmentAt(drop->position());
        const bool wasInside = inside_.has_value();
        inside_.reset();
        bool taken = false;
        if (segment && callbacks_.onPerform) {
            lastLocation_ = drop->position();
            taken = callbacks_.onPerform(drop->position(), drop->mimeData());
        } else if (wasInside && callbacks_.onExited) {
            callbacks_.onExited(lastLocation_);
        }
        if (taken) drop->acceptProposedAction();
        else drop->ignore();
        return true;
    }
    default: return QObject::eventFilter(watched, event);
    }
}

}  // namespace varomint
