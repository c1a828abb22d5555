#include "VaroMint_Pro/settingspages/about/PackageCredit.h"

#include "VaroMint_Pro/settingspages/SettingsRows.h"

namespace varomint {

const QList<PackageCredit>& packageCredits() {
    const auto credit = [](const char* name, const char* description, const char* url) {
        return PackageCredit{QString::fromUtf8(name), settingsrows::description(description), QString::fromUtf8(url)};
    };
    // What the program links: the toolkit, the X11 protocol, the sound server, the calendar
    // files, the settings backups' property lists and archives, and the window tracking.
    static const QList<PackageCredit> credits{
        credit("Qt", "Cross-platform application and user interface framework", "https://www.qt.io/licensing/open-source-lgpl-obligations"),
        credit("libxcb", "X11 protocol client library", "https://xcb.freedesktop.org/"),
        credit("libpulse", "PulseAudio client library for sound devices and volume", "https://www.freedesktop.org/wiki/Software/PulseAudio/"),
        credit("libical", "iCalendar parsing for calendar events", "https://github.com/libical/libical"),
        credit("libplist", "Property list reading and writing", "https://github.com/libimobiledevice/libplist"),
        credit("libarchive", "Archive reading for widget packages", "https://www.libarchive.org/"),
        credit("Quellarix", "Window and app tracking for Linux", "https://github.com/varomint/quellarix"),
    };
    return credits;
}

}  // namespace varomint
