#include "Corvalle/controls/ListReorder.h"

namespace corvalle {

std::optional<ListMove> listMoveOnEnter(const QList<QString>& ids, const std::optional<QString>& draggingId,
                                        const QString& enteredId) {
    if (!draggingId || *draggingId == enteredId) return std::nullopt;
    const qsizetype from = ids.indexOf(*draggingId);
    const qsizetype to = ids.indexOf(enteredId);
    if (from < 0 || to < 0) return std::nullopt;
    return ListMove{from, to};
}

EdgeScroll edgeScrollAt(double pointerY, double listTop, double listBottom) {
    const double height = listBottom - listTop;
    if (!(height > 0)) return EdgeScroll::keep;
    const double zone = height * 0.25;
    if (pointerY - listTop < zone) return EdgeScroll::up;
    if (listBottom - pointerY < zone) return EdgeScroll::down;
    return EdgeScroll::stop;
}

}  // namespace corvalle
