#include "PreviewContextSettingsFixture.h"

#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsLabeledContent.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Platform/sim/Desktop.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/settingspages/previews/PreviewActionPickerMenu.h"
#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceActionPreview.h"
#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceLivePreview.h"
#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceSettings.h"
#include "VaroMint_Pro/settingspages/previews/PreviewCompactAppearanceSettings.h"
#include "VaroMint_Pro/settingspages/previews/PreviewContextKeys.h"
#include "support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>

#include <memory>
#include <vector>

namespace settingspreviews_test {
namespace {

using varomint::PreviewAction;
using varomint::PreviewAppearanceSettings;
using varomint::PreviewContext;
using varomint::PreviewContextKeys;
using varomint::PreviewElementPosition;
using varomint::PreviewElementVisibility;
using Mode = varomint::PreviewAppearanceSettingsContentMode;

// The rows of the settings mode in order, by the dock preview's id and the switcher's; glance
// uses the switcher's followed by ".glance".
const std::vector<std::pair<QString, QString>> kRows{
    {"previews.dynamicImageSizing", "previews.windowSwitcherDynamicImageSizing"},
    {"previews.compactThreshold", "previews.switcherCompactThreshold"},
    {"previews.showTitle", "previews.windowSwitcherShowTitle"},
    {"previews.titleVisibility", "previews.windowSwitcherTitleVisibility"},
    {"previews.titlePosition", "previews.windowSwitcherTitlePosition"},
    {"previews.titlePillStyle", "previews.windowSwitcherTitlePillStyle"},
    {"previews.windowControlsPreview", "previews.windowSwitcherWindowControlsPreview"},
    {"previews.buttonVisibility", "previews.windowSwitcherButtonVisibility"},
    {"previews.enabledActions", "previews.windowSwitcherEnabledActions"},
    {"previews.monochromeButtons", "previews.windowSwitcherMonochromeButtons"},
    {"previews.pillStyle", "previews.windowSwitcherPillStyle"},
    {"previews.buttonSize", "previews.windowSwitcherButtonSize"},
    {"previews.buttonPosition", "previews.windowSwitcherButtonPosition"},
    {"previews.embedControls", "previews.windowSwitcherEmbedControls"},
};
enum Row {
    dynamicImageSizing, compactThreshold, showTitle, titleVisibility, titlePosition, titlePillStyle,
    windowControlsPreview, buttonVisibility, enabledActions, monochromeButtons, pillStyle, buttonSize, buttonPosition,
    embedControls
};

// A descendant of a class without meta-object of its own, which findChild cannot tell apart.
template <typename W>
W* descendant(const QWidget* root) {
    for (QWidget* w : root->findChildren<QWidget*>())
        if (auto* found = dynamic_cast<W*>(w)) return found;
    return nullptr;
}

QString idOf(PreviewContext context, Row r) {
    switch (context) {
    case PreviewContext::dockPreview: return kRows[r].first;
    case PreviewContext::altTabWindowSwitcher: return kRows[r].second;
    case PreviewContext::glance: return kRows[r].second + ".glance";
    }
    return {};
}

class PreviewAppearanceSettingsTest : public PreviewContextSettingsTest,
                                      public ::testing::WithParamInterface<PreviewContext> {
protected:
    PreviewAppearanceSettingsTest() {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        setScreenRecording(true);
    }
    ~PreviewAppearanceSettingsTest() override {
        views.clear();
        service.reset();
        windowLibrary.reset();
    }

    PreviewContext context() const { return GetParam(); }
    const PreviewContextKeys& keys() const { return PreviewContextKeys::of(context()); }

    void setScreenRecording(bool granted) {
        platform::sim::PermissionState grants = sim.desktop().permissions();
        grants.screenRecording =
            granted ? platform::sim::PermissionStatus::granted : platform::sim::PermissionStatus::denied;
        sim.desktop().setPermissions(grants);
        permissions.refresh();
        settle();
    }
    varomint::PreviewService& svc() {
        if (!service) service = std::make_unique<varomint::PreviewService>(windowLibrary(), screenMemory);
        return *service;
    }
    PreviewAppearanceSettings& open(PreviewContext context, Mode mode = Mode::settings) {
        views.push_back(std::make_unique<PreviewAppearanceSettings>(svc(), permissions, context, mode));
        views.back()->resize(640, 2400);
        views.back()->show();
        settle();
        return *views.back();
    }
    PreviewAppearanceSettings& view() const { return *views.front(); }
    template <typename W = QWidget>
    W* control(Row r) const {
        return row<W>(view(), idOf(context(), r));
    }
    bool shown(Row r) const { return present(control(r), view()); }
    void click(Row r) {
        control<corvalle::SettingsToggle>(r)->toggle()->click();
        settle();
    }
    void pick(Row r, int position) {
        auto* picker = control<corvalle::SettingsPicker>(r);
        picker->menu()->setCurrentIndex(position);
        emit picker->menu()->activated(position);
        settle();
    }
    QString thresholdText() const {
        return view().compactThresholdRow()->findChild<corvalle::SettingsTitleBlock*>()->description()->text();
    }

    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    quellarix::SystemPermissions permissions{sim.platform()};
    varomint::ScreenFunctionsState screenMemory;
    std::unique_ptr<varomint::PreviewService> service;
    std::vector<std::unique_ptr<PreviewAppearanceSettings>> views;
};

TEST_P(PreviewAppearanceSettingsTest, TheSectionsAndRowsComeInOrderWithTheSurfacesIds) {
    set(keys().compactThreshold, 3);
    open(context());
    QStringList expected;
    for (std::size_t r = 0; r < kRows.size(); ++r) expected << idOf(context(), Row(r));
    ASSERT_TRUE(view().compactAppearanceSettings());
    // The compact list rows sit between the threshold and the title; their ids are tested with
    // their section.
    const QStringList listIds = ids(*view().compactAppearanceSettings());
    QStringList shownIds = ids(view());
    shownIds.removeIf([&](const QString& id) { return listIds.contains(id); });
    const bool dock = context() == PreviewContext::dockPreview;
    // On the dock's page the action picker also holds the ids of the actions the search finds
    // in its popover, right after its own.
    if (dock) {
        qsizetype at = expected.indexOf(QStringLiteral("previews.enabledActions")) + 1;
        for (const auto& action : varomint::allCases<varomint::PreviewAction>())
            expected.insert(at++, varomint::settingsSearchID(action.value));
        expected << "previews.browserProfileBadge";
    }
    EXPECT_EQ(shownIds, expected);

    QStringList titles;
    for (const auto* section : view().findChildren<corvalle::SettingsSection*>())
        if (section->parentWidget() == &view()) titles << section->title()->text();
    QStringList expectedTitles{"Image Sizing", "Compact List", "List Appearance", "Window Title", "Window Controls"};
    if (dock) expectedTitles << "Browser Profile";
    EXPECT_EQ(titles, expectedTitles);
    EXPECT_EQ(view().compactAppearanceSettings()->context(), context());

    const auto items = [this](Row r) {
        QStringList out;
        const QComboBox* menu = control<corvalle::SettingsPicker>(r)->menu();
        for (int i = 0; i < menu->count(); ++i) out << menu->itemText(i);
        return out;
    };
    const QStringList positions{"Top Leading",    "Top Center",    "Top Trailing",
                                "Bottom Leading", "Bottom Center", "Bottom Trailing"};
    const QStringList visibilities{"Always", "On Hover", "Dimmed → Hover", "Hidden"};
    EXPECT_EQ(items(titlePosition), positions);
    EXPECT_EQ(items(buttonPosition), positions);
    EXPECT_EQ(items(titleVisibility), visibilities);
    EXPECT_EQ(items(buttonVisibility), visibilities);
    set(keys().buttonVisibility, PreviewElementVisibility::onHover);
    EXPECT_EQ(control<corvalle::SettingsPicker>(buttonVisibility)->menu()->currentText(), "On Hover");
}

TEST_P(PreviewAppearanceSettingsTest, EveryRowWritesItsOwnSurfacesKeyAndNoOther) {
    open(context());
    click(dynamicImageSizing);
    view().compactThresholdSlider()->setValue(6);
    settle();
    pick(titleVisibility, 3);
    pick(titlePosition, 4);
    click(titlePillStyle);
    click(monochromeButtons);
    click(pillStyle);
    control<corvalle::SettingsCGFloatSlider>(buttonSize)->slider()->setValue(0);
    settle();
    pick(buttonPosition, 5);
    click(embedControls);
    click(showTitle);
    pick(buttonVisibility, 3);

    for (const PreviewContext other : kContexts) {
        const PreviewContextKeys& k = PreviewContextKeys::of(other);
        const bool own = other == context();
        SCOPED_TRACE(k.showTitle.name().toStdString());
        EXPECT_EQ(get(k.dynamicImageSizing), own != k.dynamicImageSizing.defaultValue());
        EXPECT_EQ(get(k.compactThreshold), own ? 6 : 0);
        EXPECT_EQ(get(k.titleVisibility), own ? PreviewElementVisibility::hidden : k.titleVisibility.defaultValue());
        EXPECT_EQ(get(k.titlePosition), own ? PreviewElementPosition::bottomCenter : k.titlePosition.defaultValue());
        EXPECT_EQ(get(k.titlePillStyle), own != k.titlePillStyle.defaultValue());
        EXPECT_EQ(get(k.monochromeButtons), own != k.monochromeButtons.defaultValue());
        EXPECT_EQ(get(k.buttonPillStyle), own != k.buttonPillStyle.defaultValue());
        EXPECT_EQ(get(k.buttonSize), own ? 12.0 : 18.0);
        EXPECT_EQ(get(k.buttonPosition), own ? PreviewElementPosition::bottomTrailing : k.buttonPosition.defaultValue());
        EXPECT_EQ(get(k.embedControls), own != k.embedControls.defaultValue());
        EXPECT_EQ(get(k.showTitle), own != k.showTitle.defaultValue());
        EXPECT_EQ(get(k.buttonVisibility), own ? PreviewElementVisibility::hidden : k.buttonVisibility.defaultValue());
    }
}

TEST_P(PreviewAppearanceSettingsTest, TheTitleAndControlsGroupsFollowTheirSwitchesAndTheControlsPreviewFades) {
    open(context());
    for (const Row r : {titleVisibility, titlePosition, titlePillStyle, enabledActions, monochromeButtons, pillStyle,
                        buttonSize, buttonPosition, embedControls})
        EXPECT_TRUE(shown(r)) << idOf(context(), r).toStdString();
    const auto previewOpacity = [this] { return view().windowControlsPreviewOpacity(); };
    ASSERT_TRUE(descendant<varomint::PreviewAppearanceActionPreview>(view().windowControlsPreview()));

    set(keys().showTitle, false);
    for (const Row r : {titleVisibility, titlePosition, titlePillStyle}) EXPECT_FALSE(shown(r));
    EXPECT_TRUE(shown(buttonPosition));

    pick(buttonVisibility, 3);
    for (const Row r : {enabledActions, monochromeButtons, pillStyle, buttonSize, buttonPosition, embedControls})
        EXPECT_FALSE(shown(r)) << idOf(context(), r).toStdString();
    EXPECT_TRUE(shown(windowControlsPreview));
    EXPECT_DOUBLE_EQ(previewOpacity(), 0.35);

    set(keys().buttonVisibility, PreviewElementVisibility::onHover);
    EXPECT_TRUE(shown(embedControls));
    EXPECT_DOUBLE_EQ(previewOpacity(), 1.0);
    set(keys().showTitle, true);
    EXPECT_TRUE(shown(titlePillStyle));
}

TEST_P(PreviewAppearanceSettingsTest, WithoutScreenRecordingTheThresholdStandsAtOneDisabledAndTheListLookIsOffered) {
    setScreenRecording(false);
    set(keys().compactThreshold, 0);
    open(context());
    QSlider* slider = view().compactThresholdSlider();
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_EQ(slider->value(), 1);
    ASSERT_TRUE(view().compactAppearanceSettings());
    EXPECT_EQ(thresholdText(), varomint::compactThresholdDescription(context(), 0, false));
    EXPECT_TRUE(thresholdText().startsWith("Screen Recording is off, so "));
    EXPECT_EQ(get(keys().compactThreshold), 0) << "showing 1 stores nothing";

    setScreenRecording(true);
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(thresholdText(), "Disabled - use thumbnail view when available");
    EXPECT_FALSE(view().compactAppearanceSettings());

    slider->setValue(4);
    settle();
    EXPECT_EQ(get(keys().compactThreshold), 4);
    EXPECT_TRUE(view().compactAppearanceSettings());
    EXPECT_EQ(thresholdText(), varomint::compactThresholdDescription(context(), 4, true));
    set(keys().compactThreshold, 1);
    EXPECT_EQ(thresholdText(), "Always use compact list mode");
}

TEST_P(PreviewAppearanceSettingsTest, ShowingEitherModeCutsTheActionOrderToFiveDistinctActions) {
    using A = PreviewAction;
    const QList<A> seven{A::close, A::minimize, A::close, A::fullscreen, A::hide, A::quit, A::maximize};
    const QList<A> cut{A::close, A::minimize, A::fullscreen, A::hide, A::quit};
    for (const Mode mode : {Mode::settings, Mode::livePreview}) {
        set(keys().enabledActionOrder, seven);
        auto view = std::make_unique<PreviewAppearanceSettings>(svc(), permissions, context(), mode);
        settle();
        EXPECT_EQ(get(keys().enabledActionOrder), seven) << "not before it is shown";
        view->show();
        settle();
        EXPECT_EQ(get(keys().enabledActionOrder), cut);
        // A later write, from anywhere, is cut too.
        set(keys().enabledActionOrder, seven);
        EXPECT_EQ(get(keys().enabledActionOrder), cut);
    }
    for (const PreviewContext other : kContexts) {
        if (other == context()) continue;
        EXPECT_EQ(get(PreviewContextKeys::of(other).enabledActionOrder),
                  PreviewContextKeys::of(other).enabledActionOrder.defaultValue());
    }
}

TEST_P(PreviewAppearanceSettingsTest, AnEmptyActionOrderShowsTheNoControlsSymbolAndStaysEmpty) {
    set(keys().enabledActionOrder, {});
    open(context(), Mode::livePreview);
    const PreviewAppearanceSettings& settings = open(context());
    EXPECT_TRUE(get(keys().enabledActionOrder).isEmpty());
    EXPECT_TRUE(settings.windowControlsPreview()->findChild<QLabel*>("circle.slash"));
    EXPECT_FALSE(descendant<varomint::PreviewAppearanceActionPreview>(settings.windowControlsPreview()));

    set(keys().enabledActionOrder, {PreviewAction::close, PreviewAction::close});
    EXPECT_EQ(get(keys().enabledActionOrder), QList<PreviewAction>{PreviewAction::close})
        << "the two views both cut it; the second finds nothing to do";
    EXPECT_FALSE(settings.windowControlsPreview()->findChild<QLabel*>("circle.slash"));
    EXPECT_TRUE(descendant<varomint::PreviewAppearanceActionPreview>(settings.windowControlsPreview()));
    ASSERT_TRUE(descendant<varomint::PreviewActionPickerMenu>(&settings));
    EXPECT_EQ(descendant<varomint::PreviewActionPickerMenu>(&settings)->summary(), "1/5");
}

INSTANTIATE_TEST_SUITE_P(EachSurface, PreviewAppearanceSettingsTest,
                         ::testing::ValuesIn(PreviewContextSettingsTest::kContexts),
                         PreviewContextSettingsTest::surfaceName);

}  // namespace
}  // namespace settingspreviews_test
