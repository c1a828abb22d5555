#include "fixtures/nowplaying/FakeMediaService.h"

#include "VaroMint_Pro/dockmodel/NowPlayingSettings.h"
#include "VaroMint_Pro/nowplaying/tile/NowPlayingWidgetContent.h"
#include "VaroMint_Pro/dockmodel/WidgetStackSettings.h"
#include "VaroMint_Pro/widgets/content/WidgetContent.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace varomint;
using varomint::test::FakeMediaService;

TEST(NowPlayingTileInStack, TheStackMakesTheTileWithTheWidgetsIdleSettings) {
    platform::test::SimScope sim;
    NowPlayingSettings own;
    own.idleSymbol = QStringLiteral("headphones");
    own.showVolumeWhenIdle = true;
    const struct {
        const char* name;
        std::optional<WidgetInstance> instance;
        bool withService;
        const char* symbol;  // empty: a clear tile
        bool volume;
    } cases[] = {
        {"no instance", std::nullopt, true, "music.quarternote.3", false},
        {"no settings", WidgetInstance{.id = "n", .typeId = "nowPlaying"}, true, "music.quarternote.3", false},
        {"own settings", WidgetInstance{.id = "n", .typeId = "nowPlaying", .builtInSettings = own}, true, "headphones",
         true},
        {"no media service", WidgetInstance{.id = "n", .typeId = "nowPlaying"}, false, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WidgetContentServices services;
        if (c.withService) services.mediaService = std::make_shared<FakeMediaService>();
        const std::unique_ptr<QWidget> view(
            WidgetContent::make(QStringLiteral("nowPlaying"), c.instance, false, {112, 48}, services, nullptr));
        auto* tile = qobject_cast<NowPlayingWidgetContent*>(view.get());
        if (!*c.symbol) {
            EXPECT_EQ(tile, nullptr);
            EXPECT_EQ(view->objectName(), QStringLiteral("clearWidgetContent"));
            continue;
        }
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->idleSymbol(), QString::fromLatin1(c.symbol));
        EXPECT_EQ(tile->showVolumeWhenIdle(), c.volume);
        EXPECT_EQ(view->size(), QSize(112, 48));
    }
}

TEST(NowPlayingTileInStack, ThePointerReachesTheTilesButtonsThroughTheStack) {
    platform::test::SimScope sim;
    const auto service = std::make_shared<FakeMediaService>();
    service->media.title = QStringLiteral("A Song");
    WidgetStackConfig stack;
    stack.id = QStringLiteral("s1");
    stack.slotSize = WidgetStackSlotSize(1);
    stack.widgetInstances.append(WidgetInstance{.id = "n", .typeId = "nowPlaying"});
    WidgetStackTileFields fields;
    fields.stack = stack;
    fields.iconSize = 48;
    fields.settings = WidgetStackSettings::current();
    WidgetStackView::Services services;
    services.binding = {.get = [&stack] { return stack; }, .set = [&stack](const WidgetStackConfig& c) { stack = c; }};
    services.content.mediaService = service;
    WidgetMarketplace marketplace(Defaults::standard());
    WidgetStackView view(fields, std::move(services), marketplace);
    view.resize(view.sizeHint());
    view.show();
    sim.exec().runUntilIdle();
    sim.processQtEvents();

    auto* tile = qobject_cast<NowPlayingWidgetContent*>(view.pageContentWidget());
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(tile->nextButton(), nullptr);
    const QPoint onButton = tile->nextButton()->mapTo(&view, tile->nextButton()->rect().center());
    EXPECT_EQ(view.childAt(onButton), tile->nextButton());
}

}  // namespace
