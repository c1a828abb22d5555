#pragma once

#include "VaroMint_Pro/nowplaying/lyrics/LyricLine.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <QWidget>

namespace varomint {

// The lyrics proper: the sung line in a tinted box at the top and the coming lines below it,
// fading out over the lowest 30 % of the list. When the current line changes, every line that
// stays on show moves from its old place to its new one on a spring, so the next line rises
// from the list into the box. The list scrolls by hand only. Texts are drawn as plain text.
class LyricsLinesView : public QWidget {
public:
    explicit LyricsLinesView(QWidget* parent = nullptr);

    // Shows `lines` with `current` in the box; `animate` moves the lines that stay.
    void setLines(const QList<LyricLine>& lines, int current, bool animate);
    void setPrimaryColor(const QColor& primary);

    // A coming row's opacity by its place in the list (0 right after the current line).
    static double upcomingOpacity(qsizetype position);

    // What the settled layout shows: the box's text, the rows' texts ("(End)" after the last
    // line) and their opacities.
    QString boxText() const;
    QStringList rowTexts() const;
    QList<double> rowOpacities() const;
    bool isMoving() const { return motion_.isRunning(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Role { box, row, end };
    // One line where the layout puts it.
    struct Placed {
        int key = -1;  // the line's index; -1 for "(End)"
        Role role = Role::row;
        QStringList shownLines;  // as wrapped (and cut) for `rect`
        QRectF rect;             // the box, or the row's text frame
        QSizeF textSize;         // kept while the frame moves: the text is anchored at its centre
        double opacity = 1;
    };
    // A whole layout: the placed lines and where the list begins.
    struct Layout {
        QList<Placed> items;
        double listTop = 0;
        double contentBottom = 0;  // below the list's last row, as if not scrolled
    };

    Layout layoutFor(int current) const;
    Layout drawnLayout() const;
    void relayout();
    double mostScroll() const;
    void paintItem(QPainter& painter, const Placed& item, double alpha) const;
    const QFont& fontOf(Role role) const;

    QList<LyricLine> lines_;
    int current_ = 0;
    QColor primary_ = Qt::black;
    QFont boxFont_;
    QFont rowFont_;
    double scroll_ = 0;
    Layout from_;
    Layout to_;
    double progress_ = 1;
    Animation motion_;
};

}  // namespace varomint
