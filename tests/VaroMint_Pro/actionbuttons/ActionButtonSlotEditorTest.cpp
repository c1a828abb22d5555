#include "ActionButtonFixture.h"

#include "Corvalle/controls/SettingsSheet.h"
#include "Corvalle/controls/SettingsTextField.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonOptionGrid.h"
#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonOptionTile.h"
#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonSlotEditor.h"
#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonSlotPreview.h"
#include "VaroMint_Pro/settingspages/SettingsSymbolField.h"
#include "support/KeptPicture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScrollArea>

namespace actionbuttons_test {
namespace {

using varomint::ActionButtonAction;
using varomint::ActionButtonOptionTile;
using varomint::ActionButtonSlotEditor;
using varomint::ActionButtonSlotEditorModel;

class ActionButtonSlotEditorTest : public ActionButtonTest {
protected:
    std::unique_ptr<ActionButtonSlotEditor> editor(qsizetype slot) {
        ActionButtonSlotEditorModel::Services services;
        services.isSystemSymbol = [this](const QString& name) { return sim.platform().symbols().exists(name); };
        services.listShortcuts = [](std::function<void(varomint::ShortcutNameList::Result)> done) {
            done(QStringList{"Morning Routine", "Evening"});
        };
        auto shown = std::make_unique<ActionButtonSlotEditor>(
            std::make_unique<ActionButtonSlotEditorModel>(defaults(), slot, sim.exec().main(), services));
        shown->resize(460, shown->sizeHint().height());
        shown->show();
        sim.processQtEvents();
        return shown;
    }
    // The tile of an option by its title.
    static ActionButtonOptionTile* tile(ActionButtonSlotEditor& e, const QString& title) {
        for (ActionButtonOptionTile* t : e.optionGrid()->tiles())
            if (t->text() == title) return t;
        return nullptr;
    }
};

TEST_F(ActionButtonSlotEditorTest, EachActionShowsItsRows) {
    store({{{.id = "A", .action = ActionButtonAction::OpenSettings{}, .sfSymbol = "gearshape"}}});
    const auto e = editor(0);
    struct Case {
        const char* option;
        bool controlCenter, confirmation, launch, shortcut;
    };
    const Case cases[] = {
        {"Quit App", true, true, false, false},      {"Restart App", true, true, false, false},
        {"Open Settings", true, false, false, false}, {"File Tray", true, false, false, false},
        {"Launch Item", true, false, true, false},   {"Run Shortcut", true, false, false, true},
        {"Empty", false, false, false, false},
    };
    for (const Case& c : cases) {
        ActionButtonOptionTile* option = tile(*e, QString::fromUtf8(c.option));
        ASSERT_NE(option, nullptr) << c.option;
        option->click();
        sim.processQtEvents();
        EXPECT_TRUE(option->isSelected()) << c.option;
        EXPECT_EQ(e->controlCenterToggle()->isVisibleTo(e.get()), c.controlCenter) << c.option;
        EXPECT_EQ(e->confirmationToggle()->isVisibleTo(e.get()), c.confirmation) << c.option;
        EXPECT_EQ(e->launchRow()->isVisibleTo(e.get()), c.launch) << c.option;
        EXPECT_EQ(e->shortcutRow()->isVisibleTo(e.get()), c.shortcut) << c.option;
    }
    EXPECT_EQ(stored().buttons[0].action, ActionButtonAction(ActionButtonAction::None{}));
    EXPECT_FALSE(e->notice()->isVisibleTo(e.get()));
}

TEST_F(ActionButtonSlotEditorTest, AChosenOptionSpringsToItsWashOnThePlatformClock) {
    store({{{.id = "A", .action = ActionButtonAction::OpenSettings{}, .sfSymbol = "gearshape"}}});
    const auto e = editor(0);
    EXPECT_EQ(tile(*e, "Open Settings")->selection(), 1) << "the stored slot shows at once";
    tile(*e, "Quit App")->click();
    sim.exec().advance(std::chrono::milliseconds(34));
    const double midway = tile(*e, "Quit App")->selection();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);
    sim.exec().advance(std::chrono::seconds(1));
    EXPECT_DOUBLE_EQ(tile(*e, "Quit App")->selection(), 1);
    EXPECT_DOUBLE_EQ(tile(*e, "Open Settings")->selection(), 0);
}

TEST_F(ActionButtonSlotEditorTest, AnUnreadableSetIsToldInTheEditor) {
    storeRaw(kUnreadableText);
    const auto e = editor(0);
    EXPECT_TRUE(e->notice()->isVisibleTo(e.get()));
    EXPECT_TRUE(e->notice()->text().contains(u"could not be read"));
    EXPECT_EQ(storedRaw(), platform::Value(kUnreadableText));
}

// The window and text colours of one appearance over the current palette.
QPalette scheme(QPalette palette, bool dark) {
    const QColor ground = dark ? QColor(38, 38, 40) : QColor(236, 236, 238);
    const QColor ink = dark ? Qt::white : Qt::black;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, ground);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, ink);
    return palette;
}

// The name's placeholder stands out from the field in either scheme, also after a switch.
TEST_F(ActionButtonSlotEditorTest, TheNamePlaceholderFollowsTheScheme) {
    store({{{.id = "N", .action = ActionButtonAction::None{}, .sfSymbol = ""}}});
    const QPalette before = QApplication::palette();
    for (const bool startsDark : {false, true}) {
        QApplication::setPalette(scheme(before, startsDark));
        const auto e = editor(0);
        for (const bool dark : {startsDark, !startsDark}) {
            QApplication::setPalette(scheme(before, dark));
            sim.processQtEvents();
            const QLineEdit* field = e->nameField()->field();
            ASSERT_FALSE(field->placeholderText().isEmpty());
            const double placeholder = field->palette().color(QPalette::PlaceholderText).lightnessF();
            const double ground = field->palette().color(QPalette::Base).lightnessF();
            EXPECT_GT(std::abs(placeholder - ground), 0.3) << (dark ? "dark" : "light") << " after " << startsDark;
        }
    }
    QApplication::setPalette(before);
}

// With VAROMINT_TEST_PICTURES set, the editor is drawn there in light and dark to be looked at.
TEST_F(ActionButtonSlotEditorTest, RendersLightAndDark) {
    const QString folder = varomint::test::pictureFolder();
    if (folder.isEmpty()) GTEST_SKIP() << "set VAROMINT_TEST_PICTURES to draw the editor";
    varomint::ActionButtonItem quit{.id = "Q", .action = ActionButtonAction::QuitApp{}, .sfSymbol = "xmark.app"};
    quit.iconScale = 1.2;
    store({{quit, {.id = "S", .action = ActionButtonAction::RunShortcut{"Morning Routine"}, .sfSymbol = "bolt.fill"},
            {.id = "N", .action = ActionButtonAction::None{}, .sfSymbol = ""},
            {.id = "L",
             .action = ActionButtonAction::LaunchItem{varomint::DockItem(
                 varomint::DockItem::App{.bundleIdentifier = "com.apple.Safari", .name = "Safari"})},
             .sfSymbol = "app"}}});
    const QPalette before = QApplication::palette();
    for (const bool dark : {false, true}) {
        QApplication::setPalette(scheme(before, dark));
        for (const qsizetype slot : {0, 1, 2, 3}) {
            const auto e = editor(slot);
            e->resize(460, e->sizeHint().height());
            sim.processQtEvents();
            const QString path =
                QDir(folder).filePath(QStringLiteral("slot%1-%2.png").arg(slot).arg(dark ? "dark" : "light"));
            EXPECT_TRUE(e->grab().save(path)) << path.toStdString();
        }
    }
    // An editor made in the light appearance, shown after a switch to the dark one.
    {
        QApplication::setPalette(scheme(before, false));
        const auto e = editor(0);
        QApplication::setPalette(scheme(before, true));
        sim.processQtEvents();
        EXPECT_TRUE(e->grab().save(QDir(folder).filePath("switched-dark.png")));
    }
    // The symbol field's sheet, over the editor.
    {
        const auto e = editor(0);
        auto* field = e->findChild<varomint::SettingsSymbolField*>();
        ASSERT_NE(field, nullptr);
        field->choose();
        sim.processQtEvents();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* sheet = qobject_cast<corvalle::SettingsSheet*>(top); sheet && sheet->isVisible()) {
                sim.exec().advance(std::chrono::milliseconds(500));
                sim.processQtEvents();
                EXPECT_TRUE(sheet->grab().save(QDir(folder).filePath("symbol-sheet-dark.png")));
                sheet->reject();
            }
    }
    storeRaw(kUnreadableText);
    const auto e = editor(0);
    e->resize(460, e->sizeHint().height());
    sim.processQtEvents();
    EXPECT_TRUE(e->grab().save(QDir(folder).filePath("unreadable-dark.png")));
    QApplication::setPalette(before);
}

}  // namespace
}  // namespace actionbuttons_test

#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonSlotEditorHost.h"

namespace actionbuttons_test {
namespace {

class ActionButtonSlotEditorHostTest : public ActionButtonTest {
protected:
    varomint::ActionButtonSlotEditorHost host{defaults(), [this](qsizetype slot) {
        return std::make_unique<ActionButtonSlotEditor>(
            std::make_unique<ActionButtonSlotEditorModel>(defaults(), slot, sim.exec().main(),
                                                          ActionButtonSlotEditorModel::Services{}));
    }};
    void settle() {
        sim.exec().runUntilIdle();
        sim.processQtEvents();
    }
    static varomint::ActionButtonItem item(const char* id, ActionButtonAction action) {
        return {.id = QString::fromUtf8(id), .action = action, .sfSymbol = action.defaultSymbol()};
    }
};

TEST_F(ActionButtonSlotEditorHostTest, TheEditorFollowsItsSlotAndGivesWayWhenTheSlotGoes) {
    store({{item("A", ActionButtonAction::OpenSettings{}), item("B", ActionButtonAction::QuitApp{})}});
    settle();
    EXPECT_EQ(host.editor(), nullptr) << "nothing selected";

    host.setSelectedSlotId(QStringLiteral("B"));
    ASSERT_NE(host.editor(), nullptr);
    ActionButtonSlotEditor* shown = host.editor();
    EXPECT_EQ(shown->model().slotIndex(), 1);

    varomint::ActionButtonConfiguration moved = stored();
    moved.buttons.prepend(item("C", ActionButtonAction::FileTrayInfo{}));
    store(moved);
    settle();
    EXPECT_EQ(host.editor(), shown) << "the same editor";
    EXPECT_EQ(shown->model().slotIndex(), 2);
    shown->model().setCustomTitleText(QStringLiteral("Leave"));
    EXPECT_EQ(stored().buttons[2].customTitle, QStringLiteral("Leave")) << "written where the slot is now";
    EXPECT_EQ(stored().buttons[0].customTitle, std::nullopt);

    host.setSelectedSlotId(QStringLiteral("A"));
    ASSERT_NE(host.editor(), nullptr);
    EXPECT_EQ(host.editor()->model().slotIndex(), 1);

    varomint::ActionButtonConfiguration removed = stored();
    removed.buttons.removeAt(1);
    store(removed);
    settle();
    EXPECT_EQ(host.editor(), nullptr) << "the placeholder shows";
}

}  // namespace
}  // namespace actionbuttons_test
