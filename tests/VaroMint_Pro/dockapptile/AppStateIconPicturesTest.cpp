#include "tests/VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "Platform/sim/SimWorkspace.h"

#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/DockIconInteraction.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/NamePill.h"
#include "support/KeptPicture.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>

namespace docklaunch_test {
namespace {

using varomint::AppStateIconFields;
using varomint::AppStateIconView;
using varomint::DockAppState;
using Style = varomint::RunningAppIndicatorStyle;

QImage iconImage(QColor top, QColor bottom) {
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 128);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(varomint::geometry::continuousRoundedRect(QRectF(6, 6, 116, 116), 26));
    return image;
}

class AppStateIconPictures : public DockDeskTest {
protected:
    AppStateIconPictures() { startTracking(); }
    varomint::DockIconHoverSuppression suppression;
};

// Mail (focused, badge 4), Safari (two windows), TextEdit (no windows) and pinned Notes (not
// running) in each indicator style; Safari hovered with its name pill above it.
TEST_F(AppStateIconPictures, EveryIndicatorStyleLightAndDark) {
    ASSERT_TRUE(desk().setDockBadge(QStringLiteral("com.apple.mail"), QStringLiteral("4")));
    advance(3s);
    settle();
    const QPalette saved = QApplication::palette();
    for (const bool dark : {false, true}) {
        QPalette palette = saved;
        palette.setColor(QPalette::Window, dark ? QColor(30, 30, 32) : QColor(236, 236, 236));
        QApplication::setPalette(palette);
        QWidget host;
        host.setFixedSize(3 * (4 * 60 + 24) + 12, 130);
        host.setAutoFillBackground(true);
        std::vector<AppStateIconView*> tiles;
        const struct {
            qint32 pid;
            const char* bundle;
            QColor top, bottom;
        } apps[] = {
            {kMail, "com.apple.mail", QColor(90, 170, 255), QColor(20, 90, 220)},
            {kSafari, "com.apple.Safari", QColor(120, 220, 255), QColor(30, 120, 200)},
            {kTextEdit, "com.apple.TextEdit", QColor(250, 250, 250), QColor(200, 200, 205)},
            {0, "com.example.Notes", QColor(255, 225, 110), QColor(240, 170, 40)},
        };
        int x = 12;
        for (const Style style : {Style::none, Style::dot, Style::card}) {
            for (const auto& a : apps) {
                AppStateIconFields f;
                platform::RunningApplicationRef app;
                for (const auto& r : sim.workspace().runningApplications())
                    if (r->processIdentifier() == a.pid) app = r;
                if (app) {
                    f.state = DockAppState::fromRunningApp(app, {}, false);
                } else {
                    f.state.id = f.state.key = QString::fromLatin1(a.bundle);
                    f.state.name = QStringLiteral("Notes");
                    f.pinnedIndex = 0;
                }
                f.state.bundleIdentifier = QString::fromLatin1(a.bundle);
                f.state.iconPresentation.content =
                    varomint::DockItemIconPresentation::Content::fromImage(iconImage(a.top, a.bottom));
                f.appearance.indicatorStyle = style;
                f.showSingleWindowDot = true;
                varomint::DockIconEnvironment env;
                env.suppression = &suppression;
                auto* tile = new AppStateIconView(std::move(f), {}, facade(), sim.exec().main(), std::move(env), &host);
                tile->resize(tile->sizeHint());
                tile->move(x, 130 - 12 - tile->height());
                x += 60;
                tiles.push_back(tile);
            }
            x += 24;
        }
        host.show();
        settle();
        // The hovered Safari of the card row, with the pill the dock's tooltip shows for it.
        AppStateIconView& hovered = *tiles[9];
        hovered.dockIcon().interaction().handleHover(true);
        advance(1s);
        settle();
        for (auto* tile : tiles) tile->resize(tile->sizeHint());
        const auto tooltip = hovered.dockIcon().tooltip();
        ASSERT_TRUE(tooltip);
        varomint::NamePill pill(tooltip->name, 13, varomint::DockBackgroundConfiguration{}, &host);
        pill.adjustSize();
        pill.move(hovered.geometry().center().x() - pill.width() / 2, hovered.y() - pill.height() - 4);
        pill.show();
        advance(1s);
        settle();

        EXPECT_EQ(tiles[0]->dockIcon().inputs().state, varomint::DockIconState::focused);
        EXPECT_TRUE(tiles[0]->dockIcon().inputs().showNotificationBadge);
        EXPECT_EQ(tiles[0]->dockIcon().inputs().notificationCount, 4);
        EXPECT_EQ(tiles[1]->dockIcon().inputs().windowCount, 2);
        EXPECT_EQ(tiles[3]->dockIcon().inputs().state, varomint::DockIconState::idle);
        EXPECT_EQ(tooltip->name, QStringLiteral("Safari"));

        const QImage image = host.grab().toImage();
        const QString name = QStringLiteral("dockapptile-%1").arg(dark ? "dark" : "light");
        varomint::test::keepPicture(image, name);
        varomint::test::keepPicture(image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                                    name + QStringLiteral("-zoom"));
    }
    QApplication::setPalette(saved);
}

}  // namespace
}  // namespace docklaunch_test
