#include "VaroMint_Pro/dock/view/edit/ProfileEditDockDropDelegate.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dock/interaction/DragPasteboard.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"

#include <QStringList>

#include <algorithm>

namespace varomint {

ProfileEditDropState ProfileEditDockDropDelegate::current() const { return state ? state() : ProfileEditDropState(); }

void ProfileEditDockDropDelegate::write(const ProfileEditDropState& next) const {
    if (setState) setState(next);
}

void ProfileEditDockDropDelegate::targeted(bool on) const {
    if (setDropTargeted) setDropTargeted(on);
}

QList<ProfileEditFrameResolver::LocalFrame> ProfileEditDockDropDelegate::localFrames() const {
    const std::optional<QRectF> area = resolver.dropAreaFrame ? resolver.dropAreaFrame() : std::nullopt;
    if (!area) return {};
    return resolver.localItemFrames(*area);
}

void ProfileEditDockDropDelegate::dropEntered(QPointF location, const QList<DockItem>& items) const {
    if (isEnabled && editModeActive) {
        write({});
        targeted(true);
        updatePreview(location, items);
        return;
    }
    clearPreview();
    targeted(false);
}

void ProfileEditDockDropDelegate::clearPreview() const {
    ProfileEditDropState s = current();
    s.clearPreview();
    write(s);
}

void ProfileEditDockDropDelegate::updatePreview(QPointF location, const QList<DockItem>& items) const {
    const ProfileEditDropState now = current();
    if (now.phase() == ProfileEditDropState::Phase::committed) return;
    if (isEnabled && editModeActive && isInsideDropArea(location) && !items.isEmpty()) {
        const ProfileEditDropState::SlotHint hint = now.slotHint();
        const qsizetype slot = resolver.slot(hint.index, hint.noPreview, localFrames(), location);
        ProfileEditDropState next = now;
        next.showPreview(normalizeSlot ? normalizeSlot(slot) : slot, items, previewHaptic);
        write(next);
        return;
    }
    clearPreview();
}

void ProfileEditDockDropDelegate::dragExited() const {
    clearPreview();
    targeted(false);
}

bool ProfileEditDockDropDelegate::isInsideDropArea(QPointF location) const {
    const ProfileEditDropState::SlotHint hint = current().slotHint();
    return resolver.isInsideDropArea(hint.index, hint.noPreview, localFrames(), location);
}

bool ProfileEditDockDropDelegate::performDrop(QPointF location, const QList<DockItem>& items) const {
    if (!(isEnabled && editModeActive)) {
        clearPreview();
        targeted(false);
        return false;
    }
    updatePreview(location, items);
    std::optional<qsizetype> insertionIndex;
    if (const std::optional<qsizetype> slot = current().previewIndex())
        insertionIndex = configInsertionIndex ? configInsertionIndex(*slot) : *slot;
    bool taken = false;
    if (isInsideDropArea(location) && !items.isEmpty())
        taken = performProfileEditDrop(profiles, profileId, insertionIndex, true, items, addedHaptic);
    write(ProfileEditDropState::committed());
    targeted(false);
    return taken;
}

bool performProfileEditDrop(DockProfileManager* profiles, const QString& profileId,
                            std::optional<qsizetype> insertionIndex, bool editModeActive, const QList<DockItem>& items,
                            std::function<void()> addedHaptic) {
    const auto reject = [](const QString& reason) {
        debugLog(u"[ProfileEditDrop] perform coordinator rejected", reason);
        return false;
    };
    if (!editModeActive) return reject(QStringLiteral("reason=edit-mode-inactive"));
    if (items.isEmpty()) return reject(QStringLiteral("reason=no-items"));
    // A drop answers whether it pins something, so one that cannot is refused here, not
    // silently after the drop was taken.
    if (!profiles || std::ranges::none_of(profiles->profiles(), [&](const DockProfile& p) { return p.id == profileId; })) return reject(QStringLiteral("reason=no-profile profile=") + profileId);
    if (profiles->itemEdits().pinnableItems(items, profileId).isEmpty())
        return reject(QStringLiteral("reason=already-pinned profile=") + profileId);
    debugLog(u"[ProfileEditDrop] perform coordinator",
             QStringLiteral("profile=") + profileId + QStringLiteral(" insertionIndex=") +
                 (insertionIndex ? QString::number(*insertionIndex) : QStringLiteral("nil")) + QStringLiteral(" items=") +
                 DragPasteboard::loggedNames(items));
    platform::Platform::current().executor().main().post(
        [manager = QPointer(profiles), profileId, insertionIndex, items, haptic = std::move(addedHaptic)] {
            if (!manager) return;
            const qsizetype added = manager->itemEdits().addPinnedItems(items, profileId, insertionIndex);
            debugLog(u"[ProfileEditDrop] add complete", QStringLiteral("requested=%1 added=%2 profile=%3")
                                                            .arg(items.size())
                                                            .arg(added)
                                                            .arg(profileId));
            if (added > 0 && haptic) haptic();
        });
    return true;
}

}  // namespace varomint
