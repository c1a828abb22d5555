#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>

namespace varomint {

// The pixels of `image` inside `area` (both in the image's pixels) that are drawn at least an
// eighth opaque, less translucent shades of black (shadows), as a region in the same pixels.
QRegion drawnRegion(const QImage& image, const QRect& area);
// The same region, with its translucent pixels made opaque over `backdrop` (the dock's material),
// as a screen without translucency must show them (it would show them darkened). Premultiplied
// images only; others are read and left as they are.
QRegion makeDrawnOpaque(QImage& image, const QRect& area, const QColor& backdrop);

// Follows what a translucent window has drawn, for a window that cannot show translucency and
// is cut to its drawing instead: a clear, input-transparent view over the whole window, kept
// above its siblings, that after each paint of the window reads the painted part of the
// window's backing store and makes what it drew opaque. Painted last, it sees every pixel of
// the pass. Reads nothing while off, and nothing where the backing store keeps no alpha. Main
// thread.
class DockWindowDrawnShape final : public QWidget {
    Q_OBJECT

public:
    explicit DockWindowDrawnShape(QWidget* window);

    // Whether the window's backing store can be read; false until the first read and where it
    // holds no alpha.
    bool isReading() const { return reading_; }
    // What the window has drawn, in its own coordinates.
    const QRegion& drawn() const { return drawn_; }
    // While not following, nothing is read, and what was read is forgotten.
    void setFollowing(bool following);

signals:
    void drawnChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool following_ = false;
    bool reading_ = false;
    QRegion drawn_;
};

}  // namespace varomint
