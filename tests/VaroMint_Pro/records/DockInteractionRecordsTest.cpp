#include "RecordTestSupport.h"

#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimLocalizer.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/ActionButtonConfiguration.h"
#include "VaroMint_Pro/settingsvalues/IconGestureBindings.h"

#include <QSet>

using namespace varomint;
using namespace records_test;
using Action = ActionButtonAction;

namespace {

// --- Gesture bindings ------------------------------------------------------------------------

TEST(IconGestureBindingsCoding, SwipeTowardIsOptional) {
    const auto bindings = IconGestureBindings::fromJson(json(R"({"pinchIn":"hide","pinchOut":"quit"})"));
    ASSERT_TRUE(bindings);
    EXPECT_EQ(*bindings,
              (IconGestureBindings{IconGestureAction::hide, IconGestureAction::quit, IconGestureAction::none}));
}

TEST(IconGestureBindingsCoding, MissingRequiredOrUnknownActionIsUndecodable) {
    const char* const invalid[] = {
        R"({"pinchIn":"hide"})",
        R"({"pinchOut":"hide","swipeToward":"quit"})",
        R"({"pinchIn":"zoom","pinchOut":"quit"})",
        R"({"pinchIn":"hide","pinchOut":"quit","swipeToward":"Relaunch"})",
        R"({"pinchIn":"hide","pinchOut":1})",
    };
    for (const char* text : invalid) EXPECT_EQ(IconGestureBindings::fromJson(json(text)), std::nullopt) << text;
    // The key then reads its default: nothing bound.
    EXPECT_EQ(IconGestureBindings{},
              (IconGestureBindings{IconGestureAction::none, IconGestureAction::none, IconGestureAction::none}));
}

TEST(IconGestureBindingsCoding, WritesAllThreeGestures) {
    const IconGestureBindings bindings{IconGestureAction::showExpose, IconGestureAction::minimizeAll,
                                       IconGestureAction::none};
    EXPECT_EQ(storedText(bindings),
              u"{\"pinchIn\":\"showExpose\",\"pinchOut\":\"minimizeAll\",\"swipeToward\":\"none\"}");
    EXPECT_EQ(readStored<IconGestureBindings>(*storedText(bindings)), bindings);
}

TEST(IconGestureActionValues, StoredAsJsonTextAndTitled) {
    EXPECT_EQ(storedText(IconGestureAction::forceQuit), u"\"forceQuit\"");
    EXPECT_EQ(readStored<IconGestureAction>(QStringLiteral("\"showWindowPreviews\"")),
              IconGestureAction::showWindowPreviews);
    EXPECT_EQ(readStored<IconGestureAction>(QStringLiteral("quit")), std::nullopt);
    ASSERT_EQ(allCases<IconGestureAction>().size(), 11u);
    EXPECT_EQ(allCases<IconGestureAction>()[8].value, IconGestureAction::showInFinder);

    platform::test::SimScope sim{platform::sim::Scenario{}};
    sim.localizer().setTranslation("Hide / Unhide", "Aus-/Einblenden", "Gesture action: toggle hide");
    EXPECT_EQ(title(IconGestureAction::hide, {}), u"Aus-/Einblenden");
    EXPECT_EQ(title(IconGestureAction::showExpose, {}), QString::fromUtf8("Show Expos\u00e9"));
    EXPECT_EQ(title(IconGestureAction::showInFinder, QStringLiteral("Show in Path Finder")), u"Show in Path Finder");
}

// --- Action button actions -------------------------------------------------------------------

DockItem textEdit() { return DockItem::App{"com.apple.TextEdit", "TextEdit", std::nullopt, std::nullopt}; }

TEST(ActionButtonActionCoding, OneMemberNamedAfterTheCase) {
    const std::pair<Action, const char*> cases[] = {
        {Action::OpenSettings{}, R"({"openSettings":{}})"},
        {Action::QuitApp{}, R"({"quitApp":{}})"},
        {Action::RestartApp{}, R"({"restartApp":{}})"},
        {Action::RunShortcut{"Morning Routine"}, R"({"runShortcut":{"name":"Morning Routine"}})"},
        {Action::FileTrayInfo{}, R"({"fileTrayInfo":{}})"},
        {Action::None{}, R"({"none":{}})"},
    };
    for (const auto& [action, text] : cases) {
        EXPECT_EQ(platform::json::write(action.toJson()), QByteArray(text));
        EXPECT_EQ(Action::fromJson(json(text)), action) << text;
    }
    const Action launch = Action::LaunchItem{textEdit()};
    EXPECT_EQ(launch.toJson(), (platform::ValueMap{{"launchItem", platform::ValueMap{{"_0", textEdit().toJson()}}}}));
    EXPECT_EQ(Action::fromJson(launch.toJson()), launch);
}

TEST(ActionButtonActionCoding, NeedsExactlyOneKnownCaseMember) {
    for (const char* text : {R"({})", R"({"quit":{}})", R"({"quitApp":{},"none":{}})"}) {
        const JsonDecoded<Action> decoded = Action::decode(json(text));
        ASSERT_FALSE(decoded) << text;
        EXPECT_EQ(decoded.error().kind, JsonDecodingError::Kind::typeMismatch);
        EXPECT_EQ(decoded.error().description, u"Invalid number of keys found, expected one.");
    }
    EXPECT_EQ(Action::fromJson(json(R"({"quitApp":{"ignored":1},"extra":{}})")), Action(Action::QuitApp{}));
}

TEST(ActionButtonActionCoding, PayloadsAreRequired) {
    const char* const invalid[] = {
        R"({"runShortcut":{}})", R"({"runShortcut":{"name":7}})",
        R"({"launchItem":{}})",  R"({"launchItem":{"item":{"app":{"bundleIdentifier":"a","name":"A"}}}})",
        R"({"quitApp":true})",
    };
    for (const char* text : invalid) EXPECT_EQ(Action::fromJson(json(text)), std::nullopt) << text;
}

TEST(ActionButtonActionValues, DefaultSymbols) {
    EXPECT_EQ(Action(Action::OpenSettings{}).defaultSymbol(), u"gearshape");
    EXPECT_EQ(Action(Action::QuitApp{}).defaultSymbol(), u"xmark.app");
    EXPECT_EQ(Action(Action::RestartApp{}).defaultSymbol(), u"arrow.trianglehead.2.clockwise");
    EXPECT_EQ(Action(Action::LaunchItem{textEdit()}).defaultSymbol(), u"app");
    EXPECT_EQ(Action(Action::RunShortcut{"x"}).defaultSymbol(), u"bolt.fill");
    EXPECT_EQ(Action(Action::FileTrayInfo{}).defaultSymbol(), u"tray.full");
    EXPECT_EQ(Action(Action::None{}).defaultSymbol(), u"");
}

// --- Action button items ---------------------------------------------------------------------

TEST(ActionButtonItemCoding, OptionalMembersFallBack) {
    const auto item = ActionButtonItem::fromJson(json(R"({"id":"A","action":{"restartApp":{}},"sfSymbol":"power",
        "priorityOrder":null,"iconScale":null})"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->id, u"A");
    EXPECT_EQ(item->action, Action(Action::RestartApp{}));
    EXPECT_EQ(item->sfSymbol, u"power");
    EXPECT_FALSE(item->isPriority);
    EXPECT_EQ(item->priorityOrder, std::nullopt);
    EXPECT_TRUE(item->showsInControlPanel);
    EXPECT_TRUE(item->confirmsDestructiveAction);
    EXPECT_EQ(item->iconColor, std::nullopt);
    EXPECT_EQ(item->iconScale, std::nullopt);
    EXPECT_EQ(item->customTitle, std::nullopt);
}

TEST(ActionButtonItemCoding, ReadsEveryMemberByItsName) {
    const auto item = ActionButtonItem::fromJson(json(R"({"id":"B","action":{"runShortcut":{"name":"Focus"}},
        "sfSymbol":"moon","isPriority":true,"priorityOrder":-2,"showsInControlPanel":false,
        "confirmsDestructiveAction":false,"iconColor":{"red":1,"green":0.5,"blue":0},"iconScale":1.25,
        "customTitle":" Night "})"));
    ASSERT_TRUE(item);
    ActionButtonItem expected{.id = "B", .action = Action::RunShortcut{"Focus"}, .sfSymbol = "moon"};
    expected.isPriority = true;
    expected.priorityOrder = -2;
    expected.showsInControlPanel = false;
    expected.confirmsDestructiveAction = false;
    expected.iconColor = CodableColor{1, 0.5, 0};
    expected.iconScale = 1.25;
    expected.customTitle = QStringLiteral(" Night ");
    EXPECT_EQ(*item, expected);
    EXPECT_EQ(ActionButtonItem::fromJson(item->toJson()), item);
}

TEST(ActionButtonItemCoding, OnlyAQuitButtonLosesTheOldPowerSymbol) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"quitApp", "power", "xmark.app"},
        {"restartApp", "power", "power"},
        {"quitApp", "power.circle", "power.circle"},
        {"quitApp", "Power", "Power"},
    };
    for (const auto& [action, symbol, read] : cases) {
        const QString text = QStringLiteral(R"({"id":"A","action":{"%1":{}},"sfSymbol":"%2"})").arg(action, symbol);
        const auto item = ActionButtonItem::fromJson(*platform::json::parse(text));
        ASSERT_TRUE(item) << action;
        EXPECT_EQ(item->sfSymbol, QString::fromLatin1(read)) << action << " " << symbol;
    }
}

TEST(ActionButtonItemCoding, MissingRequiredOrMistypedMembersFail) {
    const char* const invalid[] = {
        R"({"action":{"quitApp":{}},"sfSymbol":"x"})",
        R"({"id":"A","sfSymbol":"x"})",
        R"({"id":"A","action":{"quitApp":{}}})",
        R"({"id":"A","action":{"quitApp":{}},"sfSymbol":"x","isPriority":"yes"})",
        R"({"id":"A","action":{"quitApp":{}},"sfSymbol":"x","priorityOrder":1.5})",
        R"({"id":"A","action":{"quitApp":{}},"sfSymbol":"x","iconColor":{"red":1,"green":1}})",
        R"({"id":"A","action":{"quitApp":{}},"sfSymbol":"x","customTitle":3})",
    };
    for (const char* text : invalid) EXPECT_EQ(ActionButtonItem::fromJson(json(text)), std::nullopt) << text;
}

// --- The configuration ---------------------------------------------------------------------

TEST(ActionButtonConfigurationDefault, SettingsAndQuitPinnedThenFileTray) {
    const ActionButtonConfiguration& config = ActionButtonConfiguration::defaultConfiguration();
    ASSERT_EQ(config.buttons.size(), 3);
    EXPECT_FALSE(config.slimLayout);
    const std::tuple<Action, const char*, bool, std::optional<qint64>> expected[] = {
        {Action::OpenSettings{}, "gearshape", true, 0},
        {Action::QuitApp{}, "xmark.app", true, 1},
        {Action::FileTrayInfo{}, "tray.full", false, std::nullopt},
    };
    QSet<QString> ids;
    for (qsizetype i = 0; i < config.buttons.size(); ++i) {
        const ActionButtonItem& button = config.buttons[i];
        const auto& [action, symbol, pinned, order] = expected[i];
        EXPECT_EQ(button.action, action);
        EXPECT_EQ(button.sfSymbol, QString::fromLatin1(symbol));
        EXPECT_EQ(button.isPriority, pinned);
        EXPECT_EQ(button.priorityOrder, order);
        EXPECT_TRUE(button.showsInControlPanel);
        EXPECT_TRUE(button.confirmsDestructiveAction);
        EXPECT_EQ(button.iconColor, std::nullopt);
        EXPECT_EQ(button.iconScale, std::nullopt);
        EXPECT_EQ(button.customTitle, std::nullopt);
        EXPECT_TRUE(isUpperCaseUuid(button.id)) << button.id.toStdString();
        ids.insert(button.id);
    }
    EXPECT_EQ(ids.size(), 3);
    // Made once: the key's default keeps its ids, a fresh one gets new ids.
    EXPECT_EQ(ActionButtonConfiguration::defaultConfiguration(), config);
    EXPECT_NE(ActionButtonConfiguration::makeDefaultConfiguration().buttons[0].id, config.buttons[0].id);
}

TEST(ActionButtonConfigurationDefault, StoredTextLeavesOutAbsentMembers) {
    const std::optional<QString> text = storedText(ActionButtonConfiguration::defaultConfiguration());
    ASSERT_TRUE(text);
    const platform::Value stored = json(text->toUtf8().constData());
    EXPECT_EQ(stored["slimLayout"], platform::Value(false));
    const platform::ValueList& buttons = stored["buttons"].list();
    ASSERT_EQ(buttons.size(), 3);
    for (const platform::Value& button : buttons) {
        for (const char* key : {"isPriority", "showsInControlPanel", "confirmsDestructiveAction"})
            EXPECT_TRUE(button.map().contains(key)) << key;
        for (const char* key : {"customTitle", "iconColor", "iconScale"})
            EXPECT_FALSE(button.map().contains(key)) << key;
    }
    EXPECT_EQ(buttons[1]["priorityOrder"], platform::Value(1));
    EXPECT_FALSE(buttons[2].map().contains("priorityOrder"));
    EXPECT_EQ(readStored<ActionButtonConfiguration>(*text), ActionButtonConfiguration::defaultConfiguration());
}

TEST(ActionButtonConfigurationCoding, OneUnreadableButtonMakesTheWholeValueUnreadable) {
    EXPECT_EQ(
        readStored<ActionButtonConfiguration>(QStringLiteral(
            R"({"buttons":[{"id":"A","action":{"quitApp":{}},"sfSymbol":"x"},{"id":"B","action":{}, "sfSymbol":"y"}]})")),
        std::nullopt);
    EXPECT_EQ(readStored<ActionButtonConfiguration>(QStringLiteral(R"({"slimLayout":true})")), std::nullopt);
    EXPECT_EQ(readStored<ActionButtonConfiguration>(QStringLiteral(R"({"buttons":[],"slimLayout":"yes"})")),
              std::nullopt);
    const auto config = readStored<ActionButtonConfiguration>(QStringLiteral(R"({"buttons":[],"other":1})"));
    ASSERT_TRUE(config);
    EXPECT_EQ(*config, ActionButtonConfiguration{});
}

ActionButtonItem button(const char* id, Action action, bool pinned, std::optional<qint64> order,
                        bool inControlPanel = true) {
    ActionButtonItem item{.id = id, .action = std::move(action), .sfSymbol = "s"};
    item.isPriority = pinned;
    item.priorityOrder = order;
    item.showsInControlPanel = inControlPanel;
    return item;
}

QStringList idsOf(const QList<ActionButtonItem>& items) {
    QStringList ids;
    for (const ActionButtonItem& item : items) ids.push_back(item.id);
    return ids;
}

TEST(ActionButtonConfigurationSelection, PriorityButtonsSortStablyByOrder) {
    const ActionButtonConfiguration config{{
        button("one", Action::QuitApp{}, true, 1),
        button("unordered", Action::OpenSettings{}, true, std::nullopt),
        button("zero", Action::RestartApp{}, true, 0),
        button("negative", Action::FileTrayInfo{}, true, -3),
        button("empty", Action::None{}, true, -5),
        button("unpinned", Action::QuitApp{}, false, -9),
    }};
    EXPECT_EQ(idsOf(config.priorityButtons()), (QStringList{"negative", "unordered", "zero", "one"}));
}

TEST(ActionButtonConfigurationSelection, ControlPanelButtonsInSlotOrder) {
    const ActionButtonConfiguration config{{
        button("hidden", Action::QuitApp{}, false, std::nullopt, false),
        button("b", Action::RunShortcut{"x"}, false, std::nullopt),
        button("empty", Action::None{}, true, 0),
        button("a", Action::OpenSettings{}, true, 4),
    }};
    EXPECT_EQ(idsOf(config.controlPanelButtons()), (QStringList{"b", "a"}));
    EXPECT_EQ(idsOf(config.priorityButtons()), (QStringList{"a"}));
}

TEST(ActionButtonConfigurationSelection, TogglePriorityPinsAfterTheLargestOrder) {
    ActionButtonConfiguration config{{
        button("a", Action::QuitApp{}, true, 0),
        button("b", Action::OpenSettings{}, false, 5),
        button("c", Action::RestartApp{}, false, std::nullopt),
    }};
    config.togglePriority("c");
    EXPECT_TRUE(config.buttons[2].isPriority);
    EXPECT_EQ(config.buttons[2].priorityOrder, 6);
    config.togglePriority("c");
    EXPECT_FALSE(config.buttons[2].isPriority);
    EXPECT_EQ(config.buttons[2].priorityOrder, std::nullopt);
    config.togglePriority("b");
    EXPECT_EQ(config.buttons[1].priorityOrder, 6);

    const ActionButtonConfiguration before = config;
    config.togglePriority("missing");
    EXPECT_EQ(config, before);

    ActionButtonConfiguration empty{{button("x", Action::QuitApp{}, false, std::nullopt)}};
    empty.togglePriority("x");
    EXPECT_EQ(empty.buttons[0].priorityOrder, 0);
}

TEST(ActionButtonConfigurationSelection, ReorderPriorityNumbersTheListedIds) {
    ActionButtonConfiguration config{{
        button("a", Action::QuitApp{}, true, 0),
        button("b", Action::OpenSettings{}, true, 1),
        button("c", Action::RestartApp{}, false, std::nullopt),
        button("d", Action::FileTrayInfo{}, true, 7),
    }};
    config.reorderPriority({"b", "missing", "c", "a"});
    EXPECT_EQ(config.buttons[1].priorityOrder, 0);
    EXPECT_EQ(config.buttons[2].priorityOrder, 2);
    EXPECT_FALSE(config.buttons[2].isPriority);
    EXPECT_EQ(config.buttons[0].priorityOrder, 3);
    EXPECT_EQ(config.buttons[3].priorityOrder, 7);
}

}  // namespace
