// Dragging pinned tiles inside the dock: the slot under the drag, the side zones, the reorder
// the release writes, and the coordinator kept in step with the tiles.

#include "ProfileEditFixture.h"

#include "VaroMint_Pro/dockmodel/DockSettings.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace dockedit_test;

class DockProfileEditorTest : public ProfileEditFixture {
protected:
    const DockItem a = app("com.a"), b = app("com.b"), c = app("com.c"), d = app("com.d");

    // The release of a pinned tile as its gesture runs it.
    void release(qsizetype source, QSizeF translation) {
        editor->finishPinnedReorderDrag(source, translation);
        editor->coordinator().completeDrag();
    }
    void drag(qsizetype source, QSizeF translation) {
        editor->coordinator().beginDrag(inputs.pinnedIcons[source].id());
        editor->updateDrag(source, translation);
    }
};

TEST_F(DockProfileEditorTest, ATileDropsOnePastTheLastCentreBeforeItsOwnAndTheReleaseMovesIt) {
    const struct {
        qsizetype source;
        double along;
        std::optional<qsizetype> slot;
        QStringList pins;
    } cases[] = {
        {0, 60, 2, {"app:com.b", "app:com.a", "app:com.c", "app:com.d"}},
        {0, 1000, 4, {"app:com.b", "app:com.c", "app:com.d", "app:com.a"}},
        {2, -1000, 0, {"app:com.c", "app:com.a", "app:com.b", "app:com.d"}},
        {3, -60, 2, {"app:com.a", "app:com.b", "app:com.d", "app:com.c"}},
        // Until its centre passes a neighbour's the tile stays at its own slot: nothing moves.
        {0, 55, std::nullopt, {"app:com.a", "app:com.b", "app:com.c", "app:com.d"}},
        {1, -55, std::nullopt, {"app:com.a", "app:com.b", "app:com.c", "app:com.d"}},
    };
    for (const auto& k : cases) {
        show({a, b, c, d});
        layOut();
        drag(k.source, along(k.along));
        EXPECT_EQ(editor->coordinator().proposedDropIndex(), k.slot) << k.source << " by " << k.along;
        EXPECT_EQ(editor->dropState(), k.slot ? ProfileEditDropState::preview(*k.slot, {k.source == 0   ? a
                                                                                          : k.source == 1 ? b
                                                                                          : k.source == 2 ? c
                                                                                                          : d})
                                              : ProfileEditDropState());
        EXPECT_EQ(editor->coordinator().dragTranslation(), along(k.along));
        release(k.source, along(k.along));
        EXPECT_EQ(pins(), k.pins) << k.source << " by " << k.along;
        EXPECT_EQ(editor->dropState(), ProfileEditDropState());
        EXPECT_FALSE(editor->coordinator().draggingID());
    }
}

TEST_F(DockProfileEditorTest, ThePreviewPlaysOnlyWhenItMovesToAnotherSlot) {
    show({a, b, c, d});
    layOut();
    drag(0, along(60));
    editor->updateDrag(0, along(70));
    EXPECT_EQ(medium, 1);
    editor->updateDrag(0, along(120));
    EXPECT_EQ(editor->coordinator().proposedDropIndex(), 3);
    EXPECT_EQ(medium, 2);
    // Back over its own slot: the preview and the proposal go, and a release writes nothing.
    editor->updateDrag(0, along(10));
    EXPECT_EQ(editor->dropState(), ProfileEditDropState());
    EXPECT_EQ(editor->coordinator().proposedDropIndex(), std::nullopt);
    release(0, along(10));
    EXPECT_EQ(pins(), ids({a, b, c, d}));
}

TEST_F(DockProfileEditorTest, AnchorsAndBoundariesCountWhereTheirSectionsAre) {
    // A, the running section (two tiles), B; the running section's middle is at 208.
    show({a, runningAnchor(), b});
    inputs.unpinnedIcons = {DockAppState{.id = "r1"}, DockAppState{.id = "r2"}};
    apply();
    registry.setFrame(dockrow::pinnedItemFrameId(0), QRectF(100, 10, 48, 48));
    registry.setFrame(dockrow::runningAppFrameId(0), QRectF(156, 10, 48, 48));
    registry.setFrame(dockrow::runningAppFrameId(1), QRectF(212, 10, 48, 48));
    registry.setFrame(dockrow::pinnedItemFrameId(2), QRectF(268, 10, 48, 48));
    EXPECT_EQ(editor->targetSlot(0, along(80)), 0);  // centre at 204
    EXPECT_EQ(editor->targetSlot(0, along(90)), 2);  // centre at 214: past the running section's middle
    // Without running frames the anchor counts nowhere.
    registry.removeFrames(dockrow::kRunningAppFramePrefix, {});
    EXPECT_EQ(editor->targetSlot(0, along(90)), 0);

    // A leading boundary counts at the far edge of the leading section.
    show({a, boundary(DockZoneEdge::leading), b, c});
    registry.setFrame(dockrow::kLeadingSectionFrame, QRectF(0, 5, 90, 58));
    registry.setFrame(dockrow::pinnedItemFrameId(0), QRectF(20, 10, 48, 48));
    registry.setFrame(dockrow::pinnedItemFrameId(2), QRectF(100, 10, 48, 48));
    registry.setFrame(dockrow::pinnedItemFrameId(3), QRectF(156, 10, 48, 48));
    EXPECT_EQ(editor->targetSlot(3, along(-80)), 2);  // centre at 100: past the boundary at 90
    EXPECT_EQ(editor->targetSlot(3, along(-100)), 1);  // centre at 80
    // A tile whose frame is a point wide is no neighbour, and cannot be dragged anywhere.
    registry.setFrame(dockrow::pinnedItemFrameId(2), QRectF(100, 10, 1, 48));
    EXPECT_EQ(editor->targetSlot(3, along(-80)), 2);
    EXPECT_EQ(editor->targetSlot(2, along(200)), 2);
}

TEST_F(DockProfileEditorTest, AnEmptySideZoneTakesATileOnlyInTheZoneLayout) {
    // The drop area starts 60 points before the first tile: the zone begins halfway to it.
    const auto showZoned = [this](const QList<DockItem>& items, DockStyle style) {
        show(items);
        inputs.dockStyle = style;
        apply();
        layOut();
        registry.setFrame(dockrow::kPinnedDropAreaFrame, QRectF(40, 5, 400, 58));
    };
    showZoned({a, b, c}, DockStyle::floating);
    drag(0, along(-55));  // centre at 69
    EXPECT_EQ(editor->pendingEdgeZone(), std::nullopt);
    release(0, along(-55));
    EXPECT_EQ(pins(), ids({a, b, c}));

    showZoned({a, b, c}, DockStyle::taskbar);
    drag(0, along(-55));
    EXPECT_EQ(editor->pendingEdgeZone(), DockZonePlacement::leading);
    EXPECT_EQ(editor->dropState(), ProfileEditDropState::preview(0, {a}));
    EXPECT_EQ(editor->coordinator().proposedDropIndex(), std::nullopt);
    release(0, along(-55));
    EXPECT_EQ(pins(), (QStringList{"app:com.a", "zoneBoundary:leading", "app:com.b", "app:com.c"}));
    EXPECT_EQ(light, 1);
    EXPECT_EQ(editor->pendingEdgeZone(), std::nullopt);

    // Past the content's end, toward the trailing zone.
    showZoned({a, b, c}, DockStyle::taskbar);
    editor->updateDrag(0, along(300));  // centre at 424, past (440 + 260) / 2
    EXPECT_EQ(editor->pendingEdgeZone(), DockZonePlacement::trailing);
    EXPECT_EQ(editor->dropState(), ProfileEditDropState::preview(3, {a}));

    // A leading zone that holds something offers nothing.
    showZoned({d, boundary(DockZoneEdge::leading), a, b, c}, DockStyle::taskbar);
    registry.setFrame(dockrow::kPinnedDropAreaFrame, QRectF(40, 5, 400, 58));
    editor->updateDrag(2, along(-120));  // centre at 60, before the zone's start at 70
    EXPECT_EQ(editor->pendingEdgeZone(), std::nullopt);
    EXPECT_EQ(editor->dropState().previewIndex(), 0);  // a slot before D instead
}

TEST_F(DockProfileEditorTest, TheReorderHandlerOfTheLastSyncMovesByProfileIndex) {
    // Two window tiles of mail stand for one profile item; ids repeat across the tiles.
    const DockItem mail = app("com.mail");
    show({a, mail, b}, QList<DockIconModel>{tileOf(a), windowTile(mail, 1), windowTile(mail, 2), tileOf(b)});
    EXPECT_EQ(editor->coordinator().registeredIDs(),
              (QStringList{"app:com.a", "app:com.mail_win1", "app:com.mail_win2", "app:com.b"}));
    // Dropping A before B's tile (slot 3) puts it before B in the profile.
    editor->coordinator().beginDrag("app:com.a");
    editor->coordinator().updateDrag(3, false, {});
    editor->coordinator().completeDrag();
    EXPECT_EQ(pins(), ids({mail, a, b}));

    // A proposal past the tiles appends; an id that no tile of the last sync has moves nothing.
    inputs.pinnedIcons = {tileOf(mail), tileOf(a), tileOf(b)};
    inputs.dockConfig = DockConfiguration{{mail, a, b}};
    apply();
    editor->coordinator().beginDrag("app:com.mail");
    editor->coordinator().updateDrag(3, false, {});
    editor->coordinator().completeDrag();
    EXPECT_EQ(pins(), ids({a, b, mail}));
    editor->coordinator().beginDrag("app:com.mail_win1");
    editor->coordinator().setProposedDropIndex(0);
    editor->coordinator().completeDrag();
    EXPECT_EQ(pins(), ids({a, b, mail}));
}

TEST_F(DockProfileEditorTest, StaleTileFramesArePrunedAndFramesFreezeDuringADrag) {
    show({a, boundary(DockZoneEdge::trailing), b});
    for (int i = 0; i < 5; ++i) registry.setFrame(dockrow::pinnedItemFrameId(i), QRectF(i * 56, 0, 48, 48));
    registry.setFrame(dockrow::kPinnedDropAreaFrame, QRectF(0, 0, 300, 58));
    editor->pruneItemFrames();
    EXPECT_TRUE(registry.frame(dockrow::pinnedItemFrameId(0)));
    EXPECT_FALSE(registry.frame(dockrow::pinnedItemFrameId(1)));
    EXPECT_TRUE(registry.frame(dockrow::pinnedItemFrameId(2)));
    EXPECT_FALSE(registry.frame(dockrow::pinnedItemFrameId(3)));
    EXPECT_TRUE(registry.frame(dockrow::kPinnedDropAreaFrame));

    EXPECT_TRUE(editor->isIdle());
    editor->coordinator().beginDrag("app:com.a");
    EXPECT_FALSE(editor->isIdle());
    editor->coordinator().endDrag();
    editor->setDropState(ProfileEditDropState::preview(1, {a}));
    EXPECT_FALSE(editor->isIdle());
    editor->cancelPreview();
    EXPECT_TRUE(editor->isIdle());
    editor->setDropState(ProfileEditDropState::committed());
    editor->cancelPreview();
    EXPECT_EQ(editor->dropState(), ProfileEditDropState::committed());
}

TEST_F(DockProfileEditorTest, TheResolverOfTheDockMeasuresWithTheDisplaysEdgeAndStyle) {
    DockSettings settings;
    settings.appearance.dockPosition = DockPosition::top;
    settings.displayDockPositionMapping = {{"D2", DockPosition::right}};
    settings.dockStyle = DockStyle::taskbar;
    settings.iconSpacing = 6;
    settings.widgetGap = 14;
    show({a, boundary(DockZoneEdge::trailing), b});
    for (const auto& [display, edge, style, outset] :
         {std::tuple{"D1", DockPosition::bottom, DockStyle::taskbar, 14.0}, std::tuple{"D2", DockPosition::right, DockStyle::floating, 0.0}}) {
        settings.dockStyle = style;
        inputs.applySettings(settings, DisplayKey(QString::fromLatin1(display)));
        apply();
        layOut();
        const ProfileEditFrameResolver r = editor->frameResolver();
        EXPECT_EQ(r.dockPosition, edge) << display;
        EXPECT_EQ(r.spacing, 6);
        EXPECT_EQ(r.iconSize, kIcon);
        EXPECT_EQ(r.itemCount, 3);
        EXPECT_EQ(r.includesDropAreaWhitespace, style == DockStyle::taskbar);
        EXPECT_EQ(r.leadingDropOutset, outset);
        EXPECT_TRUE(r.dropAreaFrame());
        EXPECT_TRUE(r.itemFrame(0));
        registry.setFrame(dockrow::pinnedItemFrameId(1), QRectF(0, 0, 48, 48));
        EXPECT_FALSE(r.itemFrame(1));  // a boundary has no tile frame, whatever is registered
        EXPECT_FALSE(r.itemFrame(3));
    }
}

}  // namespace
