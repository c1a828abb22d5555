#include "MediaControlsTestSupport.h"

#include "fixtures/nowplaying/FakeMediaService.h"
#include "VaroMint_Pro/nowplaying/controls/AnimatedSkipButton.h"
#include "VaroMint_Pro/nowplaying/controls/MediaControlButton.h"
#include "VaroMint_Pro/nowplaying/controls/MediaProgressBar.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/panels/WidgetIconButton.h"
#include "VaroMint_Pro/panels/PanelKeys.h"
#include "VaroMint_Pro/ui/Material.h"
#include "support/PointerEvents.h"
#include "support/KeptPicture.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;
using namespace mediacontrolstest;
using namespace varomint;

namespace {

// The kit as a card shows it, drawn into VAROMINT_TEST_PICTURES for a look: symbol buttons in
// their sizes and states, the transport row with one button hovered, skip buttons caught
// mid-slide, and progress bars resting, hovered and dragged.
TEST(MediaControlsRender, TheKitDrawsItsStates) {
    const QString folder = varomint::test::pictureFolder();
    if (folder.isEmpty()) GTEST_SKIP() << "set VAROMINT_TEST_PICTURES to look at the pictures";
    for (const auto& [scheme, name] : {std::pair{PanelColorSchemeOverride::light, "light"},
                                       {PanelColorSchemeOverride::dark, "dark"}}) {
    platform::test::SimScope sim;
    Defaults::standard().set(SettingsKeys::panelColorScheme(), scheme);
    test::FakeMediaService service;
    service.elapsed = 30;
    service.setMedia({.title = QStringLiteral("Song"), .duration = 200, .playbackRate = 0});

    QWidget card;
    QPalette palette;
    palette.setColor(QPalette::Window, windowBackgroundColor(panelColorScheme()));
    card.setPalette(palette);
    card.setAutoFillBackground(true);
    auto* column = new QVBoxLayout(&card);
    column->setSpacing(10);

    auto* icons = new QHBoxLayout;
    auto* small = new WidgetIconButton(QStringLiteral("text.bubble"), WidgetIconButton::Size::small, false, false);
    auto* medium = new WidgetIconButton(QStringLiteral("text.bubble"), WidgetIconButton::Size::medium, false, false);
    auto* hovered = new WidgetIconButton(QStringLiteral("text.bubble"), WidgetIconButton::Size::medium, false, false);
    auto* active = new WidgetIconButton(QStringLiteral("text.bubble.fill"), WidgetIconButton::Size::medium, true, false);
    auto* large = new WidgetIconButton(QStringLiteral("pin"), WidgetIconButton::Size::large, false, false);
    auto* disabled = new WidgetIconButton(QStringLiteral("pin"), WidgetIconButton::Size::large, true, true);
    for (QWidget* w : {(QWidget*)small, (QWidget*)medium, (QWidget*)hovered, (QWidget*)active, (QWidget*)large,
                       (QWidget*)disabled})
        icons->addWidget(w);
    icons->addStretch();
    column->addLayout(icons);

    auto* transport = new QHBoxLayout;
    transport->setSpacing(0);
    auto* previous = new AnimatedSkipButton(SkipDirection::backward, true);
    auto* back10 = new MediaControlButton(QStringLiteral("gobackward.10"), true, false, true);
    auto* play = new MediaControlButton(QStringLiteral("play.fill"), true, false, true);
    auto* forward10 = new MediaControlButton(QStringLiteral("goforward.10"), true, false, true);
    auto* next = new AnimatedSkipButton(SkipDirection::forward, true);
    auto* pause = new MediaControlButton(QStringLiteral("pause.fill"), false, true, false);
    transport->addStretch();
    for (QWidget* w : {(QWidget*)previous, (QWidget*)back10, (QWidget*)play, (QWidget*)forward10, (QWidget*)next,
                       (QWidget*)pause})
        transport->addWidget(w);
    transport->addStretch();
    column->addLayout(transport);

    auto* sliding = new QHBoxLayout;
    std::vector<AnimatedSkipButton*> slides;
    for (const SkipDirection d : {SkipDirection::forward, SkipDirection::forward, SkipDirection::backward}) {
        slides.push_back(new AnimatedSkipButton(d, false));
        sliding->addWidget(slides.back());
    }
    sliding->addStretch();
    column->addLayout(sliding);

    auto* resting = new MediaProgressBar(&service, true);
    auto* hoveredBar = new MediaProgressBar(&service, false);
    auto* dragged = new MediaProgressBar(&service, true);
    for (QWidget* bar : {(QWidget*)resting, (QWidget*)hoveredBar, (QWidget*)dragged}) column->addWidget(bar);

    card.resize(300, 0);
    card.adjustSize();
    card.resize(300, card.height());
    card.show();

    pointer::enter(*hovered);
    pointer::enter(*play);
    pointer::enter(*previous);
    pointer::move(*hoveredBar, {100, hoveredBar->barContainerRect().center().y()});
    const double y = dragged->barContainerRect().center().y();
    pointer::press(*dragged, {60, y});
    pointer::move(*dragged, {200, y}, Qt::LeftButton);
    sim.exec().advance(1s);
    // Caught 150, 80 and 40 ms into the slide.
    pointer::click(*slides[0]);
    sim.exec().advance(70ms);
    pointer::click(*slides[1]);
    sim.exec().advance(40ms);
    pointer::click(*slides[2]);
    sim.exec().advance(56ms);
    const QImage picture = card.grab().toImage();
    ASSERT_TRUE(picture.scaled(picture.size() * 3).save(folder + "/mediacontrols-kit-" + name + ".png"));
    EXPECT_GT(slides[1]->transitionProgress(), 0);
    pointer::release(*dragged, {200, y});
    }
}

// One forward press of a bare skip button, a frame every 17 ms, side by side.
TEST(MediaControlsRender, TheSkipArrowsSlideOn) {
    const QString folder = varomint::test::pictureFolder();
    if (folder.isEmpty()) GTEST_SKIP() << "set VAROMINT_TEST_PICTURES to look at the pictures";
    platform::test::SimScope sim;
    AnimatedSkipButton button(SkipDirection::forward, false);
    QPalette palette;
    palette.setColor(QPalette::Window, windowBackgroundColor(panelColorScheme()));
    button.setPalette(palette);
    button.setAutoFillBackground(true);
    button.show();
    constexpr int kFrames = 16;
    constexpr int kGap = 4;
    const int pitch = button.width() + kGap;
    QImage strip(pitch * kFrames, button.height(), QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::white);
    pointer::click(button);
    for (int frame = 0; frame < kFrames; ++frame) {
        QPainter painter(&strip);
        painter.drawImage(frame * pitch, 0, button.grab().toImage());
        sim.exec().advance(17ms);
    }
    EXPECT_EQ(button.phase(), 1);
    ASSERT_TRUE(strip.scaled(strip.size() * 3).save(folder + "/mediacontrols-skip-frames.png"));
}

}  // namespace
