#include "fixtures/nowplaying/FakeMediaService.h"
#include "fixtures/widgets/FakeWidgetProvider.h"

#include "Platform/sim/Desktop.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/widgets/stack/WidgetClickActions.h"

#include <gtest/gtest.h>

#include <memory>

namespace widgetinteraction_test {

using varomint::test::FakeWidgetProvider;
namespace {

using varomint::NowPlayingSettings;
using varomint::ShowDesktopSettings;
using varomint::WidgetClickActions;
using varomint::WidgetInstance;

// Records the openings it is asked for.
class RecordingExpansion : public varomint::DockExpansionController {
public:
    void expand(bool focusFileTray) override { expansions.append(focusFileTray); }
    QList<bool> expansions;
};

// The click services over the simulated desktop, with counters for the media controls, the
// panel and the calendar application.
class WidgetClickActionsTest : public ::testing::Test {
protected:
    WidgetClickActions actions(std::optional<varomint::WidgetMediaAccess> media = std::nullopt) {
        return WidgetClickActions({
            .platform = &sim.platform(),
            .marketplace = &marketplace,
            .media = std::move(media),
            .expansionController = &expansion,
            .openPanel = [this] { ++panelOpens; },
            .openCalendarApp = [this] { ++calendarOpens; },
            .actionURL =
                [](const QString& typeId) -> std::optional<QUrl> {
                if (typeId == QLatin1StringView("clock")) return QUrl(QStringLiteral("file:///Applications/Clock.app"));
                return std::nullopt;
            },
        });
    }
    varomint::WidgetMediaAccess media(bool playing) {
        return {.hasMedia = [playing] { return playing; }, .togglePlayPause = [this] { ++toggles; }};
    }
    qsizetype journalled(const char* kind) { return sim.desktop().journal().count(QString::fromLatin1(kind)); }
    qsizetype workspaceEffects() {
        qsizetype n = 0;
        for (const auto& entry : sim.desktop().journal().entries())
            if (entry.kind.startsWith(QLatin1StringView("workspace."))) ++n;
        return n;
    }

    platform::test::SimScope sim;
    varomint::WidgetMarketplace marketplace{varomint::Defaults::standard()};
    RecordingExpansion expansion;
    int panelOpens = 0;
    int calendarOpens = 0;
    int toggles = 0;
};

WidgetInstance nowPlaying(std::optional<bool> clickAlwaysToggles) {
    WidgetInstance instance{.id = QStringLiteral("np"), .typeId = QStringLiteral("nowPlaying")};
    if (clickAlwaysToggles) {
        NowPlayingSettings settings;
        settings.clickAlwaysTogglesPlayPause = *clickAlwaysToggles;
        instance.builtInSettings = varomint::BuiltInWidgetSettings(settings);
    }
    return instance;
}

TEST_F(WidgetClickActionsTest, ANowPlayingClickTogglesPlaybackOrOpensThePanel) {
    struct Case {
        const char* name;
        std::optional<bool> hasMediaService;  // none: no service; else whether a track is known
        std::optional<WidgetInstance> active;
        int toggles;
        int panelOpens;
    };
    const QList<Case> cases{
        {"a known track", true, nowPlaying(std::nullopt), 1, 0},
        {"a known track without an instance", true, std::nullopt, 1, 0},
        {"no track, default settings", false, nowPlaying(false), 0, 1},
        {"no track, no settings", false, nowPlaying(std::nullopt), 0, 1},
        {"no track, no instance", false, std::nullopt, 0, 1},
        {"no track, always toggles", false, nowPlaying(true), 1, 0},
        {"no service, always toggles", std::nullopt, nowPlaying(true), 0, 0},
        {"no service, default settings", std::nullopt, nowPlaying(false), 0, 1},
    };
    for (const Case& c : cases) {
        toggles = panelOpens = 0;
        actions(c.hasMediaService ? std::optional(media(*c.hasMediaService)) : std::nullopt)
            .perform(QStringLiteral("nowPlaying"), c.active);
        EXPECT_EQ(toggles, c.toggles) << c.name;
        EXPECT_EQ(panelOpens, c.panelOpens) << c.name;
    }
}

// A tile reaches the media service itself: its track decides, and the service toggles.
TEST_F(WidgetClickActionsTest, ANowPlayingClickReachesTheMediaService) {
    EXPECT_FALSE(varomint::WidgetMediaAccess::of(nullptr));
    const auto service = std::make_shared<varomint::test::FakeMediaService>();
    const auto click = [&] {
        actions(varomint::WidgetMediaAccess::of(service)).perform(QStringLiteral("nowPlaying"), nowPlaying(false));
    };
    click();
    EXPECT_TRUE(service->commands.isEmpty()) << "no track: the panel opens";
    EXPECT_EQ(panelOpens, 1);
    service->setMedia({.title = QStringLiteral("Song")});
    click();
    EXPECT_EQ(service->commands, QStringList{QStringLiteral("togglePlayPause")});
    EXPECT_EQ(panelOpens, 1);
}

TEST_F(WidgetClickActionsTest, BuiltInWidgetsRunTheirOwnClick) {
    struct Case {
        const char* name;
        QString typeId;
        qsizetype workspaceEffects;
        qsizetype dockNotifications;
        int calendarOpens;
    };
    const QList<Case> cases{
        {"the trash opens in the file manager", "trash", 1, 0, 0},
        {"show desktop asks the system dock", "showDesktop", 0, 1, 0},
        {"the calendar opens its application", "calendar", 0, 0, 1},
        {"the agenda opens the calendar application", "dailyAgenda", 0, 0, 1},
        {"the clock opens its action address", "clock", 1, 0, 0},
        {"AirDrop does nothing", "airDrop", 0, 0, 0},
        {"quick actions do nothing", "controlPanelActions", 0, 0, 0},
        {"an unknown id does nothing", "com.example.gone", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const qsizetype effectsBefore = workspaceEffects();
        const qsizetype notificationsBefore = journalled("skylight.dockNotification");
        calendarOpens = 0;
        actions().perform(c.typeId, WidgetInstance{.id = QStringLiteral("w"), .typeId = c.typeId});
        EXPECT_EQ(workspaceEffects() - effectsBefore, c.workspaceEffects) << c.name;
        EXPECT_EQ(journalled("skylight.dockNotification") - notificationsBefore, c.dockNotifications) << c.name;
        EXPECT_EQ(calendarOpens, c.calendarOpens) << c.name;
    }
    const auto notices = sim.desktop().journal().entries(QStringLiteral("skylight.dockNotification"));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.front().fields.value(QStringLiteral("name")).toString(), QStringLiteral("com.apple.showdesktop.awake"));
    const auto opened = sim.desktop().journal().entries(QStringLiteral("workspace.openURL"));
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.last().fields.value(QStringLiteral("url")).toString(), QStringLiteral("file:///Applications/Clock.app"));
}

// A tile whose place nothing installed opens says so in an alert, once the click is over, and
// opens nothing; a widget without such a place stays silent.
TEST_F(WidgetClickActionsTest, ATileWhosePlaceNothingOpensSaysSo) {
    WidgetClickActions nothingInstalled({.platform = &sim.platform(),
                                         .actionURL = [](const QString&) -> std::optional<QUrl> { return std::nullopt; }});
    const std::pair<const char*, const char*> cases[] = {
        {"clock", "No clock or calendar application is installed."},
        {"battery", "No power settings application is installed."},
        {"weather", "No weather application is installed."},
        {"audioDevice", "No sound settings or sound mixer application is installed."},
        {"airDrop", nullptr},
    };
    for (const auto& [typeId, message] : cases) {
        SCOPED_TRACE(typeId);
        const qsizetype alertsBefore = journalled("modal.alert");
        if (message) sim.modal().answer(1000);
        nothingInstalled.perform(QString::fromLatin1(typeId), std::nullopt);
        EXPECT_EQ(journalled("modal.alert"), alertsBefore) << "not inside the click";
        sim.exec().runUntilIdle();
        const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
        ASSERT_EQ(alerts.size(), alertsBefore + (message ? 1 : 0));
        if (message) {
            EXPECT_EQ(alerts.last().fields.value(QStringLiteral("message")).toString().value_or(QString()),
                      QString::fromLatin1(message));
        }
    }
    EXPECT_EQ(workspaceEffects(), 0);
}

TEST_F(WidgetClickActionsTest, AFileTrayClickOpensTheTrayAndClosesItWhenFullyOpen) {
    ASSERT_EQ(expansion.state(), varomint::DockExpansionState::expanded);
    actions().perform(QStringLiteral("fileTray"), std::nullopt);
    EXPECT_EQ(expansion.expansions, QList<bool>{false});
    expansion.setState(varomint::DockExpansionState::superExpanded);
    actions().perform(QStringLiteral("fileTray"), std::nullopt);
    EXPECT_EQ(expansion.state(), varomint::DockExpansionState::expanded);
    EXPECT_EQ(expansion.expansions, QList<bool>{false});

    WidgetClickActions withoutController({.platform = &sim.platform()});
    withoutController.perform(QStringLiteral("fileTray"), std::nullopt);
}

TEST_F(WidgetClickActionsTest, APlugInsClickGoesToItsProviderButNeverForABuiltInId) {
    auto plugin = std::make_shared<FakeWidgetProvider>(QStringLiteral("com.example.counter"));
    auto shadow = std::make_shared<FakeWidgetProvider>(QStringLiteral("airDrop"));
    marketplace.registerWidget(plugin->widgetId(), plugin, nullptr);
    marketplace.registerWidget(shadow->widgetId(), shadow, nullptr);

    actions().perform(plugin->widgetId(), std::nullopt);
    actions().perform(QStringLiteral("airDrop"), std::nullopt);
    EXPECT_EQ(plugin->clicks, 1);
    EXPECT_EQ(shadow->clicks, 0);

    marketplace.unregisterWidget(plugin->widgetId());
    actions().perform(plugin->widgetId(), std::nullopt);
    EXPECT_EQ(plugin->clicks, 1);
    marketplace.unregisterWidget(shadow->widgetId());
}

TEST_F(WidgetClickActionsTest, ShowDesktopNotifiesTheSystemDockWhateverItsSettings) {
    for (const bool hidesDock : {false, true}) {
        ShowDesktopSettings settings;
        settings.hidesDock = hidesDock;
        WidgetInstance instance{.id = QStringLiteral("sd"), .typeId = QStringLiteral("showDesktop"),
                                .builtInSettings = varomint::BuiltInWidgetSettings(settings)};
        // Without a presence monitor there is no burst to start; the desktop shows all the same.
        actions().perform(instance.typeId, instance);
    }
    EXPECT_EQ(journalled("skylight.dockNotification"), 2);
}

}  // namespace
}  // namespace widgetinteraction_test
