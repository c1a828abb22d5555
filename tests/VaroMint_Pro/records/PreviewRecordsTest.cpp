#include "RecordTestSupport.h"

#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimLocalizer.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/previews/PreviewElementPosition.h"
#include "VaroMint_Pro/previews/PreviewElementVisibility.h"
#include "VaroMint_Pro/previews/PreviewHoverAction.h"
#include "VaroMint_Pro/previews/PreviewKeyboardActionBinding.h"
#include "VaroMint_Pro/previews/PreviewScrollAction.h"
#include "VaroMint_Pro/settingsvalues/ProfileButtonMode.h"

#include <QColor>

using namespace varomint;
using namespace records_test;
using Binding = PreviewKeyboardActionBinding;

namespace {

using enum PreviewAction;

// --- The action catalogue -------------------------------------------------------------------

TEST(PreviewActionCatalogue, ParsesOnlyExactRawValues) {
    EXPECT_EQ(fromRaw<PreviewAction>(u"fullscreen"), fullscreen);
    EXPECT_EQ(fromRaw<PreviewAction>(u"fillBottomRightQuarter"), fillBottomRightQuarter);
    EXPECT_EQ(fromRaw<PreviewAction>(u"Focus"), std::nullopt);
    EXPECT_EQ(fromRaw<PreviewAction>(u"full_screen"), std::nullopt);
    ASSERT_EQ(allCases<PreviewAction>().size(), 24u);
    EXPECT_EQ(allCases<PreviewAction>().front().value, focus);
    EXPECT_EQ(allCases<PreviewAction>().back().value, fillBottomRightQuarter);
}

TEST(PreviewActionCatalogue, EachCategoryListsItsActionsInCatalogueOrder) {
    const std::vector<std::pair<PreviewActionCategory, QList<PreviewAction>>> expected{
        {PreviewActionCategory::appAndWindow, {focus, bringToCurrentSpace, newWindow, close, quit, forceQuit}},
        {PreviewActionCategory::minimize, {minimize, restore, toggleMinimize}},
        {PreviewActionCategory::visibility, {hide, unhide, toggleHidden}},
        {PreviewActionCategory::size, {enterFullScreen, exitFullScreen, fullscreen, maximize}},
        {PreviewActionCategory::tiling,
         {fillLeftHalf, fillRightHalf, fillTopHalf, fillBottomHalf, fillTopLeftQuarter, fillTopRightQuarter,
          fillBottomLeftQuarter, fillBottomRightQuarter}},
    };
    for (const auto& [group, actions] : expected) {
        QList<PreviewAction> listed;
        for (const auto& c : allCases<PreviewAction>())
            if (category(c.value) == group) listed.push_back(c.value);
        EXPECT_EQ(listed, actions) << group;
    }
}

struct CatalogueRow {
    PreviewAction action;
    const char* title;
    const char* symbol;
    const char* trafficLightSymbol;
};

TEST(PreviewActionCatalogue, TitlesAndSymbols) {
    const CatalogueRow rows[] = {
        {focus, "Focus", "arrow.up.forward.app", "arrow.up.forward"},
        {bringToCurrentSpace, "Bring to Current Space", "rectangle.on.rectangle", "arrow.left.and.right"},
        {close, "Close", "xmark.circle.fill", "xmark"},
        {restore, "Restore", "arrow.up.left.and.arrow.down.right.circle", "arrow.counterclockwise"},
        {hide, "Hide App", "eye.slash", "eye.slash"},
        {unhide, "Show App", "eye", "eye"},
        {toggleHidden, "Toggle Hidden", "eye.trianglebadge.exclamationmark", "eye"},
        {enterFullScreen, "Enter Full Screen", "arrow.up.left.and.arrow.down.right.circle.fill",
         "arrow.up.left.and.arrow.down.right"},
        {fullscreen, "Fullscreen", "arrow.up.left.and.arrow.down.right.circle.fill",
         "arrow.up.left.and.arrow.down.right"},
        {quit, "Quit App", "power.circle.fill", "power"},
        {maximize, "Maximize", "arrow.up.backward.and.arrow.down.forward", "arrow.up.to.line"},
        {fillTopHalf, "Fill Top Half", "rectangle.tophalf.filled", "arrow.up.to.line"},
        {fillTopLeftQuarter, "Top Left Quarter", "rectangle.inset.topleft.filled", "arrow.up.left"},
        {fillBottomRightQuarter, "Bottom Right Quarter", "rectangle.inset.bottomright.filled", "arrow.down.right"},
    };
    for (const CatalogueRow& row : rows) {
        SCOPED_TRACE(QString(toRaw(row.action)).toStdString());
        EXPECT_EQ(title(row.action), QString::fromUtf8(row.title));
        EXPECT_EQ(symbolName(row.action), QString::fromUtf8(row.symbol));
        EXPECT_EQ(trafficLightSymbol(row.action), QString::fromUtf8(row.trafficLightSymbol));
    }
}

TEST(PreviewActionCatalogue, TrafficLightColoursAreOpaqueSrgb) {
    const auto expectColor = [](const QColor& c, double r, double g, double b) {
        EXPECT_NEAR(c.redF(), r, 1e-4);
        EXPECT_NEAR(c.greenF(), g, 1e-4);
        EXPECT_NEAR(c.blueF(), b, 1e-4);
        EXPECT_EQ(c.alphaF(), 1.0);
    };
    expectColor(trafficLightOrbColor(close), 1, 0.3, 0.28);
    expectColor(trafficLightGlyphColor(close), 0.49, 0.02, 0.04);
    expectColor(trafficLightOrbColor(fillBottomLeftQuarter), 0.95, 0.56, 0.28);
    expectColor(trafficLightGlyphColor(toggleHidden), 0.18, 0.1, 0.36);
    // The three full-screen actions share a glyph colour, but not their orbs.
    EXPECT_EQ(trafficLightGlyphColor(enterFullScreen), trafficLightGlyphColor(fullscreen));
    EXPECT_EQ(trafficLightGlyphColor(exitFullScreen), trafficLightGlyphColor(fullscreen));
    EXPECT_NE(trafficLightOrbColor(enterFullScreen), trafficLightOrbColor(fullscreen));
}

TEST(PreviewActionCatalogue, SearchIdsAndKeywords) {
    EXPECT_EQ(settingsSearchID(focus), u"previews.enableFocusButton");
    EXPECT_EQ(settingsSearchID(fillTopLeftQuarter), u"previews.enableFillTopLeftQuarterButton");
    EXPECT_EQ(searchKeywords(newWindow), (QStringList{"new", "window", "create", "open", "cmd n", "command n"}));
    EXPECT_EQ(searchKeywords(bringToCurrentSpace),
              (QStringList{"bring", "current", "space", "desktop", "mission control"}));
    EXPECT_EQ(searchKeywords(forceQuit), (QStringList{"force quit", "kill", "terminate", "app"}));
}

TEST(PreviewActionCatalogue, OnlyNewWindowExplainsItself) {
    for (const auto& c : allCases<PreviewAction>()) {
        if (c.value == newWindow) continue;
        EXPECT_EQ(enablementAlert(c.value), std::nullopt) << c.value;
    }
    const auto alert = enablementAlert(newWindow);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->first, u"How New Window Works");
    const QStringList paragraphs = alert->second.split(QStringLiteral("\n\n"));
    ASSERT_EQ(paragraphs.size(), 2);
    EXPECT_TRUE(paragraphs[0].contains(u"desktop entry")) << qPrintable(paragraphs[0]);
    EXPECT_TRUE(paragraphs[1].contains(u"Ctrl+N")) << qPrintable(paragraphs[1]);
    EXPECT_FALSE(alert->second.contains(u"macOS") || alert->second.contains(QChar(0x2318))) << "no other desktop's keys";
}

TEST(PreviewActionCatalogue, TitlesAreLookedUpWithTheirTranslatorComments) {
    platform::test::SimScope sim{platform::sim::Scenario{}};
    sim.localizer().setTranslation("Quit App", "Beenden", "Preview action button");
    sim.localizer().setTranslation("Tiling", "Kacheln", "Preview action category");
    sim.localizer().setTranslation("Dimmed \u2192 Hover", "Gedimmt", "Preview element visibility");
    sim.localizer().setTranslation("Quit App", "Programm beenden", "Preview scroll action option");
    EXPECT_EQ(title(quit), u"Beenden");
    EXPECT_EQ(title(PreviewActionCategory::tiling), u"Kacheln");
    EXPECT_EQ(title(PreviewElementVisibility::dimmedOnHover), u"Gedimmt");
    EXPECT_EQ(title(PreviewScrollAction::quit), u"Programm beenden");
}

struct UniquedCase {
    QList<PreviewAction> enabled;
    QList<PreviewAction> drawn;
};

TEST(PreviewActionCatalogue, UniquedKeepsFirstOccurrencesUpToFive) {
    const UniquedCase cases[] = {
        {{close, close, minimize}, {close, minimize}},
        {{}, {}},
        {{focus, newWindow, close, minimize, restore, hide, unhide}, {focus, newWindow, close, minimize, restore}},
        {{quit, close, quit, minimize, fullscreen, maximize, hide}, {quit, close, minimize, fullscreen, maximize}},
    };
    for (const UniquedCase& c : cases) EXPECT_EQ(uniqued(c.enabled), c.drawn);
}

TEST(PreviewActionCatalogue, DefaultEnabledActions) {
    EXPECT_EQ(defaultEnabledPreviewActions(), (QList<PreviewAction>{quit, close, minimize, fullscreen}));
}

// --- Option enumerations ---------------------------------------------------------------------

TEST(PreviewOptions, ScrollActionsRunTheirPreviewAction) {
    const std::pair<PreviewScrollAction, std::optional<PreviewAction>> mapping[] = {
        {PreviewScrollAction::none, std::nullopt},
        {PreviewScrollAction::minimize, minimize},
        {PreviewScrollAction::toggleMinimize, toggleMinimize},
        {PreviewScrollAction::maximize, maximize},
        {PreviewScrollAction::toggleFullScreen, fullscreen},
        {PreviewScrollAction::hide, hide},
        {PreviewScrollAction::close, close},
        {PreviewScrollAction::quit, quit},
    };
    for (const auto& [scroll, action] : mapping) EXPECT_EQ(previewAction(scroll), action) << scroll;
}

TEST(PreviewOptions, TitlesForThePickers) {
    EXPECT_EQ(title(PreviewHoverAction::previewFullSize), u"Show Full-Size Window");
    EXPECT_EQ(title(PreviewScrollAction::close), u"Close Window");
    EXPECT_EQ(title(PreviewScrollAction::toggleFullScreen), u"Toggle Full Screen");
    EXPECT_EQ(title(PreviewElementVisibility::dimmedOnHover), QString::fromUtf8("Dimmed \u2192 Hover"));
    EXPECT_EQ(title(PreviewElementPosition::bottomCenter), u"Bottom Center");
    EXPECT_EQ(title(ProfileButtonMode::inline_), u"Inline");
}

// The settings keys keep these enumerations as the JSON text of the raw value.
TEST(PreviewOptions, StoredAsJsonTextOfTheRawValue) {
    EXPECT_EQ(storedText(PreviewAction::toggleHidden), u"\"toggleHidden\"");
    EXPECT_EQ(storedText(PreviewElementPosition::topTrailing), u"\"topTrailing\"");
    EXPECT_EQ(storedText(PreviewElementVisibility::dimmedOnHover), u"\"dimmedOnHover\"");
    EXPECT_EQ(storedText(PreviewHoverAction::previewFullSize), u"\"previewFullSize\"");
    EXPECT_EQ(storedText(PreviewScrollAction::toggleMinimize), u"\"toggleMinimize\"");
    EXPECT_EQ(storedText(ProfileButtonMode::inline_), u"\"inline\"");

    EXPECT_EQ(readStored<ProfileButtonMode>(QStringLiteral("\"inline\"")), ProfileButtonMode::inline_);
    EXPECT_EQ(readStored<PreviewElementPosition>(QStringLiteral("\"bottomLeading\"")),
              PreviewElementPosition::bottomLeading);
    // The bare word is no JSON text, so the key reads its default.
    EXPECT_EQ(readStored<ProfileButtonMode>(QStringLiteral("inline")), std::nullopt);
    EXPECT_EQ(readStored<PreviewHoverAction>(QStringLiteral("\"PreviewFullSize\"")), std::nullopt);
    EXPECT_EQ(readStored<QList<PreviewAction>>(platform::ValueList{"\"quit\"", "\"zoom\"", "\"close\""}),
              (QList<PreviewAction>{quit, close}));
}

// --- Keyboard action bindings ----------------------------------------------------------------

TEST(PreviewKeyboardActionBindingCoding, ReadsTheFourNamedMembers) {
    const auto binding = Binding::fromJson(json(R"({"id": 4, "action": "maximize", "keyCode": 65535,
                                                    "isEnabled": false})"));
    ASSERT_TRUE(binding);
    EXPECT_EQ(*binding, (Binding{4, maximize, 65535, false}));
    EXPECT_EQ(Binding::fromJson(binding->toJson()), binding);
    EXPECT_EQ(storedText(Binding{1, minimize, 46, true}),
              u"{\"action\":\"minimize\",\"id\":1,\"isEnabled\":true,\"keyCode\":46}");
}

TEST(PreviewKeyboardActionBindingCoding, RejectsIncompleteOrInvalidMembers) {
    const char* const invalid[] = {
        R"({"action": "close", "keyCode": 12, "isEnabled": true})",
        R"({"id": 0, "keyCode": 12, "isEnabled": true})",
        R"({"id": 0, "action": "close", "isEnabled": true})",
        R"({"id": 0, "action": "close", "keyCode": 12})",
        R"({"id": 0, "action": "Close", "keyCode": 12, "isEnabled": true})",
        R"({"id": 0, "action": "close", "keyCode": 65536, "isEnabled": true})",
        R"({"id": 0, "action": "close", "keyCode": -1, "isEnabled": true})",
        R"({"id": 0.5, "action": "close", "keyCode": 12, "isEnabled": true})",
        R"({"id": 0, "action": "close", "keyCode": "12", "isEnabled": true})",
        R"({"id": 0, "action": "close", "keyCode": 12, "isEnabled": 1})",
        R"({"id": 0, "action": "close", "keyCode": 12, "isEnabled": null})",
    };
    for (const char* text : invalid) EXPECT_EQ(Binding::fromJson(json(text)), std::nullopt) << text;
}

TEST(PreviewKeyboardActionBindingCoding, StoredListDropsUndecodableEntries) {
    const platform::ValueList stored{
        R"({"action":"close","id":0,"isEnabled":true,"keyCode":12})",
        R"({"action":"zoom","id":1,"isEnabled":true,"keyCode":46})",
        R"({"action":"fullscreen","id":2,"isEnabled":false,"keyCode":3})",
    };
    EXPECT_EQ(readStored<QList<Binding>>(stored), (QList<Binding>{{0, close, 12, true}, {2, fullscreen, 3, false}}));
}

TEST(PreviewKeyboardActionBindingDefaults, CloseMinimizeFullscreenOnQMF) {
    EXPECT_EQ(Binding::defaults(),
              (QList<Binding>{{0, close, 12, true}, {1, minimize, 46, true}, {2, fullscreen, 3, true}}));
}

struct NormalizeCase {
    const char* name;
    QList<Binding> stored;
    std::optional<QList<Binding>> repaired;
};

TEST(PreviewKeyboardActionBindingDefaults, NormalizedRepairsAgainstTheDefaultIds) {
    const Binding q{0, close, 12, true}, m{1, minimize, 46, true}, f{2, fullscreen, 3, true};
    const NormalizeCase cases[] = {
        {"default ids in another order, changed values: used as stored",
         {{2, hide, 4, false}, {0, quit, 5, true}, {1, focus, 6, true}},
         std::nullopt},
        {"ids 0 and 2: the missing default appended",
         {{0, quit, 5, true}, {2, hide, 4, false}},
         QList<Binding>{{0, quit, 5, true}, {2, hide, 4, false}, m}},
        {"id 7 dropped, missing defaults appended",
         {{1, hide, 4, true}, {7, quit, 9, true}},
         QList<Binding>{{1, hide, 4, true}, q, f}},
        {"a repeated id is kept twice",
         {{0, quit, 5, true}, {0, quit, 5, true}},
         QList<Binding>{{0, quit, 5, true}, {0, quit, 5, true}, m, f}},
        {"all three plus a foreign id", {q, m, f, {3, hide, 4, true}}, QList<Binding>{q, m, f}},
        {"empty list", {}, QList<Binding>{q, m, f}},
    };
    for (const NormalizeCase& c : cases) EXPECT_EQ(Binding::normalized(c.stored), c.repaired) << c.name;
}

}  // namespace
