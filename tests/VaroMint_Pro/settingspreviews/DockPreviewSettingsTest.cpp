#include "PreviewsTestSupport.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsFoldState.h"
#include "Corvalle/controls/SettingsPermissionNote.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsEnvironment.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Journal.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"
#include "VaroMint_Pro/settingspages/SettingsRelatedLink.h"
#include "VaroMint_Pro/settingspages/general/WindowPreviewsToggle.h"
#include "VaroMint_Pro/settingspages/previews/CenterMouseInFocusedWindowSettingsRow.h"
#include "VaroMint_Pro/settingspages/previews/DockPreviewSettings.h"
#include "VaroMint_Pro/settingspages/previews/WholeNumberSliderRow.h"
#include "Corvalle/controls/SliderValueText.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QVBoxLayout>

#include <chrono>
#include <memory>
#include <optional>

namespace settingspreviews_test {
namespace {

namespace K = varomint::SettingsKeys;
using varomint::DockPreviewSettings;

class DockPreviewSettingsTest : public PreviewsViewFixture {
protected:
    // The block in a host that stands in for the settings window, with the host's content.
    DockPreviewSettings& open() {
        host = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(host.get());
        content = new QLabel(QStringLiteral("live preview"));
        block = new DockPreviewSettings(content, [this] { ++restarts; }, permissions);
        layout->addWidget(block);
        environment.install(*host);
        environment.setNavigate([this](int tab, const std::optional<QString>& target) {
            navigations << QStringLiteral("%1 %2").arg(tab).arg(target.value_or(QStringLiteral("-")));
        });
        show(*host);
        return *block;
    }
    bool shown(const QString& id) { return PreviewsViewFixture::shown(*block, id); }
    void setPermissions(bool accessibility, bool screenRecording) {
        platform::sim::PermissionState state = sim.desktop().permissions();
        using platform::sim::PermissionStatus;
        state.accessibility = accessibility ? PermissionStatus::granted : PermissionStatus::denied;
        state.screenRecording = screenRecording ? PermissionStatus::granted : PermissionStatus::denied;
        sim.desktop().setPermissions(state);
        permissions.refresh();
        settle();
    }

    corvalle::SettingsEnvironment environment;
    std::unique_ptr<QWidget> host;
    QLabel* content = nullptr;
    DockPreviewSettings* block = nullptr;
    QStringList navigations;
    int restarts = 0;
};

const QStringList kGroupedIds{
    "previews.advancedDockPreviewSettings", "previews.windowPreviewSort",          "previews.windowPreviewSortReversed",
    "previews.windowPreviewKeepFocusedFirst", "previews.dockPreviewCurrentSpace",  "previews.dockPreviewCurrentMonitor",
    "previews.dockPreviewHiddenWindows",     "previews.dockPreviewMinimizedHiddenLabels",
    "previews.dockPreviewIgnoreSingleWindow", "previews.dockPreviewGroupInstances", "previews.dockPreviewKeepOnTerminate",
    "previews.dockPreviewHideOnIconClick",   "previews.centerMouseInFocusedWindow", "previews.dockPreviewMaxRows",
    "previews.dockShowAppHeader",            "previews.dockShowProcessStats",       "previews.hoverAction",
    "previews.scrollUpAction",               "previews.scrollDownAction"};

TEST_F(DockPreviewSettingsTest, PreviewsOffShowOnlyTheSwitchAndTheHostContentAndTurningThemOnBringsTheRest) {
    open();
    EXPECT_TRUE(shown("previews.enableWindowPreviews"));
    EXPECT_FALSE(content->isHidden());
    EXPECT_TRUE(block->hoverLink()->isHidden() || !block->hoverLink()->isVisibleTo(block));
    for (const QString& id : kGroupedIds) EXPECT_FALSE(shown(id)) << id.toStdString();

    // The switch works before anything else is set, and the rest follows at once.
    block->windowPreviewsToggle()->toggle()->click();
    settle();
    EXPECT_TRUE(get(K::enableWindowPreviews()));
    EXPECT_TRUE(block->hoverLink()->isVisibleTo(block));
    for (const QString& id : kGroupedIds) EXPECT_TRUE(shown(id)) << id.toStdString();
    EXPECT_FALSE(shown("previews.hoverActionDelay")) << "no hover action chosen";
    EXPECT_FALSE(content->isHidden());
    // Folded when built; the card group carries no id of its own.
    EXPECT_FALSE(block->windowsShown()->foldState()->isExpanded());
    EXPECT_TRUE(corvalle::settings_search::searchTargetId(*block->previewCard()).isEmpty());

    set(K::enableWindowPreviews(), false);
    EXPECT_TRUE(block->windowsShown()->isHidden());
    EXPECT_TRUE(block->previewCard()->isHidden());
    EXPECT_FALSE(block->hoverLink()->isVisibleTo(block));
}

TEST_F(DockPreviewSettingsTest, DependentRowsFollowTheirKeysWithoutTouchingTheirOwn) {
    set(K::enableWindowPreviews(), true);
    open();
    struct Case {
        const char* dependent;
        std::function<void()> switchOff;
        std::function<void()> switchOn;
    };
    const Case cases[] = {
        {"previews.dockPreviewMinimizedHiddenLabels", [&] { set(K::dockPreviewIncludeHiddenWindows(), false); },
         [&] { set(K::dockPreviewIncludeHiddenWindows(), true); }},
        {"previews.dockShowProcessStats", [&] { set(K::previewShowAppName(), false); },
         [&] { set(K::previewShowAppName(), true); }},
        {"previews.hoverActionDelay", [&] { set(K::previewHoverAction(), varomint::PreviewHoverAction::none); },
         [&] { set(K::previewHoverAction(), varomint::PreviewHoverAction::previewFullSize); }},
        {"previews.fullSizeDimPanel", [&] { set(K::previewHoverAction(), varomint::PreviewHoverAction::none); },
         [&] { set(K::previewHoverAction(), varomint::PreviewHoverAction::previewFullSize); }},
    };
    set(K::dockPreviewShowMinimizedHiddenLabels(), false);
    set(K::previewShowProcessStats(), false);
    set(K::previewHoverActionDelay(), 0.7);
    set(K::previewFullSizeDimPanel(), false);
    const auto before = [&] {
        return std::tuple{get(K::dockPreviewShowMinimizedHiddenLabels()), get(K::previewShowProcessStats()),
                          get(K::previewHoverActionDelay()), get(K::previewFullSizeDimPanel())};
    };
    const auto kept = before();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dependent);
        c.switchOn();
        EXPECT_TRUE(shown(c.dependent));
        c.switchOff();
        EXPECT_FALSE(shown(c.dependent));
        EXPECT_NE(row(*block, c.dependent), nullptr) << "hidden, not removed";
        c.switchOn();
        EXPECT_TRUE(shown(c.dependent));
    }
    EXPECT_EQ(before(), kept);
}

TEST_F(DockPreviewSettingsTest, TheHoverLinkFollowsActivateOnHoverAndLeadsToItsSetting) {
    set(K::enableWindowPreviews(), true);
    open();
    varomint::SettingsRelatedLink& link = *block->hoverLink();
    EXPECT_EQ(link.text(), "Want previews to open on hover? Set up Activate on Hover");
    set(K::hoverToActivate(), true);
    EXPECT_EQ(link.text(), "Activate on Hover is on — icons open previews on hover. Adjust it");
    link.click();
    set(K::hoverToActivate(), false);
    EXPECT_EQ(link.text(), "Want previews to open on hover? Set up Activate on Hover");
    link.click();
    EXPECT_EQ(navigations, (QStringList{"7 interactions.hoverToActivate", "7 interactions.hoverToActivate"}));
    EXPECT_EQ(link.tab(), 7);
}

TEST_F(DockPreviewSettingsTest, ANewPermissionStateReachesTheSwitchAtOnce) {
    setPermissions(false, false);
    open();
    auto* note = block->windowPreviewsToggle()->note();
    ASSERT_NE(note->allowMenu(), nullptr) << "both missing: a menu";
    QStringList entries;
    for (const QAction* action : note->allowMenu()->actions()) entries << action->text();
    EXPECT_EQ(entries, (QStringList{"Accessibility", "Screen Recording"}));

    setPermissions(true, false);
    ASSERT_NE(note->allowControl(), nullptr);
    EXPECT_EQ(note->allowMenu(), nullptr) << "one missing: a single button";

    // The one missing permission is asked for; the restart offered after it is the host's.
    sim.journal().clear();
    note->grant(0);
    settle();
    EXPECT_EQ(sim.journal().count("windowServer.screenCapturePrompt"), 1);
    ASSERT_NE(note->restartButton(), nullptr);
    note->restartButton()->click();
    EXPECT_EQ(restarts, 1);

    setPermissions(true, true);
    EXPECT_EQ(note->allowControl(), nullptr);
}

TEST_F(DockPreviewSettingsTest, TheRowsSliderStoresWholeRowsFromOneToEightAndShowsTheStoredValue) {
    set(K::enableWindowPreviews(), true);
    open();
    auto* rows = row<varomint::WholeNumberSliderRow>(*block, "previews.dockPreviewMaxRows");
    ASSERT_NE(rows, nullptr);
    QSlider* slider = rows->slider();
    QLabel* value = rows->valueText();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), 8);
    EXPECT_EQ(value->text(), "3");
    slider->setValue(6);
    settle();
    EXPECT_EQ(get(K::previewMaxGridRows()), 6);
    EXPECT_EQ(value->text(), "6");
    // A value written elsewhere is shown as it is, the thumb at the nearest end.
    set(K::previewMaxGridRows(), 12);
    EXPECT_EQ(value->text(), "12");
    EXPECT_EQ(slider->value(), 8);
    EXPECT_EQ(get(K::previewMaxGridRows()), 12) << "showing it writes nothing";
}

TEST_F(DockPreviewSettingsTest, PickersOfferEveryCaseInOrderAndStoreTheChosenOne) {
    set(K::enableWindowPreviews(), true);
    open();
    struct Case {
        const char* id;
        QStringList titles;
        int pick;
        std::function<bool()> stored;
    };
    const QStringList scroll{"No Action",         "Minimize",  "Toggle Minimize", "Maximize",
                             "Toggle Full Screen", "Hide App", "Close Window",    "Quit App"};
    const Case cases[] = {
        {"previews.windowPreviewSort",
         {"Recently Used", "Creation Time", "App Name", "Window Title"},
         3,
         [&] { return get(K::windowPreviewSortOrder()) == varomint::WindowPanelSortOrder::windowTitle; }},
        {"previews.hoverAction",
         {"No Action", "Show Full-Size Window"},
         1,
         [&] { return get(K::previewHoverAction()) == varomint::PreviewHoverAction::previewFullSize; }},
        {"previews.scrollUpAction", scroll, 6,
         [&] { return get(K::previewScrollUpAction()) == varomint::PreviewScrollAction::close; }},
        {"previews.scrollDownAction", scroll, 7,
         [&] { return get(K::previewScrollDownAction()) == varomint::PreviewScrollAction::quit; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto* picker = row<corvalle::SettingsPicker>(*block, c.id);
        ASSERT_NE(picker, nullptr);
        QStringList titles;
        for (int i = 0; i < picker->menu()->count(); ++i) titles << picker->menu()->itemText(i);
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(picker->footnote(), nullptr);
        picker->menu()->setCurrentIndex(c.pick);
        emit picker->menu()->activated(c.pick);
        settle();
        EXPECT_TRUE(c.stored());
    }
}

TEST_F(DockPreviewSettingsTest, TheCentreMouseRowOfEitherHostShowsTheOneSetting) {
    set(K::enableWindowPreviews(), true);
    open();
    block->windowsShown()->foldState()->setExpanded(true);
    settle();
    auto* dockRow = row<corvalle::SettingsToggle>(*block, "previews.centerMouseInFocusedWindow");
    ASSERT_NE(dockRow, nullptr);
    varomint::CenterMouseInFocusedWindowSettingsRow switcherRow("previews.windowSwitcherCenterMouseInFocusedWindow");
    EXPECT_EQ(corvalle::settings_search::newBadgeId(switcherRow), "previews.windowSwitcherCenterMouseInFocusedWindow");
    // Where each knob stands once its spring has come to rest.
    const auto knobs = [&] {
        sim.exec().advance(std::chrono::seconds(2));
        settle();
        return std::pair{dockRow->toggle()->knobPosition(), switcherRow.toggle()->knobPosition()};
    };
    switcherRow.toggle()->click();
    settle();
    EXPECT_TRUE(get(K::centerMouseInFocusedWindow()));
    EXPECT_EQ(knobs(), std::pair(1.0, 1.0));
    dockRow->toggle()->click();
    settle();
    EXPECT_FALSE(get(K::centerMouseInFocusedWindow()));
    EXPECT_EQ(knobs(), std::pair(0.0, 0.0));
}

}  // namespace
}  // namespace settingspreviews_test
