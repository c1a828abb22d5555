#pragma once

#include <QColor>
#include <QPainter>
#include <QWidget>

#include <QList>

namespace footerstrip_test {

// A square tile of one colour, the size of a dock icon.
class SolidTile : public QWidget {
public:
    explicit SolidTile(double side = 48, QColor color = QColor(40, 120, 220)) : side_(side), color_(color) {}
    QSize sizeHint() const override { return {int(side_), int(side_)}; }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), color_); }

private:
    double side_;
    QColor color_;
};

// A tile whose size changes on request, as content that learns its size late does.
class GrowingTile : public SolidTile {
public:
    using SolidTile::SolidTile;
    QSize sizeHint() const override { return hint_; }
    void setHint(QSize hint) {
        hint_ = hint;
        updateGeometry();
    }

private:
    QSize hint_{48, 48};
};

inline QList<QWidget*> solidTiles(int count, double side = 48) {
    QList<QWidget*> tiles;
    for (int i = 0; i < count; ++i) tiles.append(new SolidTile(side));
    return tiles;
}

}  // namespace footerstrip_test
