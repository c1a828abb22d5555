#include "VaroMint_Pro/ui/ClipRectByRect.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace varomint;

namespace {

// A picture with every kind of pixel: opaque, see-through and clear.
QImage picture() {
    QImage image(70, 110, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x + y) % 5 == 0 ? qRgba(0, 0, 0, 0) : qPremultiply(qRgba(3 * x, 200, 2 * y, 60 + y)));
    return image;
}

// The drawing on a canvas that a paint event clipped to `area`.
QImage drawnWithin(const QRegion& area, const QTransform& transform, const std::function<void(QPainter&)>& draw) {
    QImage canvas(300, 200, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(qRgba(20, 40, 60, 255));
    canvas.paintEngine()->setSystemClip(area);
    QPainter p(&canvas);
    p.setTransform(transform);
    draw(p);
    p.end();
    canvas.paintEngine()->setSystemClip(QRegion());
    return canvas;
}

}  // namespace

// Drawn rectangle by rectangle of its paint event's area, a picture or a see-through fill leaves
// the pixels drawing it at once leaves, wherever the painter stands and however it is set.
TEST(ClipRectByRectTest, TheDrawingIsTheOneDrawnAtOnce) {
    const QImage image = picture();
    const QRegion tiles = QRegion(10, 10, 80, 120) + QRegion(150, 40, 90, 130) + QRegion(60, 150, 200, 30);
    struct Case {
        const char* name;
        QRegion area;
        QTransform transform;
        std::function<void(QPainter&)> draw;
        std::function<void(QPainter&)> before = [](QPainter&) {};
    };
    const auto blit = [&](QPainter& p) { p.drawImage(QPointF(5, 8), image); };
    const auto fill = [](QPainter& p) { p.fillRect(QRectF(0.5, 20.25, 260, 150.5), QColor(200, 0, 0, 90)); };
    const std::vector<Case> cases = {
        {"a picture, moved", tiles, QTransform::fromTranslate(40, 12), blit},
        {"a see-through fill, moved", tiles, QTransform::fromTranslate(-3, 4), fill},
        {"a picture under a scale", tiles, QTransform::fromScale(1.5, 1.5), blit},
        {"a picture within one rectangle", QRegion(20, 20, 100, 100), {}, blit},
        {"a picture clipped by its painter too", tiles, {}, blit,
         [](QPainter& p) { p.setClipRect(QRect(0, 0, 170, 200)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage atOnce = drawnWithin(c.area, c.transform, [&](QPainter& p) {
            c.before(p);
            c.draw(p);
        });
        // The area with no drawing fixed in it.
        const QImage byRect = drawnWithin(c.area, c.transform, [&](QPainter& p) {
            c.before(p);
            drawClipRectByRect(p, QRectF(-10, -10, 400, 300), [&] { c.draw(p); });
        });
        EXPECT_TRUE(atOnce == byRect);
        EXPECT_FALSE(atOnce == drawnWithin(c.area, c.transform, [](QPainter&) {})) << "nothing was drawn";
    }
}
