#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sharing/Constants.h"
#include "Platform/sim/SimSharing.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/filetray/footer/AirDropZone.h"
#include "VaroMint_Pro/filetray/footer/AirDropZoneLook.h"
#include "support/PaintCounter.h"

#include <QEvent>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <chrono>

using varomint::test::PaintCounter;

namespace {

using varomint::AirDropZoneLook;
using varomint::RippleRing;

const QColor kBlue(0, 122, 255);

TEST(AirDropZoneLook, TheBackgroundFollowsTargetingAndTheBackgroundSwitch) {
    struct Case {
        bool targeted;
        bool showBackground;
        std::optional<double> fill;
        double stroke;
        double width;
        QList<qreal> dash;  // in line widths, as QPen counts them
    };
    const Case cases[] = {
        {false, false, std::nullopt, 0, 0, {}},
        {false, true, 0.18, 0.55, 1.5, {4, 8.0 / 3}},
        {true, false, 0.28, 0.75, 2, {}},
        {true, true, 0.28, 0.75, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "targeted " << c.targeted << " background " << c.showBackground);
        const std::optional<AirDropZoneLook> look = AirDropZoneLook::forState(c.targeted, c.showBackground, kBlue);
        ASSERT_EQ(look.has_value(), c.fill.has_value());
        if (!look) continue;
        EXPECT_NEAR(look->fill.alphaF(), *c.fill, 0.005);
        EXPECT_NEAR(look->stroke.alphaF(), c.stroke, 0.005);
        EXPECT_EQ(look->fill.rgb(), kBlue.rgb());
        EXPECT_DOUBLE_EQ(look->strokeStyle.lineWidth, c.width);
        ASSERT_EQ(look->strokeStyle.dash.size(), c.dash.size());
        for (qsizetype i = 0; i < c.dash.size(); ++i) EXPECT_DOUBLE_EQ(look->strokeStyle.dash[i], c.dash[i]);
        // The drawn dash, in points: 6 on, 4 off.
        if (!c.dash.isEmpty()) {
            EXPECT_DOUBLE_EQ(look->strokeStyle.dash[0] * c.width, 6);
        }
        EXPECT_EQ(look->strokeStyle.cap, Qt::FlatCap);
        EXPECT_EQ(look->strokeStyle.join, Qt::MiterJoin);
    }
}

TEST(RippleRings, RingsGrowToFourFifthsOfTheLongerSideWhileFadingAndRestart) {
    const QSizeF tile(100, 40);
    struct Case {
        double seconds;
        QList<RippleRing> rings;
    };
    // The phase clock runs at 0.8 per second: one cycle in 1.25 s.
    const Case cases[] = {
        {0, {{0, 0.35}, {80 * 0.33, 0.67 * 0.35}, {80 * 0.66, 0.34 * 0.35}}},
        {0.625, {{40, 0.175}, {80 * 0.83, 0.17 * 0.35}, {80 * 0.16, 0.84 * 0.35}}},
        {1.25, {{0, 0.35}, {80 * 0.33, 0.67 * 0.35}, {80 * 0.66, 0.34 * 0.35}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const QList<RippleRing> rings = varomint::rippleRings(tile, c.seconds);
        ASSERT_EQ(rings.size(), 3);
        for (qsizetype i = 0; i < 3; ++i) {
            EXPECT_NEAR(rings[i].radius, c.rings[i].radius, 1e-6);
            EXPECT_NEAR(rings[i].opacity, c.rings[i].opacity, 1e-6);
        }
    }
    const QList<RippleRing> nearlyDone = varomint::rippleRings(tile, 1.2499);
    EXPECT_NEAR(nearlyDone[0].radius, 80, 0.01);
    EXPECT_LT(nearlyDone[0].opacity, 0.001);
}

class AirDropZoneView : public ::testing::Test {
protected:
    QImage render(bool targeted, bool background) {
        varomint::AirDropZone zone(nullptr, &sim.platform());
        zone.resize(106, 56);
        zone.setShowBackground(background);
        zone.setTargeted(targeted);
        EXPECT_EQ(zone.isRippling(), targeted);
        QImage image(zone.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        zone.render(&image);
        return image;
    }

    platform::test::SimScope sim;
};

TEST_F(AirDropZoneView, DrawsOnlyTheLabelWithoutBackgroundAndTheBlueCardOtherwise) {
    // A corner pixel inside the card but away from the label: blue only when a card is drawn,
    // and never outside the rounded corner.
    const QPoint inside(20, 10);
    const QImage bare = render(false, false);
    EXPECT_EQ(qAlpha(bare.pixel(inside)), 0);
    const QImage resting = render(false, true);
    const QImage targeted = render(true, false);
    for (const QImage* image : {&resting, &targeted}) {
        const QColor pixel = image->pixelColor(inside);
        EXPECT_GT(pixel.alpha(), 0);
        EXPECT_GT(pixel.blue(), pixel.red());
        EXPECT_EQ(qAlpha(image->pixel(0, 0)), 0);
    }
    EXPECT_GT(targeted.pixelColor(inside).alpha(), resting.pixelColor(inside).alpha());
}

// Unavailable, a zone of the tray's height shows why inside its outline: no text or symbol
// reaches the band within the padding of its edges, where the dashed outline runs.
TEST_F(AirDropZoneView, TheReasonItCannotSendStaysInsideTheOutline) {
    sim.sharing().setServiceAvailable(QString(platform::kNSSharingServiceNameSendViaAirDrop), false,
                                      platform::SharingUnavailability::noService);
    for (const QSize size : {QSize(106, 56), QSize(80, 48), QSize(70, 40)}) {
        SCOPED_TRACE(size.width());
        varomint::AirDropZone zone(nullptr, &sim.platform());
        zone.resize(size);
        zone.setShowBackground(false);  // only the symbol and the texts are drawn
        ASSERT_TRUE(zone.unavailableText());
        QImage image(zone.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        zone.render(&image);
        int inside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) == 0) continue;
                const bool nearEdge = y < 3 || y >= image.height() - 3;
                EXPECT_FALSE(nearEdge) << "drawn at " << x << "," << y;
                if (nearEdge) return;
                ++inside;
            }
        EXPECT_GT(inside, 0) << "the reason is drawn";
    }
}

TEST_F(AirDropZoneView, TheRingsRedrawOnTheProgramsFramesOnlyWhileTargeted) {
    using namespace std::chrono_literals;
    varomint::AirDropZone zone(nullptr, &sim.platform());
    zone.resize(106, 56);
    zone.show();
    sim.processQtEvents();
    PaintCounter counter;
    zone.installEventFilter(&counter);
    const auto frames = [&](int count) {
        counter.paints = 0;
        for (int i = 0; i < count; ++i) {
            sim.exec().advance(17ms);
            sim.processQtEvents();
        }
        return counter.paints;
    };

    EXPECT_EQ(frames(6), 0);
    zone.setTargeted(true);
    EXPECT_GE(frames(6), 6);
    zone.setTargeted(false);
    sim.processQtEvents();
    EXPECT_EQ(frames(6), 0);
}

}  // namespace
