#include "DockProgramFixture.h"

#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/systemwidgets/clock/ClockWidgetContent.h"
#include "VaroMint_Pro/systemwidgets/battery/BatteryWidgetContent.h"
#include "VaroMint_Pro/widgets/content/WidgetSymbolContent.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"
#include "VaroMint_Pro/dock/interaction/DragOnlyDropReceiver.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

#include <QWheelEvent>
#include "VaroMint_Pro/dock/icons/tooltips/TooltipOverlay.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"

#include "Platform/sim/SimInput.h"

#include <QEnterEvent>
#include <QImage>

#include <chrono>

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

namespace {

// The program with a profile pinning Mail and a stack of three widgets whose home is the clock.
class WidgetStackProgramTest : public DockProgramTest {
protected:
    WidgetStackProgramTest() {
        varomint::WidgetStackConfig stack;
        stack.id = QStringLiteral("stack-home");
        stack.slotSize = varomint::WidgetStackSlotSize::double_;
        for (const char* type : {"clock", "battery", "weather"})
            stack.widgetInstances.append({.id = QString::fromLatin1(type) + "-1", .typeId = QString::fromLatin1(type)});
        stack.primaryIndex = 0;
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.stackEdits().addWidgetStack(stack);
            profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail"),
                                                   varomint::DockItem::WidgetStackReference{stack.id}})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
        set(K::widgetAutoReturnDelay(), 4.0);
    }

    varomint::WidgetStackView* tile() { return stackTile(QStringLiteral("stack-home")); }
    // What the tile draws now: the type of its page's widget.
    QString shownWidget() {
        varomint::WidgetStackView* view = tile();
        QWidget* page = view ? view->pageContentWidget() : nullptr;
        if (qobject_cast<varomint::ClockWidgetContent*>(page)) return QStringLiteral("clock");
        if (qobject_cast<varomint::BatteryWidgetContent*>(page)) return QStringLiteral("battery");
        auto* content = qobject_cast<varomint::WidgetSymbolContent*>(page);
        return content ? content->typeId() : QString();
    }
    // The pointer comes to rest on the tile (where the dock's frame registry has it), then one
    // notch of a plain wheel there.
    void scrollOverTile(int angle) {
        varomint::WidgetStackView* view = tile();
        ASSERT_TRUE(view);
        turnWheelOver(*view, angle);
    }
};

TEST_F(WidgetStackProgramTest, TheStackPagesOnScrollAndReturnsToItsHomeAfterTheDelay) {
    launch();
    sim.exec().advance(2s);
    settle();
    ASSERT_TRUE(tile());
    EXPECT_EQ(shownWidget(), "clock");
    EXPECT_EQ(tile()->tileID(), "widgetStack-stack-home");

    scrollOverTile(-120);
    EXPECT_EQ(tile()->context().activeIndex, 1);
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(shownWidget(), "battery");
    // Resting on the tile names its widget in the dock's tooltip.
    const auto& tooltip = container(mainKey())->tooltipOverlay()->inputs().tooltip;
    ASSERT_TRUE(tooltip.has_value());
    EXPECT_EQ(tooltip->name, "Battery");
    EXPECT_EQ(tooltip->anchorId, "widgetStack-stack-home");
    // Paging stays with the dock: the library keeps the stack as it was saved.
    EXPECT_EQ(profiles().widgetStackConfig("stack-home")->activeIndex, 0);

    sim.exec().advance(2s);
    settle();
    EXPECT_EQ(shownWidget(), "battery");
    sim.exec().advance(2s);
    settle();
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(tile()->context().activeIndex, 0);
    EXPECT_EQ(shownWidget(), "clock");
}

// The program with a stack whose home is the trash widget beside the clock, in the middle of
// the row, where outside drops are taken by the row's receivers.
class DropTargetStackProgramTest : public DockProgramTest {
protected:
    DropTargetStackProgramTest() {
        varomint::WidgetStackConfig stack;
        stack.id = QStringLiteral("stack-bin");
        for (const char* type : {"trash", "clock"})
            stack.widgetInstances.append({.id = QString::fromLatin1(type) + "-1", .typeId = QString::fromLatin1(type)});
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.stackEdits().addWidgetStack(stack);
            profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail"), varomint::DockItem::WidgetStackReference{stack.id},
                                                   app("com.apple.Safari", "Safari")})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
    }

    // Whether a receiver of outside drops on the row takes drags somewhere over the tile.
    bool receiversCover(varomint::WidgetStackView& view) {
        varomint::DockContainerView* c = container(mainKey());
        bool covered = false, found = false;
        for (auto* receiver : c->findChildren<varomint::DragOnlyDropReceiver*>()) {
            auto* host = qobject_cast<QWidget*>(receiver->parent());
            if (!host || !host->isAncestorOf(&view)) continue;
            found = true;
            const QRectF tile(QPointF(view.mapTo(host, QPoint(0, 0))), QSizeF(view.size()));
            for (const QRectF& segment : receiver->segments())
                if (segment.intersected(tile.adjusted(1, 1, -1, -1)).isValid()) covered = true;
        }
        EXPECT_TRUE(found) << "a receiver lies over the row";
        return covered;
    }
};

// Drags over a stack showing the trash reach the trash, not the row; on another page the row
// takes them again. Both kinds of outside drop the row takes leave the tile out.
TEST_F(DropTargetStackProgramTest, TheRowsDropReceiversLeaveOutAStackWhileItShowsADropTarget) {
    launch();
    sim.exec().advance(2s);
    settle();
    for (const varomint::DockExternalDropBehavior behaviour :
         {varomint::DockExternalDropBehavior::injectIntoDock, varomint::DockExternalDropBehavior::dragToApp}) {
        SCOPED_TRACE(int(behaviour));
        set(K::dockExternalDropBehavior(), behaviour);
        sim.exec().advance(1s);
        settle();
        varomint::WidgetStackView* view = stackTile(QStringLiteral("stack-bin"));
        ASSERT_TRUE(view);
        ASSERT_EQ(view->context().activeTypeId(), "trash");
        EXPECT_FALSE(receiversCover(*view)) << "the trash takes the drops over it";

        view->setActiveIndex(1, false);
        settle();
        EXPECT_TRUE(receiversCover(*view)) << "the clock takes no drops: the row does";
        view->setActiveIndex(0, false);
        settle();
        EXPECT_FALSE(receiversCover(*view));
    }
}

// A press between the tile and the screen edge, in the 20 points below the tile of a bottom
// dock, reaches the tile: a right click there opens the clock's panel.
TEST_F(WidgetStackProgramTest, APressJustBelowTheTileTowardsTheScreenEdgeReachesIt) {
    launch();
    sim.exec().advance(2s);
    settle();
    varomint::WidgetStackView* view = tile();
    ASSERT_TRUE(view);
    ASSERT_EQ(shownWidget(), "clock");
    varomint::DockContainerView* c = container(mainKey());
    QWidget* window = view->window();
    const QRect onWindow(view->mapTo(window, QPoint(0, 0)), view->size());
    const QPointF below(onWindow.center().x(), onWindow.bottom() + 3);
    ASSERT_TRUE(window->rect().contains(below.toPoint())) << "the dock window reaches below the tile";
    const std::optional<QRectF> onScreen = c->frameRegistry().toScreen(QRectF(below, QSizeF(1, 1)));
    ASSERT_TRUE(onScreen);
    sim.input().moveTo(onScreen->topLeft());
    send(*c, QEvent::MouseMove, below);
    sim.exec().advance(50ms);
    send(*c, QEvent::MouseButtonPress, below, Qt::RightButton, Qt::RightButton);
    send(*c, QEvent::MouseButtonRelease, below, Qt::RightButton);
    settle();
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(panels().currentlyDisplayedID(), view->tileID()) << "the clock's panel opens";
}

namespace {

// How many pixels a widget draws dark and opaque: its clock face and texts.
int darkPixels(const QImage& picture) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.alpha() > 200 && c.red() < 60 && c.green() < 60 && c.blue() < 60) ++n;
        }
    return n;
}

}  // namespace

// A widget's content scale draws it smaller or larger in its card, as the settings slider offers
// from 0.5 to 1.5, while the tile keeps its size.
TEST_F(WidgetStackProgramTest, AWidgetsContentScaleDrawsItSmallerOrLargerInAFrameOfTheSameSize) {
    launch();
    sim.exec().advance(2s);
    settle();
    ASSERT_TRUE(tile());
    const QSize size = tile()->size();
    const auto drawnAt = [&](double scale) {
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            varomint::WidgetStackConfig stack = *profiles.widgetStackConfig(QStringLiteral("stack-home"));
            stack.widgetInstances[0].contentScale = scale;
            profiles.stackEdits().addWidgetStack(stack);
        });
        sim.exec().advance(1s);
        settle();
        EXPECT_TRUE(tile());
        if (!tile()) return 0;
        EXPECT_EQ(tile()->size(), size);
        savePicture(*tile(), QStringLiteral("widget-stack-content-scale-%1").arg(int(scale * 100)));
        return darkPixels(tile()->grab().toImage());
    };
    const int plain = drawnAt(1.0);
    ASSERT_GT(plain, 100) << "the clock draws its face and time";
    struct Case {
        double scale;
        double least, most;  // of the plain drawing
    };
    // The drawing's area goes with the square of the scale; a larger one is cut at the card.
    for (const Case& c : {Case{0.5, 0.1, 0.45}, Case{1.5, 1.4, 2.6}}) {
        SCOPED_TRACE(c.scale);
        const int drawn = drawnAt(c.scale);
        EXPECT_GE(drawn, plain * c.least);
        EXPECT_LE(drawn, plain * c.most);
    }
}

}  // namespace
