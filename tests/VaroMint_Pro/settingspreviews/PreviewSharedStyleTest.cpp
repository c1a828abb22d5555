#include "PreviewsTestSupport.h"

#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SliderResetButton.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settingspages/SettingsAppListRows.h"
#include "VaroMint_Pro/settingspages/previews/PreviewExcludedAppsSection.h"
#include "VaroMint_Pro/settingspages/previews/PreviewSharedAppearanceSettings.h"
#include "support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QComboBox>
#include <QSlider>

#include <memory>

namespace settingspreviews_test {
namespace {

namespace K = varomint::SettingsKeys;
using quellarix::Quellarix;
using LibraryQuality = quellarix::WindowCaptureQuality;

class PreviewSharedStyleTest : public PreviewsViewFixture {
protected:
    ~PreviewSharedStyleTest() override {
        pane.reset();
        service.reset();
    }
    varomint::PreviewSharedAppearanceSettings& open() {
        service = std::make_unique<varomint::PreviewService>(windowLibrary(), screenMemory);
        pane = std::make_unique<varomint::PreviewSharedAppearanceSettings>(*service);
        show(*pane);
        return *pane;
    }
    corvalle::SettingsCGFloatSlider* slider(const char* id) {
        return row<corvalle::SettingsCGFloatSlider>(*pane, QString::fromLatin1(id));
    }
    // What the library was last handed: cache seconds, quality, divisor.
    std::tuple<double, LibraryQuality, int> library() {
        const Quellarix& facade = windowLibrary();
        return {facade.previewCacheDuration(), facade.previewCaptureQuality(), facade.previewResolutionScale()};
    }
    void setLibrary(std::tuple<double, LibraryQuality, int> values) {
        Quellarix& facade = windowLibrary();
        facade.setPreviewCacheDuration(std::get<0>(values));
        facade.setPreviewCaptureQuality(std::get<1>(values));
        facade.setPreviewResolutionScale(std::get<2>(values));
    }

    varomint::ScreenFunctionsState screenMemory;

    std::unique_ptr<varomint::PreviewService> service;
    std::unique_ptr<varomint::PreviewSharedAppearanceSettings> pane;
};

TEST_F(PreviewSharedStyleTest, OpeningThePaneSendsNothingToTheLibrary) {
    set(K::windowPreviewCacheDuration(), 90);
    set(K::windowImageCaptureQuality(), varomint::WindowCaptureQuality::best);
    set(K::windowPreviewImageScale(), 3);
    const std::tuple untouched{12.0, LibraryQuality::nominal, 1};
    setLibrary(untouched);
    open();
    sim.exec().advance(std::chrono::seconds(5));
    settle();
    EXPECT_EQ(library(), untouched);
    pane.reset();
    EXPECT_EQ(library(), untouched);
}

TEST_F(PreviewSharedStyleTest, EachCaptureChangeReachesTheLibraryAtOnce) {
    open();
    setLibrary({30.0, LibraryQuality::nominal, 1});

    // The cache slider reaches 0, not only its first step.
    auto* cache = slider("previews.thumbnailCacheDuration");
    ASSERT_NE(cache, nullptr);
    cache->slider()->setValue(cache->slider()->minimum());
    settle();
    EXPECT_EQ(get(K::windowPreviewCacheDuration()), 0.0);
    EXPECT_EQ(library(), std::tuple(0.0, LibraryQuality::nominal, 1));

    auto* quality = row<corvalle::SettingsPicker>(*pane, "previews.captureQuality");
    ASSERT_NE(quality, nullptr);
    ASSERT_EQ(quality->menu()->count(), 2);
    EXPECT_EQ(quality->menu()->itemText(0), "Improved performance (nominal)");
    EXPECT_EQ(quality->menu()->itemText(1), "Best quality (full resolution)");
    quality->menu()->setCurrentIndex(1);
    emit quality->menu()->activated(1);
    settle();
    EXPECT_EQ(get(K::windowImageCaptureQuality()), varomint::WindowCaptureQuality::best);
    EXPECT_EQ(library(), std::tuple(0.0, LibraryQuality::best, 1));

    auto* scale = slider("previews.imageResolutionScale");
    ASSERT_NE(scale, nullptr);
    scale->slider()->setValue(2);  // 1, 2, 3, 4
    settle();
    EXPECT_EQ(get(K::windowPreviewImageScale()), 3.0);
    EXPECT_EQ(library(), std::tuple(0.0, LibraryQuality::best, 3));

    // A scale written elsewhere while the pane is open goes as its whole part, at least 1.
    const std::pair<double, int> scales[] = {{2.5, 2}, {0.5, 1}, {0, 1}, {4, 4}};
    for (const auto& [stored, divisor] : scales) {
        set(K::windowPreviewImageScale(), stored);
        EXPECT_EQ(windowLibrary().previewResolutionScale(), divisor) << stored;
    }
}

TEST_F(PreviewSharedStyleTest, ResetsRestoreTheKeysDefaults) {
    open();
    struct Case {
        const char* id;
        const varomint::SettingsKey<double>& key;
        double moved;
        double reset;
    };
    const Case cases[] = {
        {"previews.previewWidth", K::previewCardWidth(), 420, 300},
        {"previews.selectionOpacity", K::previewSelectionOpacity(), 0.75, 0.4},
        {"previews.thumbnailCacheDuration", K::windowPreviewCacheDuration(), 85, 30},
        {"previews.imageResolutionScale", K::windowPreviewImageScale(), 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto* s = slider(c.id);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->resetButton(), nullptr);
        set(c.key, c.moved);
        ASSERT_TRUE(s->resetButton()->canReset());
        s->resetButton()->click();
        settle();
        EXPECT_DOUBLE_EQ(get(c.key), c.reset);
    }
}

TEST_F(PreviewSharedStyleTest, TheExcludedAppsEditOneSet) {
    varomint::PreviewExcludedAppsSection section;
    show(section);
    auto* rows = section.findChild<varomint::SettingsAppListRows*>();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->headerRow()->title(), "Exclude From Previews");
    EXPECT_EQ(corvalle::settings_search::searchTargetId(*rows->headerRow()), "previews.excludedApps");
    EXPECT_TRUE(rows->appRows().isEmpty());
    EXPECT_TRUE(rows->clearAllButton()->isHidden());

    rows->addApps({"com.apple.mail"});
    settle();
    rows->addApps({"com.apple.mail", "com.apple.Safari"});
    settle();
    EXPECT_EQ(get(K::previewExcludedApps()), (QSet<QString>{"com.apple.mail", "com.apple.Safari"}));
    EXPECT_EQ(rows->appRows().size(), 2);
    // Written elsewhere, the rows follow.
    set(K::previewExcludedApps(), {});
    EXPECT_TRUE(rows->appRows().isEmpty());
}

}  // namespace
}  // namespace settingspreviews_test
