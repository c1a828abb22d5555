// The running program's dock, driven as a user drives it: resting the pointer on a tile opens
// its window previews as the dock's popover, and the keyboard walks the tiles, shows the focused
// one's previews and acts on the selected window.

#include "DeskProgramFixture.h"

#include "fixtures/TestPictures.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/window/DockContainerView.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/dock/icons/tooltips/TooltipOverlay.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/dock/DockLiveWindowPreviewView.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/settings/SettingsKeys.h"

#include "Platform/input/Constants.h"
#include "Platform/screens/Screens.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimInput.h"
#include "Platform/sim/SimKeyboard.h"
#include "Quellarix/system/SystemPermissions.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;
using varomint::AppStateIconView;
using varomint::DockTileLookEffect;

namespace {

constexpr std::uint16_t kLeftOption = 58, kW = 13, kM = 46, kEscape = 53;

class DockPreviewsProgramTest : public DeskProgramTest {
protected:
    DockPreviewsProgramTest()
        : DeskProgramTest({app("com.apple.mail", "Mail"), app("com.apple.Safari", "Safari"), app("com.example.Notes", "Notes")}) {
        set(K::enableWindowPreviews(), true);
    }

    void start() {
        launch();
        settle(3s);
    }
    varomint::DockContainerView* container() {
        for (QWidget* w = dock(); w; w = w->parentWidget())
            if (auto* c = qobject_cast<varomint::DockContainerView*>(w)) return c;
        return nullptr;
    }
    varomint::DockNavController& nav() { return *dock()->inputs().keyboardNavController; }
    static varomint::PanelCoordinator& panel() { return varomint::PanelCoordinator::shared(); }

    // Option held with `key`; Option stays down.
    void optionKey(std::uint16_t key) {
        sim.keyboard().pressModifier(kLeftOption);
        sim.keyboard().key(key);
        settle(100ms);
    }
    static DockTileLookEffect& look(AppStateIconView& view) { return DockTileLookEffect::of(view.dockIcon()); }
};

// Resting on a running tile with hover activation on opens its previews as the dock's popover:
// the dock holds it open, the name pill gives way to it, and the panel takes the keys and the
// profile's highlight of the application.
TEST_F(DockPreviewsProgramTest, RestingOnATileOpensItsPreviewsAsTheDocksPopover) {
    set(K::hoverToActivate(), true);
    start();
    ASSERT_NE(dock(), nullptr);
    AppStateIconView* safari = tile(QStringLiteral("com.apple.Safari"));
    ASSERT_NE(safari, nullptr);
    // The profile highlights Safari: the panel's header draws its name in those colours.
    varomint::DockProfile profile = varomint::DockProfileManager::shared().profiles().first();
    profile.highlightedAppGradients.insert(safari->fields().state.key,
                                           {varomint::CodableColor::fromColor(QColor(255, 45, 85)),
                                            varomint::CodableColor::fromColor(QColor(88, 86, 214))});
    varomint::DockProfileManager::shared().setProfiles({profile});
    settle(100ms);
    safari = tile(QStringLiteral("com.apple.Safari"));
    ASSERT_NE(safari, nullptr);
    hover(*safari, true);
    settle(100ms);
    EXPECT_FALSE(panel().currentlyDisplayedID().has_value()) << "the previews wait for the rest";
    ASSERT_TRUE(container()->tooltipOverlay()->inputs().tooltip.has_value()) << "the name shows while resting";
    settle(1s);
    ASSERT_EQ(panel().currentlyDisplayedID(), safari->iconId());
    EXPECT_TRUE(dock()->inputs().expansionController->hasOpenPopovers());
    EXPECT_FALSE(container()->tooltipOverlay()->inputs().tooltip.has_value()) << "the name pill hides under the panel";
    const varomint::WindowPreviewPanelContent* content = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* view = qobject_cast<varomint::DockLiveWindowPreviewView*>(widget)) content = &view->model();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->inputs().highlightColors.size(), 2);
    EXPECT_NE(content->inputs().keyboardInputRouter, nullptr) << "its action keys reach it";

    hover(*safari, false);
    settle(3s);
    EXPECT_NE(panel().currentlyDisplayedID(), safari->iconId());
    EXPECT_FALSE(dock()->inputs().expansionController->hasOpenPopovers());
}

// The preview navigator starts on the frontmost application's tile: it is raised, the others
// dim (a tile that cannot show previews goes grey too), its previews open and the bound
// minimize key acts on the selected window; Escape ends it all.
TEST_F(DockPreviewsProgramTest, TheKeyboardFocusShowsOnTheTilesAndItsPreviewsTakeActionKeys) {
    set(K::enableKeyboardShortcuts(), true);
    sim.platform().shortcuts().setShortcut(QString(varomint::ShortcutNames::previewNavigator),
                                           platform::Shortcut{kW, platform::kCarbonOptionKey});
    start();
    ASSERT_NE(dock(), nullptr);
    AppStateIconView* mail = tile(QStringLiteral("com.apple.mail"));
    AppStateIconView* safari = tile(QStringLiteral("com.apple.Safari"));
    AppStateIconView* notes = tile(QStringLiteral("com.example.Notes"));
    ASSERT_TRUE(mail && safari && notes);
    sim.input().moveTo(QPointF(700, 500));  // over the main display, away from the dock
    settle(100ms);

    optionKey(kW);
    ASSERT_TRUE(nav().isActive());
    ASSERT_EQ(nav().focusIndex(), mail->fields().keyboardIndex);
    settle(1s);
    EXPECT_EQ(look(*mail).layer(DockTileLookEffect::Layer::keyboardFocus).opacity, 1.0);
    EXPECT_GT(look(*mail).layer(DockTileLookEffect::Layer::raise).scale, 1.1) << "the focused tile rises";
    EXPECT_EQ(look(*safari).layer(DockTileLookEffect::Layer::keyboardFocus).opacity, 0.7);
    EXPECT_EQ(look(*safari).layer(DockTileLookEffect::Layer::raise).scale, 1.0);
    EXPECT_EQ(look(*notes).layer(DockTileLookEffect::Layer::keyboardFocus).opacity, 0.3);
    EXPECT_EQ(look(*notes).layer(DockTileLookEffect::Layer::keyboardFocus).saturation, 0.0);
    EXPECT_TRUE(mail->dockIcon().tooltip().has_value()) << "the focused tile asks for its name";
    varomint::test::saveTestPicture(*dock()->window(), QStringLiteral("keyboard-focus"));

    ASSERT_EQ(panel().currentlyDisplayedID(), mail->iconId());
    EXPECT_TRUE(dock()->inputs().expansionController->hasOpenPopovers());
    EXPECT_GT(nav().popoverWindowCount(), 0);
    ASSERT_TRUE(nav().selectedWindowId().has_value());
    const auto selected = quint32(*nav().selectedWindowId());
    ASSERT_FALSE(sim.desktop().window(selected)->minimized);

    sim.keyboard().key(kM);
    settle(1s);
    EXPECT_TRUE(sim.desktop().window(selected)->minimized);

    sim.keyboard().key(kEscape);
    settle(1s);
    EXPECT_FALSE(nav().isActive());
    EXPECT_EQ(look(*safari).layer(DockTileLookEffect::Layer::keyboardFocus).opacity, 1.0);
    EXPECT_EQ(look(*mail).layer(DockTileLookEffect::Layer::raise).scale, 1.0);
    EXPECT_NE(panel().currentlyDisplayedID(), mail->iconId());
}

// The keyboard offers a tile's previews only where the preview service can show some: not for
// an application without windows, nor for one with a single window while such applications
// are left out.
TEST_F(DockPreviewsProgramTest, TheKeyboardOffersPreviewsOnlyWhereThePreviewServiceCanShowThem) {
    start();
    ASSERT_NE(dock(), nullptr);
    const QString screen = dock()->inputs().screenIdentifier;
    // Asked as the keyboard asks: through what the dock registered for its display.
    const auto previewable = [this, &screen](const QString& name) -> std::optional<bool> {
        const auto registered = nav().screenData().constFind(screen);
        if (registered == nav().screenData().constEnd()) return std::nullopt;
        const varomint::DockNavController::ScreenNavData data = registered->data;
        if (!data.isIndexPreviewable || !data.iconIndexToAppName) return std::nullopt;
        for (int i = 0; i < data.itemCount; ++i)
            if (data.iconIndexToAppName(i) == name) return data.isIndexPreviewable(i);
        return std::nullopt;
    };
    EXPECT_EQ(previewable(QStringLiteral("Safari")), true) << "two windows";
    EXPECT_EQ(previewable(QStringLiteral("Terminal")), true) << "one window";
    EXPECT_EQ(previewable(QStringLiteral("TextEdit")), false) << "running without windows";

    set(K::dockPreviewIgnoreSingleWindowApps(), true);
    settle();
    EXPECT_EQ(previewable(QStringLiteral("Safari")), true);
    EXPECT_EQ(previewable(QStringLiteral("Terminal")), false) << "single-window applications left out";
}

}  // namespace
