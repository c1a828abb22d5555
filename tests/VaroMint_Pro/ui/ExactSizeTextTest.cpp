#include "VaroMint_Pro/ui/ExactSizeText.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using varomint::ExactSizeFont;
using varomint::ExactSizeText;

namespace {

QImage drawn(const QRectF& box, double deviceScale, double scale, const std::function<void(QPainter&)>& draw) {
    QImage image(QSize(220, 60) * deviceScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(deviceScale);
    image.fill(QColor(236, 236, 240));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(20, 20, 24));
    p.setOpacity(0.8);
    p.translate(6, 3);
    p.scale(scale, scale);
    p.fillRect(box, QColor(255, 255, 255, 120));
    draw(p);
    return image;
}

// How many pixels differ, and the first that does, for a readable failure.
std::string differences(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    int count = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0) first = QPoint(x, y);
    if (count == 0) return {};
    return testing::PrintToString(count) + " pixels, the first at " + testing::PrintToString(first.x()) + "," +
           testing::PrintToString(first.y());
}

// The shaped line is drawn pixel for pixel as QPainter draws the same text centred in the same
// box: whole and fractional sizes, boxes on fractional points, longer and shorter than the text,
// trailing spaces and right-to-left text, on 1x and 2x devices, through a painter's scale too.
TEST(ExactSizeText, DrawsAsTheFontDrawsTheTextCentred) {
    struct Case {
        const char* text;
        double size;
        QRectF box;
    };
    const QFont base = QGuiApplication::font();
    const Case cases[] = {
        {"Terminal", 12, {10, 6, 120, 17}},
        {"Terminal", 12.5, {10.5, 6, 120, 17}},
        {"Safari Technology Preview", 11.3, {4, 20.25, 180.5, 15}},
        {"Notes  ", 13, {30, 10, 60, 18}},
        {"A name longer than its box is", 12, {20, 10, 60, 17}},
        {"\u05e2\u05d1\u05e8\u05d9\u05ea", 14, {40, 12, 90, 19}},
        {"", 12, {10, 6, 120, 17}},
    };
    for (const double deviceScale : {1.0, 2.0})
        for (const double scale : {1.0, 0.93})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.text << " at " << c.size << ", device scale " << deviceScale
                                            << ", painter scale " << scale);
            const ExactSizeFont font(base, c.size);
            const QString text = QString::fromUtf8(c.text);
            const ExactSizeText shaped(font, text);
            const QImage expected =
                drawn(c.box, deviceScale, scale, [&](QPainter& p) { font.drawText(p, c.box, Qt::AlignCenter, text); });
            // Drawn twice from the one shaping, as frames do.
            for (int frame = 0; frame < 2; ++frame)
                EXPECT_EQ(differences(drawn(c.box, deviceScale, scale, [&](QPainter& p) { shaped.drawCentred(p, c.box); }), expected),
                          "");
        }
}

}  // namespace
