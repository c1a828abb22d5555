#include "FakePlugin.h"
#include "WidgetPluginFixture.h"

#include "VaroMint_Pro/widgets/plugins/LoadedWidgetBundle.h"
#include "VaroMint_Pro/widgets/plugins/PluginHostApi.h"
#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"

#include "Platform/plugins/PluginLibraries.h"
#include "support/PointerEvents.h"

#include <QImage>
#include <QWidget>

namespace varomint::test {
namespace {

constexpr char kSampleId[] = "com.example.samplewidget";

// The sample plug-in loaded as the program loads it, and the counters it exports for tests.
class PluginWidgetProviderTest : public WidgetPluginFixture {
protected:
    void SetUp() override {
        std::optional<WidgetMarketplace::LoadedPlugin> loaded = marketplace().loadBundle(install("SampleWidget"));
        ASSERT_TRUE(loaded);
        plugin = std::move(*loaded);
    }
    int counter(const char* symbol) {
        auto read = reinterpret_cast<int (*)()>(plugin.bundle->library()->symbol(symbol));
        return read ? read() : -1;
    }
    int clicks() { return counter("sample_widget_click_count"); }
    int livingViews() { return counter("sample_widget_living_views"); }

    WidgetMarketplace::LoadedPlugin plugin;
};

TEST_F(PluginWidgetProviderTest, TheProvidersAnswersAreCopiedFromItsTable) {
    WidgetProvider& provider = *plugin.provider;
    EXPECT_EQ(provider.widgetId(), kSampleId);
    EXPECT_EQ(provider.name(), "Sample Widget");
    EXPECT_EQ(provider.iconSymbol(), "lightbulb.fill");
    EXPECT_EQ(provider.supportedOrientations(),
              (QList<WidgetOrientation>{WidgetOrientation::horizontal, WidgetOrientation::vertical}));
    EXPECT_EQ(provider.scrollHandling(), nullptr);

    const QList<WidgetSetting> expected{
        {WidgetSetting::Toggle{"showSeconds", "Show Seconds", true}},
        {WidgetSetting::Picker{"unit", "Unit", {"Celsius", "Fahrenheit"}, "Celsius"}},
        {WidgetSetting::Slider{"size", "Size", 1, 10, 1, 4}},
        {WidgetSetting::TextField{"title", "Title", "Title", "Sample Widget"}},
        {WidgetSetting::Table{"cities",
                              "Cities",
                              "Places to show",
                              {WidgetTableColumn{"city", "City", WidgetTableColumn::Text{"Name"}, true},
                               WidgetTableColumn{"unit", "Unit", WidgetTableColumn::Picker{{"Celsius", "Fahrenheit"}}, false}},
                              {WidgetTableRow{{"city", "Oslo"}, {"unit", "Celsius"}}}}},
    };
    EXPECT_EQ(provider.settings(), expected);

    const int before = clicks();
    provider.performClick();
    provider.performClick();
    EXPECT_EQ(clicks(), before + 2);
}

TEST_F(PluginWidgetProviderTest, TheContentViewIsPaintedByThePluginAndLeavesInputToTheStack) {
    const std::unique_ptr<QWidget> view(plugin.provider->makeContentView(false, QSizeF(120, 60), nullptr));
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->testAttribute(Qt::WA_TransparentForMouseEvents));
    view->resize(120, 60);
    const QImage image = view->grab().toImage();
    image.save(QStringLiteral(VAROMINT_WIDGET_BUNDLES_DIR "/../sample-content.png"));
    // The plug-in fills its tile with its blue and draws white text and symbol on it.
    EXPECT_EQ(image.pixelColor(60, 3), QColor(0x2b, 0x6c, 0xb0));
    bool white = false;
    for (int y = 0; y < image.height() && !white; ++y)
        for (int x = 0; x < image.width() && !white; ++x) white = image.pixelColor(x, y).lightness() > 240;
    EXPECT_TRUE(white);
}

TEST_F(PluginWidgetProviderTest, ThePanelSizesItselfAndHidesTheSharedPanelThroughTheCallback) {
    int hides = 0;
    const std::unique_ptr<QWidget> panel(plugin.provider->makePanelView([&] { ++hides; }, nullptr));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->sizeHint(), QSize(220, 120));
    panel->resize(panel->sizeHint());
    const QPointF at(20, 20);
    pointer::release(*panel, at);
    EXPECT_EQ(hides, 1);
}

TEST_F(PluginWidgetProviderTest, ViewsOutliveTheProviderAndAreHandedBackWhenDestroyed) {
    const int before = livingViews();
    std::unique_ptr<QWidget> view(plugin.provider->makeContentView(true, QSizeF(60, 60), nullptr));
    std::unique_ptr<QWidget> panel(plugin.provider->makePanelView([] {}, nullptr));
    EXPECT_EQ(livingViews(), before + 2);
    const std::shared_ptr<platform::PluginLibrary> library = plugin.bundle->library();
    plugin.bundle->unload();
    plugin = {};
    view->resize(60, 60);
    EXPECT_FALSE(view->grab().isNull());  // still paints through the plug-in
    view.reset();
    panel.reset();
    auto read = reinterpret_cast<int (*)()>(library->symbol("sample_widget_living_views"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read(), before);
}

TEST_F(PluginWidgetProviderTest, TheHostReadsOptionsInTheirStoredFormsElseTheDefault) {
    const std::unique_ptr<VmpHostApi> host = makePluginHostApi();
    auto& domain = sim.platform().defaults().standard();
    const auto string = [&](const char* key, const char* fallback, std::size_t capacity = 64) {
        std::vector<char> buffer(capacity);
        const std::size_t length = host->get_string(host->context, kSampleId, key, fallback, buffer.data(), capacity);
        return std::pair(QString::fromUtf8(buffer.data()), length);
    };
    EXPECT_EQ(string("title", "Fallback"), std::pair(QString("Fallback"), std::size_t(8)));
    domain.set(QStringLiteral("widget.com.example.samplewidget.title"), QStringLiteral("Weekend"));
    EXPECT_EQ(string("title", "Fallback"), std::pair(QString("Weekend"), std::size_t(7)));
    // Cut to the buffer, NUL-terminated, with the full length returned.
    EXPECT_EQ(string("title", "Fallback", 4), std::pair(QString("Wee"), std::size_t(7)));

    EXPECT_EQ(host->get_bool(host->context, kSampleId, "showSeconds", 1), 1);
    domain.set(QStringLiteral("widget.com.example.samplewidget.showSeconds"), false);
    EXPECT_EQ(host->get_bool(host->context, kSampleId, "showSeconds", 1), 0);
    domain.set(QStringLiteral("widget.com.example.samplewidget.size"), 7.5);
    EXPECT_EQ(host->get_double(host->context, kSampleId, "size", 4), 7.5);

    char json[128];
    host->get_table_rows_json(host->context, kSampleId, "cities", "[]", json, sizeof json);
    EXPECT_STREQ(json, "[]");
    domain.set(QStringLiteral("widget.com.example.samplewidget.cities"), QStringLiteral("[{\"city\":\"Bergen\"}]"));
    host->get_table_rows_json(host->context, kSampleId, "cities", "[]", json, sizeof json);
    EXPECT_STREQ(json, "[{\"city\":\"Bergen\"}]");
    domain.set(QStringLiteral("widget.com.example.samplewidget.cities"), QStringLiteral("not a table"));
    host->get_table_rows_json(host->context, kSampleId, "cities", "[]", json, sizeof json);
    EXPECT_STREQ(json, "[]");
}

constexpr char kScrollingId[] = "com.example.scrolling";

TEST_F(PluginWidgetProviderTest, ScrollsReachAPluginThatOffersTheScrollInterface) {
    using Fake = FakePlugin<kScrollingId>;
    const QString bundle = install("SampleWidget", "Scrolling");
    writeInfo(bundle, entry("CFBundleIdentifier", kScrollingId) + entry("CFBundleExecutable", "SampleWidget"));
    sim.pluginLibraries().scriptLibrary(bundle + "/Contents/MacOS/SampleWidget",
                                        {{VMP_WIDGET_PRINCIPAL_SYMBOL, reinterpret_cast<void*>(&Fake::scrollingPrincipal)}});
    const std::optional<WidgetMarketplace::LoadedPlugin> scrolling = marketplace().loadBundle(bundle);
    ASSERT_TRUE(scrolling);
    WidgetScrollHandling* scrolls = scrolling->provider->scrollHandling();
    ASSERT_TRUE(scrolls);
    EXPECT_TRUE(scrolls->handleScroll(true, 3.5));
    EXPECT_EQ(Fake::lastFluid, 1);
    EXPECT_EQ(Fake::lastDelta, 3.5);
    EXPECT_FALSE(scrolls->handleScroll(false, -2));
    EXPECT_EQ(Fake::lastFluid, 0);
    const int ends = Fake::scrollEnds;
    scrolls->endScrollHandling();
    EXPECT_EQ(Fake::scrollEnds, ends + 1);
}

}  // namespace
}  // namespace varomint::test
