#include "FolderListFixture.h"

#include "VaroMint_Pro/folders/FolderSortControls.h"
#include "VaroMint_Pro/folders/list/FolderFanOutView.h"
#include "VaroMint_Pro/folders/list/FolderViewTransitions.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QDir>

#include <functional>

namespace varomint::test {
namespace {

namespace k = SettingsKeys;

class FolderFanOutAnimationTest : public FolderListFixture {
protected:
    void SetUp() override {
        FolderListFixture::SetUp();
        put("b.txt", 1, 0);
        put("a.txt", 1, 1);
        makeFolder("Sub");
        put("Sub/inner.txt");
        age("Sub", 2);
    }
    void setSpeed(double speed) { defaults().set(k::globalAnimationSpeed(), speed); }
    std::unique_ptr<FolderFanOutView> show() {
        auto view = std::make_unique<FolderFanOutView>(scanned(), folder(), [] {}, FolderFanOutView::Context{.panels = &panels});
        view->show();
        sim.processQtEvents();
        settle();
        sim.processQtEvents();
        return view;
    }
    void step(platform::Duration time) {
        sim.exec().advance(time);
        sim.processQtEvents();
    }
    static QStringList rowTitles(const FolderFanOutView& view) {
        QStringList titles;
        if (QWidget* rows = view.findChild<QWidget*>("folderRows"))
            for (const DrawerActionRow* row : rows->findChildren<DrawerActionRow*>()) titles.push_back(row->options().title);
        return titles;
    }
    static void toggleSort(FolderFanOutView& view) { view.findChild<FolderSortHamburger*>("folderSortToggle")->toggle(); }
    // Kept for looking at; the test's result does not depend on it.
    static void keepPicture(FolderFanOutView& view, const QString& name) {
        const QString dir = QDir::currentPath() + QStringLiteral("/folderlist-shots");
        QDir().mkpath(dir);
        view.grab().save(dir + u'/' + name + QStringLiteral(".png"));
    }

    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator panels{screenMemory};
};

TEST_F(FolderFanOutAnimationTest, TheSortOptionsGrowFromTheTopAndFadeInAndOut) {
    auto view = show();
    toggleSort(*view);
    sim.processQtEvents();
    ScaleFadeTransition* options = view->sortOptionsTransition();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isAnimating());
    step(60ms);
    EXPECT_GT(options->presence(), 0.05);
    EXPECT_LT(options->presence(), 0.95);
    EXPECT_GT(options->drawnScale(), 0.97);
    EXPECT_LT(options->drawnScale(), 1.0);
    EXPECT_FALSE(options->content().isVisible());  // drawn from its picture while it moves
    keepPicture(*view, "sort-options-entering");
    step(1s);
    EXPECT_DOUBLE_EQ(options->presence(), 1);
    EXPECT_TRUE(options->content().isVisible());

    toggleSort(*view);
    sim.processQtEvents();
    step(60ms);
    // Still in place while it leaves, though the list already counts it closed.
    ASSERT_EQ(view->sortOptionsTransition(), options);
    EXPECT_FALSE(view->model().showSortAttributePicker());
    EXPECT_GT(options->presence(), 0.05);
    EXPECT_LT(options->presence(), 0.95);
    step(1s);
    EXPECT_EQ(view->sortOptionsTransition(), nullptr);
    EXPECT_EQ(view->findChild<QWidget*>("folderSortOptions"), nullptr);
}

TEST_F(FolderFanOutAnimationTest, AtTheHighestSpeedTheSortOptionsComeAndGoAtOnce) {
    setSpeed(4.0);
    auto view = show();
    toggleSort(*view);
    sim.processQtEvents();
    ASSERT_NE(view->sortOptionsTransition(), nullptr);
    EXPECT_FALSE(view->sortOptionsTransition()->isAnimating());
    EXPECT_DOUBLE_EQ(view->sortOptionsTransition()->presence(), 1);
    EXPECT_TRUE(view->sortOptionsTransition()->content().isVisible());
    toggleSort(*view);
    sim.processQtEvents();
    EXPECT_EQ(view->sortOptionsTransition(), nullptr);
}

// Each change of the level or of the sort blends the old content into the new on its spring;
// the new rows are in place at once.
TEST_F(FolderFanOutAnimationTest, NavigationAndSortChangesBlendTheOldContentIntoTheNew) {
    struct Case {
        const char* name;
        std::function<void(FolderFanOutModel&)> change;
        QStringList rowsAfter;
    };
    const DockItem sub = DockItem::Folder{.path = path("Sub"), .name = "Sub"};
    const std::vector<Case> cases{
        {"sort by name", [](FolderFanOutModel& m) { m.selectSortOrder(FolderSortOrder::name); }, {"a.txt", "b.txt", "Sub"}},
        // Newest first, unsorted, then oldest first.
        {"cycle direction twice",
         [](FolderFanOutModel& m) {
             m.cycleSortDirection();
             m.cycleSortDirection();
         },
         {"Sub", "a.txt", "b.txt"}},
        {"into a subfolder", [sub](FolderFanOutModel& m) { m.activateItem(sub, true); }, {"inner.txt"}},
    };
    for (const double speed : {1.0, 4.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at speed " << speed);
            defaults().set(k::folderSortOrders(), {});
            defaults().set(k::folderSortDisabled(), {});
            defaults().set(k::folderSortReversed(), {});
            setSpeed(speed);
            auto view = show();
            ASSERT_EQ(ContentCrossfade::running(*view), nullptr);
            c.change(view->model());
            sim.processQtEvents();
            settle();  // the subfolder's listing, without moving time
            sim.processQtEvents();
            EXPECT_EQ(rowTitles(*view), c.rowsAfter);
            ContentCrossfade* fade = ContentCrossfade::running(*view);
            if (speed >= 4.0) {
                EXPECT_EQ(fade, nullptr);
                continue;
            }
            ASSERT_NE(fade, nullptr);
            step(50ms);
            EXPECT_GT(fade->opacity(), 0.05);
            EXPECT_LT(fade->opacity(), 0.95);
            if (c.rowsAfter.size() == 1) keepPicture(*view, "into-subfolder-blending");
            step(1s);
            EXPECT_EQ(ContentCrossfade::running(*view), nullptr);
        }
    }
}

TEST_F(FolderFanOutAnimationTest, GoingBackBlendsToo) {
    auto view = show();
    view->model().activateItem(DockItem::Folder{.path = path("Sub"), .name = "Sub"}, true);
    settle();
    step(1s);
    ASSERT_EQ(rowTitles(*view), QStringList{"inner.txt"});
    view->model().navigateBack();
    sim.processQtEvents();
    EXPECT_EQ(rowTitles(*view), (QStringList{"b.txt", "a.txt", "Sub"}));
    ContentCrossfade* fade = ContentCrossfade::running(*view);
    ASSERT_NE(fade, nullptr);
    step(50ms);
    // Both signals of the change (level, then items) run one blend from the subfolder's picture.
    EXPECT_EQ(view->findChildren<QWidget*>("folderContentCrossfade").size(), 1);
    EXPECT_GT(fade->opacity(), 0.05);
    EXPECT_LT(fade->opacity(), 0.95);
}

}  // namespace
}  // namespace varomint::test
