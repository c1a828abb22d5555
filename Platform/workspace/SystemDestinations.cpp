#include "Platform/workspace/SystemDestinations.h"

namespace platform {

QLatin1StringView systemDestinationEntry(SystemDestination destination) {
    switch (destination) {
    case SystemDestination::clockApplication: return QLatin1StringView("org.gnome.clocks");
    case SystemDestination::calendarApplication: return QLatin1StringView("org.gnome.Calendar");
    case SystemDestination::weatherApplication: return QLatin1StringView("org.gnome.Weather");
    // The control centre installs one entry per settings page.
    case SystemDestination::batterySettings: return QLatin1StringView("gnome-power-panel");
    case SystemDestination::soundSettings: return QLatin1StringView("gnome-sound-panel");
    }
    return {};
}

}  // namespace platform
