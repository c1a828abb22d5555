// The About tab of the running program shows the updates section over the program's own update
// service, marked for the settings search; its choices reach the service at once and survive a
// restart. A permission row's open button asks the desktop for its own settings page.

#include "SettingsWindowProgramFixture.h"

#include "fixtures/TestPictures.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/app/QtApplication.h"
#include "Platform/sim/SimSoftwareUpdate.h"
#include "Platform/sim/SimWorkspace.h"
#include "VaroMint_Pro/app/AppContainer.h"
#include "VaroMint_Pro/app/UpdateSection.h"
#include "VaroMint_Pro/app/UpdateServiceProtocol.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settingspages/about/AboutSettingsPage.h"
#include "VaroMint_Pro/settingspages/about/SupportSection.h"
#include "VaroMint_Pro/settingspages/setup/PermissionOverviewRow.h"
#include "VaroMint_Pro/settingspages/setup/PermissionsOverview.h"
#include "support/PointerEvents.h"

#include <QComboBox>
#include <QLabel>

#include <chrono>

using namespace std::chrono_literals;

namespace {

namespace K = varomint::SettingsKeys;
using varomint::AboutSettingsPage;
using varomint::UpdateChannel;
using varomint::UpdateSection;

constexpr int kAboutTab = 9;

class AboutUpdatesProgramTest : public SettingsWindowProgramFixture {
protected:
    AboutSettingsPage* openPage() { return SettingsWindowProgramFixture::openPage<AboutSettingsPage>(kAboutTab); }
    static QWidget* target(QWidget* page, const QString& id) {
        for (QWidget* w : page->findChildren<QWidget*>())
            if (corvalle::settings_search::searchTargetId(*w) == id) return w;
        return nullptr;
    }
    varomint::UpdateServiceProtocol& service() { return delegate->container().updateService; }
};

TEST_F(AboutUpdatesProgramTest, TheAboutTabShowsTheUpdatesSectionMarkedForTheSearchBetweenHeaderAndSupport) {
    start();
    AboutSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    auto* section = qobject_cast<UpdateSection*>(page->updateSection());
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(target(page, QStringLiteral("about.updates")), section);
    EXPECT_EQ(corvalle::settings_search::newBadgeId(*section), QStringLiteral("about.updates"));
    EXPECT_EQ(target(page, QStringLiteral("about.updateChannel")), section->channelPicker());
    EXPECT_TRUE(corvalle::settings_search::newBadgeId(*section->channelPicker()).isEmpty())
        << "the channel is searchable but carries no new-setting dot";
    EXPECT_TRUE(page->mountedTargetIDs().contains(QStringLiteral("about.updateChannel")));
    const auto top = [page](const QWidget* w) { return w->mapTo(page, QPoint(0, 0)).y(); };
    EXPECT_LT(top(page->versionLabel()), top(section));
    EXPECT_LT(top(section), top(page->supportSection()));
    EXPECT_EQ(section->checkNowButton()->isDisabled(), !service().canCheckForUpdates());

    if (!varomint::test::pictureFolder().isEmpty()) {
        platform::QtApplication qt;
        for (const char* appearance : {"NSAppearanceNameAqua", "NSAppearanceNameDarkAqua"}) {
            qt.setAppearance(QString::fromLatin1(appearance));
            pass(100ms);
            varomint::test::keepPicture(*section->window(),
                                            QStringLiteral("about-updates-%1").arg(QString::fromLatin1(appearance)));
        }
        qt.setAppearance({});
    }
}

TEST_F(AboutUpdatesProgramTest, ChannelAndAutomaticChecksReachTheServiceAtOnceAndSurviveARestart) {
    start();
    UpdateSection* section = qobject_cast<UpdateSection*>(openPage()->updateSection());
    ASSERT_NE(section, nullptr);
    QComboBox* menu = section->channelPicker()->menu();
    ASSERT_EQ(menu->count(), 2);
    EXPECT_EQ(menu->itemText(0), QStringLiteral("Stable"));
    EXPECT_EQ(menu->itemText(1), QStringLiteral("Beta"));
    EXPECT_EQ(menu->currentIndex(), 0);
    menu->setCurrentIndex(1);
    emit menu->activated(1);
    settle();
    EXPECT_EQ(service().updateChannel(), UpdateChannel::beta);
    EXPECT_EQ(get(K::updateChannel()), UpdateChannel::beta);

    // The simulated desktop lets the program update itself.
    ASSERT_TRUE(section->automaticToggle()->isEnabled());
    const bool automatic = service().automaticChecksEnabled();
    pointer::click(*section->automaticToggle()->toggle());
    settle();
    EXPECT_EQ(service().automaticChecksEnabled(), !automatic);
    // A change made elsewhere shows at once.
    service().setAutomaticChecksEnabled(automatic);
    settle();
    EXPECT_EQ(section->automaticToggle()->toggle()->isChecked(), automatic);
    service().setUpdateChannel(UpdateChannel::stable);
    settle();
    EXPECT_EQ(menu->currentIndex(), 0) << "the picker follows the service";
    service().setUpdateChannel(UpdateChannel::beta);

    restart();
    section = qobject_cast<UpdateSection*>(openPage()->updateSection());
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->channelPicker()->menu()->currentIndex(), 1);
    EXPECT_EQ(service().updateChannel(), UpdateChannel::beta);
}

// An updater that could not start never checks: the status does not claim the program is up to
// date beside "Never checked"; once a check has found nothing newer, it does.
TEST_F(AboutUpdatesProgramTest, TheStatusSaysUpToDateOnlyAfterACheck) {
    sim.softwareUpdate().setStartFailure(platform::Error{QStringLiteral("test"), 1, QStringLiteral("no feed")});
    start();
    auto* section = qobject_cast<UpdateSection*>(openPage()->updateSection());
    ASSERT_NE(section, nullptr);
    ASSERT_FALSE(service().canCheckForUpdates());
    EXPECT_EQ(section->lastCheckText(), QStringLiteral("Never checked"));
    QStringList shown;
    for (const QLabel* label : section->findChildren<QLabel*>())
        if (label->isVisibleTo(section)) shown.append(label->text());
    EXPECT_FALSE(shown.contains(QStringLiteral("Up to date")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Not checked")));

    sim.softwareUpdate().setStartFailure(std::nullopt);
    restart();
    section = qobject_cast<UpdateSection*>(openPage()->updateSection());
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(service().canCheckForUpdates());
    pointer::click(*section->checkNowButton());
    pass(3s);
    ASSERT_NE(section->lastCheckText(), QStringLiteral("Never checked"));
    EXPECT_EQ(section->statusText(), QStringLiteral("Up to date"));
}

TEST_F(AboutUpdatesProgramTest, APermissionRowAsksTheDesktopForItsOwnSettingsPage) {
    struct Case {
        const char* desktop;
        const char* row;
        const char* command;  // "" when refused
    };
    const Case cases[] = {
        {"GNOME", "accessibility", "gnome-control-center universal-access"},
        {"GNOME", "calendars", "gnome-control-center online-accounts"},
        {"ubuntu:GNOME", "systemChanges", "gnome-control-center applications"},
        {"KDE", "systemChanges", "systemsettings kcm_autostart"},
        {"KDE", "automation", "systemsettings kcm_componentchooser"},
        {"KDE", "filesAndFolders", ""},
        {"XFCE", "accessibility", ""},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.desktop) + " " + c.row);
        sim.workspace().setCurrentDesktop(QString::fromLatin1(c.desktop));
        varomint::PermissionsOverview overview(permissions());
        overview.setAttribute(Qt::WA_DontShowOnScreen);
        overview.resize(620, 300);
        overview.show();
        overview.toggle();
        pass(500ms);
        varomint::PermissionOverviewRow* row = nullptr;
        for (varomint::PermissionOverviewRow* r : overview.rows())
            if (r->entry().id == QLatin1StringView(c.row)) row = r;
        ASSERT_NE(row, nullptr);
        const qsizetype before = sim.journal().entries(QStringLiteral("workspace.openURL")).size();
        pointer::click(*row);
        settle();
        const auto entries = sim.journal().entries(QStringLiteral("workspace.openURL"));
        ASSERT_EQ(entries.size(), before + 1);
        const platform::ValueMap& asked = entries.back().fields;
        EXPECT_TRUE(asked.value(QStringLiteral("url")).toString().value_or(QString()).startsWith(u"x-apple.systempreferences:"));
        if (*c.command) {
            EXPECT_EQ(asked.value(QStringLiteral("command")).toString().value_or(QString()), QString::fromLatin1(c.command));
        } else {
            EXPECT_FALSE(asked.contains(QStringLiteral("command")));
            EXPECT_FALSE(asked.value(QStringLiteral("refused")).toString().value_or(QString()).isEmpty());
        }
    }
}

}  // namespace
