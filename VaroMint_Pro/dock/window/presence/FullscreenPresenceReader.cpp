#include "VaroMint_Pro/dock/window/presence/FullscreenPresenceReader.h"

#include "VaroMint_Pro/dock/window/presence/DockPresenceMonitor.h"

namespace varomint {

FullscreenPresenceReader::FullscreenPresenceReader(DockPresenceMonitor& monitor, QString screenKey,
                                                   bool hideInFullscreen, bool includeMaximizedWindows,
                                                   Binding isFullscreen, QObject* parent)
    : QObject(parent),
      monitor_(monitor),
      screenKey_(std::move(screenKey)),
      hideInFullscreen_(hideInFullscreen),
      includeMaximizedWindows_(includeMaximizedWindows),
      isFullscreen_(std::move(isFullscreen)) {
    connect(&monitor_, &DockPresenceMonitor::fullscreenDisplaysChanged, this,
            &FullscreenPresenceReader::membershipMayHaveChanged);
}

bool FullscreenPresenceReader::isFullscreen() const { return monitor_.fullscreenDisplays().contains(screenKey_); }

void FullscreenPresenceReader::appear() {
    appeared_ = true;
    pushEnabled();
    lastMembership_ = isFullscreen();
    if (isFullscreen_) isFullscreen_(lastMembership_);
}

void FullscreenPresenceReader::pushEnabled() {
    monitor_.setEnabled(hideInFullscreen_);
    monitor_.updateEventSubscriptions();
    monitor_.recompute();
}

void FullscreenPresenceReader::setHideInFullscreen(bool hideInFullscreen) {
    if (hideInFullscreen == hideInFullscreen_) return;
    hideInFullscreen_ = hideInFullscreen;
    if (appeared_) pushEnabled();
}

void FullscreenPresenceReader::setIncludeMaximizedWindows(bool includeMaximizedWindows) {
    if (includeMaximizedWindows == includeMaximizedWindows_) return;
    includeMaximizedWindows_ = includeMaximizedWindows;
    // The monitor reads the setting itself.
    if (appeared_) monitor_.recompute();
}

void FullscreenPresenceReader::membershipMayHaveChanged() {
    if (!appeared_) return;
    const bool membership = isFullscreen();
    if (membership == lastMembership_) return;
    lastMembership_ = membership;
    if (isFullscreen_) isFullscreen_(membership);
}

}  // namespace varomint
