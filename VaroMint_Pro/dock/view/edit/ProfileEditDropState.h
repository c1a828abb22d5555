#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QList>

#include <functional>
#include <optional>

namespace varomint {

// The insertion preview of editing a profile inside the dock: nothing previewed, the items a
// drop would insert before a slot of the pinned tile list, or a file drop that has ended
// (which keeps late drag updates from bringing the preview back). A value.
class ProfileEditDropState {
public:
    enum class Phase { inactive, preview, committed };

    ProfileEditDropState() = default;
    static ProfileEditDropState preview(qsizetype index, QList<DockItem> items);
    static ProfileEditDropState committed();

    Phase phase() const { return phase_; }
    bool isPreview() const { return phase_ == Phase::preview; }
    // The previewed slot; none unless previewing.
    std::optional<qsizetype> previewIndex() const;
    const QList<DockItem>& items() const { return items_; }

    // The previewed slot and whether no preview shows, as the slot rules take them: (a, false)
    // while previewing at a, else (0, true).
    struct SlotHint {
        qsizetype index = 0;
        bool noPreview = true;
    };
    SlotHint slotHint() const;

    // Previews `items` at `index` unless that exact preview already shows; `haptic` plays when
    // the preview is new or moved to another slot (a change of the items alone plays nothing).
    void showPreview(qsizetype index, QList<DockItem> items, const std::function<void()>& haptic = {});
    // A preview becomes inactive; inactive and committed stay.
    void clearPreview();

    bool operator==(const ProfileEditDropState&) const = default;

private:
    Phase phase_ = Phase::inactive;
    qsizetype index_ = 0;
    QList<DockItem> items_;
};

}  // namespace varomint
