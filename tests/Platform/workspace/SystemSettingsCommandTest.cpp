#include "Platform/workspace/SystemSettingsCommand.h"

#include <QUrl>

#include <gtest/gtest.h>

using platform::SystemSettingsCommand;

namespace {

const QString kPrivacy = QStringLiteral("x-apple.systempreferences:com.apple.preference.security?");

QString privacy(const char* anchor) { return kPrivacy + QString::fromLatin1(anchor); }

// What a desktop would run for `address`, as "program argument", or "refused".
QString commandFor(const QString& address, const char* desktop) {
    const auto command = SystemSettingsCommand::forAddress(QUrl(address), QString::fromLatin1(desktop));
    if (!command) return QStringLiteral("refused");
    return (QStringList{command->program} + command->arguments).join(u' ');
}

}  // namespace

TEST(SystemSettingsCommand, EachPaneOpensTheDesktopsOwnSettingsPage) {
    struct Case {
        QString address;
        const char* gnome;
        const char* kde;
    };
    const Case cases[] = {
        {privacy("Privacy_Accessibility"), "gnome-control-center universal-access", "systemsettings kcm_access"},
        {privacy("Privacy_ScreenCapture"), "gnome-control-center privacy", "refused"},
        {privacy("Privacy_Automation"), "gnome-control-center applications", "systemsettings kcm_componentchooser"},
        {privacy("Privacy_Calendars"), "gnome-control-center online-accounts", "systemsettings kcm_kaccounts"},
        {privacy("Privacy_FilesAndFolders"), "gnome-control-center privacy", "refused"},
        {privacy("Privacy_LocationServices"), "gnome-control-center location", "refused"},
        {QStringLiteral("x-apple.systempreferences:com.apple.LoginItems-Settings.extension"),
         "gnome-control-center applications", "systemsettings kcm_autostart"},
        {QStringLiteral("x-apple.systempreferences:com.apple.preference.security"), "gnome-control-center privacy",
         "refused"},
        // A pane nobody maps, and one whose anchor carries more than a name.
        {privacy("Privacy_Bluetooth"), "refused", "refused"},
        {privacy("Privacy_Accessibility;rm -rf ~"), "refused", "refused"},
        {privacy("Privacy_Accessibility&x=1"), "refused", "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        EXPECT_EQ(commandFor(c.address, "GNOME"), QString::fromLatin1(c.gnome));
        EXPECT_EQ(commandFor(c.address, "KDE"), QString::fromLatin1(c.kde));
    }
}

TEST(SystemSettingsCommand, TheFirstKnownDesktopOfTheListDecides) {
    const QString pane = privacy("Privacy_Accessibility");
    const std::pair<const char*, const char*> cases[] = {
        {"ubuntu:GNOME", "gnome-control-center universal-access"},
        {"gnome", "gnome-control-center universal-access"},
        {"KDE:GNOME", "systemsettings kcm_access"},
        {"X-Cinnamon", "refused"},
        {"XFCE", "refused"},
        {"", "refused"},
        {"::", "refused"},
    };
    for (const auto& [desktop, command] : cases) EXPECT_EQ(commandFor(pane, desktop), QString::fromLatin1(command)) << desktop;
}

TEST(SystemSettingsCommand, RefusalsSayWhyAndShowTheDesktopNameAsBoundedText) {
    const QString pane = privacy("Privacy_Accessibility");
    const auto other = SystemSettingsCommand::forAddress(QUrl(pane), u"XFCE");
    ASSERT_FALSE(other);
    EXPECT_TRUE(other.error().contains(u"XFCE")) << other.error().toStdString();

    const QString hostile = QStringLiteral("Evil\n\u0007") + QString(500, u'x');
    const auto bounded = SystemSettingsCommand::forAddress(QUrl(pane), hostile);
    ASSERT_FALSE(bounded);
    EXPECT_FALSE(bounded.error().contains(u'\n'));
    EXPECT_FALSE(bounded.error().contains(u'\u0007'));
    EXPECT_LT(bounded.error().size(), 120);

    EXPECT_FALSE(SystemSettingsCommand::forAddress(QUrl(pane), u"").error().isEmpty());
    EXPECT_FALSE(SystemSettingsCommand::forAddress(QUrl(QStringLiteral("https://example.com/")), u"GNOME"));
    EXPECT_FALSE(SystemSettingsCommand::isSystemSettingsAddress(QUrl(QStringLiteral("file:///tmp"))));
    EXPECT_TRUE(SystemSettingsCommand::isSystemSettingsAddress(QUrl(pane)));
}
