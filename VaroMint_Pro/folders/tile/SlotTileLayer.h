#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

namespace varomint {

// The tiles of one slot of the dock row, standing beside the slot on the widget that holds the
// row's tiles, as every other tile of the row does: Qt clips a widget's drawing to its parent,
// and only there is there room for a tile's magnified growth and its reflection. The tiles go
// where the slot goes, show while the slot shows, and are deleted with it. A slot standing
// alone holds its tiles itself. [main]
class SlotTileLayer : public QObject {
    Q_OBJECT

public:
    explicit SlotTileLayer(QWidget& slot);
    ~SlotTileLayer() override;

    // The tiles the layer of `slot` holds; none for a slot without a layer.
    static QList<QWidget*> tilesOf(const QWidget& slot);

    // The widget the tiles stand on: the slot's parent, or the slot itself.
    QWidget& surface() const;
    QList<QWidget*> tiles() const;

    // Takes `tile` onto the layer, shown; the layer deletes it when it goes.
    void add(QWidget* tile);
    // Deletes `tile`.
    void remove(QWidget* tile);
    // Where `tile` stands: `frame` in the coordinates of `space`, the slot or a widget in it.
    void place(QWidget* tile, const QRect& frame, const QWidget& space);
    void setShown(QWidget* tile, bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<QWidget> tile;
        QPointer<const QWidget> space;
        QRect frame;
        bool shown = true;
    };

    Entry* entryOf(const QWidget* tile);
    void apply(Entry& entry) const;
    void applyAll();

    QWidget& slot_;
    QList<Entry> entries_;
};

}  // namespace varomint
