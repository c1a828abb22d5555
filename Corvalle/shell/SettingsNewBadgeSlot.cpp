#include "Corvalle/shell/SettingsNewBadgeSlot.h"

#include "Corvalle/shell/SettingsNewBadgeRegistry.h"

namespace corvalle {

void SettingsNewBadgeSlot::setCurrent(std::shared_ptr<SettingsNewBadgeRegistry> registry) {
    if (registry == current_) return;
    disconnect(watch_);
    current_ = std::move(registry);
    if (current_)
        watch_ = connect(current_.get(), &SettingsNewBadgeRegistry::newItemIDsChanged, this,
                         &SettingsNewBadgeSlot::changed);
    emit changed();
}

bool SettingsNewBadgeSlot::isNew(const QString& id) const { return current_ && current_->isNew(id); }

void SettingsNewBadgeSlot::markSeen(const QString& id) const {
    if (current_) current_->markSeen(id);
}

}  // namespace corvalle
