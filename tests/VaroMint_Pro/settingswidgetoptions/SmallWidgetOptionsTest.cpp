#include "WidgetOptionsFixture.h"

#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsSymbolPicker.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/controls/SliderResetButton.h"
#include "Corvalle/controls/SliderRules.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/settingspages/SymbolPickerButton.h"
#include "VaroMint_Pro/settingspages/SymbolPickerSheet.h"
#include "Corvalle/controls/SettingsRow.h"
#include "VaroMint_Pro/settingspages/widgets/CustomIconPickerRow.h"
#include "VaroMint_Pro/settingspages/widgets/NowPlayingWidgetOptions.h"
#include "VaroMint_Pro/settingspages/widgets/ShowDesktopWidgetOptions.h"
#include "VaroMint_Pro/settingspages/widgets/TrashWidgetOptions.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetContentScaleSlider.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetOptionRows.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSlider>
#include <QVBoxLayout>

namespace settingswidgetoptions_test {
namespace {

using varomint::MediaSourceApplication;
using varomint::NowPlayingPanelMode;
using varomint::NowPlayingSettings;
using varomint::NowPlayingWidgetOptions;
using varomint::ShowDesktopSettings;
using varomint::ShowDesktopWidgetOptions;
using varomint::TrashSettings;
using varomint::TrashWidgetOptions;
using varomint::widgetoptions::isRowDimmed;

// Picks `symbol` in the sheet that the row's symbol button opens.
void pickSymbol(varomint::SymbolPickerButton& button, const QString& symbol) {
    button.click();
    ASSERT_NE(button.sheet(), nullptr);
    button.sheet()->picker()->choose(symbol);
}

class NowPlayingWidgetOptionsTest : public WidgetOptionsTest {
protected:
    const QList<MediaSourceApplication> stored{{QStringLiteral("org.example.Player"), QStringLiteral("Player")},
                                               {QStringLiteral("org.example.Radio"), QStringLiteral("Radio")}};
};

TEST_F(NowPlayingWidgetOptionsTest, AbsentSettingsShowTheDefaults) {
    instance.typeId = QStringLiteral("nowPlaying");
    NowPlayingWidgetOptions view(binding());
    EXPECT_EQ(view.panelModePicker()->menu()->currentText(), QStringLiteral("Compact"));
    EXPECT_FALSE(view.volumeToggle()->toggle()->isChecked());
    EXPECT_FALSE(view.clickToggle()->toggle()->isChecked());
    EXPECT_FALSE(isRowDimmed(*view.idleIconRow()));
    EXPECT_EQ(NowPlayingWidgetOptions::settings(instance).idleSymbol, QStringLiteral("music.quarternote.3"));
}

TEST_F(NowPlayingWidgetOptionsTest, EveryControlKeepsTheOtherFieldsAndTheSourceList) {
    const std::function<void(NowPlayingWidgetOptions&)> edits[] = {
        [](NowPlayingWidgetOptions& v) { emit v.panelModePicker()->menu()->activated(1); },
        [](NowPlayingWidgetOptions& v) { v.volumeToggle()->toggle()->click(); },
        [](NowPlayingWidgetOptions& v) { v.clickToggle()->toggle()->click(); },
        [](NowPlayingWidgetOptions& v) { pickSymbol(*v.idleIconButton(), QStringLiteral("star")); },
    };
    const NowPlayingSettings before{.idleSymbol = QStringLiteral("radio"), .mediaSourceApplications = stored};
    const NowPlayingSettings expected[] = {
        {.idleSymbol = QStringLiteral("radio"), .panelMode = NowPlayingPanelMode::full, .mediaSourceApplications = stored},
        {.idleSymbol = QStringLiteral("radio"), .showVolumeWhenIdle = true, .mediaSourceApplications = stored},
        {.idleSymbol = QStringLiteral("radio"), .mediaSourceApplications = stored, .clickAlwaysTogglesPlayPause = true},
        {.idleSymbol = QStringLiteral("star"), .mediaSourceApplications = stored},
    };
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        instance.builtInSettings = before;
        NowPlayingWidgetOptions view(binding());
        edits[i](view);
        ASSERT_TRUE(instance.builtInSettings && instance.builtInSettings->as<NowPlayingSettings>()) << i;
        EXPECT_EQ(*instance.builtInSettings->as<NowPlayingSettings>(), expected[i]) << i;
    }
}

TEST_F(NowPlayingWidgetOptionsTest, AWriteWithoutSettingsCarriesTheDefaultSourceList) {
    instance.builtInSettings = varomint::ClockSettings{};
    NowPlayingWidgetOptions view(binding());
    view.clickToggle()->toggle()->click();
    const auto* written = instance.builtInSettings->as<NowPlayingSettings>();
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->mediaSourceApplications,
              NowPlayingSettings::defaults(varomint::systemApplicationLocator()).mediaSourceApplications);
    EXPECT_TRUE(written->clickAlwaysTogglesPlayPause);
}

TEST_F(NowPlayingWidgetOptionsTest, TheVolumeDisplayDimsTheIdleIconAndKeepsTheSymbol) {
    instance.builtInSettings = NowPlayingSettings{.idleSymbol = QStringLiteral("radio"), .mediaSourceApplications = stored};
    NowPlayingWidgetOptions view(binding());
    view.volumeToggle()->toggle()->click();
    EXPECT_TRUE(isRowDimmed(*view.idleIconRow()));
    view.volumeToggle()->toggle()->click();
    EXPECT_FALSE(isRowDimmed(*view.idleIconRow()));
    EXPECT_EQ(instance.builtInSettings->as<NowPlayingSettings>()->idleSymbol, QStringLiteral("radio"));
}

class ShowDesktopWidgetOptionsTest : public WidgetOptionsTest {};

TEST_F(ShowDesktopWidgetOptionsTest, EachFieldIsWrittenAloneOverTheDefaultsOrTheStoredRecord) {
    const struct {
        std::optional<varomint::BuiltInWidgetSettings> stored;
        bool toggle;  // else the symbol "star" is picked
        ShowDesktopSettings expected;
    } cases[] = {
        {std::nullopt, true, {.symbol = QStringLiteral("window.awning"), .hidesDock = true}},
        {varomint::ClockSettings{}, false, {.symbol = QStringLiteral("star"), .hidesDock = false}},
        {ShowDesktopSettings{.symbol = QStringLiteral("desktopcomputer"), .hidesDock = true}, false,
         {.symbol = QStringLiteral("star"), .hidesDock = true}},
        {ShowDesktopSettings{.symbol = QStringLiteral("desktopcomputer")}, true,
         {.symbol = QStringLiteral("desktopcomputer"), .hidesDock = true}},
    };
    for (const auto& c : cases) {
        instance.builtInSettings = c.stored;
        ShowDesktopWidgetOptions view(binding());
        if (c.toggle)
            view.hidesDockToggle()->toggle()->click();
        else
            pickSymbol(*view.symbolButton(), QStringLiteral("star"));
        ASSERT_TRUE(instance.builtInSettings && instance.builtInSettings->as<ShowDesktopSettings>());
        EXPECT_EQ(*instance.builtInSettings->as<ShowDesktopSettings>(), c.expected) << c.expected.symbol.toStdString();
    }
}

class TrashWidgetOptionsTest : public WidgetOptionsTest {
protected:
    QString icon(const QString& name) {
        const QString folder = varomint::CustomIconManager::customIconsDirectory();
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not looked at");
        return path;
    }
};

TEST_F(TrashWidgetOptionsTest, ChoosingAndResettingDeleteOnlyTheReplacedImage) {
    const QString oldFull = icon(QStringLiteral("old-full.png"));
    const QString newFull = icon(QStringLiteral("new-full.png"));
    const QString empty = icon(QStringLiteral("empty.png"));
    instance.builtInSettings = TrashSettings{.emptyIconPath = empty, .fullIconPath = oldFull};
    TrashWidgetOptions view(binding());

    view.choose(TrashWidgetOptions::Field::full, newFull);
    EXPECT_FALSE(QFile::exists(oldFull));
    EXPECT_EQ(*instance.builtInSettings->as<TrashSettings>(), (TrashSettings{.emptyIconPath = empty, .fullIconPath = newFull}));
    EXPECT_EQ(view.fullIconRow()->configuredIconPath(), newFull);

    view.choose(TrashWidgetOptions::Field::full, newFull);
    EXPECT_TRUE(QFile::exists(newFull)) << "the same path again deletes nothing";

    view.reset(TrashWidgetOptions::Field::empty);
    EXPECT_FALSE(QFile::exists(empty));
    EXPECT_EQ(*instance.builtInSettings->as<TrashSettings>(), (TrashSettings{.fullIconPath = newFull}));
    EXPECT_EQ(view.emptyIconRow()->description(), QStringLiteral(
        "Custom image shown when the Trash is empty. Leave unset for the system icon."));
    EXPECT_TRUE(view.emptyIconRow()->resetButton()->isDisabled());
}

TEST_F(TrashWidgetOptionsTest, ResettingAnAbsentImageStoresAbsentAndAFileOutsideTheFolderStays) {
    const QString outside = QDir(sim.sandbox()).filePath(QStringLiteral("mine.png"));
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const std::optional<varomint::BuiltInWidgetSettings> starts[] = {std::nullopt, varomint::ClockSettings{}};
    for (const auto& start : starts) {
        instance.builtInSettings = start;
        TrashWidgetOptions view(binding());
        view.reset(TrashWidgetOptions::Field::full);
        EXPECT_EQ(*instance.builtInSettings->as<TrashSettings>(), TrashSettings{});
    }
    instance.builtInSettings = TrashSettings{.emptyIconPath = outside};
    TrashWidgetOptions view(binding());
    view.reset(TrashWidgetOptions::Field::empty);
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_EQ(*instance.builtInSettings->as<TrashSettings>(), TrashSettings{});
}

class ContentScaleSliderTest : public WidgetOptionsTest {};

TEST_F(ContentScaleSliderTest, MovesInTwentiethsFromHalfToOneAndAHalfAndResetsToOne) {
    instance.contentScale = 1.2;
    varomint::WidgetContentScaleSlider view(binding(), std::nullopt);
    QSlider* slider = view.slider()->slider();
    EXPECT_EQ(slider->maximum() - slider->minimum(), 20);
    const struct {
        int position;
        double scale;
        const char* text;
    } cases[] = {{0, 0.5, "0.50×"}, {7, 0.85, "0.85×"}, {10, 1.0, "1.00×"}, {20, 1.5, "1.50×"}};
    for (const auto& c : cases) {
        slider->setValue(slider->minimum() + c.position);
        EXPECT_NEAR(instance.contentScale, c.scale, 1e-9) << c.position;
        EXPECT_EQ(corvalle::formatSliderValue(view.slider()->options().format, instance.contentScale),
                  QString::fromUtf8(c.text));
    }
    slider->setValue(slider->minimum() + 3);
    view.slider()->resetButton()->click();
    EXPECT_DOUBLE_EQ(instance.contentScale, 1.0);
    EXPECT_EQ(instance.id, QStringLiteral("A1B2C3D4-0000-0000-0000-000000000001"));
}

TEST_F(ContentScaleSliderTest, ASearchIdMarksTheSliderAsTargetAndBadge) {
    varomint::WidgetContentScaleSlider marked(binding(), QStringLiteral("widgets.trashContentScale"));
    EXPECT_EQ(corvalle::settings_search::searchTargetId(*marked.slider()), QStringLiteral("widgets.trashContentScale"));
    EXPECT_EQ(corvalle::settings_search::newBadgeId(*marked.slider()), QStringLiteral("widgets.trashContentScale"));
    varomint::WidgetContentScaleSlider plain(binding(), std::nullopt);
    EXPECT_TRUE(corvalle::settings_search::searchTargetIds(plain).isEmpty());
    EXPECT_TRUE(corvalle::settings_search::newBadgeId(*plain.slider()).isEmpty());
}

// The four small editors stacked as the stack editor stacks them.
class SmallEditorsLookTest : public WidgetOptionsTest {
protected:
    std::unique_ptr<QWidget> stacked() {
        auto view = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(view.get());
        layout->setSpacing(8);
        layout->addWidget(new NowPlayingWidgetOptions(binding()));
        layout->addWidget(new ShowDesktopWidgetOptions(binding()));
        layout->addWidget(new TrashWidgetOptions(binding()));
        layout->addWidget(new varomint::WidgetContentScaleSlider(binding(), std::nullopt));
        return view;
    }
};

TEST_F(SmallEditorsLookTest, LooksRightLightAndDark) {
    const QImage light = picture(*stacked(), false, QStringLiteral("small-options"));
    const QImage dark = picture(*stacked(), true, QStringLiteral("small-options"));
    EXPECT_GT(meanLightness(light), meanLightness(dark) + 0.3);
}

}  // namespace
}  // namespace settingswidgetoptions_test
