#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

namespace varomint {

// The selected items of one dock window. Main thread.
class DockSelectionState : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const QSet<QString>& selectedIds() const { return selectedIds_; }
    const std::optional<QString>& dragTargetId() const { return dragTargetId_; }
    void setSelectedIds(QSet<QString> ids) {
        if (ids == selectedIds_) return;
        selectedIds_ = std::move(ids);
        emit selectionChanged();
    }
    // A Command-click on a tile: selects it, or deselects it when it was selected.
    void toggleApp(const QString& id) {
        if (!selectedIds_.remove(id)) selectedIds_.insert(id);
        emit selectionChanged();
    }
    // Observers hear of it only when something was selected.
    void clear() {
        dragTargetId_.reset();
        if (selectedIds_.isEmpty()) return;
        selectedIds_.clear();
        emit selectionChanged();
    }

    // The application tile a drag hovers over; observers hear only of a change.
    void setDragTargetId(std::optional<QString> id) {
        if (id == dragTargetId_) return;
        dragTargetId_ = std::move(id);
        emit dragTargetIdChanged();
    }

signals:
    void selectionChanged();
    void dragTargetIdChanged();

private:
    QSet<QString> selectedIds_;
    std::optional<QString> dragTargetId_;
};

}  // namespace varomint
