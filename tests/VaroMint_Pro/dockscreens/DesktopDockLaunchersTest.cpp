// The launchers of a Linux desktop's own dock or panel: each dock's files read in its order, the
// launchers of applications that are not installed left out, and the dock in use chosen.

#include "Platform/core/Platform.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/process/DesktopSettingsTool.h"
#include "Platform/process/ProgramCall.h"
#include "Platform/process/ProgramTable.h"
#include "Platform/sim/SimProcessInfo.h"
#include "Platform/sim/SimProcesses.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DesktopDockLaunchers.h"
#include "VaroMint_Pro/dockmodel/SystemDockPinnedItems.h"
#include "fixtures/dock/PlankSettingsStore.h"

#include <QFileInfo>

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

// Plank 0.11 keeps its order in the settings store, read through the real settings tool; a
// store without it, or without Plank's schema, leaves the older settings file's order.
TEST(DesktopDockLaunchers, PlanksOrderComesFromItsSettingsStoreThenItsFile) {
    platform::test::SimScope sim;
    platform::registerDesktopSettingsTool(sim.processes());
    const varomint::test::PlankSettingsStore store;
    ASSERT_TRUE(store.error().isEmpty()) << qPrintable(store.error());
    write(sim.platform(), "plank/dock1/launchers/mail.dockitem",
          dockItem("file:///usr/share/applications/com.apple.mail.desktop"));
    write(sim.platform(), "plank/dock1/launchers/safari.dockitem",
          dockItem("file:///usr/share/applications/com.apple.Safari.desktop"));
    write(sim.platform(), "plank/dock1/settings", "[PlankDockPreferences]\nDockItems=mail.dockitem;;safari.dockitem\n");
    const QString home = sim.platform().locations().home();
    write(sim.platform(), "plank/dock1/launchers/home.dockitem", dockItem(qPrintable(QUrl::fromLocalFile(home).toString())));
    const DockItem folder(DockItem::Folder{home, home.section(u'/', -1), std::nullopt});

    struct Case {
        const char* name;
        QByteArray keyfile;
        QList<DockItem> items;
    };
    const Case cases[] = {
        {"the store's order, then the rest by name",
         varomint::test::PlankSettingsStore::keyfileText("dock1", {"safari.dockitem", "mail.dockitem"}),
         {kSafari, kMail, folder}},
        {"the store's order, with items it names that are not there left out",
         varomint::test::PlankSettingsStore::keyfileText("dock1", {"home.dockitem", "gone.dockitem", "safari.dockitem"}),
         {folder, kSafari, kMail}},
        {"another dock's order only: the file's", varomint::test::PlankSettingsStore::keyfileText("dock2", {"safari.dockitem"}),
         {kMail, kSafari, folder}},
        {"an empty store: the file's", "", {kMail, kSafari, folder}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile keyfile(store.keyfilePath());
        ASSERT_TRUE(keyfile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(keyfile.write(c.keyfile), c.keyfile.size());
        keyfile.close();
        const auto reading = DesktopDockLaunchers(sim.platform()).read();
        ASSERT_TRUE(reading);
        EXPECT_EQ(reading->items, c.items);
    }

    // Where Plank's schema is not installed the tool fails, and the file's order holds, quietly.
    // The system's data folders are hidden too: this machine may have Plank installed.
    ASSERT_TRUE(store.setDockItems("dock1", {"safari.dockitem", "mail.dockitem"}));
    const QByteArray schemas = qgetenv("GSETTINGS_SCHEMA_DIR"), dataFolders = qgetenv("XDG_DATA_DIRS");
    const QByteArray noSchemas = QFileInfo(store.keyfilePath()).path().toUtf8();
    qputenv("GSETTINGS_SCHEMA_DIR", noSchemas);
    qputenv("XDG_DATA_DIRS", noSchemas);
    const auto reading = DesktopDockLaunchers(sim.platform()).read();
    qputenv("GSETTINGS_SCHEMA_DIR", schemas);
    if (dataFolders.isNull()) qunsetenv("XDG_DATA_DIRS");
    else qputenv("XDG_DATA_DIRS", dataFolders);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->items, (QList<DockItem>{kMail, kSafari, folder}));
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
