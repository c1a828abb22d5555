#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// The launchers pinned in the dock or panel of a Linux desktop, read from what that dock keeps
// without starting it: Plank's dock items, KDE Plasma's task manager, and GNOME Shell's
// "favorite-apps" (which Ubuntu's dock shows too). Shares no mutable state; any thread.
class DesktopDockLaunchers {
public:
    struct Reading {
        QString dockName;  // "Plank", "KDE Plasma", "GNOME Shell"
        QList<DockItem> items;
        bool operator==(const Reading&) const = default;
    };

    // The program that prints the desktop's settings (GNOME's, Plank's).
    static constexpr QLatin1StringView kSettingsTool{"/usr/bin/gsettings"};

    explicit DesktopDockLaunchers(platform::Platform& platform);

    // The first of the user's docks with a launcher that is installed here: Plank, then the
    // desktops' panels, the running desktop's (XDG_CURRENT_DESKTOP) first; none when no dock has one.
    std::optional<Reading> read() const;

    // Readers of the docks' own files, each in the dock's order.
    // The dock item files named in the "settings" file of a Plank before 0.11
    // ("DockItems=a.dockitem;;b.dockitem").
    static QStringList plankOrder(const QByteArray& settings);
    // The "Launcher" address of a Plank ".dockitem" file.
    static std::optional<QString> plankLauncher(const QByteArray& dockItem);
    // The "launchers" of the first Plasma task manager that has some, in an applets file.
    static QStringList plasmaLaunchers(const QByteArray& appletsFile);
    // The strings of a list as "gsettings get" prints it ("['a.desktop', 'b.desktop']").
    static QStringList printedStrings(const QByteArray& printed);

private:
    std::optional<Reading> readPlank() const;
    std::optional<Reading> readPlasma() const;
    std::optional<Reading> readGnome() const;
    // The strings of a list setting, read with the settings tool; none when it cannot be read.
    std::optional<QStringList> printedSetting(const QString& schema, const QString& key) const;
    // The dock item files of Plank's dock `dock` in the order Plank keeps them in the settings
    // store; empty where that store has none.
    QStringList plankSettingsOrder(const QString& dock) const;
    // A launcher as the docks write it: a desktop entry's id or file, a file or folder, a
    // "preferred://" choice; none when it names nothing installed.
    std::optional<DockItem> itemFor(const QString& launcher) const;
    std::optional<DockItem> appFor(const QString& desktopEntryId) const;
    QByteArray readFile(const QString& path) const;

    platform::Platform& platform_;
};

}  // namespace varomint
