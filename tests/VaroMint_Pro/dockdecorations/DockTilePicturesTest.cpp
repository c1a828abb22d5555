#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/icons/DockIconKeyboardRaised.h"
#include "VaroMint_Pro/dock/icons/DockTile.h"
#include "VaroMint_Pro/dock/icons/KeyboardFocusableIcon.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/NamePill.h"
#include "support/PointerEvents.h"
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

constexpr double kIcon = 64;
constexpr int kSlot = 84;  // one tile with its gap
constexpr int kTileTop = 52;

// A small window thumbnail, the content of an orphaned minimized window's tile.
DockTile::Content thumbnail(ColorScheme scheme) {
    return [scheme](QPainter& p, const QRectF& r) {
        const bool dark = scheme == ColorScheme::dark;
        const QRectF window = r.adjusted(0, r.height() * 0.12, 0, -r.height() * 0.12);
        p.setPen(QPen(dark ? QColor(90, 90, 98) : QColor(0, 0, 0, 50), 1));
        p.setBrush(dark ? QColor(44, 44, 50) : QColor(252, 252, 252));
        p.drawPath(geometry::continuousRoundedRect(window.adjusted(0.5, 0.5, -0.5, -0.5), 5));
        const double bar = window.height() * 0.2;
        p.setPen(Qt::NoPen);
        const QColor lights[] = {QColor(255, 95, 87), QColor(254, 188, 46), QColor(40, 200, 64)};
        for (int i = 0; i < 3; ++i)
            p.setBrush(lights[i]), p.drawEllipse(QPointF(window.left() + 6 + i * 6, window.top() + bar / 2), 2, 2);
        p.setBrush(QColor(10, 132, 255));
        p.drawRoundedRect(QRectF(window.left() + 5, window.top() + bar + 4, window.width() * 0.45, 4), 2, 2);
        p.setBrush(dark ? QColor(120, 120, 128) : QColor(190, 190, 196));
        for (int line = 0; line < 3; ++line)
            p.drawRoundedRect(QRectF(window.left() + 5, window.top() + bar + 12 + line * 6, window.width() - 10 - line * 8, 3), 1.5, 1.5);
    };
}

class DockTilePicturesTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    QPalette saved = QApplication::palette();
    void TearDown() override { QApplication::setPalette(saved); }

    DockTile* tile(ColorScheme scheme, QWidget* parent, const QString& id) {
        return new DockTile({.id = id,
                             .name = "Quarterly Report.pdf",
                             .appearance = {.iconSize = kIcon},
                             .insetRatio = 0.075,
                             .longPressDelay = 0.5,
                             .content = thumbnail(scheme)},
                            parent);
    }

    // Rest, hovered (with the pill the dock's tooltip shows), pressed, and a keyboard-navigated
    // row: a dimmed neighbour, the focused tile raised, a tile that cannot show previews.
    QImage render(ColorScheme scheme) {
        if (scheme == ColorScheme::dark) {
            QPalette dark;
            dark.setColor(QPalette::Window, QColor(30, 30, 32));
            dark.setColor(QPalette::WindowText, Qt::white);
            QApplication::setPalette(dark);
        } else {
            QApplication::setPalette(saved);
        }
        QWidget host;
        host.setFixedSize(kSlot * 6 + 16, 150);
        QPalette palette;
        palette.setColor(QPalette::Window, scheme == ColorScheme::dark ? QColor(40, 40, 44) : QColor(226, 226, 230));
        host.setPalette(palette);
        host.setAutoFillBackground(true);

        DockTile* rest = tile(scheme, &host, "rest");
        rest->move(16, kTileTop);
        DockTile* hovered = tile(scheme, &host, "hovered");
        hovered->move(16 + kSlot, kTileTop);
        pointer::enter(*hovered, QPointF(5, 5));
        auto* pill = new NamePill(hovered->tooltip()->name, 11, DockBackgroundConfiguration::current(), &host);
        const QRectF anchor = hovered->tooltip()->anchor;
        pill->move(int(anchor.center().x() - pill->width() / 2.0), int(anchor.top() - pill->height() - 8));
        DockTile* pressed = tile(scheme, &host, "pressed");
        pressed->move(16 + 2 * kSlot, kTileTop);
        pointer::press(*pressed, QPointF(30, 30));

        nav.setActive(true);
        nav.setActiveScreen("A");
        for (int i = 0; i < 3; ++i) {
            DockTile* rowTile = tile(scheme, &host, QStringLiteral("row-tile-%1").arg(i));
            rowTile->move(16 + (3 + i) * kSlot, kTileTop);
            auto* focusable = new KeyboardFocusableIcon(QStringLiteral("row-%1").arg(i), i, i != 2, &nav, kIcon, rowTile);
            focusable->effect().setPanelScreen(QStringLiteral("A"));
            // The dock tile raises itself while it holds the focus.
            (new DockIconKeyboardRaised(&nav, i, QStringLiteral("A"), rowTile))->applyTo(*rowTile);
        }
        nav.setFocusIndex(1);
        sim.exec().advance(2s);  // springs settle
        return logicalPixels(host);
    }

    DockNavController nav{nullptr};
};

double luma(QRgb c) { return 0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c); }

TEST_F(DockTilePicturesTest, RestHoverPressedAndFocusedInBothSchemes) {
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        SCOPED_TRACE(scheme == ColorScheme::dark ? "dark" : "light");
        const QImage image = render(scheme);
        if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty()) {
            const QString name = scheme == ColorScheme::dark ? "dark" : "light";
            image.save(dir + "/dock-tile-" + name + ".png");
            image.scaled(image.size() * 2).save(dir + "/dock-tile-" + name + "-2x.png");
        }
        // The blue bar of each thumbnail, a point inside it.
        const auto blue = [&](int slot, double dx = 0) {
            return image.pixel(int(16 + slot * kSlot + 12 + dx), kTileTop + 24);
        };
        EXPECT_GT(qBlue(blue(0)), 200);
        EXPECT_EQ(blue(0), blue(1));  // hover changes nothing of the tile itself
        // Pressed: darker.
        const QRgb restBody = image.pixel(16 + 50, kTileTop + 49), pressedBody = image.pixel(16 + 2 * kSlot + 50, kTileTop + 49);
        EXPECT_LT(luma(pressedBody), luma(restBody));
        // The row: the tile without previews is grey, its previewable neighbour keeps colour.
        const QRgb grey = image.pixel(16 + 5 * kSlot + 14, kTileTop + 24);
        EXPECT_LE(std::abs(qRed(grey) - qBlue(grey)), 3);
        EXPECT_GT(qBlue(blue(3)) - qRed(blue(3)), 60);
        // The focused tile is raised: its thumbnail reaches past its own square's left edge.
        EXPECT_NE(image.pixel(16 + 4 * kSlot - 3, kTileTop + 32), image.pixel(16 + 4 * kSlot - 14, kTileTop + 32));
        // The pill sits above the hovered tile.
        EXPECT_NE(image.pixel(16 + kSlot + 32, kTileTop - 16), image.pixel(16 + kSlot + 32, 4));
    }
}

}  // namespace
