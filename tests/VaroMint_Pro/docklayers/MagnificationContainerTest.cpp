#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationContainer.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHost.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationTransformView.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/SelfDrawingView.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

struct ContainerFixture : ::testing::Test {
    platform::test::SimScope sim;
    MagnificationCoordinator coordinator;
    QWidget row;

    MagnificationContainer::Config config(const QString& id) {
        MagnificationContainer::Config c;
        c.id = id;
        c.coordinator = &coordinator;
        c.magnificationSpace = &row;
        return c;
    }
};

TEST_F(ContainerFixture, WithoutACoordinatorTheContentIsDrawnAsItIs) {
    auto* content = new QWidget;
    MagnificationContainer::Config c = config("a");
    c.coordinator = nullptr;
    EXPECT_EQ(MagnificationContainer::dockMagnification(content, c, &row), content);
    EXPECT_EQ(content->parentWidget(), &row);
    EXPECT_TRUE(row.findChildren<MagnificationContainer*>().isEmpty());
}

TEST_F(ContainerFixture, TheLayerHostReportsTheTilesFallbackSize) {
    for (DockPosition position : {DockPosition::bottom, DockPosition::left}) {
        MagnificationContainer::Config c = config("wide");
        c.slotSpan = 3;
        c.iconSize = 50;
        c.dockPosition = position;
        MagnificationContainer container(c, new QWidget);
        ASSERT_TRUE(container.layerHost());
        const QSize expected = position == DockPosition::bottom ? QSize(158, 50) : QSize(50, 158);
        EXPECT_EQ(container.layerHost()->sizeHint(), expected);
        EXPECT_EQ(container.sizeHint(), expected);
    }
}

TEST_F(ContainerFixture, TheCrossfadeFollowsTheAnimationSpeed) {
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 2.0);
    EXPECT_DOUBLE_EQ(MagnificationContainer::crossfadeDuration(), 0.075);
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0);
    EXPECT_DOUBLE_EQ(MagnificationContainer::crossfadeDuration(), 0);
}

TEST_F(ContainerFixture, TilesComeAndGoWithTheirSlots) {
    row.resize(400, 100);
    auto* a = new MagnificationContainer(config("a"), new QWidget, &row);
    auto* b = new MagnificationContainer(config("a"), new QWidget, &row);
    EXPECT_NE(a->registration().ownerID(), b->registration().ownerID());
    a->setGeometry(0, 52, 48, 48);
    b->setGeometry(52, 52, 48, 48);
    row.show();
    ASSERT_TRUE(coordinator.registry().activeSlot("a"));
    EXPECT_EQ(coordinator.registry().activeSlot("a")->ownerID, b->registration().ownerID());
    EXPECT_EQ(coordinator.registry().activeSlot("a")->centerAxis, 76);

    // Moving the tile moves its slot; a new id re-keys it.
    b->move(104, 52);
    EXPECT_EQ(coordinator.registry().activeSlot("a")->centerAxis, 128);
    MagnificationContainer::Config renamed = config("b");
    b->setConfig(renamed);
    EXPECT_EQ(coordinator.registry().activeSlot("a")->ownerID, a->registration().ownerID());
    ASSERT_TRUE(coordinator.registry().activeSlot("b"));

    b->hide();
    EXPECT_FALSE(coordinator.hasSlotOwners("b"));
    delete a;
    EXPECT_FALSE(coordinator.hasSlotOwners("a"));
}

// A tile measures its slot in the space its row names, beside it: through a new parent chain
// and a new name it measures in the new space.
TEST_F(ContainerFixture, ATileMeasuresInTheSpaceItsRowNamesNowAfterItsRowOrTheNameChanges) {
    const auto namingRow = [](QWidget& rowWidget, QPoint spaceAt) {
        auto* space = new QWidget(&rowWidget);
        space->setGeometry(QRect(spaceAt, QSize(400, 100)));
        space->show();
        rowWidget.setProperty(MagnificationContainer::kSpaceProperty, QVariant::fromValue<QWidget*>(space));
        rowWidget.resize(400, 100);
        return space;
    };
    QWidget first, second;
    namingRow(first, {0, 0});
    namingRow(second, {-100, 0});
    auto* holder = new QWidget(&first);
    holder->setGeometry(10, 0, 200, 100);
    MagnificationContainer::Config c = config("a");
    c.magnificationSpace = nullptr;
    auto* tile = new MagnificationContainer(c, new QWidget, holder);
    tile->setGeometry(20, 52, 48, 48);
    first.show();
    second.show();
    const auto centre = [this] { return coordinator.registry().activeSlot("a")->centerAxis; };
    ASSERT_TRUE(coordinator.registry().activeSlot("a"));
    EXPECT_EQ(centre(), 54);
    tile->move(30, 52);
    EXPECT_EQ(centre(), 64);

    holder->setParent(&second);
    holder->show();
    ASSERT_TRUE(coordinator.registry().activeSlot("a"));
    EXPECT_EQ(centre(), 164) << "measured in the new row's space";
    tile->move(20, 52);
    EXPECT_EQ(centre(), 154);

    QWidget* renamed = namingRow(second, {50, 0});
    EXPECT_EQ(centre(), 4) << "measured in the space the row names now";
    renamed->move(40, 0);
    EXPECT_EQ(centre(), 14) << "and following its moves";
}

TEST_F(ContainerFixture, TheNearestTileIsRaisedAndTellsItsSinkOnce) {
    int told = 0;
    bool nearest = false;
    MagnificationNearestSignal sink;
    QObject::connect(&sink, &MagnificationNearestSignal::valueChanged, [&](bool n) {
        ++told;
        nearest = n;
    });
    MagnificationContainer::Config c = config("a");
    c.nearestSink = &sink;
    row.resize(200, 100);
    auto* container = new MagnificationContainer(c, new QWidget, &row);
    container->setGeometry(0, 52, 48, 48);
    row.show();
    const IconSlot* slot = coordinator.registry().activeSlot("a");
    ASSERT_TRUE(slot);
    slot->onUpdate(1.4, 0, 0, true);
    EXPECT_EQ(container->layerHost()->layer().zPosition, 10);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(nearest);
    slot->onUpdate(1.5, 0, 0, true);
    EXPECT_EQ(told, 1);
    EXPECT_DOUBLE_EQ(container->layerHost()->appliedTransform().icon.scale, 1.5);

    container->hide();
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(nearest);
}

// A separator-like bar in one colour.
class Bar : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(200, 40, 40)); }
};

// Flexible content is drawn with its slot's values: scaled from its bottom centre and nudged
// along the dock, past its own frame; an ease to rest springs back on the clock.
TEST_F(ContainerFixture, FlexibleContentIsDrawnMagnifiedAndSpringsBackToRest) {
    MagnificationContainer::Config c = config("sep");
    c.flexibleContent = true;
    row.resize(200, 120);
    row.setAutoFillBackground(true);
    row.setPalette(QPalette(Qt::white));
    auto* container = new MagnificationContainer(c, new Bar, &row);
    container->setGeometry(96, 80, 8, 40);  // bottom at the row's bottom
    row.show();
    ASSERT_TRUE(container->transformView());
    EXPECT_FALSE(container->layerHost());
    const auto red = [&](QPoint p) { return row.grab().toImage().pixelColor(p) == QColor(200, 40, 40); };
    EXPECT_TRUE(red({100, 100}));
    EXPECT_FALSE(red({100, 60}));   // above the bar at rest
    EXPECT_FALSE(red({111, 100}));  // beside it

    const IconSlot* slot = coordinator.registry().activeSlot("sep");
    ASSERT_TRUE(slot);
    slot->onUpdate(2, 10, 0, false);
    EXPECT_EQ(container->transformView()->drawnRect(), QRectF(6, -40, 16, 80));
    EXPECT_TRUE(red({110, 60}));
    EXPECT_TRUE(red({111, 100}));
    EXPECT_FALSE(red({100, 100}));  // its old place, left of the nudged bar

    slot->onEaseToRest();
    EXPECT_TRUE(container->transformView()->isEasing());
    EXPECT_GT(container->transformView()->drawnRect().height(), 60);
    sim.exec().advance(1s);
    EXPECT_FALSE(container->transformView()->isEasing());
    EXPECT_EQ(container->transformView()->drawnRect(), QRectF(0, 0, 8, 40));
    EXPECT_TRUE(red({100, 100}));
    EXPECT_FALSE(red({100, 60}));

    // Without animations the return is immediate.
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0);
    slot->onUpdate(2, 0, 0, false);
    slot->onEaseToRest();
    EXPECT_FALSE(container->transformView()->isEasing());
    EXPECT_EQ(container->transformView()->drawnRect(), QRectF(0, 0, 8, 40));
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 1.0);
}

// A bar that says when its drawing changes, counting its paints.
class ReportingBar : public QWidget, public ReportsDrawingChanges {
public:
    void setColour(QColor colour) {
        colour_ = colour;
        redraw(*this);
    }
    int paints = 0;
    // A colour the bar finds, as it is next drawn, that it has since (a scene past its frame).
    std::optional<QColor> later;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QPainter(this).fillRect(rect(), colour_);
        if (later) setColour(*std::exchange(later, std::nullopt));
    }

private:
    QColor colour_{200, 40, 40};
};

// A bar that draws itself into any painter it is handed, as its paint event does.
class SelfDrawingBar : public QWidget, public ReportsDrawingChanges, public SelfDrawingView {
public:
    void setColour(QColor colour) {
        colour_ = colour;
        redraw(*this);
    }
    void drawSelf(QPainter& painter, const QRegion&) override {
        ++drawn;
        painter.fillRect(rect(), colour_);
    }
    int drawn = 0;
    int paintEvents = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paintEvents;
        QPainter painter(this);
        drawSelf(painter, event->region());
    }

private:
    QColor colour_{200, 40, 40};
};

// Flexible content of views that draw themselves is drawn magnified without Qt's render pass
// (which visits every widget of the window first): as the bar changes, its new colour shows
// magnified, and the bar never had a paint event.
TEST_F(ContainerFixture, FlexibleSelfDrawingContentIsDrawnWithoutQtsRenderPass) {
    MagnificationContainer::Config c = config("sep");
    c.flexibleContent = true;
    row.resize(200, 120);
    row.setAutoFillBackground(true);
    row.setPalette(QPalette(Qt::white));
    auto* bar = new SelfDrawingBar;
    auto* container = new MagnificationContainer(c, bar, &row);
    container->setGeometry(96, 80, 8, 40);
    row.show();
    const auto colourAt = [&](QPoint p) { return row.grab().toImage().pixelColor(p); };
    const IconSlot* slot = coordinator.registry().activeSlot("sep");
    ASSERT_TRUE(slot);
    slot->onUpdate(2, 10, 0, false);
    EXPECT_EQ(colourAt({110, 60}), QColor(200, 40, 40));
    EXPECT_EQ(colourAt({100, 30}), QColor(Qt::white));
    bar->setColour(QColor(20, 160, 60));
    EXPECT_EQ(colourAt({110, 60}), QColor(20, 160, 60));
    EXPECT_GE(bar->drawn, 2);
    EXPECT_EQ(bar->paintEvents, 0);
}

// The row gives every tile its config again whenever it lays out anew (a tile comes or goes): a
// tile whose content is the same keeps its picture, and a new content key fades to one drawn anew.
TEST_F(ContainerFixture, ATileGivenItsConfigAgainKeepsItsPictureUntilItsContentKeyChanges) {
    MagnificationContainer::Config c = config("mail");
    c.contentReportsDrawingChanges = true;
    c.contentCrossfadeKey = QStringLiteral("running");
    row.resize(200, 120);
    auto* bar = new ReportingBar;
    auto* container = new MagnificationContainer(c, bar, &row);
    container->setGeometry(80, 40, 40, 40);
    row.show();
    const auto colourAt = [&](QPoint p) { return row.grab().toImage().pixelColor(p); };
    ASSERT_EQ(colourAt({100, 60}), QColor(200, 40, 40));
    const int drawn = bar->paints;

    container->setConfig(c);
    EXPECT_EQ(colourAt({100, 60}), QColor(200, 40, 40));
    EXPECT_EQ(bar->paints, drawn) << "the same content is not drawn again";

    c.contentCrossfadeKey = QStringLiteral("launching");
    container->setConfig(c);
    colourAt({100, 60});
    EXPECT_GT(bar->paints, drawn) << "a new content key draws it anew";
}

// Flexible content whose views report their changes is drawn once and then moved with the
// magnification from frame to frame; a reported change, a resize or a new palette draws it anew.
TEST_F(ContainerFixture, ReportingFlexibleContentIsDrawnAnewOnlyWhenItChanges) {
    MagnificationContainer::Config c = config("sep");
    c.flexibleContent = true;
    row.resize(200, 120);
    row.setAutoFillBackground(true);
    row.setPalette(QPalette(Qt::white));
    auto* bar = new ReportingBar;
    auto* container = new MagnificationContainer(c, bar, &row);
    container->setGeometry(96, 80, 8, 40);
    row.show();
    const auto colourAt = [&](QPoint p) { return row.grab().toImage().pixelColor(p); };
    EXPECT_EQ(colourAt({100, 100}), QColor(200, 40, 40));
    const int drawn = bar->paints;

    const IconSlot* slot = coordinator.registry().activeSlot("sep");
    ASSERT_TRUE(slot);
    slot->onUpdate(2, 10, 0, false);
    EXPECT_EQ(colourAt({110, 60}), QColor(200, 40, 40));
    slot->onUpdate(1.5, 4, 0, false);
    EXPECT_EQ(colourAt({104, 70}), QColor(200, 40, 40));
    EXPECT_EQ(colourAt({104, 50}), QColor(Qt::white));
    EXPECT_EQ(bar->paints, drawn) << "a move of the magnification draws the kept picture";
    container->move(90, 80);
    container->raise();
    EXPECT_EQ(colourAt({98, 70}), QColor(200, 40, 40));
    EXPECT_EQ(bar->paints, drawn) << "the tile moved along the row, or raised, draws the kept picture";
    container->move(96, 80);

    bar->setColour(QColor(20, 160, 60));
    EXPECT_EQ(colourAt({104, 70}), QColor(20, 160, 60));

    container->setGeometry(96, 60, 8, 60);
    bar->resize(8, 60);
    const int beforeResized = bar->paints;
    EXPECT_EQ(colourAt({104, 40}), QColor(20, 160, 60)) << "the taller bar, scaled from its bottom";
    EXPECT_GT(bar->paints, beforeResized);

    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, Qt::black);
    const int beforePalette = bar->paints;
    bar->setPalette(palette);
    colourAt({104, 70});
    EXPECT_GT(bar->paints, beforePalette) << "a new palette draws it anew";

    bar->later = QColor(40, 40, 200);
    bar->setColour(QColor(200, 200, 40));
    colourAt({104, 70});
    EXPECT_EQ(colourAt({104, 70}), QColor(40, 40, 200)) << "a change told as it is drawn shows next";
}

}  // namespace
