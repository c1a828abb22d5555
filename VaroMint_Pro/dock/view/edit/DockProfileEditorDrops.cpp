// The drags that end in the pinned section without starting at a pinned tile, and the floating
// copy of a dragged pinned tile and the insertion bar of a preview.

#include "VaroMint_Pro/dock/view/edit/DockProfileEditor.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditIndicatorPlacement.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditTiles.h"
#include "VaroMint_Pro/dock/view/row/DockRowIds.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"

#include <algorithm>

namespace varomint {

ProfileEditFrameResolver DockProfileEditor::frameResolver() const {
    const bool taskbar = inputs_.dockStyle == DockStyle::taskbar;
    const DockFrameRegistry* registry = registry_;
    return {.dockPosition = inputs_.dockPosition,
            .iconSize = iconSize(),
            .spacing = inputs_.iconSpacing,
            .itemCount = inputs_.pinnedIcons.size(),
            .includesDropAreaWhitespace = taskbar,
            .leadingDropOutset = taskbar ? inputs_.widgetGap : 0,
            .dropAreaFrame = [registry]() -> std::optional<QRectF> {
                return registry ? registry->frame(dockrow::kPinnedDropAreaFrame) : std::nullopt;
            },
            .itemFrame = [registry, pinned = inputs_.pinnedIcons](qsizetype index) -> std::optional<QRectF> {
                if (!registry || index < 0 || index >= pinned.size() || ProfileEditTiles::isMarker(pinned[index]))
                    return std::nullopt;
                return registry->frame(dockrow::pinnedItemFrameId(index));
            }};
}

std::optional<DockItem> DockProfileEditor::pinnableItem(const DockAppState& state) const {
    if (state.runningApp)
        if (std::optional<DockItem> item = AppRuntimeIdentity::representation(state.runningApp, state.name)) return item;
    if (!state.bundleIdentifier.isEmpty())
        return DockItem(DockItem::App{state.bundleIdentifier, state.name, std::nullopt, std::nullopt});
    return std::nullopt;
}

std::optional<qsizetype> DockProfileEditor::runningAppDropSlot(qsizetype runningIndex, QSizeF translation) const {
    const std::optional<QRectF> frame = frames().frame(dockrow::runningAppFrameId(runningIndex));
    if (!frame) return std::nullopt;
    const ProfileEditDropState::SlotHint hint = dropState_.slotHint();
    const std::optional<qsizetype> slot =
        frameResolver().slotForDraggedFrame(hint.index, hint.noPreview, *frame, translation);
    if (!slot) return std::nullopt;
    return normalizeSlot(*slot);
}

void DockProfileEditor::updateRunningAppDrag(const DockAppState& state, qsizetype runningIndex, QSizeF translation) {
    const std::optional<DockItem> item = pinnableItem(state);
    if (!item) {
        clearPreviewIfShown();
        return;
    }
    const std::optional<qsizetype> slot = runningAppDropSlot(runningIndex, translation);
    if (!slot) {
        coordinator_.setDragTranslation(translation);
        clearPreviewIfShown();
        return;
    }
    coordinator_.updateDrag(*slot, true, translation);
    setDropState(ProfileEditDropState::preview(*slot, {*item}));
}

void DockProfileEditor::commitRunningAppDrop(const DockAppState& state, qsizetype runningIndex, QSizeF translation) {
    const std::optional<DockItem> item = pinnableItem(state);
    const std::optional<qsizetype> slot = runningAppDropSlot(runningIndex, translation);
    if (item && slot) {
        const qsizetype index = configInsertionIndex(*slot);
        // The pin is written after the release is handled, as the drop's own step.
        platform::Platform::current().executor().main().post(
            [manager = profiles_, items = QList<DockItem>{*item}, profile = profileId(), index, light = haptics_.light] {
                if (!manager) return;
                if (manager->itemEdits().addPinnedItems(items, profile, index) > 0 && light) light();
            });
    }
    setDropState({});
    setEdgeZone(std::nullopt);
}

std::optional<double> DockProfileEditor::insertionIndicatorOffset() const {
    const std::optional<qsizetype> slot = dropState_.previewIndex();
    if (!slot || dropState_.items().isEmpty()) return std::nullopt;
    const ProfileEditFrames f = frames();
    const ProfileEditIndicatorPlacement placement{f, inputs_.pinnedIcons, edgeZone_, inputs_.iconSpacing, iconSize()};
    return placement.offset(*slot);
}

std::optional<ProfileEditDragPreviewModel> DockProfileEditor::dragPreview() const {
    const std::optional<QString>& dragging = coordinator_.draggingID();
    if (!dragging) return std::nullopt;
    const auto tile = std::find_if(inputs_.pinnedIcons.cbegin(), inputs_.pinnedIcons.cend(),
                                   [&dragging](const DockIconModel& icon) { return icon.id() == *dragging; });
    if (tile == inputs_.pinnedIcons.cend()) return std::nullopt;
    const std::optional<DockItem> item = ProfileEditTiles::sourceItem(*tile);
    if (!item) return std::nullopt;
    const ProfileEditFrames f = frames();
    const std::optional<QRectF> frame = f.itemFrame(tile - inputs_.pinnedIcons.cbegin());
    const std::optional<QRectF> area = f.frame(dockrow::kPinnedDropAreaFrame);
    if (!frame || !area) return std::nullopt;
    const QSizeF t = coordinator_.dragTranslation();
    return ProfileEditDragPreviewModel{
        .item = *item,
        .presentation = DockItemIconPresentation::forItem(*item, inputs_.iconMetrics),
        .frameSize = frame->size(),
        .iconSize = ProfileEditDragPreviewModel::kIconFraction * std::min(frame->width(), frame->height()),
        .offset = QPointF(frame->left() - area->left() + t.width(), frame->top() - area->top() + t.height())};
}

}  // namespace varomint
