#include "PreviewContextSettingsFixture.h"

#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/controls/SliderResetButton.h"
#include "Corvalle/controls/SliderValueText.h"
#include "VaroMint_Pro/settingspages/previews/PreviewCompactAppearanceSettings.h"
#include "VaroMint_Pro/settingspages/previews/PreviewContextKeys.h"

#include <QComboBox>

#include <memory>

namespace settingspreviews_test {
namespace {

using varomint::PreviewCompactItemSize;
using varomint::PreviewCompactTextSize;
using varomint::PreviewCompactTitleFormat;
using varomint::PreviewContext;
using varomint::PreviewContextKeys;

// The dock preview's ids and the switcher's; glance's are the switcher's with ".glance".
struct RowIds {
    const char* dock;
    const char* switcher;
};
constexpr RowIds kShowAppIcon{"previews.compactShowAppIcon", "previews.windowSwitcherCompactShowAppIcon"};
constexpr RowIds kAutomaticIconSize{"previews.compactIconSize", "previews.windowSwitcherCompactIconSize"};
constexpr RowIds kTitleFormat{"previews.compactTitleFormat", "previews.windowSwitcherCompactTitleFormat"};
constexpr RowIds kItemSize{"previews.compactItemSize", "previews.windowSwitcherCompactItemSize"};
constexpr RowIds kTitleTextSize{"previews.compactTitleTextSize", "previews.windowSwitcherCompactTitleTextSize"};
constexpr RowIds kHideControls{"previews.compactHideControls", "previews.windowSwitcherCompactHideControls"};

QString idOf(PreviewContext context, const RowIds& ids) {
    switch (context) {
    case PreviewContext::dockPreview: return QString::fromLatin1(ids.dock);
    case PreviewContext::altTabWindowSwitcher: return QString::fromLatin1(ids.switcher);
    case PreviewContext::glance: return QString::fromLatin1(ids.switcher) + ".glance";
    }
    return {};
}

class PreviewCompactAppearanceSettingsTest : public PreviewContextSettingsTest,
                                             public ::testing::WithParamInterface<PreviewContext> {
protected:
    void open() {
        section = std::make_unique<varomint::PreviewCompactAppearanceSettings>(context());
        section->resize(600, 800);
        section->show();
        settle();
    }
    PreviewContext context() const { return GetParam(); }
    const PreviewContextKeys& keys() const { return PreviewContextKeys::of(context()); }
    template <typename W>
    W* control(const RowIds& ids) const {
        return row<W>(*section, idOf(context(), ids));
    }
    bool shown(const RowIds& ids) const { return present(control<QWidget>(ids), *section); }
    // The icon size slider: the one slider of the section, which carries no search id.
    corvalle::SettingsCGFloatSlider* iconSizeSlider() const {
        const auto sliders = section->findChildren<corvalle::SettingsCGFloatSlider*>();
        return sliders.size() == 1 ? sliders.first() : nullptr;
    }
    void click(const RowIds& ids) {
        control<corvalle::SettingsToggle>(ids)->toggle()->click();
        settle();
    }
    void pick(const RowIds& ids, int position) {
        auto* picker = control<corvalle::SettingsPicker>(ids);
        picker->menu()->setCurrentIndex(position);
        emit picker->menu()->activated(position);
        settle();
    }

    std::unique_ptr<varomint::PreviewCompactAppearanceSettings> section;
};

TEST_P(PreviewCompactAppearanceSettingsTest, DefaultsShowAutomaticIconsAndEveryPickerInItsOrder) {
    open();
    EXPECT_EQ(section->title()->text(), "List Appearance");
    for (const RowIds* ids : {&kShowAppIcon, &kAutomaticIconSize, &kTitleFormat, &kItemSize, &kTitleTextSize,
                              &kHideControls})
        EXPECT_TRUE(shown(*ids)) << idOf(context(), *ids).toStdString();
    EXPECT_EQ(ids(*section).size(), 6) << "the slider is no search target";
    EXPECT_TRUE(control<corvalle::SettingsToggle>(kShowAppIcon)->toggle()->isChecked());
    EXPECT_TRUE(control<corvalle::SettingsToggle>(kAutomaticIconSize)->toggle()->isChecked());
    EXPECT_FALSE(control<corvalle::SettingsToggle>(kHideControls)->toggle()->isChecked());
    ASSERT_TRUE(iconSizeSlider());
    EXPECT_FALSE(present(iconSizeSlider(), *section));

    const auto items = [this](const RowIds& ids) {
        QStringList out;
        const QComboBox* menu = control<corvalle::SettingsPicker>(ids)->menu();
        for (int i = 0; i < menu->count(); ++i) out << menu->itemText(i);
        return std::pair(out, menu->currentText());
    };
    EXPECT_EQ(items(kTitleFormat), std::pair(QStringList{"Window Title Only", "App Name + Window Title", "App Name Only"},
                                             QString("App Name + Window Title")));
    EXPECT_EQ(items(kItemSize),
              std::pair(QStringList{"X-Small", "Small", "Medium", "Large", "X-Large"}, QString("Medium")));
    EXPECT_EQ(items(kTitleTextSize),
              std::pair(QStringList{"Automatic", "Extra Small", "Small", "Medium", "Large", "Extra Large"},
                        QString("Automatic")));
}

TEST_P(PreviewCompactAppearanceSettingsTest, EveryControlWritesItsOwnSurfacesKeyAndNoOther) {
    open();
    pick(kItemSize, 4);
    click(kAutomaticIconSize);
    pick(kTitleFormat, 0);
    pick(kTitleTextSize, 5);
    click(kHideControls);
    click(kShowAppIcon);

    for (const PreviewContext other : kContexts) {
        const PreviewContextKeys& k = PreviewContextKeys::of(other);
        const bool own = other == context();
        SCOPED_TRACE(k.compactShowAppIcon.name().toStdString());
        EXPECT_EQ(get(k.compactItemSize), own ? PreviewCompactItemSize::xLarge : PreviewCompactItemSize::medium);
        EXPECT_EQ(get(k.compactIconSize), own ? 30.0 : 0.0) << "automatic off starts at the X-Large size";
        EXPECT_EQ(get(k.compactTitleFormat),
                  own ? PreviewCompactTitleFormat::titleOnly : PreviewCompactTitleFormat::appNameAndTitle);
        EXPECT_EQ(get(k.compactTitleTextSize),
                  own ? PreviewCompactTextSize::extraLarge : PreviewCompactTextSize::automatic);
        EXPECT_EQ(get(k.compactHideControls), own);
        EXPECT_EQ(get(k.compactShowAppIcon), !own);
    }
}

TEST_P(PreviewCompactAppearanceSettingsTest, TheIconSizeIsAutomaticAtZeroAndAFixedSizeOutlivesItemSizeChanges) {
    open();
    pick(kItemSize, 0);
    EXPECT_EQ(get(keys().compactIconSize), 0.0) << "an automatic size stays automatic";

    set(keys().compactItemSize, PreviewCompactItemSize::xLarge);
    click(kAutomaticIconSize);
    EXPECT_EQ(get(keys().compactIconSize), 30.0);
    ASSERT_TRUE(present(iconSizeSlider(), *section));
    EXPECT_EQ(iconSizeSlider()->valueText()->text(), "30pt");
    EXPECT_EQ(iconSizeSlider()->options().range, (corvalle::SliderRange{16, 64}));

    pick(kItemSize, 1);
    EXPECT_EQ(get(keys().compactIconSize), 30.0) << "a fixed size is kept";
    ASSERT_TRUE(iconSizeSlider() && iconSizeSlider()->resetButton());
    iconSizeSlider()->resetButton()->click();
    settle();
    EXPECT_EQ(get(keys().compactIconSize), 18.0) << "the reset goes to the Small automatic size, as a fixed size";
    EXPECT_FALSE(control<corvalle::SettingsToggle>(kAutomaticIconSize)->toggle()->isChecked());

    iconSizeSlider()->slider()->setValue(iconSizeSlider()->slider()->maximum());
    settle();
    EXPECT_EQ(get(keys().compactIconSize), 64.0);

    click(kShowAppIcon);
    EXPECT_FALSE(shown(kAutomaticIconSize));
    EXPECT_FALSE(present(iconSizeSlider(), *section));
    EXPECT_EQ(get(keys().compactIconSize), 64.0) << "hiding the rows keeps the size";
    click(kShowAppIcon);

    click(kAutomaticIconSize);
    EXPECT_EQ(get(keys().compactIconSize), 0.0);
    EXPECT_FALSE(present(iconSizeSlider(), *section));
}

INSTANTIATE_TEST_SUITE_P(EachSurface, PreviewCompactAppearanceSettingsTest,
                         ::testing::ValuesIn(PreviewContextSettingsTest::kContexts),
                         PreviewContextSettingsTest::surfaceName);

}  // namespace
}  // namespace settingspreviews_test
