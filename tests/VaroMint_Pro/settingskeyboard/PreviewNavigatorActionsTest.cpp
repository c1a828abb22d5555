#include "Corvalle/controls/SettingsSwitch.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settingspages/keyboard/KeyboardShortcutStatusBadge.h"
#include "VaroMint_Pro/settingspages/keyboard/PreviewNavigatorControlsSettings.h"
#include "VaroMint_Pro/settingspages/keyboard/SingleKeyRecorder.h"

#include <QApplication>
#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace settingskeyboard_test {
namespace {

using varomint::PreviewAction;
using varomint::PreviewKeyboardActionBinding;
using varomint::PreviewKeyboardActionBindingRow;
using varomint::PreviewNavigatorControlsSettings;
namespace K = varomint::SettingsKeys;

constexpr std::uint16_t kQ = 12;
constexpr std::uint16_t kM = 46;
constexpr std::uint16_t kF = 3;
constexpr std::uint16_t kX = 7;

class PreviewNavigatorActionsTest : public ::testing::Test {
public:
    PreviewNavigatorActionsTest() { varomint::ShortcutNames::registerAll(sim.platform().shortcuts()); }

    varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    QList<PreviewKeyboardActionBinding> stored() { return defaults().get(K::previewKeyboardActionBindings()); }
    void settle() { sim.exec().runUntilIdle(); }

    // Shows the settings row as the page does.
    // In a window after another focusable widget, so that the window's activation starts no
    // recording.
    PreviewNavigatorControlsSettings& shown() {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        auto* before = new QWidget;
        before->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(before);
        settings = new PreviewNavigatorControlsSettings(sim.platform());
        layout->addWidget(settings);
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        settle();
        return *settings;
    }
    PreviewKeyboardActionBindingRow& row(int id) { return *settings->bindingRows().at(id); }
    std::optional<platform::Shortcut> mirrored(int id) {
        return sim.platform().shortcuts().shortcut(QStringLiteral("previewKeyboardAction%1").arg(id));
    }
    // A key pressed into the row's recorder, as the simulated keyboard delivers it.
    void press(int id, std::uint16_t keyCode) {
        row(id).keyRecorder()->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, 0, keyCode, 0);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
        QApplication::processEvents();
        settle();
    }
    double opacity(int id) { return static_cast<QGraphicsOpacityEffect*>(row(id).graphicsEffect())->opacity(); }

    platform::test::SimScope sim;
    std::unique_ptr<QWidget> window;
    PreviewNavigatorControlsSettings* settings = nullptr;
};

TEST_F(PreviewNavigatorActionsTest, WithNothingStoredThreeEnabledRowsShowTheDefaultsAndMirrorTheirKeys) {
    shown();
    const struct {
        PreviewAction action;
        std::uint16_t key;
    } expected[]{{PreviewAction::close, kQ}, {PreviewAction::minimize, kM}, {PreviewAction::fullscreen, kF}};
    ASSERT_EQ(settings->bindingRows().size(), 3);
    for (int id = 0; id < 3; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(row(id).actionPicker()->currentText(), varomint::title(expected[id].action));
        EXPECT_EQ(row(id).keyRecorder()->keyCode(), expected[id].key);
        EXPECT_TRUE(row(id).enabledSwitch()->isChecked());
        EXPECT_TRUE(row(id).conflictBadge()->isHidden());
        EXPECT_EQ(mirrored(id), (platform::Shortcut{expected[id].key, 0}));
    }
    EXPECT_EQ(settings->title(), "Preview Navigator Actions");
}

TEST_F(PreviewNavigatorActionsTest, KeysARowRefuses) {
    const struct {
        const char* what;
        std::function<void(PreviewNavigatorActionsTest&)> setup;
        std::uint16_t key;
        bool taken;
    } cases[]{
        {"Escape", {}, 53, true},
        {"Left", {}, 123, true},
        {"Right", {}, 124, true},
        {"Up", {}, 126, false},
        {"Down", {}, 125, false},
        {"Return as the confirm key", {}, 36, true},
        {"Return once confirming is off",
         [](PreviewNavigatorActionsTest& t) { t.defaults().set(K::windowCycleConfirmKeyDisabled(), true); }, 36, false},
        {"the back key",
         [](PreviewNavigatorActionsTest& t) {
             t.sim.platform().shortcuts().setShortcut("windowCycleBackKey", platform::Shortcut{kX, 0});
         },
         kX, true},
        {"the key of another enabled row", {}, kQ, true},
        {"the key of another disabled row",
         [](PreviewNavigatorActionsTest& t) {
             auto list = t.stored();
             list[0].isEnabled = false;
             t.defaults().set(K::previewKeyboardActionBindings(), list);
         },
         kQ, false},
        {"its own key", {}, kM, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        defaults().set(K::previewKeyboardActionBindings(), PreviewKeyboardActionBinding::defaults());
        defaults().set(K::windowCycleConfirmKeyDisabled(), false);
        sim.platform().shortcuts().setShortcut("windowCycleBackKey", std::nullopt);
        if (c.setup) c.setup(*this);
        shown();
        EXPECT_EQ(row(1).keyIsTaken(c.key), c.taken);
    }
}

TEST_F(PreviewNavigatorActionsTest, ATakenKeyIsRefusedUntilItsRowIsOffAndThenBothRowsShowTheConflict) {
    shown();
    press(1, kQ);
    EXPECT_EQ(stored()[1].keyCode, kM);
    EXPECT_TRUE(row(1).keyRecorder()->isRecording()) << "a refused key leaves the recorder recording";

    row(0).enabledSwitch()->click();
    settle();
    press(1, kQ);
    EXPECT_EQ(stored()[1].keyCode, kQ);
    EXPECT_EQ(mirrored(1), (platform::Shortcut{kQ, 0}));
    EXPECT_TRUE(row(0).conflictBadge()->isHidden()) << "a switched-off row shows no conflict";

    row(0).enabledSwitch()->click();
    settle();
    EXPECT_FALSE(row(0).conflictBadge()->isHidden());
    EXPECT_FALSE(row(1).conflictBadge()->isHidden());
    EXPECT_TRUE(row(2).conflictBadge()->isHidden());
}

TEST_F(PreviewNavigatorActionsTest, DeleteSwitchesARowOffKeepingItsKeyAndRecordingSwitchesItOn) {
    shown();
    press(2, 51);
    EXPECT_FALSE(stored()[2].isEnabled);
    EXPECT_EQ(stored()[2].keyCode, kF);
    EXPECT_EQ(mirrored(2), (platform::Shortcut{kF, 0}));
    EXPECT_DOUBLE_EQ(opacity(2), 0.6);

    press(2, kX);
    EXPECT_EQ(stored()[2], (PreviewKeyboardActionBinding{2, PreviewAction::fullscreen, kX, true}));
    EXPECT_EQ(mirrored(2), (platform::Shortcut{kX, 0}));
    EXPECT_DOUBLE_EQ(opacity(2), 1.0);
}

TEST_F(PreviewNavigatorActionsTest, ShowingRepairsTheStoredListAndEditsKeepItSortedById) {
    const PreviewKeyboardActionBinding own{0, PreviewAction::hide, kX, false};
    defaults().set(K::previewKeyboardActionBindings(), {{5, PreviewAction::quit, 9, true}, own});
    shown();
    const QList<PreviewKeyboardActionBinding> defaultsList = PreviewKeyboardActionBinding::defaults();
    EXPECT_EQ(stored(), (QList<PreviewKeyboardActionBinding>{own, defaultsList[1], defaultsList[2]}));

    // Rows write through the repaired list, appending what is missing and sorting by id.
    defaults().set(K::previewKeyboardActionBindings(), {defaultsList[2], defaultsList[0]});
    settle();
    row(1).actionPicker()->setCurrentIndex(row(1).actionPicker()->findText(varomint::title(PreviewAction::maximize)));
    emit row(1).actionPicker()->activated(row(1).actionPicker()->currentIndex());
    settle();
    EXPECT_EQ(stored(), (QList<PreviewKeyboardActionBinding>{
                            defaultsList[0], {1, PreviewAction::maximize, kM, true}, defaultsList[2]}));
}

}  // namespace
}  // namespace settingskeyboard_test
