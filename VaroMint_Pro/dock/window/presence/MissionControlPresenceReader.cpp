#include "VaroMint_Pro/dock/window/presence/MissionControlPresenceReader.h"

#include "VaroMint_Pro/dock/window/presence/DockPresenceMonitor.h"

namespace varomint {

MissionControlPresenceReader::MissionControlPresenceReader(DockPresenceMonitor& monitor, bool revealsHiddenDock,
                                                           Binding isActive, QObject* parent)
    : QObject(parent), monitor_(monitor), revealsHiddenDock_(revealsHiddenDock), isActive_(std::move(isActive)) {
    connect(&monitor_, &DockPresenceMonitor::missionControlActiveChanged, this, [this](bool active) {
        if (appeared_ && isActive_) isActive_(active);
    });
}

void MissionControlPresenceReader::appear() {
    appeared_ = true;
    pushRevealWanted();
    if (isActive_) isActive_(monitor_.missionControlActive());
}

void MissionControlPresenceReader::setRevealsHiddenDock(bool revealsHiddenDock) {
    if (revealsHiddenDock == revealsHiddenDock_) return;
    revealsHiddenDock_ = revealsHiddenDock;
    if (appeared_) pushRevealWanted();
}

void MissionControlPresenceReader::pushRevealWanted() {
    if (revealsHiddenDock_ == monitor_.missionControlRevealWanted()) return;
    monitor_.setMissionControlRevealWanted(revealsHiddenDock_);
    monitor_.recompute();
}

}  // namespace varomint
