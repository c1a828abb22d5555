#pragma once

#include "Corvalle/controls/SettingsEdgeScrollTimer.h"
#include "Corvalle/controls/SettingsMotion.h"
#include "Corvalle/controls/ValueBinding.h"

#include "Platform/input/DragStartGesture.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QScrollArea;

namespace corvalle {

// An ordered list the user may reorder by dragging rows: the caller's rows, 4 points apart in a
// faintly tinted rounded box, an optional placeholder while empty and an optional footer. The
// order is the caller's list of item ids; a drag rewrites it live each time the pointer enters
// another row, each move springing the rows to their new places, and near the top or bottom edge
// the list scrolls itself. Only drags that start in the list move anything. [main]
class SettingsReorderableList : public QWidget {
    Q_OBJECT

public:
    // Builds the view of one item; `isDragging` is false for every row built.
    using RowBuilder = std::function<QWidget*(const QString& id)>;

    SettingsReorderableList(std::shared_ptr<ValueBinding<QStringList>> ids, bool reorderable, bool scrollable,
                            QWidget* emptyState, RowBuilder row, QWidget* footer = nullptr, QWidget* parent = nullptr);

    std::optional<QString> draggingId() const { return dragging_; }
    QWidget* rowFor(const QString& id) const { return rows_.value(id); }
    // Where the row of `id` comes to rest in the rows' box, whatever its spring shows now.
    int restingTopOf(const QString& id) const;
    QScrollArea* scrollArea() const { return scroll_; }
    bool isEdgeScrolling() const { return edgeTimer_.isRunning(); }

    // The drag's steps, as the pointer makes them.
    void beginDrag(const QString& id);
    void dragEntered(const QString& id);
    // `viewportY`: the pointer's height in the scroll view's visible area.
    void dragMovedTo(double viewportY);
    void endDrag();

    // The next change of the ids moves the rows that stay to their new places on `spring`, and
    // rows below a new or removed one open or close up; none: everything lands at once. Off
    // screen the change is immediate.
    void springNextChange(std::optional<SettingsSpring> spring);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    void arrange(std::optional<SettingsSpring> spring = std::nullopt);
    // Places the rows in order, 4 points apart inside 8 points of padding; moves on `spring` when
    // given and shown.
    void placeRows(std::optional<SettingsSpring> spring = std::nullopt);
    void markDragging(const QString& id, bool dragging);
    void scrollBy(int delta);

    std::shared_ptr<ValueBinding<QStringList>> ids_;
    bool reorderable_;
    RowBuilder build_;
    QWidget* emptyState_;
    QScrollArea* scroll_ = nullptr;
    QWidget* rowsBox_;
    QHash<QString, QWidget*> rows_;
    // Each row's top, on the move spring while a drag reorders.
    QHash<QString, std::shared_ptr<SettingsMotion>> tops_;
    // How the rows move after the next change of the ids.
    std::optional<SettingsSpring> nextSpring_;
    std::optional<QString> dragging_;
    std::optional<QString> pressed_;
    platform::DragStartGesture dragStart_{platform::DragStartGesture::Coordinates::screen};
    SettingsEdgeScrollTimer edgeTimer_;
};

}  // namespace corvalle
