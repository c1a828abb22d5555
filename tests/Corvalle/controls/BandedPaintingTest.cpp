#include "Corvalle/controls/BandedPainting.h"
#include "support/ChannelDifference.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <gtest/gtest.h>

namespace corvalle {
namespace {

QImage canvas(qreal ratio) {
    QImage image(QSize(160, 140) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

struct BandCase {
    const char* name;
    qreal ratio;
    QPoint offset;
    QRect area;
    bool banded;
};

TEST(BandedPainting, DrawsEveryRowOfItsAreaOnceInBandsOfAtMostTwentyFourDeviceRows) {
    const BandCase cases[] = {
        {"whole canvas", 1, {}, {0, 0, 160, 140}, true},
        {"a repainted part", 1, {}, {10, 33, 120, 71}, true},
        {"double pixels", 2, {}, {0, 0, 160, 140}, true},
        {"a translated painter", 2, {3, 7}, {5, 9, 100, 97}, true},
        {"a fractional ratio", 1.5, {}, {0, 0, 160, 140}, false},
        {"a low area", 1, {}, {0, 50, 160, 24}, false},
    };
    const QColor wash(0, 90, 200, 100);  // where bands overlapped it would blend twice, in a gap not at all
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        QImage banded = canvas(c.ratio);
        QRegion drawn;
        int calls = 0;
        {
            QPainter p(&banded);
            p.translate(c.offset);
            paintInBands(p, c.area, [&] {
                ++calls;
                const QRect clip = p.hasClipping() ? p.clipBoundingRect().toAlignedRect() : c.area;
                EXPECT_FALSE(drawn.intersects(clip));
                drawn += clip;
                if (c.banded) {
                    EXPECT_LE(clip.height() * c.ratio, 24);
                }
                p.fillRect(c.area, wash);
            });
        }
        EXPECT_EQ(calls > 1, c.banded);
        EXPECT_EQ(drawn, QRegion(c.area));

        QImage direct = canvas(c.ratio);
        {
            QPainter p(&direct);
            p.translate(c.offset);
            p.fillRect(c.area, wash);
        }
        EXPECT_EQ(banded, direct);
    }
}

TEST(BandedPainting, ACardsFillAndHairlineLookAsOneDrawingOfThem) {
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const auto draw = [ratio](bool banded) {
            QImage image = canvas(ratio);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath card;
            card.addRoundedRect(QRectF(8.5, 6.5, 140, 120), 17.5, 17.5);
            p.setPen(QPen(QColor(0, 0, 0, 46), 1));
            const auto paint = [&] {
                p.fillPath(card, QColor(0, 0, 0, 13));
                p.drawPath(card);
            };
            if (banded) paintInBands(p, QRect(0, 0, 160, 140), paint);
            else paint();
            p.end();
            return image;
        };
        EXPECT_LE(varomint::test::largestChannelDifference(draw(true), draw(false)), 1);
    }
}

}  // namespace
}  // namespace corvalle
