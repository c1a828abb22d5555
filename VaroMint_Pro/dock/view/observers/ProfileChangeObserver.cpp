#include "VaroMint_Pro/dock/view/observers/ProfileChangeObserver.h"

#include "VaroMint_Pro/dockmodel/DockProfileManager.h"

namespace varomint {

ProfileChangeObserver::ProfileChangeObserver(const DockProfileManager& profiles, DisplayKey display,
                                             QMap<QString, QString> displayProfileMapping,
                                             std::function<void()> onProfileChanged, QObject* parent)
    : QObject(parent), profiles_(profiles), display_(std::move(display)),
      mapping_(std::move(displayProfileMapping)), onProfileChanged_(std::move(onProfileChanged)) {
    evaluate();
    connect(&profiles_, &DockProfileManager::profilesChanged, this, &ProfileChangeObserver::evaluate);
    connect(&profiles_, &DockProfileManager::activeProfileIdChanged, this, &ProfileChangeObserver::evaluate);
}

void ProfileChangeObserver::setDisplayProfileMapping(const QMap<QString, QString>& mapping) {
    if (mapping == mapping_) return;
    mapping_ = mapping;
    evaluate();
}

void ProfileChangeObserver::evaluate() {
    shownProfileId_ = profiles_.profileForDisplay(display_, mapping_).id;
    if (watched_.update(shownProfileId_) && onProfileChanged_) onProfileChanged_();
}

}  // namespace varomint
