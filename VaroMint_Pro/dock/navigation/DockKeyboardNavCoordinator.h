#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QObject>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <optional>

namespace varomint {

// The drag-to-reorder state of one row of dock tiles (the pinned tiles, a widget stack's
// widgets): the ids in row order, the tile being dragged, how far, and where it would drop.
// Each setter notifies only a change. Main thread.
class DockKeyboardNavCoordinator : public QObject {
    Q_OBJECT

public:
    // (dragged id, proposed drop index): told when a drag completes with a proposal.
    using DragCompletion = std::function<void(const QString& draggedID, qsizetype proposedIndex)>;

    // `proposalHaptic` plays when a drag update moves the proposal (medium intensity and up).
    explicit DockKeyboardNavCoordinator(std::function<void()> proposalHaptic = {}, QObject* parent = nullptr);

    const QStringList& registeredIDs() const { return registeredIDs_; }
    void setRegisteredIDs(const QStringList& ids);
    const std::optional<QString>& draggingID() const { return draggingID_; }
    QSizeF dragTranslation() const { return dragTranslation_; }
    void setDragTranslation(QSizeF translation);
    const std::optional<qsizetype>& proposedDropIndex() const { return proposedDropIndex_; }
    void setProposedDropIndex(std::optional<qsizetype> index);
    const std::optional<QString>& pendingGroupDropTargetID() const { return pendingGroupDropTargetID_; }
    void setPendingGroupDropTargetID(const std::optional<QString>& id);
    void setOnDragComplete(DragCompletion completion) { onDragComplete_ = std::move(completion); }
    bool hasDragCompletion() const { return bool(onDragComplete_); }

    // Starts dragging `id`: no translation, no pending group, the proposal at its own place
    // (left as it was when the id is not registered).
    void beginDrag(const QString& id);
    // Proposes `index` clamped to 0 ... the number of registered ids.
    void updateDrag(qsizetype index, bool haptic, QSizeF translation);
    // Proposes the place a translation of whole tile steps reaches, clamped to the row.
    void updateDragFromTranslation(DockPosition position, QSizeF translation, double iconSize, double spacing);
    // Hands a proposal to the completion handler, then ends the drag.
    void completeDrag();
    // Clears the drag without completing it.
    void endDrag();

signals:
    void registeredIDsChanged();
    void draggingIDChanged();
    void dragTranslationChanged();
    void proposedDropIndexChanged();
    void pendingGroupDropTargetIDChanged();

private:
    void setDraggingID(const std::optional<QString>& id);
    void propose(qsizetype index, bool haptic);

    std::function<void()> proposalHaptic_;
    QStringList registeredIDs_;
    std::optional<QString> draggingID_;
    QSizeF dragTranslation_{0, 0};
    std::optional<qsizetype> proposedDropIndex_;
    std::optional<QString> pendingGroupDropTargetID_;
    DragCompletion onDragComplete_;
};

}  // namespace varomint
