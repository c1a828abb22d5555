#include "ActionButtonFixture.h"

#include "Platform/files/Locations.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/process/ProgramTable.h"
#include "Platform/sim/FaultPoints.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/SimProcesses.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonSlotEditorModel.h"

#include <chrono>

namespace actionbuttons_test {
namespace {

using namespace std::chrono_literals;
using varomint::ActionButtonAction;
using varomint::ActionButtonConfiguration;
using varomint::ActionButtonItem;
using varomint::ActionButtonSlotEditorModel;
using varomint::DockItem;
using State = ActionButtonSlotEditorModel::ShortcutListState;

ActionButtonItem button(const char* id, ActionButtonAction action, const char* symbol) {
    return {.id = QString::fromUtf8(id), .action = std::move(action), .sfSymbol = QString::fromUtf8(symbol)};
}

class ActionButtonSlotEditorModelTest : public ActionButtonTest {
protected:
    std::unique_ptr<ActionButtonSlotEditorModel> editor(qsizetype slot) {
        ActionButtonSlotEditorModel::Services services;
        services.isSystemSymbol = [this](const QString& name) { return sim.platform().symbols().exists(name); };
        services.chooseDockItem = [this](const QString& folder, std::function<void(std::optional<DockItem>)> done) {
            chooserFolders << folder;
            done(chosen);
        };
        services.listShortcuts = [this](std::function<void(varomint::ShortcutNameList::Result)> done) {
            pendingList = std::move(done);
        };
        auto model = std::make_unique<ActionButtonSlotEditorModel>(defaults(), slot, sim.exec().main(), services);
        model->load();
        return model;
    }

    std::optional<DockItem> chosen;
    QStringList chooserFolders;
    std::function<void(varomint::ShortcutNameList::Result)> pendingList;
};

TEST_F(ActionButtonSlotEditorModelTest, OpeningTheEditorBringsTheStoredSlotIntoTheFormItWrites) {
    ActionButtonItem scaled = button("B", ActionButtonAction::QuitApp{}, "xmark.app");
    scaled.iconScale = 1.0;
    scaled.customTitle = QStringLiteral("  ");
    store({{button("A", ActionButtonAction::OpenSettings{}, ""), scaled, button("C", ActionButtonAction::FileTrayInfo{}, "tray.full")},
           true});

    editor(0);
    EXPECT_EQ(stored().buttons[0].sfSymbol, "gearshape") << "an empty symbol becomes the action's own";
    const auto second = editor(1);
    EXPECT_EQ(stored().buttons[1].iconScale, std::nullopt);
    EXPECT_EQ(stored().buttons[1].customTitle, std::nullopt);
    EXPECT_TRUE(stored().slimLayout) << "the rest of the set stays as read";
    EXPECT_EQ(stored().buttons[2], button("C", ActionButtonAction::FileTrayInfo{}, "tray.full"));

    second->setSelectedIconScale(1.3);
    EXPECT_EQ(stored().buttons[1].iconScale, 1.3);
    second->setSelectedIconScale(1.0);
    EXPECT_EQ(stored().buttons[1].iconScale, std::nullopt);
}

TEST_F(ActionButtonSlotEditorModelTest, OpeningTheEditorOnAnUnreadableSetWritesNothingAndSaysSo) {
    storeRaw(kUnreadableText);
    const auto model = editor(0);
    EXPECT_EQ(storedRaw(), platform::Value(kUnreadableText)) << "opening alone keeps the stored text";
    ASSERT_TRUE(model->configurationNotice().has_value());
    EXPECT_TRUE(model->configurationNotice()->contains(u"could not be read"));

    model->setCustomTitleText(QStringLiteral("Prefs"));
    EXPECT_EQ(stored().buttons[0].customTitle, QStringLiteral("Prefs")) << "a real change is written";
    ASSERT_TRUE(model->configurationNotice().has_value());
    EXPECT_TRUE(model->configurationNotice()->contains(u"/Recovered/")) << model->configurationNotice()->toStdString();
}

TEST_F(ActionButtonSlotEditorModelTest, ChoosingAnOptionReplacesATypedSymbolAndKeepsTheLaunchItemAndShortcut) {
    store({{button("A", ActionButtonAction::RunShortcut{QStringLiteral("Morning Routine")}, "bolt.fill")}});
    const auto model = editor(0);
    model->setSfSymbolText(QStringLiteral("star"));
    model->selectAction(ActionButtonAction::RunShortcut{QString()});
    EXPECT_EQ(model->sfSymbolText(), "bolt.fill") << "even the option already chosen";
    EXPECT_EQ(stored().buttons[0].action, ActionButtonAction(ActionButtonAction::RunShortcut{"Morning Routine"}));

    model->selectAction(ActionButtonAction::LaunchItem{DockItem(DockItem::App{})});
    EXPECT_EQ(stored().buttons[0].action, ActionButtonAction(ActionButtonAction::LaunchItem{DockItem(DockItem::App{})}));
    EXPECT_EQ(model->previewName(), "No item selected");
    const DockItem safari(DockItem::App{.bundleIdentifier = "com.apple.Safari", .name = "Safari"});
    chosen = safari;
    model->chooseLaunchItem();
    // The computer's applications folder, where installed applications are.
    EXPECT_EQ(chooserFolders, QStringList{sim.platform().locations().applicationDirectories().last()});
    EXPECT_EQ(stored().buttons[0].action, ActionButtonAction(ActionButtonAction::LaunchItem{safari}));
    chosen.reset();
    model->chooseLaunchItem();  // cancelled
    EXPECT_EQ(stored().buttons[0].action, ActionButtonAction(ActionButtonAction::LaunchItem{safari}));

    model->selectAction(ActionButtonAction::RunShortcut{QString()});
    EXPECT_EQ(stored().buttons[0].action, ActionButtonAction(ActionButtonAction::RunShortcut{"Morning Routine"}));
    model->setSfSymbolText(QStringLiteral("no.such.symbol.anywhere"));
    EXPECT_EQ(stored().buttons[0].sfSymbol, "bolt.fill") << "a name that is no symbol stores the default";
    EXPECT_EQ(model->displayedSymbol(), "no.such.symbol.anywhere");
}

TEST_F(ActionButtonSlotEditorModelTest, ClearKeepsThePinAndTheControlCenterFlag) {
    ActionButtonItem pinned = button("P", ActionButtonAction::QuitApp{}, "xmark.app");
    pinned.isPriority = true;
    pinned.priorityOrder = 3;
    pinned.showsInControlPanel = false;
    pinned.confirmsDestructiveAction = false;
    pinned.iconColor = varomint::CodableColor{1, 0, 0};
    store({{pinned}});
    const auto model = editor(0);
    model->setCustomTitleText(QStringLiteral("  Leave  "));
    EXPECT_EQ(stored().buttons[0].customTitle, QStringLiteral("Leave"));
    model->clearSlot();
    ActionButtonItem cleared = button("P", ActionButtonAction::None{}, "");
    cleared.isPriority = true;
    cleared.priorityOrder = 3;
    cleared.showsInControlPanel = false;
    EXPECT_EQ(stored().buttons[0], cleared);
    EXPECT_EQ(model->previewName(), "Empty slot");
}

TEST_F(ActionButtonSlotEditorModelTest, ASlotThatIsGoneIsNeverWritten) {
    store({{button("A", ActionButtonAction::OpenSettings{}, "")}});
    const auto model = editor(4);
    model->selectAction(ActionButtonAction::QuitApp{});
    EXPECT_EQ(stored().buttons, (QList<ActionButtonItem>{button("A", ActionButtonAction::OpenSettings{}, "")}));
}

TEST_F(ActionButtonSlotEditorModelTest, TheShortcutRowLeavesItsLoadingStateWhenTheListIsEmptyFailsOrIsSlow) {
    store({{button("A", ActionButtonAction::RunShortcut{""}, "bolt.fill")}});
    {
        const auto model = editor(0);
        EXPECT_EQ(model->shortcutListState(), State::loading);
        pendingList(QStringList{" Morning ", "Evening", "Evening"});
        EXPECT_EQ(model->shortcutListState(), State::listed);
        EXPECT_EQ(model->availableShortcuts(), (QStringList{" Morning ", "Evening", "Evening"}));
    }
    {
        const auto model = editor(0);
        pendingList(QStringList{});
        EXPECT_EQ(model->shortcutListState(), State::empty);
        pendingList = {};
    }
    {
        const auto model = editor(0);
        pendingList(std::nullopt);
        EXPECT_EQ(model->shortcutListState(), State::unavailable);
        pendingList = {};
    }
    const auto model = editor(0);  // the tool never answers
    sim.exec().advance(4900ms);
    EXPECT_EQ(model->shortcutListState(), State::loading);
    sim.exec().advance(100ms);
    EXPECT_EQ(model->shortcutListState(), State::unavailable);
    pendingList(QStringList{"Late"});
    EXPECT_EQ(model->shortcutListState(), State::listed) << "a list that comes late is still shown";
}

TEST_F(ActionButtonSlotEditorModelTest, TheShortcutToolsOutputIsSplitIntoNames) {
    EXPECT_EQ(varomint::ShortcutNameList::parse("A\n\n B \nA\n"), (QStringList{"A", " B ", "A"}));
    EXPECT_EQ(varomint::ShortcutNameList::parse(""), QStringList{});
    EXPECT_EQ(varomint::ShortcutNameList::parse("ok\n\xff\xfe\n"), std::nullopt);
}

TEST_F(ActionButtonSlotEditorModelTest, ANameOfBlanksFallsBackToTheActionsName) {
    store({{button("A", ActionButtonAction::RestartApp{}, "arrow.trianglehead.2.clockwise")}});
    const auto model = editor(0);
    model->setCustomTitleText(QStringLiteral("   "));
    EXPECT_EQ(stored().buttons[0].customTitle, std::nullopt);
    EXPECT_EQ(model->previewName(), "Restart App");
    EXPECT_EQ(model->namePlaceholder(), "Restart App");
}

}  // namespace
}  // namespace actionbuttons_test

namespace actionbuttons_test {
namespace {

class ShortcutNameListSourceTest : public ActionButtonTest {
protected:
    varomint::ShortcutNameList::Result listed() {
        std::optional<varomint::ShortcutNameList::Result> got;
        varomint::ShortcutNameList::systemSource(sim.platform())([&](varomint::ShortcutNameList::Result r) { got = r; });
        sim.exec().runUntilIdle();
        EXPECT_TRUE(got.has_value()) << "answered once the tool ended";
        return got.value_or(std::nullopt);
    }
};

TEST_F(ShortcutNameListSourceTest, TheToolIsAskedForItsListAndAHungOneIsGivenUpAfterFiveSeconds) {
    EXPECT_EQ(listed(), std::nullopt) << "no tool on this desktop";

    sim.processes().programs().registerProgram(QStringLiteral("/usr/bin/shortcuts"), [](const platform::ProgramCall& call) {
        platform::RunResult result{.launched = true, .exitStatus = 0};
        if (call.arguments == QStringList{"list"} && call.captureStdout) result.standardOutput = "One\nTwo\n";
        return result;
    });
    EXPECT_EQ(listed(), (QStringList{"One", "Two"}));

    sim.faults().on(QString(platform::sim::kProcessesRun)).hang();
    const auto before = sim.clock().uptime();
    EXPECT_EQ(listed(), std::nullopt);
    EXPECT_EQ(sim.clock().uptime() - before, std::chrono::seconds(5));
}

}  // namespace
}  // namespace actionbuttons_test
