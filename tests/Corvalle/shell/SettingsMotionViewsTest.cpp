#include "Corvalle/shell/SettingsNewBadgeDot.h"
#include "Corvalle/shell/SettingsNewBadgeRegistry.h"
#include "Corvalle/shell/SettingsSidebar.h"
#include "Corvalle/shell/SettingsPageTransition.h"
#include "Corvalle/shell/SettingsTabBar.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>

namespace corvalle {
namespace {

using namespace std::chrono_literals;

TEST(NewBadgeDotTest, OnScreenTheDotScalesInAndOutBeforeItHides) {
    platform::test::SimScope sim;
    QWidget row;
    row.resize(200, 40);
    auto* dot = new SettingsNewBadgeDot(&row);
    dot->setVisible(false);  // off screen: at once
    EXPECT_TRUE(dot->isHidden());
    row.show();

    dot->setVisible(true);
    EXPECT_TRUE(dot->isVisible());
    EXPECT_EQ(dot->presence(), 0);
    sim.exec().advance(100ms);
    EXPECT_GT(dot->presence(), 0.4);
    EXPECT_LT(dot->presence(), 0.9);
    sim.exec().advance(150ms);
    EXPECT_EQ(dot->presence(), 1);

    dot->setVisible(false);
    EXPECT_FALSE(dot->isShown());
    sim.exec().advance(100ms);
    EXPECT_TRUE(dot->isVisible());  // still scaling out
    EXPECT_LT(dot->presence(), 0.6);
    sim.exec().advance(150ms);
    EXPECT_TRUE(dot->isHidden());

    dot->setVisible(true);  // back mid-way or not, it grows from where it is
    sim.exec().advance(50ms);
    dot->setVisible(false);
    dot->setVisible(true);
    sim.exec().advance(300ms);
    EXPECT_TRUE(dot->isVisible());
    EXPECT_EQ(dot->presence(), 1);
}

TEST(NewBadgeDotTest, AssistiveTechnologySkipsTheDot) {
    platform::test::SimScope sim;
    QWidget row;
    auto* dot = new SettingsNewBadgeDot(&row);
    row.show();
    ASSERT_TRUE(dot->isVisible());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(dot);
    ASSERT_NE(accessible, nullptr);
    EXPECT_TRUE(accessible->state().invisible);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(&row)->state().invisible);
}

TEST(SidebarDotTest, ATabsDotScalesOutWhenItsSettingsAreSeenAndIsThereAtOnceOffScreen) {
    platform::test::SimScope sim;
    auto registry = std::make_shared<SettingsNewBadgeRegistry>(
        QList<SettingsSearchItem>{{"a.x", "x", "", {}, 1, {}, {}, 0}, {"b.y", "y", "", {}, 2, {}, {}, 0}},
        [](const QString&) {});
    int selected = 1;
    SettingsSidebar sidebar([&] { return selected; }, [&](int id) { selected = id; });
    sidebar.setTabs({{1, "A", "gearshape", std::nullopt, false, std::nullopt, {}},
                     {2, "B", "gearshape", std::nullopt, false, std::nullopt, {}},
                     {3, "C", "gearshape", std::nullopt, false, std::nullopt, {}}});
    sidebar.setNewBadgeRegistry(registry);
    EXPECT_EQ(sidebar.newDotPresence(1), 1);
    EXPECT_EQ(sidebar.newDotPresence(3), 0);

    sidebar.show();
    registry->markTabSeen(1);
    sim.exec().advance(100ms);
    EXPECT_GT(sidebar.newDotPresence(1), 0.1);
    EXPECT_LT(sidebar.newDotPresence(1), 0.9);
    EXPECT_EQ(sidebar.newDotPresence(2), 1);
    sim.exec().advance(150ms);
    EXPECT_EQ(sidebar.newDotPresence(1), 0);
    EXPECT_EQ(sidebar.newDotPresence(2), 1);
}

TEST(PageSwitchTest, TheNewPageGrowsInFromItsBlurWhileTheOldOneFadesOut) {
    const SettingsPageSwitchLook start = settingsPageSwitchLook(0);
    EXPECT_EQ(start.incoming, kSettingsPageInserted);
    EXPECT_EQ(start.outgoing, kSettingsPageIdentity);
    const SettingsPageSwitchLook end = settingsPageSwitchLook(1);
    EXPECT_EQ(end.incoming, kSettingsPageIdentity);
    EXPECT_EQ(end.outgoing, kSettingsPageRemoved);
    const SettingsPageSwitchLook mid = settingsPageSwitchLook(0.5);
    EXPECT_DOUBLE_EQ(mid.incoming.blur, 3);
    EXPECT_DOUBLE_EQ(mid.outgoing.scale, 0.9975);
}

TEST(PageSwitchTest, ASwitchShowsTheOldPageFirstAndTheNewOneAloneOnceItEnds) {
    platform::test::SimScope sim;
    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::green));
    auto* layout = new QVBoxLayout(&window);
    const auto page = [](QColor color) {
        auto* w = new QWidget;
        w->setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, color);
        w->setPalette(palette);
        return w;
    };
    QWidget* old = page(Qt::red);
    layout->addWidget(old);
    window.resize(200, 200);
    window.show();
    layout->activate();
    const auto centre = [&] { return window.grab().toImage().pixelColor(100, 100); };
    ASSERT_EQ(centre(), QColor(Qt::red));

    SettingsPageSwitch pageSwitch(old);
    old->hide();
    old->deleteLater();
    QWidget* next = page(Qt::blue);
    layout->addWidget(next);
    next->show();
    pageSwitch.bringIn(next);
    EXPECT_GT(centre().red(), 240);  // the old page's picture still covers the new one
    sim.exec().advance(50ms);
    const QColor between = centre();
    EXPECT_GT(between.blue(), 20);
    EXPECT_GT(between.red(), 20);
    sim.exec().advance(250ms);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(centre(), QColor(Qt::blue));
}

// A window ground of green, under pages that leave parts of it showing; the ground is drawn by
// the window's background or by the pages' parent, which then covers all of itself.
class GroundedPageSwitchTest : public ::testing::TestWithParam<bool> {};

class PaintedGround : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::green); }
};

TEST_P(GroundedPageSwitchTest, TheGroundShowsThroughBothPicturesAndWhatLiesOverTheOldPageGoesWithIt) {
    platform::test::SimScope sim;
    const bool parentPaintsAllOfItself = GetParam();
    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(parentPaintsAllOfItself ? Qt::black : Qt::green));
    QWidget* parent = &window;
    auto* windowLayout = new QVBoxLayout(&window);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    if (parentPaintsAllOfItself) {
        parent = new PaintedGround;
        parent->setAttribute(Qt::WA_OpaquePaintEvent);
        windowLayout->addWidget(parent);
    }
    auto* layout = parent == &window ? windowLayout : new QVBoxLayout(parent);
    layout->setContentsMargins(10, 10, 10, 10);
    // A page painting `color` over its left half only.
    class HalfPage : public QWidget {
    public:
        explicit HalfPage(QColor color) : color_(color) {}

    protected:
        void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(0, 0, width() / 2, height(), color_); }

    private:
        QColor color_;
    };
    QWidget* old = new HalfPage(Qt::red);
    layout->addWidget(old);
    auto* over = new QWidget(parent);  // lies over the old page's top left corner
    over->setAutoFillBackground(true);
    over->setPalette(QPalette(Qt::yellow));
    over->setGeometry(10, 10, 30, 30);
    window.resize(200, 200);
    window.show();
    layout->activate();
    const auto at = [&](int x, int y) { return window.grab().toImage().pixelColor(x, y); };
    ASSERT_EQ(at(20, 20), QColor(Qt::yellow));

    SettingsPageSwitch pageSwitch(old);
    old->hide();
    old->deleteLater();
    over->hide();
    QWidget* next = new HalfPage(Qt::blue);
    layout->addWidget(next);
    next->show();
    pageSwitch.bringIn(next);
    EXPECT_EQ(at(20, 20), QColor(Qt::yellow));  // the old picture, as the window showed it
    EXPECT_EQ(at(60, 100), QColor(Qt::red));
    EXPECT_EQ(at(150, 100), QColor(Qt::green));
    sim.exec().advance(60ms);
    const QColor left = at(60, 100);
    EXPECT_GT(left.red(), 20);
    EXPECT_GT(left.blue(), 20);
    EXPECT_EQ(at(150, 100), QColor(Qt::green));  // the ground under both pages' pictures
    sim.exec().advance(250ms);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(at(60, 100), QColor(Qt::blue));
    EXPECT_EQ(at(150, 100), QColor(Qt::green));
}

INSTANTIATE_TEST_SUITE_P(WindowOrParent, GroundedPageSwitchTest, ::testing::Bool());

// The switch's first frame shows only the old page: the new one is drawn for it once it starts to
// show, as it is then.
TEST(PageSwitchTest, TheNewPageIsDrawnForTheSwitchOnceItStartsToShow) {
    platform::test::SimScope sim;
    QWidget window;
    auto* windowLayout = new QVBoxLayout(&window);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    auto* parent = new PaintedGround;
    parent->setAttribute(Qt::WA_OpaquePaintEvent);
    windowLayout->addWidget(parent);
    auto* layout = new QVBoxLayout(parent);
    class CountedPage : public QWidget {
    public:
        explicit CountedPage(QColor fill) : color(fill) {}
        QColor color;
        int paints = 0;

    protected:
        void paintEvent(QPaintEvent*) override {
            ++paints;
            QPainter(this).fillRect(rect(), color);
        }
    };
    auto* old = new CountedPage(Qt::black);
    layout->addWidget(old);
    window.resize(200, 200);
    window.show();
    layout->activate();
    const auto centre = [&] { return window.grab().toImage().pixelColor(100, 100); };
    ASSERT_EQ(centre(), QColor(Qt::black));

    SettingsPageSwitch pageSwitch(old);
    old->hide();
    old->deleteLater();
    auto* next = new CountedPage(Qt::white);
    layout->addWidget(next);
    next->show();
    pageSwitch.bringIn(next);
    EXPECT_EQ(next->paints, 0);
    next->color = Qt::blue;  // changed before it shows: the switch shows it so
    sim.exec().advance(50ms);
    EXPECT_GE(next->paints, 1);
    const QColor between = centre();
    EXPECT_GT(between.blue(), 20);
    EXPECT_EQ(between.red(), 0);  // no white from before
}

// A window drawn on screen: a page on its column's ground, and a popover of the window's own that
// can lie over the page.
struct ShownPages {
    class ColourPage : public QWidget {
    public:
        explicit ColourPage(QColor fill) : colour(fill) {}
        QColor colour;

    protected:
        void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
    };

    ShownPages() {
        auto* windowLayout = new QVBoxLayout(&window);
        windowLayout->setContentsMargins(0, 0, 0, 0);
        auto* column = new PaintedGround;
        column->setAttribute(Qt::WA_OpaquePaintEvent);
        windowLayout->addWidget(column);
        layout = new QVBoxLayout(column);
        layout->addWidget(old);
        popover->setAutoFillBackground(true);
        popover->setPalette(QPalette(Qt::yellow));
        popover->setGeometry(20, 20, 40, 40);
        popover->hide();
        window.resize(200, 200);
        window.show();
        for (int i = 0; i < 50 && !window.windowHandle()->isExposed(); ++i) sim.processQtEvents();
        sim.processQtEvents();
    }

    // Switches to a blue page, the popover gone with the switch's start.
    void switchPages() {
        SettingsPageSwitch pageSwitch(old);
        old->hide();
        old->deleteLater();
        popover->hide();
        auto* next = new ColourPage(Qt::blue);
        layout->addWidget(next);
        next->show();
        pageSwitch.bringIn(next);
    }

    QColor at(int x, int y) { return window.grab().toImage().pixelColor(x, y); }

    platform::test::SimScope sim;
    QWidget window;
    QVBoxLayout* layout = nullptr;
    ColourPage* old = new ColourPage(Qt::red);
    QWidget* popover = new QWidget(&window);
};

TEST(PageSwitchTest, TheOldPageGoesAsTheWindowLastShowedIt) {
    ShownPages pages;
    ASSERT_TRUE(pages.window.windowHandle()->isExposed());
    pages.old->colour = Qt::magenta;  // not drawn yet when the switch starts
    pages.switchPages();
    EXPECT_EQ(pages.at(100, 100), QColor(Qt::red));
    pages.sim.exec().advance(60ms);
    const QColor between = pages.at(100, 100);
    EXPECT_GT(between.red(), 20);
    EXPECT_GT(between.blue(), 20);
}

// A row under an opacity effect at full opacity (the settings pages dim some rows so, and leave
// the others at 1) is in the new page's picture.
TEST(PageSwitchTest, TheNewPagesPictureHoldsWhatCarriesAnEffect) {
    ShownPages pages;
    auto* next = new ShownPages::ColourPage(Qt::blue);
    auto* holder = new QWidget;
    (new QVBoxLayout(next))->addWidget(holder);
    auto* row = new ShownPages::ColourPage(Qt::yellow);
    row->setFixedSize(60, 40);
    auto* effect = new QGraphicsOpacityEffect(row);
    effect->setOpacity(1);  // a row not dimmed
    row->setGraphicsEffect(effect);
    (new QVBoxLayout(holder))->addWidget(row, 0, Qt::AlignRight);
    {
        SettingsPageSwitch pageSwitch(pages.old);
        pages.old->hide();
        pages.old->deleteLater();
        pages.layout->addWidget(next);
        next->show();
        pageSwitch.bringIn(next);
    }
    pages.sim.exec().advance(150ms);  // the new page's picture nearly opaque, the old one nearly gone
    const QPoint centre = row->mapTo(&pages.window, row->rect().center());
    const QColor shown = pages.at(centre.x(), centre.y());
    EXPECT_GT(shown.green(), 150) << qPrintable(shown.name());
}

// The window's picture of the old page would hold the popover too, which goes its own way.
TEST(PageSwitchTest, APopoverOverTheOldPageDoesNotGoWithIt) {
    ShownPages pages;
    pages.popover->show();
    pages.popover->raise();
    pages.sim.processQtEvents();
    ASSERT_EQ(pages.at(40, 40), QColor(Qt::yellow));
    pages.switchPages();
    EXPECT_EQ(pages.at(40, 40), QColor(Qt::red));
    EXPECT_EQ(pages.at(100, 100), QColor(Qt::red));
}

// What a new page brings along straight into the window during the switch, a window of its own
// or not, takes updates once the switch is over.
TEST(PageSwitchTest, WidgetsPutIntoTheWindowDuringASwitchTakeUpdatesAfterIt) {
    platform::test::SimScope sim;
    for (const bool ownWindow : {false, true}) {
        SCOPED_TRACE(ownWindow ? "own window" : "child");
        QWidget window;
        auto* column = new QWidget(&window);
        auto* layout = new QVBoxLayout(column);
        QWidget* old = new QWidget;
        layout->addWidget(old);
        window.resize(120, 120);
        column->resize(120, 120);
        window.show();
        QWidget* brought = nullptr;
        {
            SettingsPageSwitch pageSwitch(old);
            old->hide();
            brought = new QWidget(&window, ownWindow ? Qt::Tool : Qt::Widget);
            QWidget* next = new QWidget;
            layout->addWidget(next);
            next->show();
            pageSwitch.bringIn(next);
        }
        EXPECT_TRUE(window.updatesEnabled());
        EXPECT_TRUE(brought->updatesEnabled());
    }
}

TEST(TabBarSlideTest, TheCapsuleSlidesToTheNewButtonOnTheBarsCurve) {
    platform::test::SimScope sim;
    int selection = 1;
    SettingsTabBar bar({{1, QStringLiteral("Dock"), std::nullopt}, {2, QStringLiteral("Windows"), std::nullopt}},
                       [&selection] { return selection; }, [&selection](int id) { selection = id; });
    bar.resize(bar.sizeHint());
    bar.show();
    bar.selectionChanged();
    const QRectF first = bar.buttonRect(1);
    const QRectF second = bar.buttonRect(2);
    EXPECT_EQ(bar.shownCapsule(), first);
    selection = 2;
    bar.selectionChanged();
    sim.exec().advance(50ms);
    EXPECT_GT(bar.shownCapsule().x(), first.x() + 1);
    EXPECT_LT(bar.shownCapsule().x(), second.x() - 1);
    sim.exec().advance(150ms);
    EXPECT_EQ(bar.shownCapsule(), second);
}

}  // namespace
}  // namespace corvalle
