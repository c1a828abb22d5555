// The settings pages on the program's own X11 platform, shown on a private X server by a child
// test process whose Qt draws there: what this desktop has no counterpart of (a system Dock,
// Handoff, a trackpad that can be felt) has no row, and the status icon is named for the tray.
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/settingspages/dock/DockContentOptions.h"
#include "VaroMint_Pro/settingspages/general/GeneralSettingsPage.h"
#include "VaroMint_Pro/settingspages/interactions/InteractionsSettingsPage.h"
#include "fixtures/dock/ProfilesOnFirstUse.h"
#include "fixtures/x11/ChildTests.h"
#include "fixtures/x11/MainLoop.h"
#include "fixtures/x11/X11DefaultPlatform.h"
#include "fixtures/x11/XSession.h"
#include "support/KeptPicture.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using varomint::test::X11DefaultPlatform;
using varomint::test::XSession;

// Set in the child process that shows the pages.
constexpr const char* kChildVariable = "VAROMINT_SETTINGS_ROWS_CHILD";

QStringList markedIds(const QWidget& page) {
    QStringList ids;
    for (const QWidget* w : page.findChildren<QWidget*>())
        if (const QString id = corvalle::settings_search::searchTargetId(*w); !id.isEmpty()) ids << id;
    return ids;
}

QString shownTexts(const QWidget& page) {
    QStringList out;
    for (const QWidget* w : page.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(w)) out << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) out << button->text();
    }
    return out.join(u" | "_s);
}

class X11DesktopSettingsRowsOnTheServer : public ::testing::Test {
protected:
    void SetUp() override {
        if (qgetenv(kChildVariable).isEmpty()) GTEST_SKIP() << "runs in a child process whose Qt shows on a test's X server";
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s);
        quellarix::SystemPermissions::resetProcessStateForTesting();
        platform_.emplace(qEnvironmentVariable("DISPLAY"));
        ASSERT_TRUE(platform_->error().isEmpty()) << qPrintable(platform_->error());
        permissions.emplace(platform::Platform::current());
    }
    void TearDown() override {
        shown.reset();
        permissions.reset();
        platform_.reset();
    }

    // `page` in a window of the settings window's width on the server, tall enough for all of
    // it (up to the screen's height), once it is mapped there; the screen kept as a picture.
    void show(std::unique_ptr<QWidget> page, const QString& picture) {
        shown = std::move(page);
        const auto* scroll = shown->findChild<QScrollArea*>();
        const int height = scroll && scroll->widget() ? scroll->widget()->sizeHint().height() + 40 : shown->sizeHint().height();
        shown->setGeometry(0, 0, 820, std::clamp(height, 600, 1200));
        shown->show();
        QWidget* window = shown.get();
        ASSERT_TRUE(varomint::test::pumpMainLoopUntil(
            [window] { return window->windowHandle() && window->windowHandle()->isExposed(); }, 30s));
        EXPECT_TRUE(varomint::test::keepPicture(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), picture));
    }

    std::optional<X11DefaultPlatform> platform_;
    std::optional<quellarix::SystemPermissions> permissions;
    varomint::test::ProfilesOnFirstUse profiles;
    std::unique_ptr<QWidget> shown;
};

TEST_F(X11DesktopSettingsRowsOnTheServer, ThePlacementPageHasNoNativeDockSectionAndNamesTheTray) {
    ASSERT_NO_FATAL_FAILURE(show(std::make_unique<varomint::GeneralSettingsPage>(nullptr, profiles(), *permissions,
                                                                                 profiles.screenMemory()),
                                 u"x11-placement-page"_s));
    const QStringList ids = markedIds(*shown);
    ASSERT_TRUE(ids.contains(u"general.menuBarIcon"_s)) << ids.join(u' ').toStdString();
    for (const QString& id : {u"general.hideNativeDock"_s, u"general.nativeDockPosition"_s, u"general.restoreNativeDockOnQuit"_s})
        EXPECT_FALSE(ids.contains(id)) << id.toStdString();
    const QString texts = shownTexts(*shown);
    EXPECT_FALSE(texts.contains(u"Native Dock"_s)) << texts.toStdString();
    EXPECT_FALSE(texts.contains(u"Dock process"_s)) << texts.toStdString();
    EXPECT_FALSE(texts.contains(u"menu bar"_s, Qt::CaseInsensitive)) << texts.toStdString();
    EXPECT_TRUE(texts.contains(u"Tray Icon"_s)) << texts.toStdString();
}

TEST_F(X11DesktopSettingsRowsOnTheServer, TheDockContentAndInteractionsOfferNeitherHandoffNorHaptics) {
    ASSERT_NO_FATAL_FAILURE(show(std::make_unique<varomint::DockContentOptions>(
                                     profiles(), varomint::DockContentOptions::Fields{[] { return false; }, [] { return false; }}),
                                 u"x11-dock-content-options"_s));
    QStringList ids = markedIds(*shown);
    ASSERT_TRUE(ids.contains(u"dock.appLessMinimizedWindows"_s)) << ids.join(u' ').toStdString();
    EXPECT_FALSE(ids.contains(u"dock.enableHandoff"_s));
    QString texts = shownTexts(*shown);
    EXPECT_FALSE(texts.contains(u"Handoff"_s)) << texts.toStdString();
    EXPECT_TRUE(texts.contains(u"Show Minimized Windows From Tray Apps"_s)) << texts.toStdString();

    ASSERT_NO_FATAL_FAILURE(show(std::make_unique<varomint::InteractionsSettingsPage>(), u"x11-interactions-page"_s));
    ids = markedIds(*shown);
    ASSERT_TRUE(ids.contains(u"interactions.tooltips"_s)) << ids.join(u' ').toStdString();
    EXPECT_FALSE(ids.contains(u"interactions.hapticFeedback"_s));
    EXPECT_FALSE(ids.contains(u"interactions.hoverHaptics"_s));
    texts = shownTexts(*shown);
    EXPECT_FALSE(texts.contains(u"aptic"_s)) << texts.toStdString();
}

TEST(X11DesktopSettingsRows, ThePagesShownOnTheServerLeaveOutWhatThisDesktopLacks) {
    XSession x;
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    varomint::test::expectOwnTestsPassOnServer(x.display(), u"X11DesktopSettingsRowsOnTheServer.*"_s, kChildVariable, 120s);
}

}  // namespace
