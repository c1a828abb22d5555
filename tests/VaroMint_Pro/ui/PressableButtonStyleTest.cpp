#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/CapsuleButton.h"
#include "VaroMint_Pro/ui/PressableButtonStyle.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "support/PointerEvents.h"
#include "support/KeptPicture.h"

#include <QDir>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

using namespace std::chrono_literals;
using varomint::PressableButtonStyle;

namespace {

void send(QWidget& widget, QEvent::Type type) {
    if (type == QEvent::Enter) {
        pointer::enter(widget, QPointF(5, 5));
        return;
    }
    if (type == QEvent::Leave) {
        pointer::leave(widget);
        return;
    }
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    pointer::send(widget, type, QPointF(10, 10), Qt::LeftButton, buttons);
}

class PressableButtonStyleTest : public ::testing::Test {
protected:
    PressableButtonStyleTest() {
        button.resize(40, 30);
        button.show();
    }
    void advance(platform::Duration d) { sim.exec().advance(d); }

    platform::test::SimScope sim{platform::sim::Scenario{}};
    QPushButton button;
};

// With a pressed binding, the binding follows every press and release and the label shrinks and
// grows back on the press spring; the hover is written and springs on its own.
TEST_F(PressableButtonStyleTest, PressAndHoverReachTheBindingsAndTheLookFollowsOnItsSprings) {
    bool hovered = false;
    std::vector<bool> presses;
    bool pressed = false;
    auto* style = new PressableButtonStyle(
        button, {.isHovered = {.get = [&] { return hovered; }, .set = [&](const bool& v) { hovered = v; }},
                 .isPressed = varomint::Binding<bool>{.get = [&] { return pressed; },
                                                      .set = [&](const bool& v) { presses.push_back(pressed = v); }},
                 .pressScale = 0.92,
                 .pressAnimation = {0.15, 0.6},
                 .hoverAnimation = {0.2, 0.7}});
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });

    send(button, QEvent::Enter);
    EXPECT_TRUE(hovered);
    EXPECT_EQ(style->hoverProgress(), 0) << "the hover look springs in";
    advance(1s);
    EXPECT_NEAR(style->hoverProgress(), 1, 1e-3);

    for (int round = 0; round < 2; ++round) {
        send(button, QEvent::MouseButtonPress);
        EXPECT_TRUE(pressed);
        EXPECT_EQ(style->scale(), 1) << "not at once";
        advance(40ms);
        EXPECT_LT(style->scale(), 1);
        advance(1s);
        EXPECT_NEAR(style->scale(), 0.92, 1e-3);
        send(button, QEvent::MouseButtonRelease);
        EXPECT_FALSE(pressed);
        advance(1s);
        EXPECT_NEAR(style->scale(), 1, 1e-3);
    }
    EXPECT_EQ(presses, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(clicks, 2);

    send(button, QEvent::Leave);
    EXPECT_FALSE(hovered);
    advance(1s);
    EXPECT_NEAR(style->hoverProgress(), 0, 1e-3);
}

TEST_F(PressableButtonStyleTest, WithoutAPressedBindingItStillScales) {
    auto* style = new PressableButtonStyle(button, {.isHovered = {}, .pressScale = 0.95});
    send(button, QEvent::MouseButtonPress);
    advance(1s);
    EXPECT_NEAR(style->scale(), 0.95, 1e-3);

    // The painter is scaled about the label's centre.
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    style->applyScale(painter, QRectF(0, 0, 40, 30));
    const QPointF centre = painter.transform().map(QPointF(20, 15));
    const QPointF corner = painter.transform().map(QPointF(0, 0));
    EXPECT_NEAR(centre.x(), 20, 1e-6);
    EXPECT_NEAR(centre.y(), 15, 1e-6);
    EXPECT_NEAR(corner.x(), 20 - 20 * 0.95, 1e-3);
}

// The capsule button's pressed look, drawn: its tile shrinks inside its frame.
TEST_F(PressableButtonStyleTest, APressedCapsuleButtonIsDrawnSmaller) {
    varomint::Defaults::standard().set(varomint::SettingsKeys::panelCornerRadius(), 20.0);
    QWidget host;
    host.resize(200, 60);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(226, 226, 230));
    host.setPalette(palette);
    host.setAutoFillBackground(true);
    varomint::CapsuleButton released(QStringLiteral("power"), QStringLiteral("Shut Down"), &host);
    varomint::CapsuleButton pressed(QStringLiteral("power"), QStringLiteral("Shut Down"), &host);
    released.setGeometry(20, 12, 70, varomint::CapsuleButton::kHeight);
    pressed.setGeometry(110, 12, 70, varomint::CapsuleButton::kHeight);
    host.show();
    send(pressed, QEvent::MouseButtonPress);
    advance(1s);
    EXPECT_NEAR(pressed.tileScale(), varomint::CapsuleButton::kPressScale, 1e-3);
    EXPECT_EQ(released.tileScale(), 1);

    // The tile's outline: the first column from the left, at mid height, that differs from
    // the corner outside the rounded tile.
    const auto firstDrawnColumn = [&](varomint::CapsuleButton& drawn) {
        const QImage image = drawn.grab().toImage();
        const QColor background = image.pixelColor(0, 0);
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, image.height() / 2) != background) return x;
        return image.width();
    };
    EXPECT_EQ(firstDrawnColumn(released), 0);
    EXPECT_GE(firstDrawnColumn(pressed), 1);

    const QString folder = varomint::test::pictureFolder();
    if (!folder.isEmpty()) {
        host.grab().toImage().scaled(600, 180).save(folder + "/d-pressed-button.png");
    }
    send(pressed, QEvent::MouseButtonRelease);
}

}  // namespace
