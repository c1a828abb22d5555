#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsFoldState.h"
#include "Corvalle/shell/SettingsEnvironment.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsNewBadgeRegistry.h"
#include "Corvalle/shell/SettingsNewBadgeSlot.h"
#include "Corvalle/shell/SettingsScrollablePage.h"
#include "Corvalle/shell/SettingsSearchField.h"
#include "Corvalle/shell/SettingsSearchResults.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "Corvalle/shell/SettingsTabbedPage.h"
#include "Corvalle/shell/SettingsWindow.h"
#include "Corvalle/shell/SimpleSettingsView.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "support/KeyEvents.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

QWidget* row(const QString& id) {
    auto* w = new QWidget;
    w->setFixedHeight(60);
    corvalle::settingsSearchTarget(*w, id);
    corvalle::settingsNewBadge(*w, id);
    return w;
}

class SettingsShellViewsTest : public ::testing::Test {
protected:
    SettingsShellViewsTest() {
        environment.install(host);
        new QVBoxLayout(&host);
        host.layout()->setContentsMargins(0, 0, 0, 0);
        host.setAttribute(Qt::WA_DontShowOnScreen);
        host.resize(600, 400);
    }
    void settle() {
        sim.processQtEvents();
        sim.exec().advance(1ms);
        sim.processQtEvents();
    }

    platform::test::SimScope sim{platform::sim::Scenario{}};
    corvalle::SettingsNewBadgeSlot slot;
    corvalle::SettingsEnvironment environment{&slot};
    QWidget host;
};

TEST_F(SettingsShellViewsTest, APageScrollsItsTargetToTheMiddleOrShowsTheHint) {
    auto* page = new corvalle::SettingsScrollablePage;
    for (int i = 0; i < 30; ++i) page->addRow(row(QString("general.row%1").arg(i)));
    host.layout()->addWidget(page);
    host.show();
    settle();
    ASSERT_TRUE(page->mountedTargetIDs().contains("general.row20"));

    environment.setScrollTarget("general.row20");
    sim.exec().advance(50ms);
    // Row 20 of 60 pt rows 8 apart, its middle brought to the middle of the 400 pt view.
    const int middle = 8 + 20 * (60 + 8) + 30;
    EXPECT_NEAR(page->scrollDestination(), middle - 200, 2);
    // On its way there on the scroll spring, and there once it rests.
    QScrollBar* bar = nullptr;
    for (QScrollBar* b : page->findChildren<QScrollBar*>())
        if (b->orientation() == Qt::Vertical && b->maximum() > 0) bar = b;
    ASSERT_NE(bar, nullptr);
    sim.exec().advance(100ms);
    EXPECT_GT(bar->value(), 0);
    EXPECT_LT(bar->value(), middle - 200 - 10);
    sim.exec().advance(2s);
    EXPECT_NEAR(bar->value(), middle - 200, 2);

    environment.setScrollTarget("general.missing");
    sim.exec().advance(1200ms);
    EXPECT_TRUE(page->showsUnreachableHint());
}

TEST_F(SettingsShellViewsTest, RowsShownCountAsSeenButFoldedOnesOnlyOnceOpened) {
    QStringList seen;
    slot.setCurrent(std::make_shared<corvalle::SettingsNewBadgeRegistry>(
        QList<corvalle::SettingsSearchItem>{{"general.shown", "", "", {}, 4, {}, {}, 0},
                                            {"general.folded", "", "", {}, 4, {}, {}, 0}},
        [&seen](const QString& id) { seen.append(id); }));
    auto* page = new corvalle::SettingsScrollablePage;
    page->addRow(row("general.shown"));
    auto* folded = new QWidget;
    auto* column = new QVBoxLayout(folded);
    column->addWidget(row("general.folded"));
    auto* section = new corvalle::SettingsAdvancedSection("Advanced", std::nullopt, true, true, 24, folded);
    page->addRow(section);
    host.layout()->addWidget(page);
    host.show();
    settle();
    EXPECT_EQ(seen, QStringList{"general.shown"});

    section->foldState()->setExpanded(true);
    settle();
    EXPECT_EQ(seen, (QStringList{"general.shown", "general.folded"}));
}

TEST_F(SettingsShellViewsTest, AFoldedSectionOpensForATargetInsideIt) {
    auto* page = new corvalle::SettingsScrollablePage;
    auto* folded = new QWidget;
    auto* column = new QVBoxLayout(folded);
    column->addWidget(row("general.inside"));
    auto* section = new corvalle::SettingsAdvancedSection("Advanced", std::nullopt, true, true, 24, folded);
    page->addRow(section);
    host.layout()->addWidget(page);
    host.show();
    settle();
    environment.setScrollTarget("general.inside");
    EXPECT_TRUE(section->foldState()->isExpanded());
    sim.exec().advance(2s);
    EXPECT_FALSE(page->showsUnreachableHint());
}

TEST_F(SettingsShellViewsTest, ATabbedPageSwitchesToTheSubTabOfTheTarget) {
    auto* page = new corvalle::SettingsTabbedPage({{1, "One", std::nullopt}, {2, "Two", std::nullopt}}, 1,
                                                  {{"dock.two", 2}}, [](int) { return new QWidget; });
    host.layout()->addWidget(page);
    host.show();
    settle();
    environment.setScrollTarget("dock.Two");
    EXPECT_EQ(page->selection(), 1);
    environment.setScrollTarget("dock.two");
    EXPECT_EQ(page->selection(), 2);
    environment.setScrollTarget(std::nullopt);
    EXPECT_EQ(page->selection(), 2);
}

TEST_F(SettingsShellViewsTest, ASearchedRowsWashFadesInAndOutOnThePlatformClock) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    QWidget* target = row("general.size");
    column->addWidget(target);
    host.layout()->addWidget(box);
    host.show();
    settle();
    QWidget* wash = nullptr;
    for (QWidget* w : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != target && w->testAttribute(Qt::WA_TransparentForMouseEvents)) wash = w;
    ASSERT_NE(wash, nullptr);
    EXPECT_TRUE(wash->isHidden());
    environment.setScrollTarget("general.size");
    sim.exec().advance(300ms);
    EXPECT_TRUE(wash->isVisible());
    sim.exec().advance(3s);
    EXPECT_TRUE(wash->isHidden());
}

TEST_F(SettingsShellViewsTest, EscapeEmptiesTheQueryThenGivesUpFocus) {
    corvalle::SettingsSearchEngine engine({{"a.b", "Dock", "", {}, 1, {}, {}, 0}}, {});
    auto* field = new corvalle::SettingsSearchField(engine);
    host.layout()->addWidget(field);
    host.show();
    QApplication::setActiveWindow(&host);
    field->lineEdit()->setFocus();
    engine.setQuery("  ");
    EXPECT_EQ(field->lineEdit()->text(), "  ");
    EXPECT_TRUE(field->showsClearButton());

    const auto escape = [field] { return keyboard::press(*field->lineEdit(), Qt::Key_Escape); };
    EXPECT_TRUE(escape());
    EXPECT_TRUE(engine.query().isEmpty());
    EXPECT_FALSE(field->showsClearButton());
    EXPECT_TRUE(field->lineEdit()->hasFocus());
    EXPECT_TRUE(escape());
    EXPECT_FALSE(field->lineEdit()->hasFocus());
}

TEST_F(SettingsShellViewsTest, TheRootShowsSearchOnlyWithACatalogueAndResultsWhileAQueryIsTyped) {
    corvalle::SimpleSettingsView root({{4, "General", "gearshape", {}, false, {}, {}}}, 4,
                                      [](int) { return new corvalle::SettingsScrollablePage; }, slot);
    root.setAttribute(Qt::WA_DontShowOnScreen);
    root.show();
    EXPECT_EQ(root.searchField(), nullptr);
    root.setCatalogue({{"general.a", "Dock", "", {}, 4, {}, {}, 0}}, {}, nullptr);
    ASSERT_NE(root.searchField(), nullptr);
    EXPECT_EQ(root.dropdown(), nullptr);
    root.model().searchEngine()->setQuery(" ");
    ASSERT_NE(root.dropdown(), nullptr);
    EXPECT_TRUE(root.dropdown()->isVisible());
    root.model().searchEngine()->setQuery("");
    sim.processQtEvents();
    EXPECT_EQ(root.dropdown(), nullptr);
}

TEST_F(SettingsShellViewsTest, TheClearButtonAndTheDropdownSpringInAndOut) {
    corvalle::SimpleSettingsView root({{4, "General", "gearshape", {}, false, {}, {}}}, 4,
                                      [](int) { return new corvalle::SettingsScrollablePage; }, slot);
    root.setAttribute(Qt::WA_DontShowOnScreen);
    root.resize(700, 500);
    root.show();
    root.setCatalogue({{"general.a", "Dock", "", {}, 4, {}, {}, 0}}, {}, nullptr);
    corvalle::SettingsSearchField* field = root.searchField();
    ASSERT_NE(field, nullptr);
    settle();
    root.model().searchEngine()->setQuery("d");
    ASSERT_NE(root.dropdown(), nullptr);
    EXPECT_LT(root.dropdown()->presence(), 0.01);
    EXPECT_LT(field->clearButtonPresence(), 0.01);
    sim.exec().advance(50ms);
    EXPECT_GT(root.dropdown()->presence(), 0.2);
    EXPECT_LT(root.dropdown()->presence(), 0.95);
    EXPECT_GT(field->clearButtonPresence(), 0.2);
    EXPECT_LT(field->clearButtonPresence(), 0.97);
    sim.exec().advance(1s);
    EXPECT_EQ(root.dropdown()->presence(), 1);
    EXPECT_EQ(field->clearButtonPresence(), 1);

    root.model().searchEngine()->setQuery("");
    EXPECT_EQ(root.dropdown(), nullptr);
    EXPECT_FALSE(field->showsClearButton());
    sim.exec().advance(50ms);
    EXPECT_TRUE(field->findChild<QToolButton*>()->isVisible());  // scaling out
    EXPECT_GT(field->clearButtonPresence(), 0.03);
    sim.exec().advance(1s);
    EXPECT_FALSE(field->findChild<QToolButton*>()->isVisible());
}

}  // namespace

namespace {

TEST(SettingsWindowClose, ClosingTheWindowRetiresTheOpenTabsDotsAndUnpublishesTheRegistry) {
    platform::test::SimScope sim{"default"};
    corvalle::SettingsNewBadgeSlot slot;
    const auto registry = std::make_shared<corvalle::SettingsNewBadgeRegistry>(
        QList<corvalle::SettingsSearchItem>{{"general.new", "New", "", {}, 4, {}, {}, 0}}, [](const QString&) {});
    corvalle::SettingsWindow window(
        "VaroMint Pro",
        [&]() -> std::unique_ptr<QWidget> {
            auto root = std::make_unique<corvalle::SimpleSettingsView>(
                QList<corvalle::SettingsTab>{{4, "General", "gearshape", {}, false, {}, {}}}, 4,
                [](int) { return new corvalle::SettingsScrollablePage; }, slot);
            root->setCatalogue({{"general.new", "New", "", {}, 4, {}, {}, 0}}, {}, registry);
            return root;
        },
        {1040, 680}, {760, 520}, true, sim.platform());
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.presentContent(std::nullopt, std::nullopt);
    ASSERT_EQ(slot.current(), registry);
    EXPECT_TRUE(registry->hasNewItems(4));

    window.close();
    EXPECT_FALSE(registry->hasNewItems(4));
    EXPECT_EQ(slot.current(), nullptr);
}

}  // namespace
