#include "tests/VaroMint_Pro/previews/PreviewServiceFixture.h"

#include "Platform/screens/Screens.h"
#include "VaroMint_Pro/previews/PreviewConfiguration.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewList.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceLivePreview.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace settingspreviews_test {
namespace {

using namespace previews_test;
using varomint::PreviewAppearanceLivePreview;
using varomint::PreviewConfiguration;
using varomint::PreviewContext;
using varomint::WindowPreviewPanelContent;
using varomint::WindowPreviewPanelInputs;
namespace K = varomint::SettingsKeys;

constexpr PreviewContext kContexts[] = {PreviewContext::dockPreview, PreviewContext::altTabWindowSwitcher,
                                        PreviewContext::glance};

template <typename T>
void store(const varomint::SettingsKey<T>& key, const std::type_identity_t<T>& value) {
    varomint::Defaults::standard().set(key, value);
}

class LivePreviewTest : public PreviewServiceTest {
protected:
    std::unique_ptr<PreviewAppearanceLivePreview> make(PreviewContext context) {
        return std::make_unique<PreviewAppearanceLivePreview>(context, svc());
    }
    const WindowPreviewPanelInputs& inputsOf(const PreviewAppearanceLivePreview& preview) {
        return preview.panelContent()->inputs();
    }
    // Shown `width` wide, laid out.
    void showAt(PreviewAppearanceLivePreview& preview, int width) {
        preview.resize(width, 400);
        preview.show();
        QApplication::sendPostedEvents();
        settle();
    }
    QWidget* row(const PreviewAppearanceLivePreview& preview) {
        return preview.findChild<QWidget*>(QStringLiteral("livePreviewRow"));
    }
};

TEST_F(LivePreviewTest, TheCardIsTheRowLess24AtLeast100And436BeforeTheRowIsMeasured) {
    const struct {
        double row;
        double card;
    } widths[] = {{460, 436}, {125, 101}, {124, 100}, {60, 100}, {0, 100}};
    for (const auto& w : widths) EXPECT_EQ(PreviewAppearanceLivePreview::cardMaxWidth(w.row), w.card) << w.row;

    auto preview = make(PreviewContext::dockPreview);
    EXPECT_EQ(preview->cardMaxWidth(), 436);
    EXPECT_EQ(inputsOf(*preview).maxViewportWidth, 436);

    for (const int width : {700, 120}) {
        showAt(*preview, width);
        const double measured = row(*preview)->width();
        EXPECT_EQ(preview->availableWidth(), measured);
        EXPECT_EQ(inputsOf(*preview).maxViewportWidth, std::max(100.0, measured - 24)) << width;
    }
    EXPECT_EQ(inputsOf(*preview).maxViewportWidth, 100) << "a narrow row";
}

TEST_F(LivePreviewTest, EachCardShowsItsMockWindowWithTheContextsPanelInputs) {
    const QDateTime now = sim.platform().clock().now();
    for (const PreviewContext context : kContexts) {
        auto preview = make(context);
        const WindowPreviewPanelInputs& in = inputsOf(*preview);
        const bool dock = context == PreviewContext::dockPreview;
        const bool switcher = context == PreviewContext::altTabWindowSwitcher;
        ASSERT_TRUE(in.sourcePreviews.has_value());
        ASSERT_EQ(in.sourcePreviews->size(), 1);
        const varomint::WindowPreview& mock = in.sourcePreviews->first();
        EXPECT_EQ(mock.windowId, dock ? 9001 : 9101);
        EXPECT_EQ(mock.id, dock ? "com.varomint.preview.mock-9001" : "com.varomint.preview.browser-9101");
        EXPECT_EQ(mock.title, dock ? "Main Window" : "Design Review");
        EXPECT_EQ(mock.appName, dock ? "Preview App" : "Browser");
        ASSERT_TRUE(mock.image.has_value());
        EXPECT_EQ(mock.image->size(), QSize(720, 450));
        EXPECT_TRUE(mock.isFocused);
        ASSERT_TRUE(mock.appIconPresentation.has_value());
        EXPECT_EQ(mock.appIconPresentation->customIconScale, 1.0);
        EXPECT_FALSE(mock.appIconPresentation->hasConfiguredCustomIcon);
        EXPECT_EQ(mock.appIconPresentation->content.image.size(), QSize(128, 128));
        EXPECT_EQ(mock.lastInteractionTime, dock ? std::nullopt : std::optional(now.addSecs(-300)));

        EXPECT_EQ(in.keyboardInputRouter, nullptr);
        EXPECT_EQ(in.navController, nullptr);
        EXPECT_EQ(in.varoMintService, &svc());
        EXPECT_EQ(in.appName, dock ? "Preview App" : switcher ? "" : "Browser");
        EXPECT_EQ(in.appIcon.has_value(), !switcher);
        EXPECT_EQ(in.showsHeader, !switcher);
        EXPECT_EQ(in.selectedWindowId, switcher ? std::optional<qint64>(9101) : std::nullopt);
        EXPECT_EQ(in.fitsCompactContentHeight, switcher);
        EXPECT_EQ(in.layout, switcher ? varomint::WindowPreviewPanelLayout::grid : varomint::WindowPreviewPanelLayout::strip);
        EXPECT_EQ(in.prefetchedProcessStats.has_value(), dock);
        EXPECT_EQ(in.highlightColors.size(), dock ? 2 : 0);
        if (dock) {
            EXPECT_EQ(in.highlightColors.first(), varomint::resolvedAccentColor());
        }
        const auto screen = sim.platform().screens().mainScreen();
        ASSERT_TRUE(screen.has_value());
        EXPECT_EQ(in.compactWidth, switcher ? std::min(520.0, 0.92 * screen->visibleFrame.width()) : 420);
    }
    // The dock and glance headers carry their mock window's icon.
    auto dock = make(PreviewContext::dockPreview);
    auto glance = make(PreviewContext::glance);
    EXPECT_EQ(inputsOf(*dock).appIcon, inputsOf(*dock).sourcePreviews->first().appIconPresentation->content.image);
    EXPECT_EQ(inputsOf(*glance).appIcon, inputsOf(*glance).sourcePreviews->first().appIconPresentation->content.image);
}

TEST_F(LivePreviewTest, TheSwitcherCardKeepsOneHorizontalTrackWithinTheScreenWhateverItsOwnSettings) {
    set(K::windowSwitcherScrollDirection(), varomint::PreviewPanelScrollDirection::vertical);
    set(K::windowSwitcherMaxGridTracks(), 3);
    set(K::windowSwitcherIgnoreScreenLimit(), true);
    set(K::windowSwitcherKeepOpenAfterWindowAction(), true);
    set(K::previewHoverAction(), varomint::PreviewHoverAction::previewFullSize);
    set(K::previewHoverActionDelay(), 1.75);
    settle();
    auto preview = make(PreviewContext::altTabWindowSwitcher);
    // A copy: a rebuild below replaces the content that holds the configuration.
    const PreviewConfiguration c = preview->panelContent()->configuration();
    EXPECT_EQ(c.gridScrollDirection, varomint::PreviewPanelScrollDirection::horizontal);
    EXPECT_EQ(c.maxGridTracks, 1);
    EXPECT_FALSE(c.ignoresScreenLimit);
    EXPECT_TRUE(c.keepsOpenAfterWindowAction);
    EXPECT_EQ(c.hoverAction, varomint::PreviewHoverAction::none);
    EXPECT_EQ(c.hoverActionDelay, K::previewHoverActionDelay().defaultValue());
    EXPECT_TRUE(c.showsMinimizedHiddenLabels);

    // Those settings are not followed; the switcher's own title setting is.
    QPointer<QWidget> card = preview->card();
    set(K::windowSwitcherMaxGridTracks(), 2);
    set(K::windowSwitcherScrollDirection(), varomint::PreviewPanelScrollDirection::horizontal);
    settle();
    // Nor is the corner radius, read at each rebuild.
    set(K::panelCornerRadius(), 7.0);
    settle();
    EXPECT_EQ(preview->card(), card.data());
    set(K::windowSwitcherPreviewShowTitle(), !c.showTitle);
    settle();
    EXPECT_TRUE(card.isNull()) << "rebuilt";
    EXPECT_EQ(preview->panelContent()->configuration().showTitle, !c.showTitle);
}

TEST_F(LivePreviewTest, EachContextFollowsItsOwnKeysAndTheDockCardKeepsItsGridRows) {
    const struct {
        PreviewContext context;
        std::function<void()> change;
        std::function<bool(const PreviewConfiguration&)> changed;
    } cases[] = {
        {PreviewContext::dockPreview, [] { store(K::previewMaxGridRows(), 3); },
         [](const PreviewConfiguration& c) { return c.maxGridTracks == 3; }},
        {PreviewContext::dockPreview, [] { store(K::previewButtonSize(), 21.0); },
         [](const PreviewConfiguration& c) { return c.buttonSize == 21.0; }},
        {PreviewContext::glance, [] { store(K::glanceAppIconSize(), 30.0); },
         [](const PreviewConfiguration& c) { return c.appHeaderIconSize == 30.0 && c.maxGridTracks == 1; }},
        {PreviewContext::glance, [] { store(K::previewCardWidth(), 260.0); },
         [](const PreviewConfiguration& c) { return c.cardWidth == 260.0; }},
        {PreviewContext::altTabWindowSwitcher,
         [] { store(K::windowSwitcherShowLastFocused(), true); },
         [](const PreviewConfiguration& c) { return c.showsLastFocusedTime; }},
    };
    for (const auto& c : cases) {
        auto preview = make(c.context);
        c.change();
        settle();
        EXPECT_TRUE(c.changed(preview->panelContent()->configuration())) << int(c.context);
    }
}

TEST_F(LivePreviewTest, AThresholdOfOneShowsTheCompactListAndZeroNever) {
    const struct {
        PreviewContext context;
        const varomint::SettingsKey<qint64>& threshold;
    } cases[] = {
        {PreviewContext::dockPreview, K::previewCompactThreshold()},
        {PreviewContext::altTabWindowSwitcher, K::windowSwitcherPreviewCompactThreshold()},
        {PreviewContext::glance, K::glancePreviewCompactThreshold()},
    };
    for (const auto& c : cases) {
        store(c.threshold, 0);
        settle();
        auto preview = make(c.context);
        EXPECT_EQ(preview->card()->findChild<varomint::CompactPreviewList*>(), nullptr) << int(c.context);
        store(c.threshold, 1);
        settle();
        EXPECT_NE(preview->card()->findChild<varomint::CompactPreviewList*>(), nullptr) << int(c.context);
    }
}

TEST_F(LivePreviewTest, ThePointerPassesThroughTheCard) {
    auto preview = make(PreviewContext::dockPreview);
    showAt(*preview, 600);
    QWidget* card = preview->card();
    ASSERT_NE(card, nullptr);
    ASSERT_GT(card->width(), 0);
    const QPoint centre = card->mapTo(preview.get(), card->rect().center());
    QWidget* hit = preview->childAt(centre);
    EXPECT_TRUE(hit == nullptr || (hit != card && !card->isAncestorOf(hit)));
}

TEST_F(LivePreviewTest, TheMockPictureRunsFromTheFirstColourToTheSecondUnderBarsPlacedFromTheBottom) {
    const QImage picture = PreviewAppearanceLivePreview::mockWindowPicture(Qt::red, Qt::blue);
    ASSERT_EQ(picture.size(), QSize(720, 450));
    auto near = [](QRgb pixel, QColor expected) {
        return std::abs(qRed(pixel) - expected.red()) < 16 && std::abs(qBlue(pixel) - expected.blue()) < 16;
    };
    EXPECT_TRUE(near(picture.pixel(0, 0), Qt::red));
    EXPECT_TRUE(near(picture.pixel(719, 449), Qt::blue));
    // The dark bar stands 310 points above the lower edge: rows 88 to 140 from the top.
    const QColor above = picture.pixelColor(60, 84);
    const QColor onBar = picture.pixelColor(60, 92);
    EXPECT_LT(onBar.lightness(), above.lightness() - 10);
}

}  // namespace
}  // namespace settingspreviews_test
