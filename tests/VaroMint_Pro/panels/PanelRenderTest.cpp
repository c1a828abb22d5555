#include "PanelTestSupport.h"

#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/PanelBackgroundAttachment.h"
#include "VaroMint_Pro/panels/PanelBackgroundView.h"
#include "VaroMint_Pro/panels/PanelBackgroundWindow.h"
#include "VaroMint_Pro/panels/PanelContentWrapper.h"
#include "VaroMint_Pro/panels/PanelPresentationEffect.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/settingsvalues/DockBackgroundStyle.h"
#include "VaroMint_Pro/ui/DockBackgroundPainter.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "support/KeptPicture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace paneltest;
using namespace varomint;

namespace {

constexpr QRectF kDock{420, 0, 680, 70};

// Shown fully: presented, ready and through its entry effect.
class PanelRenderTest : public ::testing::Test, public PanelFixture {
protected:
    void showSolidPanel(QSize size) {
        Defaults::standard().set(SettingsKeys::dockBackgroundStyle(), DockBackgroundStyle::solidColor);
        // A dock along the bottom, the anchor one of its tiles.
        coordinator.dockBackgroundFrames.insert(coordinator.screenKey(screen), kDock);
        coordinator.show(showAt(QStringLiteral("render"), {700, 15, 40, 40}), content(size.width(), size.height()));
        settle();
        sim.exec().advance(500ms);
        sim.processQtEvents();
    }
    // The panel as the screen shows it: the background window with the panel window on top.
    QImage composite() {
        PanelBackgroundWindow& background = coordinator.backgroundAttachment()->backgroundWindow();
        QImage image(background.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.drawPixmap(0, 0, background.grab());
        p.drawPixmap(0, 0, coordinator.window().grab());
        return image;
    }
};

TEST_F(PanelRenderTest, ThePanelWithItsBackgroundHasRoundedTransparentCorners) {
    showSolidPanel({360, 240});
    const QImage image = composite().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(360, 240));
    const double radius = Defaults::standard().get(SettingsKeys::panelCornerRadius());
    ASSERT_EQ(radius, 22);
    // Every corner pixel is clear, the middle of each edge and the centre are drawn opaque.
    for (const QPoint corner : {QPoint(0, 0), QPoint(359, 0), QPoint(0, 239), QPoint(359, 239)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
    for (const QPoint edge : {QPoint(180, 1), QPoint(180, 238), QPoint(1, 120), QPoint(358, 120), QPoint(180, 120)})
        EXPECT_EQ(qAlpha(image.pixel(edge)), 255) << edge.x() << "," << edge.y();
    // The curve: clear on the diagonal a quarter of the radius in, drawn beyond the radius.
    EXPECT_EQ(qAlpha(image.pixel(int(radius / 4), int(radius / 4))), 0);
    EXPECT_EQ(qAlpha(image.pixel(int(radius), int(radius))), 255);
    // The solid colour of the settings, opaque.
    const QColor centre = image.pixelColor(180, 120);
    EXPECT_NEAR(centre.redF(), 0.12, 0.02);
    EXPECT_NEAR(centre.blueF(), 0.13, 0.02);

    // Under a display server, a picture of the panel next to a simulated dock.
    if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty()) {
        QWidget dock;
        sim.platform().ownWindows().apply(&dock, platform::WindowAttributes::panel());
        dock.setAttribute(Qt::WA_TranslucentBackground);
        auto* dockView = new PanelBackgroundView(DockBackgroundConfiguration::current(), {}, &dock);
        sim.platform().ownWindows().setFrame(&dock, kDock);
        dockView->setGeometry(0, 0, 680, 70);
        sim.platform().ownWindows().orderFront(&dock);
        sim.processQtEvents();
        // Let the display server map and paint the windows before the picture is taken.
        QElapsedTimer shown;
        shown.start();
        while (shown.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        composite().save(dir + QStringLiteral("/panel.png"));
        if (QScreen* s = QGuiApplication::primaryScreen())
            s->grabWindow(0).save(dir + QStringLiteral("/screen.png"));
        // What a compositing window manager shows: the windows' own pictures blended in order.
        QImage blended(QSize(1512, 982), QImage::Format_ARGB32_Premultiplied);
        blended.fill(QColor(70, 90, 120));
        QPainter p(&blended);
        for (QWidget* w : {static_cast<QWidget*>(&dock), static_cast<QWidget*>(&coordinator.backgroundAttachment()->backgroundWindow()),
                           static_cast<QWidget*>(&coordinator.window())})
            p.drawPixmap(w->geometry().topLeft(), w->grab());
        p.end();
        blended.save(dir + QStringLiteral("/composited.png"));
    }
}

TEST_F(PanelRenderTest, ASectionedPanelDrawsItsDrawersInsideTheMargin) {
    Defaults::standard().set(SettingsKeys::dockBackgroundStyle(), DockBackgroundStyle::frostedMaterial);
    const PanelSpacingMetrics spacing{8};
    auto layout = std::make_unique<PanelLayout>(240, 360, spacing);
    for (const char* header : {"Windows", "Options"}) {
        auto rows = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(rows.get());
        for (const char* title : {"Show All Windows", "Hide", "Quit"}) column->addWidget(new QLabel(QLatin1String(title)));
        layout->addWidget(std::make_unique<PanelSection>(QString::fromLatin1(header), false, false, std::nullopt, spacing,
                                                         std::move(rows)));
    }
    coordinator.show(showAt(QStringLiteral("sections")), std::move(layout));
    settle();
    sim.exec().advance(500ms);
    sim.processQtEvents();
    const QImage image = composite().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(image.width(), 240);
    // The panel's own margin shows the background; a drawer is lighter than the background.
    const QColor margin = image.pixelColor(3, image.height() / 2);
    const QColor drawer = image.pixelColor(40, 40);
    EXPECT_GT(margin.alpha(), 0);
    EXPECT_NE(drawer.rgb(), margin.rgb());
    if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty())
        image.save(dir + QStringLiteral("/sections.png"));
}

TEST_F(PanelRenderTest, TheCornerRadiusFollowsTheSetting) {
    Defaults::standard().set(SettingsKeys::panelCornerRadius(), 40.0);
    showSolidPanel({300, 200});
    sim.processQtEvents();
    const QImage image = composite().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(image.pixel(12, 12)), 0);
    EXPECT_EQ(qAlpha(image.pixel(40, 40)), 255);
}

TEST_F(PanelRenderTest, TheEntryEffectScalesAndFadesFromTheAnchor) {
    coordinator.show(showAt(QStringLiteral("render")), content());
    PanelPresentationEffect* effect = coordinator.hostingController()->presentationEffect();
    EXPECT_EQ(effect->currentValues(), (PresentationValues{0.62, {}, 0, UnitPoint::bottom()}));
    settle();  // ready: the presenting step starts
    sim.exec().advance(seconds(0.54 * 0.26) + 20ms);
    EXPECT_EQ(effect->currentValues().opacity, 1);
    EXPECT_LT(effect->currentValues().scale, 1);
    sim.exec().advance(200ms);
    EXPECT_EQ(effect->currentValues().scale, 1);
    EXPECT_TRUE(coordinator.presentationState()->acceptsAnchorAnimations());
}

TEST(PanelPresentationValuesTest, EntryValuesPerStyle) {
    struct Case {
        PanelPresentationStyle style;
        bool animates;
        std::optional<UnitPoint> morph;
        UnitPoint anchor;
        PresentationValues expected;
    };
    const Case cases[] = {
        {PanelPresentationStyle::scale, true, std::nullopt, UnitPoint::bottom(), {0.62, {}, 0, UnitPoint::bottom()}},
        {PanelPresentationStyle::scale, true, UnitPoint::trailing(), UnitPoint::bottom(), {0.8, {}, 0, UnitPoint::trailing()}},
        {PanelPresentationStyle::slide, true, std::nullopt, UnitPoint::leading(), {1, {-16, 0}, 0, UnitPoint::leading()}},
        {PanelPresentationStyle::slide, true, UnitPoint::top(), UnitPoint::bottom(), {1, {0, -10}, 0, UnitPoint::top()}},
        {PanelPresentationStyle::slide, true, std::nullopt, UnitPoint::bottom(), {1, {0, 16}, 0, UnitPoint::bottom()}},
        {PanelPresentationStyle::fade, true, std::nullopt, UnitPoint::bottom(), {1, {}, 0, UnitPoint::bottom()}},
        {PanelPresentationStyle::instant, true, std::nullopt, UnitPoint::bottom(), {1, {}, 1, UnitPoint::bottom()}},
        {PanelPresentationStyle::scale, false, std::nullopt, UnitPoint::bottom(), {1, {}, 1, UnitPoint::bottom()}},
    };
    for (const Case& c : cases) EXPECT_EQ(initialPresentationValues(c.style, c.animates, c.morph, c.anchor), c.expected);
}

TEST_F(PanelRenderTest, OnPresentedTimingFollowsTheSpeed) {
    struct Case {
        double speed;
        double seconds;
    };
    for (const Case c : {Case{1, 0.26 + 0.04}, Case{2, 0.13 + 0.04}, Case{4, 0.04}}) {
        SCOPED_TRACE(c.speed);
        setSpeed(c.speed);
        coordinator.show(showAt(QStringLiteral("render")), content());
        settle();
        PanelPresentationState* state = coordinator.presentationState();
        sim.exec().advance(seconds(c.seconds) - 2ms);
        EXPECT_FALSE(state->acceptsAnchorAnimations());
        sim.exec().advance(4ms);
        EXPECT_TRUE(state->acceptsAnchorAnimations());
        coordinator.hide(false);
        settle();
    }
}

TEST_F(PanelRenderTest, SizeChangesAfterTheEntryAnimateOnceScaledByTheSpeed) {
    setSpeed(2);
    auto owned = std::make_unique<FixedContent>(QSize(300, 200));
    FixedContent* c = owned.get();
    coordinator.show(showAt(QStringLiteral("render")), std::move(owned));
    settle();
    sim.exec().advance(300ms);
    PanelContentWrapper* wrapper = coordinator.hostingController();
    ASSERT_TRUE(wrapper->appeared());
    c->setWanted(QSize(400, 300));
    sim.processQtEvents();
    // 0.35 s at speed 2 is 0.175 s, not a quarter of 0.35 s.
    sim.exec().advance(120ms);
    EXPECT_LT(wrapper->displaySize()->width(), 400);
    sim.exec().advance(70ms);
    EXPECT_EQ(wrapper->displaySize(), QSizeF(400, 300));
}

TEST_F(PanelRenderTest, AContentTallerThanTheMaximumIsLimited) {
    coordinator.show(showAt(QStringLiteral("render")), content(500, 2000));
    settle();
    const QSizeF max = coordinator.maxContentSize(PanelAnchorPosition::bottom, screen);
    EXPECT_EQ(coordinator.hostingController()->displaySize(), QSizeF(500, max.height()));
    EXPECT_EQ(coordinator.frame().height(), max.height());
}

}  // namespace
