#include "VaroMint_Pro/folders/fanout/FanOutIconButton.h"

#include "VaroMint_Pro/dock/interaction/PendingDraggedFile.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "support/PointerEvents.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"
#include "support/KeptPicture.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QMimeData>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

// A rounded orange tile as the icon.
class Tile : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 140, 30));
        p.drawRoundedRect(QRectF(rect()), 9, 9);
    }
};

class FanOutIconButtonTest : public ::testing::Test {
protected:
    struct Options {
        bool longPress = false;
        bool drag = false;
    };
    std::unique_ptr<FanOutIconButton> make(Options options) {
        std::function<void()> onLongPress;
        if (options.longPress) onLongPress = [this] { ++longPresses; };
        std::optional<QUrl> url;
        if (options.drag) url = QUrl::fromLocalFile(QStringLiteral("/home/u/Downloads/report.pdf"));
        auto button = std::make_unique<FanOutIconButton>(
            QStringLiteral("report.pdf"), 40, 0.3, [this] { ++taps; }, std::move(onLongPress),
            [this](bool on) { hoverCalls.push_back(on); }, url, [this] { ++dragStarts; },
            [this] {
                auto icon = std::make_unique<Tile>();
                icon_ = icon.get();
                return icon;
            },
            FanOutDragEnvironment{&panel, &pending, [this](QWidget&, std::unique_ptr<QMimeData> data) {
                                      draggedUrls = data->urls();
                                  }});
        button->show();
        return button;
    }
    void advance(platform::Duration d) { sim.exec().advance(d); }

    platform::test::SimScope sim{platform::sim::Scenario{}};
    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator panel{screenMemory};
    PendingDraggedFile pending;
    int taps = 0;
    int longPresses = 0;
    int dragStarts = 0;
    std::vector<bool> hoverCalls;
    QList<QUrl> draggedUrls;
    QPointer<QWidget> icon_;
};

// A click runs the action. Only a button that drags and has no long press takes the click as a
// plain tap, without the pressed look; every other one sinks while held.
TEST_F(FanOutIconButtonTest, AClickRunsTheActionAndOnlyDragButtonsWithoutLongPressSkipThePressedLook) {
    struct Case {
        Options options;
        bool plainTap;
    };
    const Case cases[] = {{{false, false}, false}, {{true, false}, false}, {{false, true}, true}, {{true, true}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "long press " << c.options.longPress << ", drag " << c.options.drag);
        taps = 0;
        auto button = make(c.options);
        EXPECT_EQ(button->usesPlainTap(), c.plainTap);
        pointer::enter(*button, {20, 20});
        pointer::press(*button, {20, 20});
        EXPECT_EQ(button->isPressed(), !c.plainTap);
        EXPECT_EQ(button->targetScale(), c.plainTap ? FanOutIconButton::kHoveredScale : FanOutIconButton::kPressedScale);
        pointer::release(*button, {20, 20});
        EXPECT_EQ(taps, 1);
        EXPECT_FALSE(button->isPressed());
    }
}

// A held press runs the long-press action instead of the tap.
TEST_F(FanOutIconButtonTest, AHeldPressRunsTheLongPressInsteadOfTheTap) {
    auto button = make({.longPress = true});
    pointer::enter(*button, {20, 20});
    pointer::press(*button, {20, 20});
    advance(350ms);
    EXPECT_EQ(longPresses, 1);
    EXPECT_TRUE(button->didLongPress());
    pointer::release(*button, {20, 20});
    EXPECT_EQ(taps, 0);
}

// Leaving ends the pressed look at once and the button springs back; the hover callback hears
// every entry and exit.
TEST_F(FanOutIconButtonTest, LeavingWhilePressedReleasesTheLookAndReportsTheHover) {
    auto button = make({});
    pointer::enter(*button, {20, 20});
    pointer::press(*button, {20, 20});
    advance(300ms);
    EXPECT_NEAR(button->currentScale(), FanOutIconButton::kPressedScale, 0.01);
    pointer::leave(*button);
    EXPECT_FALSE(button->isPressed());
    EXPECT_FALSE(button->isHovered());
    EXPECT_EQ(button->targetScale(), 1);
    advance(500ms);
    EXPECT_NEAR(button->currentScale(), 1, 0.001);
    EXPECT_EQ(hoverCalls, std::vector<bool>({true, false}));
    EXPECT_EQ(button->currentShadow(), FanOutIconButton::kRestingShadow);
}

// Hovering lifts the button with a deeper shadow; the corners of its square are not part of it.
TEST_F(FanOutIconButtonTest, HoverLiftsTheButtonWithinItsRoundedShape) {
    auto button = make({});
    pointer::enter(*button, {1, 1});  // a corner lies outside the rounded square
    EXPECT_FALSE(button->isHovered());
    pointer::move(*button, {20, 20});
    EXPECT_TRUE(button->isHovered());
    advance(500ms);
    EXPECT_NEAR(button->currentScale(), FanOutIconButton::kHoveredScale, 0.001);
    EXPECT_EQ(button->currentShadow(), FanOutIconButton::kHoveredShadow);
    pointer::press(*button, {1, 1});
    pointer::release(*button, {1, 1});
    EXPECT_EQ(taps, 0);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button.get());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("report.pdf"));
    ASSERT_TRUE(icon_);
    EXPECT_EQ(icon_->geometry(), button->rect());
}

// Dragging the button out runs the drag-start action, tells the panel a file drag is on, leaves
// the URL for the dock and offers it; the press that became a drag runs no tap.
TEST_F(FanOutIconButtonTest, DraggingOffersTheURLAndRunsNoTap) {
    for (const bool longPress : {false, true}) {
        SCOPED_TRACE(longPress);
        taps = dragStarts = 0;
        draggedUrls.clear();
        panel.isFileDragActive = false;
        auto button = make({.longPress = longPress, .drag = true});
        pointer::enter(*button, {20, 20});
        pointer::press(*button, {20, 20});
        pointer::move(*button, {20, 32}, Qt::LeftButton);
        pointer::release(*button, {20, 32});
        EXPECT_EQ(dragStarts, 1);
        EXPECT_TRUE(panel.isFileDragActive);
        const QUrl url = QUrl::fromLocalFile(QStringLiteral("/home/u/Downloads/report.pdf"));
        EXPECT_EQ(draggedUrls, QList<QUrl>{url});
        EXPECT_EQ(pending.take(), url);
        EXPECT_EQ(taps, 0);
        EXPECT_FALSE(button->isPressed());
    }
}

// Drawn on a light backdrop, the button casts a soft shadow below its icon, deeper and lower
// while hovered, and grows slightly.
TEST_F(FanOutIconButtonTest, DrawsAShadowThatDeepensWhileHovered) {
    QWidget host;
    host.setFixedSize(200, 90);
    host.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(235, 235, 235));
    host.setPalette(palette);
    auto resting = make({});
    auto hovered = make({});
    resting->setParent(&host);
    hovered->setParent(&host);
    resting->move(40, 20);
    hovered->move(120, 20);
    host.show();
    pointer::enter(*hovered, {20, 20});
    advance(500ms);
    const QImage picture = host.grab().toImage();
    // Just below each icon, in the middle: the shadow darkens the backdrop.
    const int restingShade = picture.pixelColor(60, 61).lightness();
    const int hoveredShade = picture.pixelColor(140, 62).lightness();
    EXPECT_LT(restingShade, 235);
    EXPECT_LT(hoveredShade, restingShade);
    // The hovered icon reaches past its resting square.
    EXPECT_EQ(picture.pixelColor(60, 40), QColor(240, 140, 30));
    EXPECT_GT(picture.pixelColor(119, 40).red(), picture.pixelColor(119, 40).blue() + 100);  // orange
    EXPECT_LT(picture.pixelColor(39, 40).red(), picture.pixelColor(39, 40).blue() + 10);     // only shadow
    if (const QString folder = varomint::test::pictureFolder(); !folder.isEmpty()) {
        picture.scaled(600, 270).save(folder + "/fan-out-icon-buttons.png");
    }
}

}  // namespace
