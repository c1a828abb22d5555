// The launchers of a Linux desktop's own dock or panel: each dock's files read in its order, the
// launchers of applications that are not installed left out, and the dock in use chosen.

#include "Platform/core/Platform.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/process/ProgramCall.h"
#include "Platform/process/ProgramTable.h"
#include "Platform/sim/SimProcessInfo.h"
#include "Platform/sim/SimProcesses.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DesktopDockLaunchers.h"
#include "VaroMint_Pro/dockmodel/SystemDockPinnedItems.h"

#include <gtest/gtest.h>

namespace {

using varomint::DesktopDockLaunchers;
using varomint::DockItem;

const DockItem kSafari(DockItem::App{"com.apple.Safari", "Safari", std::nullopt, "/Applications/Safari.app"});
const DockItem kMail(DockItem::App{"com.apple.mail", "Mail", std::nullopt, "/System/Applications/Mail.app"});

void write(platform::Platform& platform, const QString& relative, const QByteArray& text) {
    const QString path = platform.locations().configuration() + u'/' + relative;
    const QString folder = path.left(path.lastIndexOf(u'/'));
    QString made;
    for (const QString& part : folder.split(u'/', Qt::SkipEmptyParts)) {
        made += u'/' + part;
        if (!platform.fileSystem().exists(made)) {
            ASSERT_TRUE(platform.fileSystem().createDirectory(made).has_value());
        }
    }
    ASSERT_TRUE(platform.fileSystem().writeAtomically(path, text).has_value());
}

QByteArray dockItem(const char* launcher) {
    return QByteArray("[PlankDockItemPreferences]\nLauncher=") + launcher + '\n';
}

TEST(DesktopDockLaunchers, TheDocksFilesAreReadAsTheyWriteThem) {
    EXPECT_EQ(DesktopDockLaunchers::plankOrder("[PlankDockPreferences]\nIconSize=48\nDockItems=b.dockitem;;a.dockitem\n"),
              (QStringList{"b.dockitem", "a.dockitem"}));
    EXPECT_EQ(DesktopDockLaunchers::plankOrder("[Other]\nDockItems=a.dockitem\n"), QStringList{});
    EXPECT_EQ(DesktopDockLaunchers::plankLauncher(dockItem("file:///usr/share/applications/firefox.desktop")),
              QStringLiteral("file:///usr/share/applications/firefox.desktop"));
    EXPECT_EQ(DesktopDockLaunchers::plankLauncher("[PlankDockItemPreferences]\nLauncher=\n"), std::nullopt);
    EXPECT_EQ(DesktopDockLaunchers::plasmaLaunchers(
                  "[Containments][1][Applets][3][Configuration][General]\nshowOnlyCurrentDesktop=false\n"
                  "[Containments][2][Applets][5][Configuration][General]\n"
                  "launchers=applications:org.kde.dolphin.desktop,preferred://browser\n"),
              (QStringList{"applications:org.kde.dolphin.desktop", "preferred://browser"}));
    EXPECT_EQ(DesktopDockLaunchers::plasmaLaunchers("[General]\nlaunchers=applications:a.desktop\n"), QStringList{})
        << "only a task manager's own group counts";
    EXPECT_EQ(DesktopDockLaunchers::printedStrings("['firefox.desktop', 'org.gnome.Nautilus.desktop']\n"),
              (QStringList{"firefox.desktop", "org.gnome.Nautilus.desktop"}));
    EXPECT_EQ(DesktopDockLaunchers::printedStrings("@as []\n"), QStringList{});
}

TEST(DesktopDockLaunchers, PlanksItemsComeInItsOrderWithoutWhatIsNotInstalled) {
    platform::test::SimScope sim;
    EXPECT_EQ(DesktopDockLaunchers(sim.platform()).read(), std::nullopt) << "no dock at all";

    write(sim.platform(), "plank/dock1/launchers/mail.dockitem",
          dockItem("file:///usr/share/applications/com.apple.mail.desktop"));
    write(sim.platform(), "plank/dock1/launchers/safari.dockitem",
          dockItem("file:///usr/share/applications/com.apple.Safari.desktop"));
    write(sim.platform(), "plank/dock1/launchers/gone.dockitem",
          dockItem("file:///usr/share/applications/not.installed.desktop"));
    write(sim.platform(), "plank/dock1/launchers/trash.dockitem", dockItem("docklet://trash"));
    write(sim.platform(), "plank/dock1/launchers/home.dockitem",
          dockItem(qPrintable(QUrl::fromLocalFile(sim.platform().locations().home()).toString())));
    write(sim.platform(), "plank/dock1/settings", "[PlankDockPreferences]\nDockItems=safari.dockitem;;mail.dockitem\n");

    const auto reading = DesktopDockLaunchers(sim.platform()).read();
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->dockName, QStringLiteral("Plank"));
    const QString home = sim.platform().locations().home();
    EXPECT_EQ(reading->items,
              (QList<DockItem>{kSafari, kMail,
                               DockItem(DockItem::Folder{home, home.section(u'/', -1), std::nullopt})}))
        << "the settings' order, then the rest by name; docklets and missing applications left out";
    EXPECT_EQ(varomint::SystemDockPinnedItems(sim.platform()).importablePinnedItems(), reading->items)
        << "without the Dock's file, the import takes the desktop's dock";
}

TEST(DesktopDockLaunchers, GnomesFavouritesAreReadWithFixedArgumentsAndTheRunningDesktopComesFirst) {
    platform::test::SimScope sim;
    QList<QStringList> calls;
    sim.processes().programs().registerProgram(QString(DesktopDockLaunchers::kSettingsTool),
                                              [&calls](const platform::ProgramCall& call) {
                                                  calls.append(call.arguments);
                                                  return platform::RunResult{
                                                      true, false, 0,
                                                      "['com.apple.mail.desktop', 'not.installed.desktop']\n"};
                                              });
    write(sim.platform(), "plasma-org.kde.plasma.desktop-appletsrc",
          "[Containments][2][Applets][5][Configuration][General]\nlaunchers=applications:com.apple.Safari.desktop\n");

    sim.processInfo().setEnvironment(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
    auto reading = DesktopDockLaunchers(sim.platform()).read();
    ASSERT_TRUE(reading);
    EXPECT_EQ(*reading, (DesktopDockLaunchers::Reading{QStringLiteral("KDE Plasma"), {kSafari}}));

    sim.processInfo().setEnvironment(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("ubuntu:GNOME"));
    reading = DesktopDockLaunchers(sim.platform()).read();
    ASSERT_TRUE(reading);
    EXPECT_EQ(*reading, (DesktopDockLaunchers::Reading{QStringLiteral("GNOME Shell"), {kMail}}));
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.last(), (QStringList{"get", "org.gnome.shell", "favorite-apps"}));
}

}  // namespace
