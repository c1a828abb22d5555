#include "fixtures/widgets/FakeWidgetProvider.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/screens/Screens.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/widgets/FileTrayWidgetPanel.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelAnchorProjection.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/widgets/panels/WidgetMediaSources.h"
#include "VaroMint_Pro/widgets/panels/WidgetPanelPresenter.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace widgetinteraction_test {

using varomint::test::FakeWidgetProvider;
namespace {

using varomint::WidgetInstance;
using varomint::WidgetPanelBuilders;
using varomint::WidgetPanelContent;
using varomint::WidgetPanelContext;
using varomint::WidgetPanelPresenter;

const QString kStackId = QStringLiteral("s7");

std::optional<WidgetPanelContent> labelled(const QString& text) {
    auto label = std::make_unique<QLabel>(text);
    label->resize(180, 60);
    return WidgetPanelContent{.view = std::move(label)};
}

// A stack tile whose frame is registered in a dock window, over its own shared panel, with a
// builder for each panel that lives with another service recording that it was asked.
class WidgetPanelPresenterTest : public ::testing::Test {
protected:
    WidgetPanelPresenterTest() {
        dockWindow.setGeometry(0, 0, 1200, 60);
        frames.setWindow(&dockWindow, screen());
        frames.setFrame(WidgetPanelPresenter::tileId(kStackId), {600, 4, 48, 48});
        storage = std::make_unique<varomint::FileTrayStorage>(sim.platform());
        tray = std::make_unique<varomint::FileTrayState>(*storage, folderContents, sim.platform());
        const auto record = [this](const char* name) {
            return [this, name](const WidgetPanelContext& context) {
                built.append(QString::fromLatin1(name));
                contexts.append(context);
                return labelled(QString::fromLatin1(name));
            };
        };
        builders.controlPanelDrawer = record("drawer");
        builders.audioDevice = record("audio");
        builders.weather = record("weather");
        builders.calendar = record("calendar");
        builders.dailyAgenda = record("agenda");
        builders.nowPlaying = [this](const WidgetPanelContext& context, bool hasMedia) {
            built.append(hasMedia ? QStringLiteral("nowPlaying") : QStringLiteral("fanOut"));
            contexts.append(context);
            return labelled(QStringLiteral("media"));
        };
    }
    ~WidgetPanelPresenterTest() override {
        panels.hide(false);
        settle();
    }
    platform::Screen screen() { return sim.platform().screens().screens().first(); }
    void settle() {
        sim.exec().runUntilIdle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    WidgetPanelPresenter::Services services() {
        return {.panels = &panels,
                .frameRegistry = &frames,
                .panelScreen = screen(),
                .tileScreen = screen(),
                .expansionController = &expansion,
                .hoverState = &hover,
                .fileTrayState = tray.get(),
                .hasMediaService = true,
                .hasMedia = [this] { return playing; },
                .builders = builders,
                .marketplace = &marketplace};
    }
    WidgetPanelPresenter presenter(WidgetPanelPresenter::Services s) {
        return WidgetPanelPresenter({.stackId = kStackId, .longPressDelay = 0.3}, std::move(s));
    }
    WidgetPanelPresenter presenter() { return presenter(services()); }
    static WidgetInstance widget(const QString& typeId) { return {.id = typeId + QStringLiteral("-1"), .typeId = typeId}; }
    void open(const QString& typeId) {
        presenter().openPanel(widget(typeId));
        settle();
    }

    platform::test::SimScope sim;
    varomint::WidgetMarketplace marketplace{varomint::Defaults::standard()};
    varomint::ScreenFunctionsState screenMemory;
    varomint::PanelCoordinator panels{screenMemory};
    varomint::DockExpansionController expansion;
    varomint::DockIconHoverState hover;
    QWidget dockWindow;
    varomint::DockFrameRegistry frames{panels};
    varomint::FileTrayPinnedFolderContentStore folderContents;
    std::unique_ptr<varomint::FileTrayStorage> storage;
    std::unique_ptr<varomint::FileTrayState> tray;
    WidgetPanelBuilders builders;
    bool playing = false;
    QStringList built;
    QList<WidgetPanelContext> contexts;
};

TEST_F(WidgetPanelPresenterTest, EachWidgetTypeOpensItsOwnPanelUnderTheTilesId) {
    struct Case {
        QString typeId;
        QString builder;
    };
    const QList<Case> cases{
        {"controlPanelActions", "drawer"}, {"audioDevice", "audio"}, {"weather", "weather"},
        {"calendar", "calendar"},          {"clock", "calendar"},    {"dailyAgenda", "agenda"},
    };
    for (const Case& c : cases) {
        built.clear();
        open(c.typeId);
        EXPECT_EQ(built, QStringList{c.builder}) << c.typeId.toStdString();
        EXPECT_EQ(panels.currentlyDisplayedID(), QStringLiteral("widgetStack-s7")) << c.typeId.toStdString();
        EXPECT_TRUE(presenter().isTilePanelShown());
        panels.hide(false);
        settle();
    }
    ASSERT_FALSE(contexts.isEmpty());
    EXPECT_EQ(contexts.front().longPressDelay, 0.3);
    EXPECT_EQ(contexts.front().fileTrayState, tray.get());
    // Content that follows the shared panel along the dock edge reaches it and its screen.
    EXPECT_EQ(contexts.front().panelScreen, screen());
    EXPECT_EQ(contexts.front().anchorProjection.data(), &panels.anchorProjection());
}

TEST_F(WidgetPanelPresenterTest, BatteryAirDropShowDesktopAndNoWidgetOpenNothing) {
    for (const QString typeId : {"battery", "airDrop", "showDesktop", "com.example.gone"}) {
        open(typeId);
        EXPECT_EQ(panels.currentlyDisplayedID(), std::nullopt) << typeId.toStdString();
    }
    presenter().openPanel(std::nullopt);
    settle();
    EXPECT_EQ(panels.currentlyDisplayedID(), std::nullopt);
    EXPECT_TRUE(built.isEmpty());
}

TEST_F(WidgetPanelPresenterTest, NowPlayingShowsTheFanOutWhileNothingPlaysAndNothingWithoutAService) {
    open(QStringLiteral("nowPlaying"));
    playing = true;
    panels.hide(false);
    settle();
    open(QStringLiteral("nowPlaying"));
    EXPECT_EQ(built, (QStringList{"fanOut", "nowPlaying"}));

    built.clear();
    panels.hide(false);
    settle();
    WidgetPanelPresenter::Services s = services();
    s.hasMediaService = false;
    presenter(s).openPanel(widget(QStringLiteral("nowPlaying")));
    settle();
    EXPECT_TRUE(built.isEmpty());
    EXPECT_EQ(panels.currentlyDisplayedID(), std::nullopt);
}

TEST_F(WidgetPanelPresenterTest, NothingOpensWithoutAPanelScreenAnExpansionControllerOrTheTilesFrame) {
    struct Case {
        const char* name;
        std::function<void(WidgetPanelPresenter::Services&)> take;
    };
    const QList<Case> cases{
        {"no panel screen", [](auto& s) { s.panelScreen.reset(); }},
        {"no expansion controller", [](auto& s) { s.expansionController = nullptr; }},
        {"no frame registry", [](auto& s) { s.frameRegistry = nullptr; }},
    };
    auto provider = std::make_shared<FakeWidgetProvider>(QStringLiteral("com.example.panel"));
    marketplace.registerWidget(provider->widgetId(), provider, nullptr);
    for (const Case& c : cases) {
        for (const QString typeId : {"weather", "trash", "fileTray", "nowPlaying", "com.example.panel"}) {
            WidgetPanelPresenter::Services s = services();
            c.take(s);
            presenter(s).openPanel(widget(typeId));
            settle();
            EXPECT_EQ(panels.currentlyDisplayedID(), std::nullopt) << c.name << " " << typeId.toStdString();
        }
    }
    // An unregistered frame: another stack's tile.
    WidgetPanelPresenter elsewhere({.stackId = QStringLiteral("other")}, services());
    elsewhere.openPanel(widget(QStringLiteral("weather")));
    settle();
    EXPECT_EQ(panels.currentlyDisplayedID(), std::nullopt);
    EXPECT_TRUE(built.isEmpty());
    // The plug-in is asked for its view only once screen and controller are known.
    EXPECT_EQ(provider->panelRequests, 0);
    marketplace.unregisterWidget(provider->widgetId());
}

TEST_F(WidgetPanelPresenterTest, APlugInsPanelIsItsProvidersViewAndItsDismissHidesThePanel) {
    auto withPanel = std::make_shared<FakeWidgetProvider>(QStringLiteral("com.example.panel"));
    auto withoutPanel = std::make_shared<FakeWidgetProvider>(QStringLiteral("com.example.bare"), FakeWidgetProvider::Traits{.hasPanel = false});
    marketplace.registerWidget(withPanel->widgetId(), withPanel, nullptr);
    marketplace.registerWidget(withoutPanel->widgetId(), withoutPanel, nullptr);

    open(withoutPanel->widgetId());
    EXPECT_EQ(panels.currentlyDisplayedID(), std::nullopt);
    EXPECT_EQ(withoutPanel->panelRequests, 1);

    open(withPanel->widgetId());
    ASSERT_EQ(panels.currentlyDisplayedID(), QStringLiteral("widgetStack-s7"));
    const auto labels = panels.window().findChildren<QLabel*>();
    EXPECT_TRUE(std::ranges::any_of(labels, [](const QLabel* l) { return l->text() == "Panel of com.example.panel"; }));
    ASSERT_TRUE(withPanel->lastHidePanel);
    withPanel->lastHidePanel();
    settle();
    EXPECT_EQ(panels.currentlyDisplayedID(), std::nullopt);

    marketplace.unregisterWidget(withPanel->widgetId());
    marketplace.unregisterWidget(withoutPanel->widgetId());
}

TEST_F(WidgetPanelPresenterTest, WhichWidgetsHaveAPanel) {
    auto withPanel = std::make_shared<FakeWidgetProvider>(QStringLiteral("com.example.panel"));
    auto withoutPanel = std::make_shared<FakeWidgetProvider>(QStringLiteral("com.example.bare"), FakeWidgetProvider::Traits{.hasPanel = false});
    auto shadow = std::make_shared<FakeWidgetProvider>(QStringLiteral("battery"));
    for (const auto& p : {withPanel, withoutPanel, shadow}) marketplace.registerWidget(p->widgetId(), p, nullptr);

    struct Case {
        std::optional<QString> typeId;
        bool withMediaService;
        bool hasPanel;
    };
    const QList<Case> cases{
        {std::nullopt, true, false},
        {"nowPlaying", true, true},
        {"nowPlaying", false, false},
        {"trash", false, true},
        {"fileTray", false, true},
        {"controlPanelActions", false, true},
        {"audioDevice", false, true},
        {"weather", false, true},
        {"calendar", false, true},
        {"dailyAgenda", false, true},
        {"clock", false, true},
        {"battery", false, false},  // even with a plug-in registered under its id
        {"showDesktop", false, false},
        {"airDrop", false, false},
        {"com.example.panel", false, true},
        {"com.example.bare", false, false},
        {"com.example.gone", false, false},
    };
    for (const Case& c : cases) {
        WidgetPanelPresenter::Services s = services();
        s.hasMediaService = c.withMediaService;
        EXPECT_EQ(presenter(s).hasPanel(c.typeId), c.hasPanel) << c.typeId.value_or("none").toStdString();
    }
    EXPECT_EQ(shadow->panelRequests, 0);
    for (const auto& p : {withPanel, withoutPanel, shadow}) marketplace.unregisterWidget(p->widgetId());
}

TEST_F(WidgetPanelPresenterTest, TheFileTrayPanelCountsTheTraysFilesAndOpensTheTray) {
    for (const char* name : {"a.txt", "b.txt"}) {
        const QString path = sim.platform().locations().home() + u'/' + QString::fromLatin1(name);
        ASSERT_TRUE(sim.platform().fileSystem().createFile(path, "data"));
        storage->addFile(varomint::FileItem(QUuid::createUuid(), QUrl::fromLocalFile(path),
                                            QDateTime::currentDateTimeUtc(), sim.platform()));
    }
    open(QStringLiteral("fileTray"));
    ASSERT_EQ(panels.currentlyDisplayedID(), QStringLiteral("widgetStack-s7"));
    const auto shown = panels.window().findChildren<varomint::FileTrayWidgetPanel*>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front()->fileCount(), 2);

    panels.hide(false);
    settle();
    WidgetPanelPresenter::Services s = services();
    s.fileTrayState = nullptr;
    presenter(s).openPanel(widget(QStringLiteral("fileTray")));
    settle();
    EXPECT_EQ(panels.currentlyDisplayedID(), std::nullopt);
}

TEST_F(WidgetPanelPresenterTest, TheTrashPanelOffersEmptyingWithoutAMonitor) {
    open(QStringLiteral("trash"));
    ASSERT_EQ(panels.currentlyDisplayedID(), QStringLiteral("widgetStack-s7"));
    QStringList titles;
    for (const varomint::DrawerActionRow* row : panels.window().findChildren<varomint::DrawerActionRow*>())
        titles << row->options().title;
    EXPECT_EQ(titles, (QStringList{"Open Trash", "Empty Trash"}));
}

TEST_F(WidgetPanelPresenterTest, TheFanOutEditsTheSourcesOfItsInstanceThroughTheStack) {
    varomint::WidgetStackConfig stack{.id = kStackId};
    stack.widgetInstances = {widget(QStringLiteral("clock")), widget(QStringLiteral("nowPlaying"))};
    WidgetPanelPresenter p({.stackId = kStackId,
                            .stack = [&stack] { return stack; },
                            .setStack = [&stack](const varomint::WidgetStackConfig& edited) { stack = edited; }},
                           services());
    p.openPanel(stack.widgetInstances.at(1));
    settle();
    ASSERT_EQ(contexts.size(), 1);
    const varomint::MediaSourceApplication music{"com.apple.Music", "Music"};
    const varomint::MediaSourceApplication spotify{"com.spotify.client", "Spotify"};
    const varomint::MediaSourceApplication vlc{"org.videolan.vlc", "VLC"};
    const varomint::MediaSourceApplication mpv{"io.mpv", "mpv"};
    contexts.front().setMediaSources({music, spotify, music, vlc, mpv});
    const auto* settings = stack.widgetInstances.at(1).builtInSettings
                               ? stack.widgetInstances.at(1).builtInSettings->as<varomint::NowPlayingSettings>()
                               : nullptr;
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->mediaSourceApplications, (QList{music, spotify, vlc}));
    EXPECT_EQ(settings->idleSymbol, QStringLiteral("music.quarternote.3"));
    EXPECT_EQ(contexts.front().mediaSources(), (QList{music, spotify, vlc}));
    EXPECT_EQ(stack.widgetInstances.at(0), widget(QStringLiteral("clock")));
}

TEST_F(WidgetPanelPresenterTest, MediaSourcesOfAnInstanceWithoutNowPlayingSettingsAreTheDefaults) {
    const varomint::ApplicationLocator none = [](const QString&) -> std::optional<QUrl> { return std::nullopt; };
    const varomint::ApplicationLocator all = [](const QString& id) -> std::optional<QUrl> {
        return QUrl(QStringLiteral("file:///Applications/") + id);
    };
    varomint::WidgetStackConfig stack{.id = kStackId};
    stack.widgetInstances = {widget(QStringLiteral("nowPlaying"))};
    // An instance's own settings keep the first three installed defaults.
    const QList<varomint::MediaSourceApplication> defaults = varomint::MediaSourceApplication::defaultSources(all).first(3);
    EXPECT_EQ(varomint::WidgetMediaSources::read(stack, QStringLiteral("nowPlaying-1"), all), defaults);
    EXPECT_TRUE(varomint::WidgetMediaSources::read(stack, QStringLiteral("nowPlaying-1"), none).isEmpty());
    EXPECT_EQ(varomint::WidgetMediaSources::read(stack, QStringLiteral("missing"), all),
              varomint::MediaSourceApplication::defaultSources(all));
    EXPECT_EQ(varomint::WidgetMediaSources::write(stack, QStringLiteral("missing"), {}), std::nullopt);
}

}  // namespace
}  // namespace widgetinteraction_test
