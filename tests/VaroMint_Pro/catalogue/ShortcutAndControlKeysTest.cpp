#include "CatalogueTestSupport.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"
#include "VaroMint_Pro/menubar/MenuBarKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawerKeys.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Value;
using platform::ValueList;
using platform::ValueMap;
using catalogue_test::KeyRow;
using varomint::PreviewAction;
using varomint::PreviewKeyboardActionBinding;
using namespace varomint::SettingsKeys;

namespace {

class ShortcutAndControlKeysTest : public catalogue_test::KeysFixture {};

std::vector<KeyRow> shortcutAndControlKeys() {
    return {
        {windowCycleActivationMode(), "windowCycleActivationMode", "onKeyRelease"},
        {windowCycleConfirmKeyCode(), "windowCycleConfirmKeyCode", 36},
        {windowCycleConfirmKeyDisabled(), "windowCycleConfirmKeyDisabled", false},
        {previewKeyboardActionBindings(), "previewKeyboardActionBindings",
         ValueList{"{\"action\":\"close\",\"id\":0,\"isEnabled\":true,\"keyCode\":12}",
                   "{\"action\":\"minimize\",\"id\":1,\"isEnabled\":true,\"keyCode\":46}",
                   "{\"action\":\"fullscreen\",\"id\":2,\"isEnabled\":true,\"keyCode\":3}"}},
        {keyboardInitializerModifier(), "keyboardInitializerModifier", "option"},
        {keyboardInitializerShortcutOverrides(), "keyboardInitializerShortcutOverrides", ValueList{}},
        {modifierKeySide(), "modifierKeySide", "both"},
        {directProfileShortcutProfileIds(), "directProfileShortcutProfileIds", ValueList{}},
        {directProfileShortcutTarget(), "directProfileShortcutTarget", "screenUnderMouse"},
        {controlPanelDrawerShortcutDisabled(), "controlPanelDrawerShortcutDisabled", false},
        {enableLetterNav(), "enableLetterNav", false},
        {showActionButtonBackgrounds(), "showActionButtonBackgrounds", true},
        {actionButtonSpacing(), "actionButtonSpacing", 2.0},
        {drawerApps(), "drawerApps", ValueList{}},
        {drawerAppSortOrder(), "drawerAppSortOrder", "alphabetical"},
        {controlPanelSections(), "controlPanelSections",
         ValueList{"{\"id\":\"apps\",\"isEnabled\":true,\"kind\":\"apps\"}",
                   "{\"id\":\"profiles\",\"isEnabled\":true,\"kind\":\"profiles\"}",
                   "{\"id\":\"system\",\"isEnabled\":true,\"kind\":\"system\"}",
                   "{\"id\":\"power\",\"isEnabled\":true,\"kind\":\"power\"}"}},
        {enableAppSense(), "enableAppSense", false},
        {enableAppSenseReturn(), "enableAppSenseReturn", false},
        {appSenseReturnProfileId(), "appSenseReturnProfileId", Value()},
        {appSenseReturnWaitForLinkedApps(), "appSenseReturnWaitForLinkedApps", false},
        {appSenseReturnDelay(), "appSenseReturnDelay", 3.0},
        {debugModeEnabled(), "debugModeEnabled", false},
        {showBrowserProfileBadge(), "showBrowserProfileBadge", false},
        {chromiumBundleId(), "chromiumBundleId", "com.google.Chrome"},
        {chromiumDataPath(), "chromiumDataPath", ""},
        {menuBarCommandUsage(), "menuBarCommandUsage", ValueMap{}},
        {menuBarPinnedCommands(), "menuBarPinnedCommands", ValueMap{}},
        {showCommandMenuTitles(), "showCommandMenuTitles", true},
        {showCommandShortcuts(), "showCommandShortcuts", true},
    };
}

TEST_F(ShortcutAndControlKeysTest, EveryKeyRegistersItsDefaultsStoredFormUnderItsName) {
    expectEachKeyRegistersItsDefault(shortcutAndControlKeys());
}

TEST_F(ShortcutAndControlKeysTest, DefaultQuickActionsAreSettingsQuitAndFileTrayInfo) {
    EXPECT_EQ(actionButtonConfiguration().name(), "actionButtonConfiguration");
    const varomint::ActionButtonConfiguration config = defaults.get(actionButtonConfiguration());
    EXPECT_FALSE(config.slimLayout);
    ASSERT_EQ(config.buttons.size(), 3);
    const QStringList symbols{config.buttons[0].sfSymbol, config.buttons[1].sfSymbol, config.buttons[2].sfSymbol};
    EXPECT_EQ(symbols, (QStringList{"gearshape", "xmark.app", "tray.full"}));
    EXPECT_EQ(config.buttons[0].priorityOrder, 0);
    EXPECT_EQ(config.buttons[1].priorityOrder, 1);
    EXPECT_EQ(config.buttons[2].priorityOrder, std::nullopt);
    EXPECT_FALSE(config.buttons[2].isPriority);
    // Built once per process: every read hands out the same ids.
    EXPECT_EQ(defaults.get(actionButtonConfiguration()), config);
    EXPECT_TRUE(domain.registeredValue("actionButtonConfiguration").isString());
}

TEST_F(ShortcutAndControlKeysTest, ReturnProfileIdIsStoredOnlyWhileSet) {
    EXPECT_EQ(defaults.get(appSenseReturnProfileId()), std::nullopt);
    defaults.set(appSenseReturnProfileId(), QString("work"));
    EXPECT_EQ(domain.persistentDomain().value("appSenseReturnProfileId"), Value("work"));
    defaults.set(appSenseReturnProfileId(), std::nullopt);
    EXPECT_FALSE(domain.persistentDomain().contains("appSenseReturnProfileId"));
}

TEST_F(ShortcutAndControlKeysTest, MenuCommandMapsStoreAnArrayOfJsonTextsPerApplication) {
    defaults.set(menuBarPinnedCommands(), {{"com.apple.Safari", {{"New Tab", "File"}}}});
    EXPECT_EQ(domain.persistentDomain().value("menuBarPinnedCommands"),
              Value(ValueMap{{"com.apple.Safari", ValueList{"{\"menuTitle\":\"File\",\"title\":\"New Tab\"}"}}}));
}

}  // namespace
