#include "EnumTestSupport.h"

#include "VaroMint_Pro/settingsvalues/DockAutoHideMode.h"
#include "VaroMint_Pro/settingsvalues/DockClickAction.h"
#include "VaroMint_Pro/settingsvalues/DockExternalDropBehavior.h"
#include "VaroMint_Pro/settingsvalues/FileTrayTapAction.h"
#include "VaroMint_Pro/settingsvalues/PanelColorSchemeOverride.h"
#include "VaroMint_Pro/settingsvalues/PreviewCompactTextSize.h"
#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingsvalues/SingleWindowFallback.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Value;
using namespace varomint;
using namespace enums_test;

namespace {

template <typename E>
struct EntryCase {
    Value stored;
    E reads;
};

class StoredEnumEdgeCaseTest : public ::testing::Test, protected SettingsFixture {
protected:
    template <typename E>
    void expectReads(const Key<E>& key, const std::vector<EntryCase<E>>& cases) {
        for (const EntryCase<E>& c : cases) {
            SCOPED_TRACE(c.stored.debugText().toStdString());
            domain.set(key.name(), c.stored);
            EXPECT_EQ(defaults.get(key), c.reads);
        }
    }
};

TEST_F(StoredEnumEdgeCaseTest, PanelColorSchemeAutoIsStoredAsApp) {
    const Key<PanelColorSchemeOverride> key{"panelColorScheme", PanelColorSchemeOverride::automatic};
    defaults.set(key, PanelColorSchemeOverride::automatic);
    EXPECT_EQ(domain.object("panelColorScheme"), Value("app"));
    EXPECT_EQ(fromRaw<PanelColorSchemeOverride>(u"auto"), std::nullopt);

    // A key defaulting to dark shows that "auto" is unreadable rather than read as auto.
    const Key<PanelColorSchemeOverride> darkByDefault{"panelColorScheme", PanelColorSchemeOverride::dark};
    expectReads(darkByDefault, {{Value("app"), PanelColorSchemeOverride::automatic},
                                {Value("auto"), PanelColorSchemeOverride::dark},
                                {Value("light"), PanelColorSchemeOverride::light}});
    expectReads(key, {{Value("auto"), PanelColorSchemeOverride::automatic}});
}

TEST_F(StoredEnumEdgeCaseTest, RawValueKeysReadExactRawValuesOnly) {
    expectReads(Key<DockClickAction>{"dockClickAction", DockClickAction::cycleWindows},
                {{Value("minimize"), DockClickAction::minimize},
                 {Value("CycleWindows"), DockClickAction::cycleWindows},
                 {Value("Minimize"), DockClickAction::cycleWindows},
                 {Value("\"minimize\""), DockClickAction::cycleWindows},
                 {Value(0), DockClickAction::cycleWindows}});
    expectReads(Key<FileTrayTapAction>{"fileTrayTapAction", FileTrayTapAction::open},
                {{Value("showInFinder"), FileTrayTapAction::showInFinder},
                 {Value("ShowInFinder"), FileTrayTapAction::open}});
}

TEST_F(StoredEnumEdgeCaseTest, JsonFormKeysReadOnlyTheJsonTextOfARawValue) {
    expectReads(Key<DockAutoHideMode>{"dockAutoHideMode", DockAutoHideMode::always},
                {{Value("\"windowOverlap\""), DockAutoHideMode::windowOverlap},
                 {Value("windowOverlap"), DockAutoHideMode::always},
                 {Value("[\"windowOverlap\"]"), DockAutoHideMode::always},
                 {Value("{\"windowOverlap\":1}"), DockAutoHideMode::always},
                 {Value("\"windowOverlap"), DockAutoHideMode::always},
                 {Value("\"WindowOverlap\""), DockAutoHideMode::always}});
    expectReads(Key<PreviewCompactTextSize>{"previewCompactTitleTextSize", PreviewCompactTextSize::automatic},
                {{Value("\"large\""), PreviewCompactTextSize::large},
                 {Value("large"), PreviewCompactTextSize::automatic}});
}

TEST_F(StoredEnumEdgeCaseTest, JsonFormKeyWritesTheRawValueBetweenDoubleQuotes) {
    const Key<DockAutoHideMode> key{"dockAutoHideMode", DockAutoHideMode::always};
    defaults.set(key, DockAutoHideMode::windowOverlap);
    EXPECT_EQ(domain.object("dockAutoHideMode"), Value("\"windowOverlap\""));
    // The default is registered in the same form.
    EXPECT_EQ(domain.registeredValue("dockAutoHideMode"), Value("\"always\""));
}

TEST_F(StoredEnumEdgeCaseTest, SameEnglishTitleIsTranslatedPerComment) {
    EXPECT_EQ(displayName(DockClickAction::minimize), QStringLiteral("Minimize Windows"));
    EXPECT_EQ(displayName(SingleWindowFallback::minimize), QStringLiteral("Minimize Window"));

    sim.localizer().setTranslation(QStringLiteral("Hide Application"), QStringLiteral("App ausblenden"),
                                   QStringLiteral("Dock click action option"));
    EXPECT_EQ(displayName(DockClickAction::hide), QStringLiteral("App ausblenden"));
    EXPECT_EQ(displayName(SingleWindowFallback::hide), QStringLiteral("Hide Application"));
}

TEST_F(StoredEnumEdgeCaseTest, ExposeTitleKeepsItsAccentedLetter) {
    const QString title = displayName(DockExternalDropBehavior::dragToAppExpose);
    EXPECT_EQ(title, QString::fromUtf8("Show App Expos\xC3\xA9"));
    EXPECT_EQ(title.back(), QChar(0x00E9));
}

TEST_F(StoredEnumEdgeCaseTest, AutoHideModeDetailsAreLocalizedWithTheirOwnComment) {
    EXPECT_EQ(detailText(DockAutoHideMode::always), QStringLiteral("Hide the dock whenever it's not in use."));
    EXPECT_EQ(detailText(DockAutoHideMode::windowOverlap),
              QStringLiteral("Keep the dock visible and hide it only while a window overlaps the dock area."));

    const QString always = QStringLiteral("Hide the dock whenever it's not in use.");
    sim.localizer().setTranslation(always, QStringLiteral("title table"), QStringLiteral("Auto-hide mode"));
    EXPECT_EQ(detailText(DockAutoHideMode::always), always);
    sim.localizer().setTranslation(always, QStringLiteral("Dock immer ausblenden."),
                                   QStringLiteral("Auto-hide mode detail"));
    EXPECT_EQ(detailText(DockAutoHideMode::always), QStringLiteral("Dock immer ausblenden."));
}

}  // namespace
