#include "PreviewContextSettingsFixture.h"

#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceSettings.h"
#include "VaroMint_Pro/settingspages/previews/PreviewContextKeys.h"

namespace settingspreviews_test {
namespace {

using varomint::PreviewAction;
using varomint::PreviewContext;
using varomint::PreviewContextKeys;

class PreviewAppearanceRulesTest : public PreviewContextSettingsTest {};

TEST_F(PreviewAppearanceRulesTest, EachSurfaceHoldsItsSettingsUnderItsOwnPrefix) {
    using Name = QString (*)(const PreviewContextKeys&);
    const std::pair<const char*, Name> fields[] = {
        {"DynamicImageSizing", [](const PreviewContextKeys& k) { return k.dynamicImageSizing.name(); }},
        {"CompactThreshold", [](const PreviewContextKeys& k) { return k.compactThreshold.name(); }},
        {"ShowTitle", [](const PreviewContextKeys& k) { return k.showTitle.name(); }},
        {"TitleVisibility", [](const PreviewContextKeys& k) { return k.titleVisibility.name(); }},
        {"TitlePosition", [](const PreviewContextKeys& k) { return k.titlePosition.name(); }},
        {"TitlePillStyle", [](const PreviewContextKeys& k) { return k.titlePillStyle.name(); }},
        {"ButtonVisibility", [](const PreviewContextKeys& k) { return k.buttonVisibility.name(); }},
        {"EnabledActionOrder", [](const PreviewContextKeys& k) { return k.enabledActionOrder.name(); }},
        {"MonochromeButtons", [](const PreviewContextKeys& k) { return k.monochromeButtons.name(); }},
        {"ButtonPillStyle", [](const PreviewContextKeys& k) { return k.buttonPillStyle.name(); }},
        {"ButtonSize", [](const PreviewContextKeys& k) { return k.buttonSize.name(); }},
        {"ButtonPosition", [](const PreviewContextKeys& k) { return k.buttonPosition.name(); }},
        {"EmbedControls", [](const PreviewContextKeys& k) { return k.embedControls.name(); }},
        {"CompactShowAppIcon", [](const PreviewContextKeys& k) { return k.compactShowAppIcon.name(); }},
        {"CompactTitleFormat", [](const PreviewContextKeys& k) { return k.compactTitleFormat.name(); }},
        {"CompactItemSize", [](const PreviewContextKeys& k) { return k.compactItemSize.name(); }},
        {"CompactIconSize", [](const PreviewContextKeys& k) { return k.compactIconSize.name(); }},
        {"CompactTitleTextSize", [](const PreviewContextKeys& k) { return k.compactTitleTextSize.name(); }},
        {"CompactHideControls", [](const PreviewContextKeys& k) { return k.compactHideControls.name(); }},
    };
    const std::pair<PreviewContext, const char*> prefixes[] = {{PreviewContext::dockPreview, "preview"},
                                                               {PreviewContext::altTabWindowSwitcher, "windowSwitcherPreview"},
                                                               {PreviewContext::glance, "glancePreview"}};
    for (const auto& [context, prefix] : prefixes)
        for (const auto& [field, name] : fields)
            EXPECT_EQ(name(PreviewContextKeys::of(context)), QString::fromLatin1(prefix) + field);
}

TEST_F(PreviewAppearanceRulesTest, TheThresholdTextFollowsScreenRecordingTheStoredThresholdAndTheSurface) {
    struct Case {
        PreviewContext context;
        int threshold;
        bool granted;
        const char* text;
    };
    const Case cases[] = {
        {PreviewContext::dockPreview, 0, true, "Disabled - use thumbnail view when available"},
        {PreviewContext::glance, 1, true, "Always use compact list mode"},
        {PreviewContext::dockPreview, 4, true, "Switch dock previews to compact list at 4+ windows"},
        {PreviewContext::altTabWindowSwitcher, 10, true, "Switch Alt-Tab to compact list at 10+ windows"},
        {PreviewContext::glance, 2, true, "Switch Glance to compact list at 2+ windows"},
        {PreviewContext::dockPreview, 0, false,
         "Screen Recording is off, so dock previews use compact mode automatically. Grant Screen Recording to use "
         "thumbnail previews."},
        {PreviewContext::altTabWindowSwitcher, 0, false,
         "Screen Recording is off, so Alt-Tab uses compact mode automatically. Grant Screen Recording to use thumbnail "
         "previews."},
        {PreviewContext::glance, 5, false,
         "Screen Recording is off, so Glance uses compact mode automatically. Grant Screen Recording to use thumbnail "
         "previews."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(varomint::compactThresholdDescription(c.context, c.threshold, c.granted), c.text)
            << c.threshold << " " << c.granted;
}

TEST_F(PreviewAppearanceRulesTest, TheActionOrderIsCutToFiveDistinctActionsOfItsOwnSurfaceOnly) {
    using A = PreviewAction;
    struct Case {
        QList<A> stored;
        QList<A> after;
    };
    const QList<A> five{A::close, A::minimize, A::fullscreen, A::hide, A::quit};
    const Case cases[] = {
        {{A::close, A::minimize, A::close, A::fullscreen, A::hide, A::quit, A::maximize},
         {A::close, A::minimize, A::fullscreen, A::hide, A::quit}},
        {five, five},
        {{A::quit, A::quit}, {A::quit}},
        {{}, {}},
    };
    for (const PreviewContext context : kContexts) {
        for (const Case& c : cases) {
            const auto& key = PreviewContextKeys::of(context).enabledActionOrder;
            set(key, c.stored);
            varomint::PreviewAppearanceSettings::normalizeEnabledActions(context);
            EXPECT_EQ(get(key), c.after);
            for (const PreviewContext other : kContexts)
                if (other != context) {
                    const auto& otherKey = PreviewContextKeys::of(other).enabledActionOrder;
                    EXPECT_EQ(get(otherKey), otherKey.defaultValue());
                }
            set(key, key.defaultValue());
        }
    }
}

}  // namespace
}  // namespace settingspreviews_test
