// The tooltip pill and the status row drawn offscreen on every dock edge, light and dark, over a
// desktop-like backdrop (saved when VAROMINT_TEST_PICTURES is set).

#include "VaroMint_Pro/dock/icons/DockHoverStatusLabel.h"
#include "VaroMint_Pro/dock/icons/TooltipPillPlacement.h"
#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationState.h"
#include "VaroMint_Pro/dock/icons/tooltips/TooltipOverlay.h"
#include "VaroMint_Pro/ui/NamePill.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "support/KeptPicture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include <chrono>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

constexpr QSize kScene(560, 360);
const QColor kBackdrop(70, 110, 160);

class SchemeScope {
public:
    explicit SchemeScope(bool dark) : saved_(QApplication::palette()) {
        QPalette p = saved_;
        p.setColor(QPalette::Window, dark ? QColor(30, 30, 32) : QColor(236, 236, 236));
        QApplication::setPalette(p);
    }
    ~SchemeScope() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

QRectF tileRect(DockPosition edge) {
    switch (edge) {
    case DockPosition::bottom: return {256, 300, 48, 48};
    case DockPosition::top: return {256, 12, 48, 48};
    case DockPosition::left: return {12, 156, 48, 48};
    case DockPosition::right: return {500, 156, 48, 48};
    }
    return {};
}

QString edgeName(DockPosition edge) {
    switch (edge) {
    case DockPosition::bottom: return QStringLiteral("bottom");
    case DockPosition::top: return QStringLiteral("top");
    case DockPosition::left: return QStringLiteral("left");
    case DockPosition::right: return QStringLiteral("right");
    }
    return {};
}

void save(const QImage& image, const QString& name) {
    if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty())
        image.save(dir + u'/' + name + QStringLiteral(".png"));
}

class TooltipRenderTest : public ::testing::Test {
protected:
    // The scene: backdrop, the magnified tile as a plain square, and the overlay on top.
    QImage render(DockPosition edge, const TooltipData& tooltip) {
        state.setNearest(1.5, 0);
        TooltipOverlay overlay;
        overlay.resize(kScene);
        TooltipOverlayInputs in;
        in.dockPosition = edge;
        in.screen = platform::Screen{.frame = QRectF(QPointF(), kScene), .visibleFrame = QRectF(QPointF(), kScene)};
        in.textSize = 13;
        in.dockEdgePadding = 8;
        in.magnificationState = &state;
        overlay.setInputs(in);
        overlay.show();
        in.tooltip = tooltip;
        overlay.setInputs(in);
        sim.exec().advance(1s);
        EXPECT_NE(overlay.pill(), nullptr);
        if (overlay.pill()) pill = overlay.pill()->geometry();

        QImage image(kScene, QImage::Format_ARGB32_Premultiplied);
        image.fill(kBackdrop);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = tileRect(edge);
        const TooltipPillPlacement placement{.dockPosition = edge, .magnificationState = &state};
        p.setBrush(QColor(250, 160, 60));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(placement.magnifiedIcon(r, placement.magnificationOf(tooltip)), 14, 14);
        p.drawPixmap(0, 0, overlay.grab());
        p.end();
        return image;
    }

    platform::test::SimScope sim;
    DockMagnificationState state;
    QRect pill;
};

TEST_F(TooltipRenderTest, ThePillOnEachEdgeLightAndDark) {
    for (const bool dark : {false, true}) {
        SchemeScope scheme(dark);
        for (const DockPosition edge : {DockPosition::bottom, DockPosition::top, DockPosition::left, DockPosition::right}) {
            TooltipData t{.name = QStringLiteral("Safari"), .isMagnified = true, .anchor = tileRect(edge), .iconSize = 48,
                          .maxScale = 1.5, .anchorId = QStringLiteral("app-1")};
            const QImage image = render(edge, t);
            save(image, QStringLiteral("tooltip-%1-%2").arg(edgeName(edge), dark ? u"dark"_qs : u"light"_qs));
            // The pill is drawn where the overlay placed it, light or dark with the scheme.
            const QColor centre = image.pixelColor(pill.left() + 4, pill.center().y());
            EXPECT_NE(centre, kBackdrop) << edgeName(edge).toStdString();
            if (dark) EXPECT_LT(centre.lightness(), kBackdrop.lightness()) << edgeName(edge).toStdString();
            else EXPECT_GT(centre.lightness(), kBackdrop.lightness()) << edgeName(edge).toStdString();
        }
    }
}

TEST_F(TooltipRenderTest, AFocusedMediaPillAndAWrappedName) {
    for (const bool dark : {false, true}) {
        SchemeScope scheme(dark);
        TooltipData media{.name = QStringLiteral("Music"), .isFocused = true, .isMagnified = true,
                          .anchor = tileRect(DockPosition::bottom), .iconSize = 48, .maxScale = 1.5,
                          .mediaInfo = MediaTooltipInfo{.title = QStringLiteral("Clair de Lune"),
                                                        .artist = QStringLiteral("Claude Debussy"),
                                                        .duration = QStringLiteral("5:02"),
                                                        .appName = QStringLiteral("Music")},
                          .anchorId = QStringLiteral("app-2")};
        const QImage image = render(DockPosition::bottom, media);
        save(image, QStringLiteral("tooltip-media-focused-%1").arg(dark ? u"dark"_qs : u"light"_qs));
        EXPECT_GT(pill.height(), 3 * NamePill::lineHeight(12));

        TooltipData longName{.name = QStringLiteral("An Application With A Remarkably Long Name That Wraps Over "
                                                    "Several Lines In Its Pill"),
                             .anchor = tileRect(DockPosition::left), .iconSize = 48, .anchorId = QStringLiteral("app-3")};
        const QImage wrapped = render(DockPosition::left, longName);
        save(wrapped, QStringLiteral("tooltip-wrapped-left-%1").arg(dark ? u"dark"_qs : u"light"_qs));
        EXPECT_LE(pill.width(), 0.6 * kScene.width() + 2 * NamePill::kHorizontalPadding + 1);
        EXPECT_GE(pill.top(), 4) << "clamped inside the screen";
    }
}

TEST_F(TooltipRenderTest, TheStatusRowLightAndDark) {
    using Content = DockHoverStatusLabel::Content;
    for (const bool dark : {false, true}) {
        SchemeScope scheme(dark);
        QWidget host;
        host.resize(260, 90);
        DockHoverStatusLabel active(Content{.title = QStringLiteral("Productivity"), .value = QStringLiteral("Safari"),
                                            .isActive = true, .valueColors = {QColor(255, 120, 60), QColor(200, 60, 220)}},
                                    &host);
        active.setGeometry(10, 10, 240, 20);
        DockHoverStatusLabel idle(Content{.title = QStringLiteral("Productivity"), .placeholder = QStringLiteral("Hover an app")},
                                  &host);
        idle.setGeometry(10, 40, 240, 20);
        host.show();
        sim.exec().advance(1s);
        QImage image(host.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(dark ? QColor(36, 36, 40) : QColor(240, 240, 242));
        QPainter p(&image);
        p.drawPixmap(0, 0, host.grab());
        p.end();
        save(image, QStringLiteral("status-row-%1").arg(dark ? u"dark"_qs : u"light"_qs));
        EXPECT_NE(image.pixelColor(13, 20), image.pixelColor(2, 2)) << "the dot is drawn";
    }
}

}  // namespace
