// A row of dock icons in magnification containers, magnified on virtual time and drawn.
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/motion/magnification/ElasticStretchLayerHost.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationContainer.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHost.h"
#include "support/KeptPicture.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

constexpr double kIcon = 48;
constexpr double kPitch = 52;
constexpr int kRoom = 220;  // room along the dock for the grown ends
constexpr int kBand = 64;   // the dock's band across

// A stand-in icon: a rounded square in its own colour with a letter.
class SampleIcon : public QWidget {
public:
    explicit SampleIcon(int index) : index_(index) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        const QColor base = QColor::fromHsv((index_ * 37) % 360, 170, 230);
        g.setColorAt(0, base.lighter(125));
        g.setColorAt(1, base.darker(130));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(r, r.width() * 0.2237, r.height() * 0.2237);
        QFont f = font();
        f.setPixelSize(int(r.height() * 0.5));
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, QString(QChar('A' + index_)));
    }

private:
    int index_;
};

// The dock's band behind the icons.
class SampleBand : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(255, 255, 255, 60));
        p.setPen(QPen(QColor(255, 255, 255, 110), 1));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    }
};

struct MagnifiedRow {
    platform::test::SimScope sim;
    MagnificationCoordinator coordinator;
    QWidget window;
    ElasticStretchLayerHost* band = nullptr;
    std::vector<MagnificationContainer*> tiles;
    DockPosition position;
    QRect bandRect;

    MagnifiedRow(DockPosition edge, double maxScale, int count = 9) : position(edge) {
        coordinator.configure({.iconSize = kIcon, .enabled = true, .maxScale = maxScale, .effectDistance = 150,
                               .dockPosition = edge, .style = MagnificationStyle::scale});
        const bool horizontal = isHorizontal(edge);
        const int length = int(count * kPitch - 4);
        const int along = length + 2 * kRoom;
        const int across = int(kIcon * 3 + 40);
        window.resize(horizontal ? QSize(along, across) : QSize(across, along));
        window.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(38, 44, 58));
        window.setPalette(palette);
        // Offsets across the dock of the band and of the icons in it.
        const int bandAcross = edge == DockPosition::bottom || edge == DockPosition::right ? across - kBand - 6 : 6;
        const int iconAcross = bandAcross + (kBand - int(kIcon)) / 2;
        const auto rectAt = [horizontal](int a, int c, int alongSize, int acrossSize) {
            return horizontal ? QRect(a, c, alongSize, acrossSize) : QRect(c, a, acrossSize, alongSize);
        };
        bandRect = rectAt(kRoom - 8, bandAcross, length + 16, kBand);
        band = new ElasticStretchLayerHost(&coordinator, edge, true, std::nullopt, new SampleBand, &window);
        band->setGeometry(bandRect);
        for (int i = 0; i < count; ++i) {
            MagnificationContainer::Config c;
            c.id = QStringLiteral("tile-%1").arg(i);
            c.iconSize = kIcon;
            c.dockPosition = edge;
            c.coordinator = &coordinator;
            c.contentsScaleBoost = maxScale;
            c.magnificationSpace = &window;
            auto* tile = new MagnificationContainer(c, new SampleIcon(i), &window);
            tile->setGeometry(rectAt(int(kRoom + i * kPitch), iconAcross, int(kIcon), int(kIcon)));
            tiles.push_back(tile);
        }
        coordinator.updateViewportFrame(QRectF(rectAt(kRoom, iconAcross, length, int(kIcon))), std::nullopt);
        window.show();
    }

    double centre(int i) const { return kRoom + i * kPitch + kIcon / 2; }
    void pointAt(double along) {
        coordinator.updateContentPosition(along);
        sim.exec().advance(1s);
    }
    // The drawn size of a tile along the dock.
    double drawnLength(int i) const {
        const QRectF r = tiles[size_t(i)]->layerHost()->drawnRect();
        return isHorizontal(position) ? r.width() : r.height();
    }
    QImage picture() { return window.grab().toImage(); }
    void save(const QString& name) {
        if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty())
            picture().save(dir + QLatin1Char('/') + name);
    }
};

QString edgeName(DockPosition p) {
    switch (p) {
    case DockPosition::bottom: return QStringLiteral("bottom");
    case DockPosition::top: return QStringLiteral("top");
    case DockPosition::left: return QStringLiteral("left");
    case DockPosition::right: return QStringLiteral("right");
    }
    return {};
}

TEST(MagnifiedRowTest, TheIconUnderThePointerGrowsToTheScaleAndTheBandFollows) {
    for (DockPosition edge : {DockPosition::bottom, DockPosition::top, DockPosition::left, DockPosition::right}) {
        for (double maxScale : {1.6, 3.0}) {
            SCOPED_TRACE(edgeName(edge).toStdString() + " " + std::to_string(maxScale));
            MagnifiedRow row(edge, maxScale);
            row.pointAt(row.centre(4));
            EXPECT_NEAR(row.drawnLength(4), kIcon * maxScale, 0.5);
            EXPECT_LT(row.drawnLength(3), row.drawnLength(4));
            EXPECT_NEAR(row.drawnLength(0), kIcon, 0.5);  // beyond the reach
            // The icon grows away from the screen edge: its edge on the screen side stays.
            const QRectF drawn = row.tiles[4]->layerHost()->drawnRect();
            const QRectF rest(row.tiles[4]->layerHost()->rect());
            switch (edge) {
            case DockPosition::bottom: EXPECT_NEAR(drawn.bottom(), rest.bottom(), 1e-6); break;
            case DockPosition::top: EXPECT_NEAR(drawn.top(), rest.top(), 1e-6); break;
            case DockPosition::left: EXPECT_NEAR(drawn.left(), rest.left(), 1e-6); break;
            case DockPosition::right: EXPECT_NEAR(drawn.right(), rest.right(), 1e-6); break;
            }
            // The band reaches as far as the row grew at each end.
            const double lead = row.coordinator.state().leadingExpansion();
            const double trail = row.coordinator.state().trailingExpansion();
            EXPECT_GT(lead, 1);
            EXPECT_NEAR(lead, trail, 0.5);
            const QRectF band = row.band->stretchedRect();
            EXPECT_NEAR(isHorizontal(edge) ? band.left() : band.top(), -lead, 0.3);
            row.save(QStringLiteral("magnified-%1-%2.png").arg(edgeName(edge)).arg(maxScale, 0, 'f', 1));
        }
    }
}

TEST(MagnifiedRowTest, AtTheFirstIconOnlyTheLeadingEndGrowsAndLeavingRestsEverything) {
    MagnifiedRow row(DockPosition::bottom, 3.0);
    row.pointAt(row.centre(0));
    EXPECT_GT(row.coordinator.state().leadingExpansion(), 10);
    EXPECT_GT(row.coordinator.state().leadingExpansion(), row.coordinator.state().trailingExpansion());
    row.save(QStringLiteral("magnified-bottom-first-3.0.png"));

    row.coordinator.releaseToRest();
    row.sim.exec().advance(2s);
    for (int i = 0; i < int(row.tiles.size()); ++i) EXPECT_NEAR(row.drawnLength(i), kIcon, 1e-6) << i;
    EXPECT_EQ(row.band->stretchedRect(), QRectF(row.band->rect()));
}

TEST(MagnifiedRowTest, AMagnifiedIconIsDrawnSharp) {
    // The picture the enlarged icon is drawn from holds as many pixels as it covers.
    MagnifiedRow row(DockPosition::bottom, 3.0);
    row.pointAt(row.centre(4));
    MagnificationLayerHost* host = row.tiles[4]->layerHost();
    EXPECT_TRUE(host->isRenderSyncActive());
    row.picture();
    const double windowScale = row.window.windowHandle()->devicePixelRatio();
    EXPECT_DOUBLE_EQ(host->renderedScale(), 3.0 * windowScale);
}

}  // namespace
