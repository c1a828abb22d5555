#pragma once

#include "VaroMint_Pro/dockmodel/DockProfile.h"

#include <QList>
#include <QWidget>

namespace platform {
class Platform;
}

namespace varomint {

// The enabled profiles listed in directProfileShortcutProfileIds, in that list's order.
QList<DockProfile> directProfileShortcutRows(const QList<DockProfile>& enabledProfiles, const QList<QString>& ids);
// The enabled profiles not listed yet, in profile order.
QList<DockProfile> addableDirectProfiles(const QList<DockProfile>& enabledProfiles, const QList<QString>& ids);
void addDirectProfileShortcut(const DockProfile& profile);
// Removes the row and clears its shortcut.
void removeDirectProfileShortcut(const QString& profileId, platform::Platform& platform);

// "Direct Profile Shortcuts": the dock profiles that get a shortcut of their own, with the
// target picker and the "Add" menu; nothing while no profile is enabled. Follows the list, the
// target and the profiles. [main]
class DirectProfileShortcutsBlock : public QWidget {
public:
    explicit DirectProfileShortcutsBlock(platform::Platform& platform, QWidget* parent = nullptr);

private:
    void rebuild();

    platform::Platform& platform_;
};

}  // namespace varomint
