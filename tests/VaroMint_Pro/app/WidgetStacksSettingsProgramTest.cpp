// The Stacks tab of the running program's settings window, used as a user uses it: a stack made
// and edited there reaches the dock at once and is still there after a restart.

#include "SettingsWindowProgramFixture.h"
#include "fixtures/TestPictures.h"

#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsTextField.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/files/Locations.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settingspages/ReorderableList.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/SettingsRelatedLink.h"
#include "Corvalle/controls/SettingsReorderableList.h"
#include "VaroMint_Pro/settingspages/widgets/AddWidgetList.h"
#include "VaroMint_Pro/settingspages/SettingsListAddButton.h"
#include "VaroMint_Pro/settingspages/widgets/SlotSizeSelector.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetContentScaleSlider.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include <QSlider>
#include "VaroMint_Pro/settingspages/widgets/WidgetPickerCard.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetStackInlineEditor.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetStackWidgetRow.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetsSettingsSection.h"
#include "VaroMint_Pro/settingspages/calendar/CalendarWidgetOptionsView.h"
#include "VaroMint_Pro/settingspages/marketplace/MarketplaceWidgetOptionsView.h"
#include "VaroMint_Pro/settingspages/quickactions/QuickActionsWidgetOptions.h"
#include "VaroMint_Pro/settingspages/widgets/ClockWidgetOptions.h"
#include "VaroMint_Pro/widgets/catalogue/WidgetCatalogue.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"
#include "VaroMint_Pro/dock/window/DockContainerView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include <algorithm>
#include <chrono>

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;

namespace {

class WidgetStacksSettingsProgramTest : public SettingsWindowProgramFixture {
protected:
    WidgetStacksSettingsProgramTest() {
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail")})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
        start();
    }

    varomint::WidgetsSettingsSection* stacksTab() {
        QWidget* page = openTab(1);
        return page ? page->findChild<varomint::WidgetsSettingsSection*>() : nullptr;
    }
    void flush() {
        for (int i = 0; i < 10; ++i) {
            sim.exec().advance(50ms);
            sim.processQtEvents();
        }
        settle();
    }
    // The id of a new stack made with "Add Stack" on `tab`, its editor open; none when a step fails.
    std::optional<QString> newStack(varomint::WidgetsSettingsSection& tab) {
        tab.createStack();
        flush();
        const std::optional<QString> id = tab.editingStackId();
        return id && tab.editor() ? id : std::nullopt;
    }
    // A new stack of widgets of `types`, placed on the running dock, its editor open on the tab;
    // none when a step fails.
    std::optional<QString> placedStack(const QStringList& types) {
        varomint::WidgetsSettingsSection* tab = stacksTab();
        if (!tab) return std::nullopt;
        const std::optional<QString> id = newStack(*tab);
        if (!id) return std::nullopt;
        for (const QString& type : types) {
            tab->editor()->addWidget(definition(type));
            flush();
        }
        tab->addToDockMenu()->menu()->actions().first()->trigger();
        flush();
        if (!stackTile(*id)) return std::nullopt;
        tab = stacksTab();
        if (!tab) return std::nullopt;
        tab->select(*id);
        flush();
        return tab->editor() ? id : std::nullopt;
    }
    static varomint::WidgetDefinition definition(const QString& typeId) {
        return *varomint::builtInWidgetDefinition(typeId);
    }
};

TEST_F(WidgetStacksSettingsProgramTest, AStackMadeAndEditedOnTheTabReachesTheDockAtOnceAndSurvivesARestart) {
    varomint::WidgetsSettingsSection* tab = stacksTab();
    ASSERT_NE(tab, nullptr);
    const std::optional<QString> created = newStack(*tab);
    ASSERT_TRUE(created);
    const QString id = *created;
    varomint::WidgetStackInlineEditor* editor = tab->editor();
    ASSERT_NE(editor, nullptr);

    QLineEdit* name = editor->nameField()->field();
    EXPECT_EQ(name->text(), "New Stack");
    name->selectAll();
    name->insert(QStringLiteral("Desk"));
    editor->slotSizeSelector()->tile(varomint::WidgetStackSlotSize::double_)->click();
    // Each widget picked from the add-widget list.
    for (const char* type : {"clock", "battery", "weather"}) {
        tab->editor()->addWidgetButton()->click();
        flush();
        auto* list = qobject_cast<varomint::AddWidgetList*>(tab->editor()->addWidgetList());
        ASSERT_NE(list, nullptr) << type;
        varomint::WidgetPickerCard* card = nullptr;
        for (varomint::WidgetPickerCard* each : list->cards())
            if (each->definition().id == QLatin1String(type)) card = each;
        ASSERT_NE(card, nullptr) << type;
        card->click();
        flush();
        EXPECT_EQ(tab->editor()->addWidgetList(), nullptr) << "the list closes after a pick";
    }
    ASSERT_EQ(tab->editor()->rows().size(), 3);
    tab->editor()->rows().at(2)->removeButton()->click();  // weather
    flush();
    tab->editor()->rows().at(0)->downButton()->click();  // battery first
    flush();
    tab->editor()->rows().at(0)->starButton()->click();
    flush();

    // Placed through its "Add to Dock" menu: the profile's dock shows it at once.
    QToolButton* addToDock = tab->addToDockMenu();
    ASSERT_NE(addToDock, nullptr);
    ASSERT_TRUE(addToDock->isEnabled());
    const QList<QAction*> choices = addToDock->menu()->actions();
    ASSERT_EQ(choices.size(), 1);
    EXPECT_EQ(choices.first()->text(), "home");
    choices.first()->trigger();
    flush();
    varomint::WidgetStackView* tile = stackTile(id);
    ASSERT_NE(tile, nullptr) << "the stack is on the running dock";
    EXPECT_EQ(tile->fields().stack.name, "Desk");
    EXPECT_EQ(tile->fields().stack.slotSize, varomint::WidgetStackSlotSize::double_);
    EXPECT_EQ(tile->fields().stack.widgetIds(), (QStringList{"battery", "clock"}));
    EXPECT_EQ(tile->fields().stack.primaryIndex, 0);
    // Back on the tab (placing it asks for the profile's pinned items), it is placed.
    tab = stacksTab();
    ASSERT_NE(tab, nullptr);
    tab->select(id);
    flush();
    ASSERT_NE(tab->editor(), nullptr);
    EXPECT_EQ(tab->addToDockMenu()->menu()->actions().first()->text(), "Already in every enabled dock profile");

    // An edit after placing it reaches the tile at once.
    tab->editor()->slotSizeSelector()->tile(varomint::WidgetStackSlotSize::single)->click();
    flush();
    EXPECT_EQ(profiles().widgetStackConfig(id)->slotSize,
              varomint::WidgetStackSlotSize::single);
    tile = stackTile(id);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->fields().stack.slotSize, varomint::WidgetStackSlotSize::single);

    restart();
    varomint::WidgetStackView* again = stackTile(id);
    ASSERT_NE(again, nullptr) << "after the restart";
    EXPECT_EQ(again->fields().stack.name, "Desk");
    EXPECT_EQ(again->fields().stack.widgetIds(), (QStringList{"battery", "clock"}));
    EXPECT_EQ(again->fields().stack.slotSize, varomint::WidgetStackSlotSize::single);
    varomint::WidgetsSettingsSection* reopened = stacksTab();
    ASSERT_NE(reopened, nullptr);
    QStringList listed;
    for (const varomint::WidgetStackConfig& stack : reopened->userStacks()) listed.append(stack.displayName());
    EXPECT_TRUE(listed.contains("Desk"));
    EXPECT_TRUE(reopened->placementSummary(*profiles().widgetStackConfig(id))
                    .endsWith(" · 1 dock profile"));
}

// "Add to Dock" leads to the Apps & Profiles tab, which opens the profile's pinned items on the
// placed stack and keeps it there: the page holds the row it was asked to reveal, so it never
// tells the user the setting is not visible.
TEST_F(WidgetStacksSettingsProgramTest, AddToDockRevealsThePlacedStackOnTheAppsTab) {
    varomint::WidgetsSettingsSection* tab = stacksTab();
    ASSERT_NE(tab, nullptr);
    const std::optional<QString> id = newStack(*tab);
    ASSERT_TRUE(id);
    tab->editor()->addWidget(definition(QStringLiteral("clock")));
    flush();
    tab->addToDockMenu()->menu()->actions().first()->trigger();
    ASSERT_NE(settingsView(), nullptr);
    bool hinted = false;
    // Past the page's wait for its target and the notice it would show after it.
    for (int step = 0; step < 40; ++step) {
        pass(100ms);
        auto* page = qobject_cast<varomint::DockSettingsPage*>(settingsView()->root().page());
        if (page && page->showsUnreachableHint()) hinted = true;
    }
    EXPECT_EQ(settingsView()->currentPage(), 0);
    auto* page = qobject_cast<varomint::DockSettingsPage*>(settingsView()->root().page());
    ASSERT_NE(page, nullptr);
    const QString item = QStringLiteral("widgetStack:") + *id;
    EXPECT_EQ(page->selectedProfileId(), "home");
    EXPECT_EQ(page->selectedItemId(), item);
    EXPECT_TRUE(page->isManagingItems());
    EXPECT_TRUE(page->mountedTargetIDs().contains(QStringLiteral("apps.item.home:") + item));
    EXPECT_FALSE(hinted) << "\"This setting isn't visible right now\" over the revealed item";
    varomint::test::keepPicture(*page->window(), QStringLiteral("add-to-dock-revealed"));
}

// The editor's rows, used as a user uses them: a widget moved by its button keeps its row, which
// travels to its new place on a spring, at once where animations are off.
TEST_F(WidgetStacksSettingsProgramTest, AMovedWidgetKeepsItsRowWhichSpringsToItsPlaceAndTheDockFollows) {
    const std::optional<QString> placed = placedStack({"clock", "battery", "weather"});
    ASSERT_TRUE(placed);
    const QString id = *placed;
    varomint::WidgetsSettingsSection* tab = stacksTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->editor(), nullptr);

    struct Case {
        double speed;
        qsizetype moved;  // moved down by one
        bool animates;
        QStringList after;
    };
    const Case cases[] = {
        {1.0, 0, true, {"battery", "clock", "weather"}},
        {4.0, 1, false, {"battery", "weather", "clock"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        set(K::globalAnimationSpeed(), c.speed);
        varomint::WidgetStackInlineEditor* editor = tab->editor();
        ASSERT_NE(editor, nullptr);
        QList<varomint::WidgetStackWidgetRow*> rows = editor->rows();
        ASSERT_EQ(rows.size(), 3);
        varomint::WidgetStackWidgetRow* row = rows.at(c.moved);
        const QString instance = row->fields().instance.id;
        const int from = row->y();
        row->downButton()->click();
        sim.processQtEvents();
        ASSERT_EQ(tab->editor(), editor);
        rows.swapItemsAt(c.moved, c.moved + 1);
        EXPECT_EQ(editor->rows(), rows) << "the same rows, in the new order";
        const int to = editor->widgetList()->restingTopOf(instance);
        EXPECT_GT(to, from);
        EXPECT_EQ(row->y() == to, !c.animates);
        flush();
        EXPECT_EQ(row->y(), to);
        varomint::WidgetStackView* tile = stackTile(id);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->fields().stack.widgetIds(), c.after) << "the running dock follows at once";
    }

    restart();
    varomint::WidgetStackView* again = stackTile(id);
    ASSERT_NE(again, nullptr) << "after the restart";
    EXPECT_EQ(again->fields().stack.widgetIds(), (QStringList{"battery", "weather", "clock"}));
}

// The open editor's header shows the symbol of the stack's first widget as the stack changes.
TEST_F(WidgetStacksSettingsProgramTest, TheEditorHeaderSymbolFollowsTheStacksFirstWidget) {
    varomint::WidgetsSettingsSection* tab = stacksTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(newStack(*tab));
    EXPECT_EQ(tab->editorSymbolName(), "square.dashed") << "an empty stack";
    varomint::WidgetStackInlineEditor* editor = tab->editor();
    editor->addWidget(definition("clock"));
    flush();
    EXPECT_EQ(tab->editorSymbolName(), "clock");
    editor->addWidget(definition("battery"));
    flush();
    EXPECT_EQ(tab->editorSymbolName(), "clock") << "a second widget leaves the first in front";
    ASSERT_EQ(tab->editor(), editor);
    editor->rows().at(0)->downButton()->click();
    flush();
    EXPECT_EQ(tab->editorSymbolName(), "battery.100");
    // The header's own symbols, as drawn: the stack's and the close button's.
    QStringList drawn;
    for (auto* glyph : tab->editorCard()->findChildren<corvalle::SettingsGlyphButton*>(Qt::FindDirectChildrenOnly))
        if (glyph->isVisibleTo(tab->editorCard())) drawn.append(glyph->symbolName());
    drawn.sort();
    EXPECT_EQ(drawn, (QStringList{"battery.100", "xmark"}));
}

TEST_F(WidgetStacksSettingsProgramTest, DeletingTheEditedStackTakesItOffTheDockAndClosesTheEditor) {
    const std::optional<QString> placed = placedStack({"clock"});
    ASSERT_TRUE(placed);
    const QString id = *placed;
    varomint::WidgetsSettingsSection* tab = stacksTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->editor(), nullptr);
    tab->editor()->deleteButton()->click();
    flush();
    EXPECT_EQ(tab->editor(), nullptr);
    EXPECT_EQ(tab->selection(), std::nullopt);
    EXPECT_EQ(stackTile(id), nullptr);
    EXPECT_FALSE(profiles().widgetStackConfig(id));
}

// The list on the tab, used as a user uses it: a row dragged to another place and rows removed
// from their menu, with one of them on the dock.
TEST_F(WidgetStacksSettingsProgramTest, ReorderingAndDeletingInTheListReachTheDockAtOnceAndSurviveARestart) {
    varomint::WidgetsSettingsSection* tab = stacksTab();
    ASSERT_NE(tab, nullptr);
    QStringList made;
    for (int i = 0; i < 3; ++i) {
        tab->createStack();
        flush();
        made.append(*tab->editingStackId());
    }
    // The second one holds a widget and goes on the dock.
    tab->select(made[1]);
    flush();
    ASSERT_NE(tab->editor(), nullptr);
    tab->editor()->addWidget(definition(QStringLiteral("clock")));
    flush();
    tab->addToDockMenu()->menu()->actions().first()->trigger();
    flush();
    ASSERT_NE(stackTile(made[1]), nullptr);

    tab = stacksTab();
    ASSERT_NE(tab, nullptr);
    const QStringList before = tab->listedStackIds();
    ASSERT_EQ(before.mid(before.size() - 3), made);
    varomint::ReorderableList* list = tab->stackList();
    ASSERT_NE(list, nullptr);
    // The last one dragged up over the first of the three.
    list->list().beginDrag(made[2]);
    list->list().dragEntered(made[0]);
    list->list().endDrag();
    flush();
    QStringList reordered = before.mid(0, before.size() - 3) + QStringList{made[2], made[0], made[1]};
    EXPECT_EQ(tab->listedStackIds(), reordered);

    // The placed stack removed through its row's menu: it leaves the dock at once.
    const std::unique_ptr<QMenu> menu = list->contextMenu(made[1]);
    ASSERT_NE(menu, nullptr);
    menu->actions().first()->trigger();
    flush();
    EXPECT_EQ(stackTile(made[1]), nullptr) << "off the running dock";
    reordered.removeAll(made[1]);
    EXPECT_EQ(tab->listedStackIds(), reordered);

    restart();
    EXPECT_EQ(stackTile(made[1]), nullptr) << "after the restart";
    varomint::WidgetsSettingsSection* reopened = stacksTab();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->listedStackIds(), reordered);
    const varomint::DockProfile* home = nullptr;
    for (const varomint::DockProfile& profile : profiles().profiles())
        if (profile.id == QLatin1String("home")) home = &profile;
    ASSERT_NE(home, nullptr);
    for (const varomint::DockItem& item : home->configuration.pinnedItems)
        EXPECT_NE(item.id(), QStringLiteral("widgetStack:") + made[1]);
}

TEST_F(WidgetStacksSettingsProgramTest, TheTrashSwitchesAreStoredAndTheLinkFollowsTheShowTrashSetting) {
    varomint::WidgetsSettingsSection* tab = stacksTab();
    ASSERT_NE(tab, nullptr);
    const auto toggleOf = [tab](const QString& target) -> corvalle::SettingsToggle* {
        for (QWidget* w : tab->findChildren<QWidget*>())
            if (corvalle::settings_search::searchTargetId(*w) == target) return w->findChild<corvalle::SettingsToggle*>()
                                                                               ? w->findChild<corvalle::SettingsToggle*>()
                                                                               : qobject_cast<corvalle::SettingsToggle*>(w);
        return nullptr;
    };
    corvalle::SettingsToggle* confirm = toggleOf(QStringLiteral("widgets.confirmEmptyTrash"));
    ASSERT_NE(confirm, nullptr);
    confirm->toggle()->click();
    flush();
    EXPECT_FALSE(varomint::Defaults::standard().get(K::confirmEmptyTrash()));

    // The trash size, edited in place, reaches the dock's trash tile.
    ASSERT_EQ(tab->editor(), nullptr);
    const QList<varomint::WidgetContentScaleSlider*> scales = tab->findChildren<varomint::WidgetContentScaleSlider*>();
    ASSERT_EQ(scales.size(), 1) << "the trash widget's, with no stack open";
    varomint::WidgetContentScaleSlider* scale = scales.first();
    scale->slider()->slider()->setValue(scale->slider()->slider()->maximum());
    flush();
    const varomint::WidgetStackConfig trash = profiles().defaultTrashWidgetStack();
    ASSERT_FALSE(trash.widgetInstances.isEmpty());
    EXPECT_GT(trash.widgetInstances.first().contentScale, 1.0);
    varomint::WidgetStackView* tile = stackTile(QStringLiteral("default-trash"));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->fields().stack.widgetInstances.first().contentScale, trash.widgetInstances.first().contentScale);

    EXPECT_EQ(tab->showTrashLink()->text(), "Trash is shown at the end of the dock. Want to hide it?");
    ASSERT_TRUE(varomint::Defaults::standard().set(K::showDockEndTrash(), false).has_value());
    flush();
    EXPECT_EQ(tab->showTrashLink()->text(), "Trash is hidden. Show it at the end of the dock");
    EXPECT_EQ(stackTile(QStringLiteral("default-trash")), nullptr) << "the dock follows the setting";

    restart();
    EXPECT_EQ(stackTile(QStringLiteral("default-trash")), nullptr);
    EXPECT_FALSE(varomint::Defaults::standard().get(K::confirmEmptyTrash()));
    EXPECT_EQ(profiles().defaultTrashWidgetStack().widgetInstances.first().contentScale,
              trash.widgetInstances.first().contentScale);
}

// Every widget's own options open under it in the editor: the built-in ones bound to the widget,
// the quick actions and calendar options, and a loaded plug-in's declared settings.
// The dock's windows and their widget stacks go with the program they belong to, not a turn
// later: a stack left behind would still answer the next start's widget loading, reading dock
// profiles that are gone.
TEST_F(WidgetStacksSettingsProgramTest, QuittingTakesTheDocksWindowsAndStacksWithIt) {
    varomint::WidgetsSettingsSection* tab = stacksTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(newStack(*tab));
    flush();
    QList<QPointer<QWidget>> left;
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<varomint::DockContainerView*>(widget) || qobject_cast<varomint::WidgetStackView*>(widget))
            left.append(widget);
    ASSERT_TRUE(std::ranges::any_of(left, [](const QPointer<QWidget>& w) { return qobject_cast<varomint::WidgetStackView*>(w); }))
        << "the new stack is on the dock";
    quit();
    for (const QPointer<QWidget>& widget : left) EXPECT_TRUE(widget.isNull()) << widget->metaObject()->className();
}

TEST_F(WidgetStacksSettingsProgramTest, AnOpenedWidgetShowsTheOptionsOfItsKind) {
    const QString widgets = sim.platform().locations().applicationSupport() + "/Widgets";
    const auto copyTree = [](const auto& self, const QString& from, const QString& to) -> void {
        if (QFileInfo(from).isDir()) {
            ASSERT_TRUE(QDir().mkpath(to));
            for (const QString& name : QDir(from).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
                self(self, from + '/' + name, to + '/' + name);
        } else {
            ASSERT_TRUE(QFile::copy(from, to));
        }
    };
    copyTree(copyTree, QStringLiteral(VAROMINT_WIDGET_BUNDLES_DIR "/SampleWidget.bundle"), widgets + "/SampleWidget.bundle");
    restart();
    ASSERT_TRUE(widgetMarketplace().isLoaded("com.example.samplewidget"));

    varomint::WidgetsSettingsSection* tab = stacksTab();
    ASSERT_NE(tab, nullptr);
    tab->createStack();
    flush();
    const std::optional<varomint::WidgetDefinition> plugin =
        varomint::widgetDefinition(QStringLiteral("com.example.samplewidget"), widgetMarketplace());
    ASSERT_TRUE(plugin);
    for (const varomint::WidgetDefinition& each :
         {definition(QStringLiteral("clock")), definition(QStringLiteral("controlPanelActions")),
          definition(QStringLiteral("calendar")), *plugin}) {
        tab->editor()->addWidget(each);
        flush();
    }
    ASSERT_EQ(tab->editor()->rows().size(), 4);
    const auto opened = [&](int row) -> QWidget* {
        varomint::WidgetStackWidgetRow* header = tab->editor()->rows().at(row);
        tab->editor()->toggleExpanded(tab->editor()->config().widgetInstances.at(row), false);
        flush();
        header = tab->editor()->rows().at(row);
        return header->options();
    };
    QWidget* clock = opened(0);
    ASSERT_NE(clock, nullptr);
    EXPECT_NE(clock->findChild<varomint::ClockWidgetOptions*>(), nullptr);
    QWidget* actions = opened(1);
    ASSERT_NE(actions, nullptr);
    EXPECT_NE(actions->findChild<varomint::QuickActionsWidgetOptions*>(), nullptr);
    QWidget* calendar = opened(2);
    ASSERT_NE(calendar, nullptr);
    EXPECT_NE(calendar->findChild<varomint::CalendarWidgetOptionsView*>(), nullptr);
    QWidget* sample = opened(3);
    ASSERT_NE(sample, nullptr);
    const auto* options = sample->findChild<varomint::MarketplaceWidgetOptionsView*>();
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->rows().isEmpty()) << "the plug-in's declared settings";
}

// The editor card leaves as it came, from the top edge: still drawn part-way at the usual speed,
// gone at once where the speed allows no animation; a window closed meanwhile takes it along.
TEST_F(WidgetStacksSettingsProgramTest, AClosedEditorCardLeavesUnderTheAnimationSpeedAndAClosedWindowTakesItAlong) {
    varomint::WidgetsSettingsSection* tab = stacksTab();
    ASSERT_NE(tab, nullptr);
    const std::optional<QString> created = newStack(*tab);
    ASSERT_TRUE(created);
    const QString id = *created;
    const auto reopen = [&] {
        tab->select(std::nullopt);
        tab->select(id);
        flush();
    };
    for (const auto& [speed, animates] : {std::pair{1.0, true}, std::pair{4.0, false}}) {
        SCOPED_TRACE(speed);
        set(K::globalAnimationSpeed(), speed);
        reopen();
        const QPointer<QWidget> card = tab->editorCard();
        ASSERT_FALSE(card.isNull());
        ASSERT_DOUBLE_EQ(tab->editorCardReveal(), 1);
        tab->closeEditor();
        sim.processQtEvents();
        EXPECT_EQ(tab->editor(), nullptr);
        EXPECT_EQ(!card.isNull(), animates);
        if (!card.isNull()) {
            sim.exec().advance(50ms);
            EXPECT_TRUE(card->isVisible()) << "still drawn while it leaves";
            EXPECT_GT(tab->editorCardReveal(), 0);
            EXPECT_LT(tab->editorCardReveal(), 1);
        }
        flush();
        EXPECT_TRUE(card.isNull());
        EXPECT_EQ(tab->editorCard(), nullptr);
    }

    set(K::globalAnimationSpeed(), 1.0);
    reopen();
    const QPointer<QWidget> card = tab->editorCard();
    tab->closeEditor();
    sim.exec().advance(50ms);
    ASSERT_FALSE(card.isNull());
    closeSettings();
    pass();
    EXPECT_TRUE(card.isNull());
    tab = stacksTab();
    ASSERT_NE(tab, nullptr) << "the window opens again";
    EXPECT_EQ(tab->editor(), nullptr);
    EXPECT_TRUE(profiles().widgetStackConfig(id)) << "the stack is kept";
}

}  // namespace
