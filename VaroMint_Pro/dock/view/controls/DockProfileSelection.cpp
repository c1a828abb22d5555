#include "VaroMint_Pro/dock/view/controls/DockProfileSelection.h"

#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

namespace varomint {

DockProfileSelection::DockProfileSelection(DockProfileManager& profiles, Defaults& defaults, DisplayKey display,
                                           std::function<void()> committedHaptic)
    : profiles_(profiles), defaults_(defaults), display_(std::move(display)),
      committedHaptic_(std::move(committedHaptic)) {}

QList<PagedDockControlItem> DockProfileSelection::profileItems(const QList<DockProfile>& enabled) {
    QList<PagedDockControlItem> items;
    items.reserve(enabled.size());
    for (const DockProfile& p : enabled) items.push_back({p.id, p.icon, p.name, p.customIconPath});
    return items;
}

qsizetype DockProfileSelection::indexOf(const QList<DockProfile>& enabled, const QString& profileId) {
    for (qsizetype i = 0; i < enabled.size(); ++i)
        if (enabled[i].id == profileId) return i;
    return 0;
}

QList<PagedDockControlItem> DockProfileSelection::profileItems() const {
    return profileItems(profiles_.enabledProfiles());
}

qsizetype DockProfileSelection::enabledCount() const { return profiles_.enabledProfiles().size(); }

DockProfile DockProfileSelection::displayProfile() const {
    return profiles_.profileForDisplay(display_, defaults_.get(SettingsKeys::displayProfileMapping()));
}

qsizetype DockProfileSelection::displayProfileIndex() const {
    return indexOf(profiles_.enabledProfiles(), displayProfile().id);
}

bool DockProfileSelection::commitProfile(qsizetype index) {
    const QList<DockProfile> enabled = profiles_.enabledProfiles();
    if (index < 0 || index >= enabled.size()) return false;
    const QString& chosen = enabled[index].id;
    if (chosen == displayProfile().id) return false;
    QMap<QString, QString> mapping = defaults_.get(SettingsKeys::displayProfileMapping());
    setPerDisplayValue(mapping, display_, chosen);
    if (!defaults_.set(SettingsKeys::displayProfileMapping(), mapping)) return false;
    if (committedHaptic_) committedHaptic_();
    return true;
}

}  // namespace varomint
