#include "VaroMint_Pro/dock/icons/DockHoverStatusState.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <QPointer>

namespace varomint {

DockHoverStatusState::~DockHoverStatusState() { clearTask_.cancel(); }

void DockHoverStatusState::show(const QString& itemID, const QString& itemName) {
    cancelClear();
    if (itemID_ == itemID && itemName_ == itemName) return;
    setItemID(itemID);
    setItemName(itemName);
}

void DockHoverStatusState::clear(const QString& itemID, bool atOnce) {
    if (itemID_ != itemID) return;
    cancelClear();
    if (atOnce) {
        setItemID(std::nullopt);
        setItemName(std::nullopt);
        return;
    }
    const QPointer<DockHoverStatusState> weak(this);
    clearTask_ = platform::Platform::current().executor().main().postAfterContinuous(kClearDelay, [weak, itemID] {
        if (!weak || weak->itemID_ != itemID) return;
        weak->clearTask_ = {};
        weak->setItemID(std::nullopt);
        weak->setItemName(std::nullopt);
    });
}

void DockHoverStatusState::cancelClear() {
    clearTask_.cancel();
    clearTask_ = {};
}

void DockHoverStatusState::setItemID(std::optional<QString> id) {
    if (id == itemID_) return;
    itemID_ = std::move(id);
    emit itemIDChanged();
}

void DockHoverStatusState::setItemName(std::optional<QString> name) {
    if (name == itemName_) return;
    itemName_ = std::move(name);
    emit itemNameChanged();
}

}  // namespace varomint
