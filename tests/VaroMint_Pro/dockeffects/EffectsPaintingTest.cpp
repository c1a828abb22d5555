#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/motion/effects/IconEffectsPainter.h"
#include "support/KeptPicture.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <gtest/gtest.h>

#include <chrono>

namespace varomint {
namespace {

using namespace std::chrono_literals;

QPixmap iconPicture() {
    QPixmap picture(96, 96);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 48);
    fill.setColorAt(0, QColor(255, 149, 0));
    fill.setColorAt(1, QColor(255, 45, 85));
    QPainterPath path;
    path.addRoundedRect(QRectF(2, 2, 44, 44), 10, 10);
    p.fillPath(path, fill);
    return picture;
}

// A bouncing icon with its reflection, at rest, half way up and at the top of its hop; written
// to VAROMINT_TEST_PICTURES when set.
TEST(EffectsPaintingTest, TheBouncingIconLeavesItsReflectionOnTheFloorAtThreeMoments) {
    platform::test::SimScope sim;
    IconAttentionEffects effects;
    effects.bounds = {48, 48};
    effects.hasReflection = true;
    effects.animationSpeed = [] { return 1.0; };
    const QPixmap picture = iconPicture();
    const auto reflection = IconReflectionGeometry::resolve({48, 48}, {0.35, 2, 14}, DockPosition::bottom, 0);

    QImage strip(QSize(3 * 80, 110) * 2, QImage::Format_ARGB32_Premultiplied);
    strip.setDevicePixelRatio(2);
    strip.fill(QColor(40, 40, 44));
    QPainter p(&strip);
    effects.setLaunchBounce(true, DockPosition::bottom, 12);
    for (int moment = 0; moment < 3; ++moment) {
        IconEffectsPainter painter{{48, 48}, {0, 0}, QTransform(), effects.sample(), reflection};
        p.save();
        p.translate(16 + 80 * moment, 30);
        painter.paint(p, picture);
        p.restore();
        sim.exec().advance(150ms);
    }
    p.end();
    const auto at = [&](int x, int y) { return strip.pixelColor(x * 2, y * 2); };
    const QColor floor(40, 40, 44);
    // At rest the icon sits at y 30 … 78 and its copy starts 2 points under it.
    EXPECT_NE(at(40, 80 + 4), floor) << "the reflection at rest";
    EXPECT_EQ(at(40, 80 + 16), floor) << "faded out past the floor";
    EXPECT_NE(at(200, 30 - 8), floor) << "at the top the icon is 12 points up";
    EXPECT_EQ(at(200, 77), floor) << "and has left the floor";
    EXPECT_EQ(at(200, 84), floor) << "its mirror image sank out of sight";
    EXPECT_LT(at(40, 84).red(), at(40, 60).red()) << "the copy is fainter than the icon";
    const QString folder = varomint::test::pictureFolder();
    if (!folder.isEmpty()) strip.save(folder + "/bounce-three-moments.png");
}

}  // namespace
}  // namespace varomint
