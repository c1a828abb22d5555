#include "VaroMint_Pro/dock/view/edit/ProfileEditTileHooks.h"

#include "VaroMint_Pro/dock/view/edit/DockProfileEditor.h"
#include "VaroMint_Pro/dock/view/edit/PinnedReorderDragFilter.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditCaptureFrame.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditDragPreview.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditDropReceiver.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditInsertionIndicator.h"
#include "VaroMint_Pro/dock/view/row/DockRowIds.h"

#include <QWidget>

namespace varomint {

namespace {

bool isDraggable(const DockRowSlot& slot) {
    return (slot.kind == DockRowSlot::Kind::runningApp && slot.runningOffset) || slot.pinnedIndex;
}

PinnedReorderDragGesture::Config configFor(const DockRowSlot& slot, const ProfileEditTileHooks::Drag& drag) {
    QString id = slot.model ? slot.model->id() : slot.id;
    return {.id = id,
            .sourceEnabled = slot.dragSource,
            .iconSize = drag.iconSize,
            .spacing = drag.spacing,
            .dockPosition = drag.dockPosition,
            .longPressDelay = drag.longPressDelay};
}

PinnedReorderDragGesture::Callbacks callbacksFor(const DockRowSlot& slot, const QPointer<DockProfileEditor>& editor) {
    PinnedReorderDragGesture::Callbacks callbacks;
    callbacks.onDragCancelled = [editor] {
        if (editor) editor->cancelPreview();
    };
    if (slot.kind == DockRowSlot::Kind::runningApp && slot.model) {
        const auto* state = std::get_if<DockAppState>(&slot.model->value());
        if (!state) return callbacks;
        const qsizetype offset = *slot.runningOffset;
        callbacks.updateDrag = [editor, state = *state, offset](QSizeF t) {
            if (editor) editor->updateRunningAppDrag(state, offset, t);
        };
        callbacks.onDragEnded = [editor, state = *state, offset](QSizeF t) {
            if (editor) editor->commitRunningAppDrop(state, offset, t);
        };
        return callbacks;
    }
    const qsizetype index = *slot.pinnedIndex;
    callbacks.updateDrag = [editor, index](QSizeF t) {
        if (editor) editor->updateDrag(index, t);
    };
    callbacks.onDragEnded = [editor, index](QSizeF t) {
        if (editor) editor->finishPinnedReorderDrag(index, t);
    };
    return callbacks;
}

}  // namespace

ProfileEditTileHooks::ProfileEditTileHooks(QWidget* tile, DockProfileEditor& editor)
    : QObject(tile), tile_(tile), editor_(&editor) {
    connect(&editor, &DockProfileEditor::idleChanged, this, [this](bool idle) {
        if (capture_) capture_->setActive(idle);
    });
}

PinnedReorderDragFilter* ProfileEditTileHooks::dragFilter() const { return drag_; }

ProfileEditTileHooks* ProfileEditTileHooks::attach(QWidget* tile, const DockRowSlot& slot, DockProfileEditor& editor,
                                                   const Drag& drag) {
    if (!tile || (slot.captureFrameId.isEmpty() && !isDraggable(slot))) return nullptr;
    auto* hooks = new ProfileEditTileHooks(tile, editor);
    hooks->update(slot, drag);
    return hooks;
}

void ProfileEditTileHooks::update(const DockRowSlot& slot, const Drag& drag) {
    if (!tile_ || !editor_) return;
    if (slot.captureFrameId.isEmpty()) {
        delete capture_.data();
    } else if (!capture_) {
        capture_ = new ProfileEditCaptureFrame(tile_, slot.captureFrameId, editor_->frameRegistry(), editor_->isIdle());
    } else {
        capture_->setId(slot.captureFrameId);
    }
    if (!isDraggable(slot)) {
        delete drag_.data();
        return;
    }
    if (!drag_) {
        drag_ = new PinnedReorderDragFilter(tile_, &editor_->coordinator(), configFor(slot, drag), callbacksFor(slot, editor_),
                                            editor_->haptics().full);
        return;
    }
    drag_->gesture().setConfig(configFor(slot, drag));
    drag_->gesture().setCallbacks(callbacksFor(slot, editor_));
}

ProfileEditDropAreaHooks::ProfileEditDropAreaHooks(QWidget* dropArea, DockProfileEditor& editor,
                                                   std::function<void(bool)> setDropTargeted)
    : QObject(dropArea), area_(dropArea), editor_(&editor), setDropTargeted_(std::move(setDropTargeted)) {
    capture_ = new ProfileEditCaptureFrame(dropArea, dockrow::kPinnedDropAreaFrame, editor.frameRegistry(), editor.isIdle());
    receiver_ = new ProfileEditDropReceiver(dropArea);
    preview_ = new ProfileEditDragPreview(dropArea->parentWidget() ? dropArea->parentWidget() : dropArea);
    connect(&editor, &DockProfileEditor::idleChanged, this, [this](bool idle) {
        if (capture_) capture_->setActive(idle);
    });
    // The delegate reads the tiles and the profile of the last refresh.
    connect(&editor, &DockProfileEditor::inputsChanged, this, [this] { setAcceptsOutsideDrops(accepts_); });
    connect(&editor.coordinator(), &DockKeyboardNavCoordinator::draggingIDChanged, this, &ProfileEditDropAreaHooks::updatePreview);
    connect(&editor.coordinator(), &DockKeyboardNavCoordinator::dragTranslationChanged, this,
            &ProfileEditDropAreaHooks::updatePreview);
    connect(&editor, &DockProfileEditor::dropStateChanged, this, &ProfileEditDropAreaHooks::updateInsertionIndicator);
    connect(&editor, &DockProfileEditor::pendingEdgeZoneChanged, this,
            &ProfileEditDropAreaHooks::updateInsertionIndicator);
}

void ProfileEditDropAreaHooks::setAcceptsOutsideDrops(bool accepts) {
    accepts_ = accepts;
    receiver_->setActive(accepts);
    if (editor_) receiver_->setDelegate(editor_->dropDelegate(accepts, setDropTargeted_));
}

void ProfileEditDropAreaHooks::setExclusion(std::optional<DropReceiverExclusion> exclusion) {
    receiver_->setExclusion(std::move(exclusion));
}

void ProfileEditDropAreaHooks::updatePreview() {
    if (!area_ || !editor_) return;
    QWidget* host = preview_->parentWidget();
    const QPointF origin = host == area_ ? QPointF() : QPointF(area_->mapTo(host, QPoint(0, 0)));
    preview_->setModel(editor_->dragPreview(), origin);
}

void ProfileEditDropAreaHooks::updateInsertionIndicator() {
    delete indicator_.data();
    if (!area_ || !editor_) return;
    const std::optional<double> offset = editor_->insertionIndicatorOffset();
    if (!offset) return;
    const ProfileEditInputs& in = editor_->inputs();
    const QList<DockItem>& items = editor_->dropState().items();
    QWidget* host = area_->parentWidget() ? area_->parentWidget() : area_.data();
    const QPointF origin = host == area_ ? QPointF() : QPointF(area_->mapTo(host, QPoint(0, 0)));
    const double iconSize = in.effectiveIconSize ? in.effectiveIconSize() : in.iconMetrics.dockIconSize;
    indicator_ = new ProfileEditInsertionIndicator(items.first(), items.size() - 1, in.iconMetrics, iconSize,
                                                   in.dockPosition, host);
    // The bar stands `offset` along the axis from the area's leading edge, centred across it;
    // the card hangs past the area, so the indicator lies on the area's parent.
    const QRectF bar = indicator_->pieces().bar;
    const bool vertical = isVertical(in.dockPosition);
    const QPointF barAt = vertical ? QPointF((area_->width() - bar.width()) / 2, *offset)
                                   : QPointF(*offset, (area_->height() - bar.height()) / 2);
    indicator_->move((origin + barAt - bar.topLeft()).toPoint());
    indicator_->show();
    indicator_->raise();
}

}  // namespace varomint
