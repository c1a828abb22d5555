#include "tests/VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "Platform/sim/SimWorkspace.h"
#include "support/DrawnPixels.h"

#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/DockIconInteraction.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/ui/SelfDrawingView.h"
#include "VaroMint_Pro/ui/background/DockCardBackground.h"

#include <QPainter>
#include <QPixmap>

#include <memory>

namespace docklaunch_test {
namespace {

using varomint::AppStateIconView;

// A tile's picture drawn directly is the one Qt's render pass draws, pixel for pixel.
class AppTilePicture : public DockDeskTest {
protected:
    AppTilePicture() {
        startTracking();
        EXPECT_TRUE(desk().setDockBadge(QStringLiteral("com.apple.mail"), QStringLiteral("4")));
        advance(3s);
        settle();
        window.resize(200, 200);
        varomint::AppStateIconFields f;
        for (const auto& r : sim.workspace().runningApplications())
            if (r->processIdentifier() == kMail) f.state = varomint::DockAppState::fromRunningApp(r, {}, false);
        f.state.bundleIdentifier = QStringLiteral("com.apple.mail");
        f.state.iconPresentation.content = varomint::DockItemIconPresentation::Content::fromImage(icon());
        f.state.cardTintColors = {QColor(255, 120, 40), QColor(40, 120, 255)};
        f.appearance.indicatorStyle = varomint::RunningAppIndicatorStyle::card;
        f.showSingleWindowDot = true;
        varomint::DockIconEnvironment env;
        env.suppression = &suppression;
        tile = new AppStateIconView(std::move(f), {}, facade(), sim.exec().main(), std::move(env), &window);
        tile->resize(tile->sizeHint());
        tile->move(30, 40);
        window.show();
        settle();
        advance(1s);  // the badge has come in
        settle();
    }

    static QImage icon() {
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(90, 170, 255));
        p.drawEllipse(QRectF(4, 4, 56, 56));
        return image;
    }

    // The tile within `area` (all of it when empty) at `scale` pixels per point, drawn directly or by Qt.
    QImage picture(double scale, const QRegion& area, bool direct) const {
        QPixmap pixmap((QSizeF(tile->size()) * scale).toSize());
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        const QRegion within = area.isEmpty() ? QRegion(tile->rect()) : area;
        if (direct) varomint::renderViewTree(*tile, pixmap, area);
        else tile->render(&pixmap, within.boundingRect().topLeft(), within, QWidget::DrawChildren);
        return pixmap.toImage();
    }

    varomint::DockIconHoverSuppression suppression;
    QWidget window;
    AppStateIconView* tile = nullptr;
};

TEST_F(AppTilePicture, AHoveredTileMidSpringIsDrawnAsQtDrawsIt) {
    ASSERT_EQ(tile->dockIcon().inputs().notificationCount, 4);
    ASSERT_EQ(tile->dockIcon().inputs().state, varomint::DockIconState::focused);
    tile->dockIcon().interaction().handleHover(true);
    advance(50ms);
    const auto* card = tile->findChild<varomint::DockCardBackground*>();
    ASSERT_TRUE(card);
    ASSERT_GT(card->hoverProgress(), 0.05);
    ASSERT_LT(card->hoverProgress(), 0.95);
    ASSERT_TRUE(varomint::drawsViewTreeDirectly(*tile));

    const QRect r = tile->rect();
    // The badge's corner and the strip of window dots, apart.
    const QRegion partial = QRegion(r.right() - 22, 0, 23, 23) + QRegion(0, r.bottom() - 9, r.width(), 10);
    for (const double scale : {1.0, 1.6, 2.0}) {
        for (const QRegion& area : {QRegion(), partial}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << (area.isEmpty() ? " whole" : " partial"));
            const QImage direct = picture(scale, area, true);
            EXPECT_EQ(direct, picture(scale, area, false));
            EXPECT_TRUE(varomint::test::drawsAnything(direct));
        }
    }
}

TEST_F(AppTilePicture, ATileInALookOfItsEffectIsDrawnByQt) {
    const QImage plain = picture(1.6, {}, true);
    varomint::DockTileLookEffect::of(tile->dockIcon())
        .setLayer(varomint::DockTileLookEffect::Layer::dim, {.brightness = -0.3, .opacity = 0.5});
    settle();
    EXPECT_FALSE(varomint::drawsViewTreeDirectly(*tile));
    const QImage looked = picture(1.6, {}, true);
    EXPECT_EQ(looked, picture(1.6, {}, false));
    EXPECT_NE(looked, plain);
}

}  // namespace
}  // namespace docklaunch_test
