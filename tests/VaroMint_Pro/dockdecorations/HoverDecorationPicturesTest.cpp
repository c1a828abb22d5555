#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/icons/DockIconHoverCardBackground.h"
#include "VaroMint_Pro/dock/icons/DockIconHoverIndicator.h"
#include "VaroMint_Pro/dock/icons/DockIconHoverLabel.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "support/KeptPicture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include <chrono>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

// The widget drawn at one pixel a point, whatever the screen's scale, so that points can be read.
QImage logicalPixels(QWidget& widget) {
    QImage image = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.size() != widget.size()) image = image.scaled(widget.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return image;
}

constexpr int kIcon = 56, kSlot = 76, kTop = 10;

// A plain application glyph standing in for the icon the tile's builder draws.
class Glyph : public QWidget {
public:
    Glyph(QColor color, QWidget* parent) : QWidget(parent), color_(color) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color_);
        p.drawPath(geometry::continuousRoundedRect(QRectF(rect()).adjusted(8, 8, -8, -8), 9));
    }

private:
    QColor color_;
};

// Idle without an application, idle with its application running, running, focused: each at
// rest and hovered, with the card style, the name label and the dot style's indicator.
TEST(HoverDecorationPicturesTest, CardsLabelsAndIndicatorsAtRestAndHovered) {
    platform::test::SimScope sim;
    const QPalette saved = QApplication::palette();
    struct Column {
        const char* name;
        DockIconState state;
        DockCardState card;
        bool nonApp, runningIdle;
        QColor color;
    };
    const Column columns[] = {
        {"Notes", DockIconState::idle, DockCardState::idle, true, false, QColor(255, 204, 0)},
        {"Terminal", DockIconState::idle, DockCardState::idle, false, true, QColor(60, 60, 64)},
        {"Mail", DockIconState::running, DockCardState::running, false, false, QColor(10, 132, 255)},
        {"Safari", DockIconState::focused, DockCardState::focused, false, false, QColor(52, 199, 89)},
    };
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        SCOPED_TRACE(scheme == ColorScheme::dark ? "dark" : "light");
        if (scheme == ColorScheme::dark) {
            QPalette dark;
            dark.setColor(QPalette::Window, QColor(30, 30, 32));
            dark.setColor(QPalette::WindowText, Qt::white);
            QApplication::setPalette(dark);
        }
        QWidget host;
        host.setFixedSize(kSlot * 8 + 12, kIcon + 40);
        QPalette palette;
        palette.setColor(QPalette::Window, scheme == ColorScheme::dark ? QColor(40, 40, 44) : QColor(226, 226, 230));
        host.setPalette(palette);
        host.setAutoFillBackground(true);
        std::vector<std::unique_ptr<DockIconHoverState>> hovers;
        for (int i = 0; i < 8; ++i) {
            const Column& c = columns[i / 2];
            auto& hover = hovers.emplace_back(std::make_unique<DockIconHoverState>());
            const int x = 12 + i * kSlot;
            auto* card = new DockIconHoverCardBackground(hover.get(),
                                                         {.useCardStyle = true,
                                                          .iconState = c.state,
                                                          .cardState = c.card,
                                                          .isNonAppIcon = c.nonApp,
                                                          .isRunningIdle = c.runningIdle,
                                                          .cornerRadius = 0.18 * kIcon,
                                                          .strokeGapWidth = 0},
                                                         &host);
            card->setColorScheme(scheme);
            card->setGeometry(x, kTop, kIcon, kIcon);
            // The icon sits above its card, not inside it.
            (new Glyph(c.color, &host))->setGeometry(x, kTop, kIcon, kIcon);
            auto* indicator = new DockIconHoverIndicator(
                hover.get(), {.state = c.state, .windowCount = c.state == DockIconState::idle ? 0 : 2, .iconSize = kIcon}, &host);
            indicator->move(x, kTop + kIcon);
            auto* label = new DockIconHoverLabel(c.name, kIcon, 11, 1, hover.get(), &host);
            label->move(x, kTop + kIcon + 8);
            hover->setHovered(i % 2 == 1);
        }
        sim.exec().advance(1s);
        const QImage image = logicalPixels(host);
        if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty()) {
            const QString name = scheme == ColorScheme::dark ? "dark" : "light";
            image.scaled(image.size() * 2).save(dir + "/dock-hover-decorations-" + name + ".png");
        }
        // A corner of each card, inside its border: the idle cards show only hovered, the
        // running and focused ones always.
        const auto corner = [&](int i) { return image.pixel(12 + i * kSlot + 4, kTop + kIcon / 2); };
        const QRgb background = image.pixel(12 + 0 * kSlot - 6, kTop + kIcon / 2);
        EXPECT_EQ(corner(0), background);
        EXPECT_NE(corner(1), background);
        EXPECT_EQ(corner(2), background);
        EXPECT_NE(corner(3), background);
        for (int i = 4; i < 8; ++i) EXPECT_NE(corner(i), background) << i;
        // The label shows at rest and hides on hover.
        const auto labelInk = [&](int i) {
            int ink = 0;
            for (int x = 0; x < kIcon; ++x)
                for (int y = kTop + kIcon + 8; y < kTop + kIcon + 22; ++y) ink += image.pixel(12 + i * kSlot + x, y) != background;
            return ink;
        };
        EXPECT_GT(labelInk(4), 10);
        EXPECT_EQ(labelInk(5), 0);
    }
    QApplication::setPalette(saved);
}

}  // namespace
