#include "PermissionTestFixture.h"

#include "VaroMint_Pro/settingspages/setup/PermissionOverviewRow.h"
#include "VaroMint_Pro/settingspages/setup/PermissionsOverview.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "support/PointerEvents.h"

#include <QGuiApplication>
#include <QLabel>

#include <chrono>
#include <memory>

namespace settingssetup_test {
namespace {

using varomint::PermissionOverviewRow;
using varomint::PermissionsOverview;

constexpr QLatin1StringView kPrivacy{"x-apple.systempreferences:com.apple.preference.security?"};

class PermissionsOverviewTest : public PermissionTestFixture {
protected:
    PermissionsOverview& open() {
        overview = std::make_unique<PermissionsOverview>(permissions);
        overview->setAttribute(Qt::WA_DontShowOnScreen);
        overview->resize(620, 300);
        overview->show();
        settle();
        return *overview;
    }
    void pressHeader() {
        QWidget* header = overview->header();
        const QPointF at = QRectF(header->rect()).center();
        pointer::click(*header, at);
        settle();
    }
    PermissionOverviewRow* row(const QString& id) {
        for (PermissionOverviewRow* r : overview->rows())
            if (r->entry().id == id) return r;
        return nullptr;
    }
    QStringList rowIds() {
        QStringList ids;
        for (PermissionOverviewRow* r : overview->rows()) ids.append(r->entry().id);
        return ids;
    }

    std::unique_ptr<PermissionsOverview> overview;
};

TEST_F(PermissionsOverviewTest, SummaryCountsTheTwoQueriedGrants) {
    const struct {
        Status accessibility;
        Status screen;
        const char* summary;
        const char* symbol;
    } cases[] = {{Status::granted, Status::granted, "2 of 2 granted", "checkmark.circle.fill"},
                 {Status::granted, Status::denied, "1 of 2 granted", "exclamationmark.circle.fill"},
                 {Status::denied, Status::granted, "1 of 2 granted", "exclamationmark.circle.fill"},
                 {Status::denied, Status::notDetermined, "0 of 2 granted", "exclamationmark.circle.fill"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.summary);
        publishPermissions(c.accessibility, c.screen);
        PermissionsOverview& shown = open();
        EXPECT_EQ(shown.summaryLabel()->text(), QLatin1StringView(c.summary));
        EXPECT_EQ(shown.summarySymbol(), QLatin1StringView(c.symbol));
    }
}

TEST_F(PermissionsOverviewTest, HeaderPressExpandsToSixRowsAndCollapsesAgain) {
    PermissionsOverview& shown = open();
    EXPECT_FALSE(shown.isExpanded());
    EXPECT_TRUE(shown.rows().isEmpty());
    EXPECT_EQ(shown.chevronSymbol(), QStringLiteral("chevron.down"));

    pressHeader();
    EXPECT_TRUE(shown.isExpanded());
    EXPECT_EQ(rowIds(), (QStringList{"accessibility", "screenRecording", "automation", "calendars", "filesAndFolders",
                                     "systemChanges"}));
    ASSERT_NE(shown.contextLabel(), nullptr);
    EXPECT_EQ(shown.contextLabel()->text(), QStringLiteral("Requested in context"));
    EXPECT_EQ(shown.chevronSymbol(), QStringLiteral("chevron.up"));
    for (PermissionOverviewRow* r : shown.rows()) EXPECT_TRUE(r->isVisibleTo(&shown)) << r->entry().id.toStdString();

    pressHeader();
    EXPECT_FALSE(shown.isExpanded());
    EXPECT_TRUE(shown.rows().isEmpty());
}

TEST_F(PermissionsOverviewTest, BadgesShowTheQueriedStateAndContextualRowsNeverChange) {
    publishPermissions(Status::granted, Status::denied);
    open().toggle();
    const struct {
        const char* id;
        const char* badge;
        const char* symbol;
    } cases[] = {{"accessibility", "Granted", "checkmark.circle.fill"},
                 {"screenRecording", "Not granted", "circle"},
                 {"automation", "In context", "clock.arrow.circlepath"},
                 {"calendars", "In context", "clock.arrow.circlepath"},
                 {"filesAndFolders", "In context", "clock.arrow.circlepath"},
                 {"systemChanges", "In context", "clock.arrow.circlepath"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        PermissionOverviewRow* r = row(QLatin1StringView(c.id));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->badgeLabel()->text(), QLatin1StringView(c.badge));
        EXPECT_EQ(r->badgeSymbol(), QLatin1StringView(c.symbol));
    }
}

TEST_F(PermissionsOverviewTest, EachRowOpensItsPageAndAsksForNothing) {
    publishPermissions(Status::granted, Status::notDetermined);
    open().toggle();
    const struct {
        const char* id;
        QString address;
    } cases[] = {{"accessibility", kPrivacy + QStringLiteral("Privacy_Accessibility")},
                 {"screenRecording", kPrivacy + QStringLiteral("Privacy_ScreenCapture")},
                 {"automation", kPrivacy + QStringLiteral("Privacy_Automation")},
                 {"calendars", kPrivacy + QStringLiteral("Privacy_Calendars")},
                 {"filesAndFolders", kPrivacy + QStringLiteral("Privacy_FilesAndFolders")},
                 {"systemChanges", QStringLiteral("x-apple.systempreferences:com.apple.LoginItems-Settings.extension")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        PermissionOverviewRow* r = row(QLatin1StringView(c.id));
        ASSERT_NE(r, nullptr);
        r->click();
        settle();
        EXPECT_EQ(openedURLs().last(), c.address);
    }
    EXPECT_EQ(openedURLs().size(), 6);
    // Neither system prompt was raised: the screen grant is still undecided.
    EXPECT_EQ(sim.desktop().permissions().screenRecording, Status::notDetermined);
    EXPECT_EQ(row(QStringLiteral("screenRecording"))->badgeLabel()->text(), QStringLiteral("Not granted"));
}

TEST_F(PermissionsOverviewTest, BecomingActiveAgainShowsAGrantMadeMeanwhile) {
    publishPermissions(Status::granted, Status::denied);
    PermissionsOverview& shown = open();
    shown.toggle();
    EXPECT_EQ(shown.summaryLabel()->text(), QStringLiteral("1 of 2 granted"));

    setPermissions(Status::granted, Status::granted);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    settle();
    EXPECT_EQ(shown.summaryLabel()->text(), QStringLiteral("2 of 2 granted"));
    EXPECT_EQ(shown.summarySymbol(), QStringLiteral("checkmark.circle.fill"));
    ASSERT_NE(row(QStringLiteral("screenRecording")), nullptr);
    EXPECT_EQ(row(QStringLiteral("screenRecording"))->badgeLabel()->text(), QStringLiteral("Granted"));
    EXPECT_TRUE(shown.isExpanded()) << "the section stays as the user left it";
}

TEST_F(PermissionsOverviewTest, ListsOpenAndCloseOverAFifthOfASecondAtTheAnimationSpeed) {
    const struct {
        double speed;
        double openAtOnce;      // < 0: not yet open
        double openAfter150ms;  // < 0: somewhere strictly between closed and open
    } cases[] = {{1, -1, -1}, {2, -1, 1}, {4, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        ASSERT_TRUE(varomint::Defaults::standard().set(varomint::SettingsKeys::globalAnimationSpeed(), c.speed));
        PermissionsOverview& shown = open();
        pressHeader();
        if (c.openAtOnce < 0) {
            EXPECT_LT(shown.openAmount(), 1);
        } else {
            EXPECT_EQ(shown.openAmount(), c.openAtOnce);
        }
        sim.exec().advance(std::chrono::milliseconds(150));
        sim.processQtEvents();
        if (c.openAfter150ms < 0) {
            EXPECT_GT(shown.openAmount(), 0);
            EXPECT_LT(shown.openAmount(), 1);
        } else {
            EXPECT_EQ(shown.openAmount(), c.openAfter150ms);
        }
        sim.exec().advance(std::chrono::milliseconds(150));
        sim.processQtEvents();
        EXPECT_EQ(shown.openAmount(), 1);

        pressHeader();
        EXPECT_TRUE(shown.rows().isEmpty());
        sim.exec().advance(std::chrono::milliseconds(300));
        sim.processQtEvents();
        EXPECT_EQ(shown.openAmount(), 0);
        EXPECT_TRUE(shown.findChildren<PermissionOverviewRow*>().isEmpty()) << "closed rows are removed";
    }
}

TEST_F(PermissionsOverviewTest, ComingOnScreenRefreshes) {
    publishPermissions(Status::denied, Status::denied);
    setPermissions(Status::granted, Status::denied);
    PermissionsOverview& shown = open();
    EXPECT_EQ(shown.summaryLabel()->text(), QStringLiteral("1 of 2 granted"));
}

}  // namespace
}  // namespace settingssetup_test
