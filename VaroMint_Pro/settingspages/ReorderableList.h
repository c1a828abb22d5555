#pragma once

#include "VaroMint_Pro/ui/Binding.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace corvalle {
class SettingsReorderableList;
class SettingsReorderableRow;
}  // namespace corvalle

namespace varomint {

// A selectable list of rows the user reorders by dragging one: the dragged order is written back
// through `items`. A click selects a row. With `onDelete`, a row is removed through its hover
// delete button, its context menu's "Remove" or the delete key on the selected row; the list
// only asks, the owner removes. Items are named by their ids. [main]
class ReorderableList : public QWidget {
    Q_OBJECT

public:
    struct Fields {
        Binding<QStringList> items;
        Binding<std::optional<QString>> selection;
        // Called with the offsets of the rows to remove.
        std::function<void(const QList<qsizetype>& offsets)> onDelete;
        bool showChevron = false;
        std::function<QWidget*(const QString& id)> rowContent;
        // False: rows are removed only through the context menu and the delete key.
        bool rowDeleteButton = true;
        // More than 0: the list is as tall as that many rows at the most and scrolls the rest.
        int visibleRows = 0;
    };

    // One row taken from `sourceOffset` and put before the row then at `destination` (offsets
    // of `from`), the way list moves are counted.
    struct RowMove {
        qsizetype sourceOffset = 0;
        qsizetype destination = 0;
        bool operator==(const RowMove&) const = default;
    };
    // The single row move that turns `from` into `to`; none when they are equal or differ by
    // anything else (a stale order).
    static std::optional<RowMove> rowMove(const QStringList& from, const QStringList& to);

    explicit ReorderableList(Fields fields, QWidget* parent = nullptr);

    // `items` in the dragged order of `ids`: each id takes the next item that has it, and items
    // no id names keep their order behind them.
    template <typename T, typename IdOf>
    static QList<T> inOrderOf(QList<T> items, const QStringList& ids, IdOf idOf) {
        QList<T> out;
        for (const QString& id : ids) {
            const auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return idOf(item) == id; });
            if (it == items.end()) continue;
            out.append(*it);
            items.erase(it);
        }
        return out + items;
    }
    // `items` without those at `offsets`; offsets outside the list are ignored.
    template <typename T>
    static QList<T> withoutOffsets(const QList<T>& items, const QList<qsizetype>& offsets) {
        QList<T> kept;
        for (qsizetype i = 0; i < items.size(); ++i)
            if (!offsets.contains(i)) kept.append(items.at(i));
        return kept;
    }
    ~ReorderableList() override;

    // The items were changed elsewhere: rows follow, kept by id.
    void refresh();
    corvalle::SettingsReorderableList& list() const { return *list_; }
    corvalle::SettingsReorderableRow* rowFor(const QString& id) const;
    // The row's context menu, for the caller to show; none without `onDelete`.
    std::unique_ptr<QMenu> contextMenu(const QString& id);
    // Asks the owner to remove the first item with `id` as the list holds it now; nothing when
    // the id is gone or the list allows no deletion.
    void deleteRow(const QString& id);

protected:
    void keyPressEvent(QKeyEvent* event) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Items;
    QWidget* makeRow(const QString& id);
    // The height of the first `visibleRows` rows with the box's padding; rows that do not fit
    // scroll.
    void fitVisibleRows();
    void select(const QString& id);

    Fields fields_;
    std::shared_ptr<Items> items_;
    corvalle::SettingsReorderableList* list_;
};

}  // namespace varomint
