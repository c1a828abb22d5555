// The tooltip a tile publishes: its placement key, what counts as the same content, and the
// reduction of all tiles' tooltips to the first in view order.

#include "VaroMint_Pro/dock/icons/TooltipAnchorRegistry.h"
#include "VaroMint_Pro/dock/icons/tooltips/TooltipPresentation.h"

#include <gtest/gtest.h>

using namespace varomint;

namespace {

TooltipData tile(QString name = QStringLiteral("Safari"), QString slot = QStringLiteral("app-42")) {
    return {.name = std::move(name), .anchor = QRectF(100, 140, 48, 48), .iconSize = 48, .maxScale = 1.6,
            .anchorId = std::move(slot)};
}

TEST(TooltipPlacementKey, NamesTheSlotOrTheNameThenTheStyleThenMedia) {
    struct Case {
        TooltipData tooltip;
        const char* key;
    };
    TooltipData editor = tile(QStringLiteral("Editor"), QString());
    editor.animationStyle = TooltipAnimationStyle::local;
    TooltipData media = tile();
    media.mediaInfo = MediaTooltipInfo{};  // all four fields absent still counts as media
    const Case cases[] = {
        {tile(), "app-42|dockEdge|false"},
        {editor, "Editor|local|false"},
        {media, "app-42|dockEdge|true"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.tooltip.placementKey(), QString::fromLatin1(c.key)) << c.key;
}

TEST(TooltipPresentation, TellsAContentChangeFromAMoveAndAKeyChange) {
    struct Case {
        const char* name;
        std::function<void(TooltipData&)> change;
        bool samePresentation;
        bool sameKey;
    };
    const Case cases[] = {
        {"anchor", [](TooltipData& t) { t.anchor = QRectF(160, 140, 48, 48); }, true, true},
        {"isMagnified", [](TooltipData& t) { t.isMagnified = true; }, true, true},
        {"iconSize", [](TooltipData& t) { t.iconSize = 64; }, true, true},
        {"maxScale", [](TooltipData& t) { t.maxScale = 2; }, true, true},
        {"anchorId", [](TooltipData& t) { t.anchorId = QStringLiteral("app-43"); }, true, false},
        {"isFocused", [](TooltipData& t) { t.isFocused = true; }, false, true},
        {"empty media", [](TooltipData& t) { t.mediaInfo = MediaTooltipInfo{}; }, false, false},
        {"name", [](TooltipData& t) { t.name = QStringLiteral("Mail"); }, false, true},
    };
    for (const Case& c : cases) {
        const TooltipData before = tile();
        TooltipData after = before;
        c.change(after);
        EXPECT_NE(before, after) << c.name;
        EXPECT_EQ(TooltipPresentation::of(before) == TooltipPresentation::of(after), c.samePresentation) << c.name;
        EXPECT_EQ(before.placementKey() == after.placementKey(), c.sameKey) << c.name;
    }
}

TEST(TooltipAnchorRegistry, TheFirstPublishedInViewOrderWinsUntilItPublishesNothing) {
    TooltipAnchorRegistry registry;
    int changes = 0;
    QObject::connect(&registry, &TooltipAnchorRegistry::tooltipChanged, [&] { ++changes; });

    registry.publish(QStringLiteral("b"), 2, tile(QStringLiteral("Mail"), QStringLiteral("b")));
    registry.publish(QStringLiteral("a"), 1, tile(QStringLiteral("Safari"), QStringLiteral("a")));
    ASSERT_TRUE(registry.tooltip());
    EXPECT_EQ(registry.tooltip()->name, QStringLiteral("Safari"));  // earlier in view order, though later in time
    EXPECT_EQ(changes, 2);

    // A later tile changing has no effect while the earlier one publishes.
    registry.publish(QStringLiteral("b"), 2, tile(QStringLiteral("Mail 2"), QStringLiteral("b")));
    EXPECT_EQ(registry.tooltip()->name, QStringLiteral("Safari"));
    EXPECT_EQ(changes, 2) << "the reduced value did not change";

    registry.publish(QStringLiteral("a"), 1, std::nullopt);
    EXPECT_EQ(registry.tooltip()->name, QStringLiteral("Mail 2"));
    registry.remove(QStringLiteral("b"));
    EXPECT_FALSE(registry.tooltip());
    EXPECT_EQ(changes, 4);
}

TEST(TooltipAnchorRegistry, ATileThatPublishesAgainKeepsItsPlaceInViewOrder) {
    TooltipAnchorRegistry registry;
    registry.publish(QStringLiteral("a"), 1, tile(QStringLiteral("Safari"), QStringLiteral("a")));
    registry.publish(QStringLiteral("b"), 2, tile(QStringLiteral("Mail"), QStringLiteral("b")));
    registry.publish(QStringLiteral("a"), 1, tile(QStringLiteral("Safari"), QStringLiteral("a")));
    EXPECT_EQ(registry.tooltip()->name, QStringLiteral("Safari"));
}

}  // namespace
