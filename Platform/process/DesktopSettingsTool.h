#pragma once

#include <QLatin1StringView>
#include <QStringList>

namespace platform {

class Processes;

inline constexpr QLatin1StringView kDesktopSettingsToolPath{"/usr/bin/gsettings"};

// Whether `arguments` only read one key: "get", a schema and a key, each of letters, digits,
// dots and dashes; a relocatable schema followed by ':' and the absolute path it is read at
// ("/a/b/", each part such a name).
bool isDesktopSettingsRead(const QStringList& arguments);

// Lets the program read GNOME's settings with "/usr/bin/gsettings get <schema> <key>"; any other
// use is refused without running it.
void registerDesktopSettingsTool(Processes& processes);

}  // namespace platform
