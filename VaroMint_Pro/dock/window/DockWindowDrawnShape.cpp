#include "VaroMint_Pro/dock/window/DockWindowDrawnShape.h"

#include <QBackingStore>
#include <QEvent>
#include <QPaintEvent>
#include <QPalette>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace varomint {

namespace {
constexpr int kDrawnAlpha = 32;
// Colour channels below this in a pixel not fully opaque, before its alpha is applied: a shade
// of black.
constexpr int kShadowLevel = 24;

// At least an eighth opaque, and no translucent shade of black (a shadow would stand black on
// the desktop). The colour is told apart from its alpha: a dark, translucent card is no shadow,
// though its premultiplied channels are as low as a shadow's. Most of a dock window is clear or
// opaque: those are told by one comparison each.
inline bool isDrawn(QRgb px) {
    static_assert(kDrawnAlpha == 0x20);
    if (px < 0x20000000u) return false;
    if (px >= 0xff000000u) return true;
    const int least = kShadowLevel * qAlpha(px);
    return 255 * qRed(px) >= least || 255 * qGreen(px) >= least || 255 * qBlue(px) >= least;
}

// x / 255 without a division, exact for every product of two channels.
constexpr int div255(int x) { return (x + 1 + (x >> 8)) >> 8; }
constexpr bool div255IsExact() {
    for (int x = 0; x <= 255 * 255; ++x)
        if (div255(x) != x / 255) return false;
    return true;
}
static_assert(div255IsExact());

// A screen without translucency shows a premultiplied pixel darkened by its alpha: it is shown
// opaque instead, over `backdrop` as a compositor would show it over the dock's material.
inline QRgb opaque(QRgb px, QRgb backdrop) {
    const int rest = 255 - qAlpha(px);
    return qRgb(qRed(px) + div255(qRed(backdrop) * rest), qGreen(px) + div255(qGreen(backdrop) * rest),
                qBlue(px) + div255(qBlue(backdrop) * rest));
}

// A region in device pixels as the widget's points: every point some drawn pixel touches.
QRegion toPoints(const QRegion& pixels, qreal scale) {
    if (qFuzzyCompare(scale, 1.0)) return pixels;
    QRegion out;
    for (const QRect& r : pixels)
        out += QRect(QPoint(qFloor(r.left() / scale), qFloor(r.top() / scale)),
                     QPoint(qCeil((r.right() + 1) / scale) - 1, qCeil((r.bottom() + 1) / scale) - 1));
    return out;
}
}  // namespace

// Rows of equal runs are joined into bands, which is the form QRegion keeps: one pass, and a
// region of a few rectangles for the rounded shapes a dock draws.
namespace {
// The drawn pixels of `area`; where `made` is `image`, its translucent drawn pixels are made
// opaque on the way.
QRegion scanDrawn(const QImage& image, const QRect& area, QImage* made, QRgb backdrop) {
    const QRect bounded = area.intersected(image.rect());
    if (bounded.isEmpty() || !image.hasAlphaChannel()) return {};
    // Read in place (a copy would share the pixels and make a write detach them), converted
    // only from another format.
    const bool direct = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32;
    const QImage converted =
        direct ? QImage() : image.copy(bounded).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage& argb = direct ? image : converted;
    const QPoint origin = direct ? QPoint() : bounded.topLeft();

    QRgb translucent = 0, madeOpaque = 0;  // the last pixel made opaque, and what it became
    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> runs, previous;  // [start, end) in image columns
    int bandTop = bounded.top();
    const auto closeBand = [&](int bottom) {
        for (const auto& [start, end] : previous) rects.emplace_back(QPoint(start, bandTop), QPoint(end - 1, bottom));
    };
    for (int y = bounded.top(); y <= bounded.bottom(); ++y) {
        runs.clear();
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y - origin.y()));
        // The area's pixels of the row, counted from its left edge; written only where `made` is
        // the image read (no copy was made to read it).
        const QRgb* const in = line + (bounded.left() - origin.x());
        QRgb* const out = made ? reinterpret_cast<QRgb*>(made->scanLine(y)) + bounded.left() : nullptr;
        // Clear and opaque stretches, most of a row, each go by in a loop of one comparison.
        const int end = bounded.width();
        int x = 0;
        while (x < end) {
            while (x < end && in[x] < 0x20000000u) ++x;
            while (x < end && !isDrawn(in[x])) ++x;
            if (x == end) break;
            const int start = x;
            while (x < end) {
                while (x < end && in[x] >= 0xff000000u) ++x;
                if (x == end || !isDrawn(in[x])) break;
                if (out) {
                    // A translucent material is one colour over long stretches.
                    if (in[x] != translucent) {
                        translucent = in[x];
                        madeOpaque = opaque(translucent, backdrop);
                    }
                    out[x] = madeOpaque;
                }
                ++x;
            }
            runs.emplace_back(bounded.left() + start, bounded.left() + x);
        }
        if (runs != previous) {
            closeBand(y - 1);
            previous.swap(runs);
            bandTop = y;
        }
    }
    closeBand(bounded.bottom());
    QRegion region;
    if (!rects.empty()) region.setRects(rects.data(), int(rects.size()));
    return region;
}
}  // namespace

QRegion drawnRegion(const QImage& image, const QRect& area) { return scanDrawn(image, area, nullptr, 0); }

QRegion makeDrawnOpaque(QImage& image, const QRect& area, const QColor& backdrop) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied) return drawnRegion(image, area);
    return scanDrawn(image, area, &image, backdrop.rgb());
}

DockWindowDrawnShape::DockWindowDrawnShape(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(window->rect());
    window->installEventFilter(this);
}

void DockWindowDrawnShape::setFollowing(bool following) {
    if (following_ == following) return;
    following_ = following;
    drawn_ = {};
    // What is drawn now is read from the next pass over the whole window.
    if (following_) window()->update();
}

bool DockWindowDrawnShape::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent()) {
        if (event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        if (event->type() == QEvent::ChildAdded) raise();
    }
    return false;
}

void DockWindowDrawnShape::paintEvent(QPaintEvent* event) {
    if (!following_) return;
    QBackingStore* store = window()->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return;
    QImage& image = *static_cast<QImage*>(device);
    reading_ = image.hasAlphaChannel();
    if (!reading_) return;
    const qreal scale = image.devicePixelRatio();
    // Only what this pass painted can have changed: its rectangles are read, not their bounds.
    const QRegion area = event->region().translated(mapTo(window(), QPoint()));
    QRegion read;
    for (const QRect& r : area) {
        const QRect pixels(QPoint(qFloor(r.left() * scale), qFloor(r.top() * scale)),
                           QPoint(qCeil((r.right() + 1) * scale) - 1, qCeil((r.bottom() + 1) * scale) - 1));
        read += makeDrawnOpaque(image, pixels, palette().color(QPalette::Window));
    }
    const QRegion now = drawn_.subtracted(area).united(toPoints(read, scale));
    if (now == drawn_) return;
    drawn_ = now;
    emit drawnChanged();
}

}  // namespace varomint
