#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsFoldState.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/controls/SliderResetButton.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/panels/PanelKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settingspages/SettingsAppListRows.h"
#include "VaroMint_Pro/settingspages/interactions/InteractionsSettingsPage.h"
#include "VaroMint_Pro/settingspages/interactions/LastWindowQuitAppListSettings.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace settingsinteractions_test {
namespace {

using varomint::InteractionsSettingsPage;
using varomint::LastWindowQuitAppListSettings;
namespace K = varomint::SettingsKeys;

class InteractionsPageTest : public ::testing::Test {
protected:
    varomint::Defaults& store() { return varomint::Defaults::standard(); }
    void settle() { sim.exec().runUntilIdle(); }
    // A page with its groups open, as the user has them when working in them.
    std::unique_ptr<InteractionsSettingsPage> page() {
        auto p = std::make_unique<InteractionsSettingsPage>();
        for (auto* group : p->findChildren<corvalle::SettingsAdvancedSection*>()) group->foldState()->setExpanded(true);
        settle();
        return p;
    }
    // A choice made in the pop-up menu, as the user makes it.
    static void pick(QComboBox& box, int position) {
        box.setCurrentIndex(position);
        emit box.activated(position);
    }

    static QComboBox& menu(InteractionsSettingsPage& page, const char* id) {
        auto* picker = qobject_cast<corvalle::SettingsPicker*>(page.row(QString::fromLatin1(id)));
        EXPECT_NE(picker, nullptr) << id;
        return *picker->menu();
    }
    static corvalle::SettingsSwitch& toggle(InteractionsSettingsPage& page, const char* id) {
        auto* row = qobject_cast<corvalle::SettingsToggle*>(page.row(QString::fromLatin1(id)));
        EXPECT_NE(row, nullptr) << id;
        return *row->toggle();
    }
    static corvalle::SettingsCGFloatSlider& slider(InteractionsSettingsPage& page, const char* id) {
        auto* row = qobject_cast<corvalle::SettingsCGFloatSlider*>(page.row(QString::fromLatin1(id)));
        EXPECT_NE(row, nullptr) << id;
        return *row;
    }
    static QStringList items(const QComboBox& box) {
        QStringList out;
        for (int i = 0; i < box.count(); ++i) out << box.itemText(i);
        return out;
    }

    platform::test::SimScope sim;
};

const QStringList kHoverRows{"interactions.hoverActivateApps", "interactions.hoverActivateFolders",
                             "interactions.hoverActivateTrash", "interactions.hoverActivateWidgets",
                             "interactions.hoverDelay", "interactions.instantHoverWhenPanelOpen"};
const QStringList kGestureRows{"interactions.gesturePinchIn", "interactions.gesturePinchOut",
                               "interactions.gestureSwipeToward"};
const QStringList kAlwaysShown{"interactions.hoverToActivate", "interactions.clickActiveApp",
                               "interactions.middleClickAction", "interactions.confirmDockItemRemoval",
                               "interactions.showCommandMenuTitles", "interactions.showCommandShortcuts",
                               "interactions.quitAfterLastWindowCloses", "interactions.iconGestures",
                               "interactions.animationSpeed", "interactions.longPressDelay",
                               "interactions.scrollSensitivity", "interactions.panelAnimationStyle",
                               "interactions.panelAnimationSpeed", "interactions.panelDismissDelay",
                               "interactions.hapticFeedback", "interactions.hoverHaptics",
                               "interactions.bounceAnimation", "interactions.tooltips",
                               "interactions.externalDropBehavior"};

struct Conditions {
    const char* name;
    std::function<void(varomint::Defaults&)> settings;
    QStringList shown;
    QStringList absent;
    std::optional<LastWindowQuitAppListSettings::Mode> quitList;
};

QList<Conditions> conditionCases() {
    using Mode = LastWindowQuitAppListSettings::Mode;
    using varomint::LastWindowQuitScope;
    return {
        {"Defaults", [](varomint::Defaults&) {}, kAlwaysShown + QStringList{"interactions.singleWindowFallback"},
         kHoverRows + kGestureRows + QStringList{"interactions.quitAfterLastWindowClosesScope"}, std::nullopt},
        {"HoverOn", [](varomint::Defaults& d) { d.set(K::hoverToActivate(), true); }, kHoverRows, {}, std::nullopt},
        {"ClickMinimizes",
         [](varomint::Defaults& d) { d.set(K::dockClickAction(), varomint::DockClickAction::minimize); },
         {},
         {"interactions.singleWindowFallback"},
         std::nullopt},
        {"QuitForAllApps",
         [](varomint::Defaults& d) { d.set(K::quitAppWhenLastWindowClosed(), true); },
         {"interactions.quitAfterLastWindowClosesScope"},
         {},
         std::nullopt},
        {"QuitForSelectedApps",
         [](varomint::Defaults& d) {
             d.set(K::quitAppWhenLastWindowClosed(), true);
             d.set(K::quitAppWhenLastWindowClosedScope(), LastWindowQuitScope::selectedApps);
         },
         {"interactions.quitAfterLastWindowClosesScope"},
         {},
         Mode::selected},
        {"QuitForAllAppsExcept",
         [](varomint::Defaults& d) {
             d.set(K::quitAppWhenLastWindowClosed(), true);
             d.set(K::quitAppWhenLastWindowClosedScope(), LastWindowQuitScope::allAppsExcept);
         },
         {"interactions.quitAfterLastWindowClosesScope"},
         {},
         Mode::excluded},
        {"ScopeWithoutQuitting",
         [](varomint::Defaults& d) {
             d.set(K::quitAppWhenLastWindowClosedScope(), LastWindowQuitScope::selectedApps);
         },
         {},
         {"interactions.quitAfterLastWindowClosesScope"},
         std::nullopt},
        {"GesturesOn", [](varomint::Defaults& d) { d.set(K::enableIconGestures(), true); }, kGestureRows, {}, std::nullopt},
    };
}

// Each row stands on the page exactly while its condition holds: on a page opened with the
// settings stored, and on a page that was open while they changed.
TEST_F(InteractionsPageTest, RowsStandOnThePageWhileTheirConditionsHold) {
    for (const Conditions& c : conditionCases()) {
        SCOPED_TRACE(c.name);
        store().set(K::hoverToActivate(), false);
        store().set(K::dockClickAction(), varomint::DockClickAction::cycleWindows);
        store().set(K::quitAppWhenLastWindowClosed(), false);
        store().set(K::quitAppWhenLastWindowClosedScope(), varomint::LastWindowQuitScope::allApps);
        store().set(K::enableIconGestures(), false);
        settle();
        const auto openBefore = page();
        c.settings(store());
        settle();
        const auto openAfter = page();
        for (InteractionsSettingsPage* p : {openBefore.get(), openAfter.get()}) {
            SCOPED_TRACE(p == openBefore.get() ? "open while changed" : "opened after");
            // The search finds a row just while it stands on the page.
            p->refreshMountedTargets();
            const QSet<QString> searchable = p->mountedTargetIDs();
            for (const QString& id : c.shown) {
                EXPECT_TRUE(p->shows(id)) << id.toStdString();
                EXPECT_TRUE(searchable.contains(id)) << id.toStdString();
            }
            for (const QString& id : c.absent) {
                EXPECT_FALSE(p->shows(id)) << id.toStdString();
                EXPECT_FALSE(searchable.contains(id)) << id.toStdString();
            }
            LastWindowQuitAppListSettings* list = p->shownQuitList();
            ASSERT_EQ(list != nullptr, c.quitList.has_value());
            if (list) {
                EXPECT_EQ(list->mode(), *c.quitList);
            }
            EXPECT_EQ(p->hoverGroup()->isHidden(), !store().get(K::hoverToActivate()));
        }
    }
}

// The hover categories are switches over the set of categories hover leaves alone: each puts
// its own word in or takes it out, and words the page does not know survive.
TEST_F(InteractionsPageTest, HoverCategorySwitchesEditOnlyTheirOwnWord) {
    store().set(K::hoverToActivate(), true);
    const auto p = page();
    for (const char* id : {"interactions.hoverActivateApps", "interactions.hoverActivateFolders",
                           "interactions.hoverActivateTrash", "interactions.hoverActivateWidgets"})
        EXPECT_TRUE(toggle(*p, id).isChecked()) << id << " reads on with nothing excluded";

    store().set(K::hoverActivateExcludedCategories(), {"dockButtons"});
    settle();
    toggle(*p, "interactions.hoverActivateTrash").click();
    settle();
    EXPECT_EQ(store().get(K::hoverActivateExcludedCategories()), (QSet<QString>{"dockButtons", "trash"}));
    EXPECT_FALSE(toggle(*p, "interactions.hoverActivateTrash").isChecked());
    EXPECT_TRUE(toggle(*p, "interactions.hoverActivateApps").isChecked());

    // Hidden with hover off, the switches keep the stored state and show it again.
    store().set(K::hoverToActivate(), false);
    settle();
    store().set(K::hoverToActivate(), true);
    settle();
    EXPECT_FALSE(toggle(*p, "interactions.hoverActivateTrash").isChecked());
    toggle(*p, "interactions.hoverActivateTrash").click();
    settle();
    EXPECT_EQ(store().get(K::hoverActivateExcludedCategories()), (QSet<QString>{"dockButtons"}));
}

// A gesture picker writes the whole gesture record with the other two gestures as they were.
TEST_F(InteractionsPageTest, AGesturePickerChangesOnlyItsOwnGesture) {
    using varomint::IconGestureAction;
    store().set(K::enableIconGestures(), true);
    store().set(K::iconGestureBindings(), {IconGestureAction::quit, IconGestureAction::none, IconGestureAction::hide});
    const auto p = page();
    QComboBox& pinchOut = menu(*p, "interactions.gesturePinchOut");
    EXPECT_EQ(pinchOut.currentIndex(), 0);
    pick(pinchOut, 9);  // "Relaunch"
    settle();
    EXPECT_EQ(store().get(K::iconGestureBindings()),
              (varomint::IconGestureBindings{IconGestureAction::quit, IconGestureAction::relaunch, IconGestureAction::hide}));
    EXPECT_EQ(menu(*p, "interactions.gesturePinchIn").currentIndex(), 1);
    EXPECT_EQ(menu(*p, "interactions.gestureSwipeToward").currentIndex(), 3);
}

// Every picker offers its cases in order under their titles and stores the case picked.
TEST_F(InteractionsPageTest, PickersOfferTheirCasesInOrderAndStoreThePickedOne) {
    store().set(K::preferredFileManager(), varomint::PreferredFileManager::finder);
    const auto p = page();
    const QStringList gestures{"None",         "Quit",       "Force Quit",           "Hide / Unhide",
                               "Minimize All", "Close All Windows", "New Window", "Show Window Previews",
                               "Show in Finder", "Relaunch", QString::fromUtf8("Show Expos\u00e9")};
    EXPECT_EQ(items(menu(*p, "interactions.clickActiveApp")),
              (QStringList{"Minimize Windows", "Hide Application", "Cycle Windows", "Do Nothing"}));
    EXPECT_EQ(items(menu(*p, "interactions.singleWindowFallback")),
              (QStringList{"Do Nothing", "Minimize Window", "Hide Application"}));
    EXPECT_EQ(items(menu(*p, "interactions.middleClickAction")), gestures);
    EXPECT_EQ(items(menu(*p, "interactions.hapticFeedback")),
              (QStringList{"Off", "Light", "Moderate", "Medium", "Full"}));
    EXPECT_EQ(items(menu(*p, "interactions.panelAnimationStyle")), (QStringList{"Scale", "Fade", "Slide", "Instant"}));
    EXPECT_EQ(items(menu(*p, "interactions.externalDropBehavior")),
              (QStringList{"Open File Tray", "Open With App", QString::fromUtf8("Show App Expos\u00e9"), "Add to Dock"}));

    pick(menu(*p, "interactions.clickActiveApp"), 1);
    pick(menu(*p, "interactions.middleClickAction"), 6);
    pick(menu(*p, "interactions.externalDropBehavior"), 0);
    pick(menu(*p, "interactions.hapticFeedback"), 2);
    settle();
    EXPECT_EQ(store().get(K::dockClickAction()), varomint::DockClickAction::hide);
    EXPECT_EQ(store().get(K::middleClickAction()), varomint::IconGestureAction::newWindow);
    EXPECT_EQ(store().get(K::dockExternalDropBehavior()), varomint::DockExternalDropBehavior::fileTray);
    EXPECT_EQ(store().get(K::hapticIntensity()), varomint::HapticIntensity::moderate);
    EXPECT_EQ(store().get(K::singleWindowFallback()), varomint::SingleWindowFallback::doNothing)
        << "hiding the fallback leaves it as stored";

    // The reveal action names the file manager the settings choose now.
    store().set(K::preferredFileManager(), varomint::PreferredFileManager::custom);
    store().set(K::customFileManagerBundleId(), QStringLiteral("com.apple.Safari"));
    settle();
    EXPECT_TRUE(menu(*p, "interactions.middleClickAction").itemText(8).startsWith("Show in "));
    EXPECT_NE(menu(*p, "interactions.middleClickAction").itemText(8), "Show in Finder");
    EXPECT_EQ(menu(*p, "interactions.gesturePinchIn").itemText(8), menu(*p, "interactions.middleClickAction").itemText(8));
}

// A dimmed row is at half strength and takes no input while its condition holds.
TEST_F(InteractionsPageTest, HoverHapticsAndPanelSpeedDimWhileTheirControllingSettingTurnsThemOff) {
    const auto p = page();
    EXPECT_FALSE(p->isDimmed("interactions.hoverHaptics"));
    EXPECT_FALSE(p->isDimmed("interactions.panelAnimationSpeed"));
    store().set(K::hapticIntensity(), varomint::HapticIntensity::off);
    store().set(K::panelPresentationStyle(), varomint::PanelPresentationStyle::instant);
    settle();
    EXPECT_TRUE(p->isDimmed("interactions.hoverHaptics"));
    EXPECT_TRUE(p->isDimmed("interactions.panelAnimationSpeed"));
    EXPECT_TRUE(p->shows("interactions.hoverHaptics")) << "dimmed, not gone";
    store().set(K::hapticIntensity(), varomint::HapticIntensity::light);
    store().set(K::panelPresentationStyle(), varomint::PanelPresentationStyle::fade);
    settle();
    EXPECT_FALSE(p->isDimmed("interactions.hoverHaptics"));
    EXPECT_FALSE(p->isDimmed("interactions.panelAnimationSpeed"));
}

// Sliders reset to the key's own default, also one off their step grid, and reach their ends.
TEST_F(InteractionsPageTest, SlidersResetToTheKeysDefaultEvenOffTheirStepGrid) {
    struct Slider {
        const char* id;
        const varomint::SettingsKey<double>& key;
        double moved;
        double reset;
        double lower;
    };
    const QList<Slider> sliders{
        {"interactions.panelAnimationSpeed", K::panelPresentationSpeed(), 0.5, 0.26, 0.05},
        {"interactions.hoverDelay", K::hoverActivateDelay(), 0.8, 0.3, 0},
        {"interactions.panelDismissDelay", K::panelDismissDelay(), 0.9, 0.3, 0},
        {"interactions.longPressDelay", K::longPressDelay(), 1.0, 0.3, 0.1},
        {"interactions.scrollSensitivity", K::volumeScrollSensitivity(), 2.5, 1.0, 0.25},
        {"interactions.animationSpeed", K::globalAnimationSpeed(), 4.0, 1.0, 1.0},
    };
    store().set(K::hoverToActivate(), true);
    const auto p = page();
    for (const Slider& s : sliders) {
        SCOPED_TRACE(s.id);
        store().set(s.key, s.moved);
        settle();
        corvalle::SettingsCGFloatSlider& row = slider(*p, s.id);
        EXPECT_EQ(row.options().range.lower, s.lower);
        ASSERT_TRUE(row.resetButton()->canReset());
        row.resetButton()->click();
        settle();
        EXPECT_DOUBLE_EQ(store().get(s.key), s.reset);
    }
}

}  // namespace
}  // namespace settingsinteractions_test
