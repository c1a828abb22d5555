#include "Platform/loginitem/XdgAutostartLoginItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace platform {
namespace {

using Status = LoginItem::Status;

// A private configuration folder for the user's autostart entries.
class XdgAutostartLoginItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        previous = qgetenv("XDG_CONFIG_HOME");
        hadPrevious = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }
    void TearDown() override {
        if (hadPrevious) qputenv("XDG_CONFIG_HOME", previous);
        else qunsetenv("XDG_CONFIG_HOME");
    }

    XdgAutostartLoginItem item(const QString& executable = QStringLiteral("/opt/VaroMint Pro/bin/VaroMintPro")) const {
        return XdgAutostartLoginItem(XdgAutostartLoginItem::userAutostartFolder(),
                                     {QStringLiteral("com.varomintpro.VaroMintPro"), QStringLiteral("VaroMint Pro"),
                                      executable});
    }
    QString entryPath() const { return config.path() + QStringLiteral("/autostart/com.varomintpro.VaroMintPro.desktop"); }
    static QString read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir config;
    QByteArray previous;
    bool hadPrevious = false;
};

TEST_F(XdgAutostartLoginItemTest, RegisteringWritesTheEntryInTheConfiguredFolderAndUnregisteringRemovesIt) {
    XdgAutostartLoginItem login = item();
    EXPECT_EQ(login.status(), Status::notRegistered);

    ASSERT_TRUE(login.registerMainApp());
    EXPECT_EQ(login.entryPath(), entryPath());
    EXPECT_EQ(login.status(), Status::enabled);
    EXPECT_EQ(read(entryPath()), QStringLiteral("[Desktop Entry]\nType=Application\nName=VaroMint Pro\n"
                                                "Exec=\"/opt/VaroMint Pro/bin/VaroMintPro\"\n"));
    // Written through a temporary file: nothing else is left in the folder.
    EXPECT_EQ(QDir(config.path() + QStringLiteral("/autostart")).entryList(QDir::Files).size(), 1);

    ASSERT_TRUE(login.unregisterMainApp());
    EXPECT_FALSE(QFileInfo::exists(entryPath()));
    EXPECT_EQ(login.status(), Status::notRegistered);
    EXPECT_TRUE(login.unregisterMainApp()) << "an absent entry is already off";
}

TEST_F(XdgAutostartLoginItemTest, AHiddenEntryCountsAsOff) {
    ASSERT_TRUE(QDir().mkpath(config.path() + QStringLiteral("/autostart")));
    QFile file(entryPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nType=Application\nExec=x\nHidden=true\n");
    file.close();
    EXPECT_EQ(item().status(), Status::notRegistered);
}

TEST_F(XdgAutostartLoginItemTest, AFolderThatCannotBeWrittenFailsReadablyAndLeavesTheStatus) {
    // A file where the autostart folder should be.
    QFile blocker(config.path() + QStringLiteral("/autostart"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    XdgAutostartLoginItem login = item();
    const Result<void> result = login.registerMainApp();
    ASSERT_FALSE(result);
    EXPECT_TRUE(result.error().text.contains(config.path() + QStringLiteral("/autostart")))
        << result.error().text.toStdString();
    EXPECT_EQ(login.status(), Status::notRegistered);
}

TEST_F(XdgAutostartLoginItemTest, AnExecutableAnExecLineCannotNameIsRefused) {
    for (const QString& executable : {QStringLiteral("VaroMintPro"), QStringLiteral("/opt/a=b/VaroMintPro"), QString()}) {
        XdgAutostartLoginItem login = item(executable);
        EXPECT_FALSE(login.registerMainApp()) << executable.toStdString();
        EXPECT_FALSE(QFileInfo::exists(entryPath())) << executable.toStdString();
    }
}

TEST(XdgAutostartExecArgument, QuotesEscapesAndDoublesPercent) {
    struct Case {
        QString path;
        QString line;
    };
    const Case cases[] = {
        {QStringLiteral("/usr/bin/VaroMintPro"), QStringLiteral("\"/usr/bin/VaroMintPro\"")},
        {QStringLiteral("/opt/My Apps/v"), QStringLiteral("\"/opt/My Apps/v\"")},
        // ", `, $ are escaped once for the quoting; the backslash escape is then itself escaped.
        {QStringLiteral("/a\"b`c$d"), QStringLiteral("\"/a\\\\\"b\\\\`c\\\\$d\"")},
        {QStringLiteral("/a\\b"), QStringLiteral("\"/a\\\\\\\\b\"")},
        {QStringLiteral("/100%/v"), QStringLiteral("\"/100%%/v\"")},
        {QStringLiteral("/a\tb"), QStringLiteral("\"/a\\tb\"")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XdgAutostartLoginItem::execArgument(c.path), c.line) << c.path.toStdString();
}

}  // namespace
}  // namespace platform
