// GNOME's settings read through the program table: the real tool for a plain read of one key,
// and nothing started for anything else.

#include "Platform/process/DesktopSettingsTool.h"
#include "Platform/process/RealProcesses.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using platform::isDesktopSettingsRead;

TEST(DesktopSettingsTool, OnlyAReadOfOneNamedKeyIsAllowed) {
    struct Case {
        QStringList arguments;
        bool allowed;
    };
    const Case cases[] = {
        {{"get", "org.gnome.shell", "favorite-apps"}, true},
        {{"set", "org.gnome.shell", "favorite-apps", "[]"}, false},
        {{"reset-recursively", "org.gnome.shell"}, false},
        {{"get", "--schemadir=/tmp", "x"}, false},
        {{"get", "org.gnome.shell", "favorite apps"}, false},
        {{"get", "net.launchpad.plank.dock.settings:/net/launchpad/plank/docks/dock1/", "dock-items"}, true},
        {{"get", "org.gnome.shell:/path/", "key"}, true},
        {{"get", "org.gnome.shell:path/", "key"}, false},
        {{"get", "org.gnome.shell:/path", "key"}, false},
        {{"get", "org.gnome.shell:/a//b/", "key"}, false},
        {{"get", "org.gnome.shell:/a/../b/", "key"}, false},
        {{"get", "org.gnome.shell:/a b/", "key"}, false},
        {{"get", "org.gnome.shell:", "key"}, false},
        {{"get", ":/a/", "key"}, false},
        {{"get", "org.gnome.shell", ""}, false},
        {{"get", "org.gnome.shell"}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(isDesktopSettingsRead(c.arguments), c.allowed) << qPrintable(c.arguments.join(u' '));
}

TEST(DesktopSettingsTool, TheToolPrintsTheKeyAndRefusesAWrite) {
    if (!QFileInfo(QString(platform::kDesktopSettingsToolPath)).isExecutable()) GTEST_SKIP() << "no gsettings";
    // Never the tester's own settings.
    qputenv("GSETTINGS_BACKEND", "memory");
    platform::RealProcesses processes;
    platform::registerDesktopSettingsTool(processes);
    const platform::RunResult read =
        processes.run(QString(platform::kDesktopSettingsToolPath),
                      {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                       QStringLiteral("toolkit-accessibility")},
                      {.captureStdout = true});
    ASSERT_TRUE(read.launched);
    EXPECT_EQ(read.exitStatus, 0);
    EXPECT_EQ(read.standardOutput.trimmed(), QByteArray("false"));

    const platform::RunResult write = processes.run(
        QString(platform::kDesktopSettingsToolPath),
        {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("toolkit-accessibility"),
         QStringLiteral("true")});
    EXPECT_FALSE(write.launched);
}

}  // namespace
