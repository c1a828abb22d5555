#include "Platform/bundle/Bundles.h"
#include "Platform/core/DefaultPlatform.h"
#include "Platform/core/Platform.h"
#include "Platform/loginitem/LoginItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The program's own login item: the entry named after its bundle, starting this executable.
TEST(DefaultLoginItem, TheRealPlatformWritesTheProgramsEntryInTheUsersAutostartFolder) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    const bool hadPrevious = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // Whatever display this runs on, the simulated desktop.
    QDir().mkpath(config.path() + "/VaroMintPro");
    QFile choice(config.path() + "/VaroMintPro/platform.json");
    ASSERT_TRUE(choice.open(QIODevice::WriteOnly));
    choice.write(R"({"desktop": "simulated"})");
    choice.close();

    {
        const auto platform = platform::makeDefaultPlatform();
        const QString identifier = platform->bundles().mainBundle().bundleIdentifier().value_or(QString());
        ASSERT_FALSE(identifier.isEmpty());
        platform::LoginItem& login = platform->loginItem();
        EXPECT_EQ(login.status(), platform::LoginItem::Status::notRegistered);
        ASSERT_TRUE(login.registerMainApp());
        QFile entry(config.path() + "/autostart/" + identifier + ".desktop");
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        EXPECT_TRUE(text.contains("\nName=VaroMint Pro\n")) << text.toStdString();
        EXPECT_TRUE(text.contains("\nExec=\"" + QCoreApplication::applicationFilePath() + "\"\n")) << text.toStdString();
        EXPECT_EQ(login.status(), platform::LoginItem::Status::enabled);
        ASSERT_TRUE(login.unregisterMainApp());
        EXPECT_FALSE(entry.exists());
    }
    if (hadPrevious) qputenv("XDG_CONFIG_HOME", previous);
    else qunsetenv("XDG_CONFIG_HOME");
}

}  // namespace
