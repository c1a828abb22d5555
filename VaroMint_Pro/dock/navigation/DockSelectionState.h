#pragma once

#include "VaroMint_Pro/dockmodel/DockAppState.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

namespace varomint {

// The tiles selected by Command-click in one dock window, with what each stood for when it was
// selected (so the bulk actions act on it even after the row re-renders), and the tile a drag
// currently targets for a drop onto an application. Never saved. Main thread.
class DockSelectionState : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const QSet<QString>& selectedIds() const { return selectedIds_; }
    const std::optional<QString>& dragTargetId() const { return dragTargetId_; }
    // Observers hear only of a different value. Cache entries of ids no longer selected stay
    // but are never reported.
    void setSelectedIds(QSet<QString> ids);
    // A Command-click on a tile: selects it, or deselects it when it was selected.
    void toggleApp(const QString& id, const DockAppState& state);
    void toggleItem(const QString& id, const DockItem& item);
    // Observers hear of it only when something was selected; the drag target stays.
    void clear();

    // The states of the selected application tiles, in no particular order.
    QList<DockAppState> selectedAppStates() const;

    // The application tile a drag hovers over; observers hear only of a change.
    void setDragTargetId(std::optional<QString> id);

signals:
    void selectionChanged();
    void dragTargetIdChanged();

private:
    template <typename T>
    void toggle(const QString& id, const T& value, QHash<QString, T>& cache);

    QSet<QString> selectedIds_;
    std::optional<QString> dragTargetId_;
    QHash<QString, DockAppState> appStateCache_;
    QHash<QString, DockItem> itemCache_;
};

}  // namespace varomint
