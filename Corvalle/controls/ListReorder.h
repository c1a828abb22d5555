#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

namespace corvalle {

// The move a drag makes when it enters another row: the dragged element leaves `from` and lands
// in the entered row's place, below it when moving down and above it when moving up. None when
// either id is missing or the row is the dragged one's own.
struct ListMove {
    qsizetype from = 0;
    qsizetype to = 0;  // the index the element has after the move
    bool operator==(const ListMove&) const = default;
};
std::optional<ListMove> listMoveOnEnter(const QList<QString>& ids, const std::optional<QString>& draggingId,
                                        const QString& enteredId);

// Applies listMoveOnEnter to a list of any items with text ids; true when the order changed.
template <typename T, typename IdOf>
bool reorderOnEnter(QList<T>& items, const std::optional<QString>& draggingId, const QString& enteredId, IdOf idOf) {
    QList<QString> ids;
    ids.reserve(items.size());
    for (const T& item : items) ids.append(idOf(item));
    const std::optional<ListMove> move = listMoveOnEnter(ids, draggingId, enteredId);
    if (!move) return false;
    items.move(move->from, move->to);
    return true;
}

// Where the pointer of a drag asks the list to scroll: within a quarter of the list's height from
// its top or bottom edge. `keep` leaves a running scroll alone (a list that does not scroll).
enum class EdgeScroll { up, down, stop, keep };
EdgeScroll edgeScrollAt(double pointerY, double listTop, double listBottom);

}  // namespace corvalle
