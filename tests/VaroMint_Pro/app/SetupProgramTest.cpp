// The Setup tab of the running program: the first start that opens it with the permission
// explanation, the services that wait for onboarding and start once, the later starts that do not
// show it, the directory that leads to each setting, and cloning the system Dock into the profile.

#include "SettingsWindowProgramFixture.h"

#include "fixtures/dock/DockPreferenceFile.h"
#include "fixtures/dock/PlankSettingsStore.h"
#include "support/KeyEvents.h"

#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSheet.h"
#include "Corvalle/shell/SettingsSearchHighlight.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Corvalle/shell/SimpleSettingsView.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/process/DesktopSettingsTool.h"
#include "Platform/process/ProgramTable.h"
#include "Platform/sim/SimAX.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimProcesses.h"
#include "Platform/sim/SimWindowServer.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settingspages/setup/PermissionPreflightItem.h"
#include "VaroMint_Pro/settingspages/setup/PermissionPreflightSheet.h"
#include "VaroMint_Pro/settingspages/setup/SetupDirectoryStepRow.h"
#include "VaroMint_Pro/settingspages/setup/SetupHeroView.h"
#include "VaroMint_Pro/settingspages/setup/SetupSettingsPage.h"


#include <QLabel>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

namespace {

namespace K = varomint::SettingsKeys;
using varomint::SetupSettingsPage;

constexpr int kSetupTab = 14;
const varomint::DockItem kMail(varomint::DockItem::App{"com.apple.mail", "Mail", std::nullopt, "/System/Applications/Mail.app"});
const varomint::DockItem kSafari(varomint::DockItem::App{"com.apple.Safari", "Safari", std::nullopt, "/Applications/Safari.app"});

class SetupProgramTest : public SettingsWindowProgramFixture {
protected:
    SetupSettingsPage* setupPage() {
        return settingsView() ? qobject_cast<SetupSettingsPage*>(settingsView()->root().page()) : nullptr;
    }
    static bool sheetShown(const SetupSettingsPage& page) {
        return page.preflightSheet() && page.preflightSheet()->isVisible();
    }
    void finishSheet(SetupSettingsPage& page) {
        ASSERT_TRUE(sheetShown(page));
        for (std::size_t i = 0; i < varomint::permissionPreflightItems(permissions()).size(); ++i) page.preflight()->primaryButton()->click();
        pass();
    }
    QList<varomint::DockItem> activeItems() {
        return profiles().activeProfile().configuration.pinnedItems;
    }
    int count(const char* kind) { return int(sim.journal().count(QString::fromLatin1(kind))); }

    // The desktop as Linux has it: no system Dock and its tools, accessibility a switch for all
    // applications (off), and window capture without a grant.
    void switchDesktop() {
        sim.processes().programs().unregisterProgram(QStringLiteral("/usr/bin/defaults"));
        sim.processes().programs().unregisterProgram(QStringLiteral("/usr/bin/killall"));
        sim.ax().setAccessibilityBusState(platform::AccessibilityBusState::off);
        sim.windowServer().setScreenCaptureNeedsGrant(false);
    }
    // The first-start tour on that desktop, its switch in `bus`.
    void startTourOnSwitchDesktop(platform::AccessibilityBusState bus, varomint::PermissionPreflightSheet*& sheet) {
        switchDesktop();
        sim.ax().setAccessibilityBusState(bus);
        set(K::hasCompletedOnboarding(), false);
        start();
        SetupSettingsPage* page = setupPage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(sheetShown(*page));
        sheet = page->preflight();
    }
    void writeConfiguration(const QString& relative, const QByteArray& text) {
        platform::FileSystem& files = sim.platform().fileSystem();
        const QString path = sim.platform().locations().configuration() + u'/' + relative;
        QString made;
        for (const QString& part : path.section(u'/', 0, -2).split(u'/', Qt::SkipEmptyParts)) {
            made += u'/' + part;
            if (!files.exists(made)) {
                ASSERT_TRUE(files.createDirectory(made).has_value());
            }
        }
        ASSERT_TRUE(files.writeAtomically(path, text).has_value());
    }
    // Plank's dock "dock1" with Mail's and Safari's launchers.
    void writePlankLaunchers() {
        writeConfiguration(QStringLiteral("plank/dock1/launchers/mail.dockitem"),
                           "[PlankDockItemPreferences]\nLauncher=file:///usr/share/applications/com.apple.mail.desktop\n");
        writeConfiguration(QStringLiteral("plank/dock1/launchers/safari.dockitem"),
                           "[PlankDockItemPreferences]\nLauncher=file:///usr/share/applications/com.apple.Safari.desktop\n");
    }
    QStringList alertMessages() {
        QStringList messages;
        for (const auto& alert : sim.journal().entries(QStringLiteral("modal.alert")))
            messages.append(alert.fields.value(QStringLiteral("message")).toString().value_or(QString()));
        return messages;
    }
};

TEST_F(SetupProgramTest, AFirstStartShowsSetupWithTheExplanationOnceAndFinishingItStartsTheProgramOnce) {
    set(K::hasCompletedOnboarding(), false);
    start();

    ASSERT_NE(settingsView(), nullptr) << "the settings window opens by itself";
    EXPECT_EQ(settingsView()->currentPage(), kSetupTab);
    SetupSettingsPage* page = setupPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(sheetShown(*page));
    EXPECT_EQ(page->permissionPreflightStep(), 0);
    EXPECT_FALSE(delegate->didInitializeApp());
    EXPECT_EQ(container(mainKey()), nullptr) << "no dock before onboarding";

    ASSERT_NO_FATAL_FAILURE(finishSheet(*page));
    EXPECT_FALSE(sheetShown(*page));
    EXPECT_TRUE(get(K::hasCompletedOnboarding()));
    EXPECT_TRUE(delegate->didInitializeApp());
    EXPECT_NE(container(mainKey()), nullptr) << "the dock runs";
    EXPECT_EQ(count("update.start"), 1);

    // Reviewing again finishes again; the program's start is not repeated.
    page->hero()->reviewButton()->click();
    pass();
    ASSERT_NO_FATAL_FAILURE(finishSheet(*page));
    EXPECT_EQ(count("update.start"), 1);
    EXPECT_EQ(count("statusBar.createItem"), 1);

    restart();
    EXPECT_EQ(settingsView(), nullptr) << "a later start opens no settings window";
    EXPECT_TRUE(delegate->didInitializeApp());
    EXPECT_NE(container(mainKey()), nullptr);
    page = openPage<SetupSettingsPage>(kSetupTab);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(sheetShown(*page)) << "opened later, the tab shows no explanation by itself";
}

// The tour is a window here, and a window can be sent away without finishing it: whichever way
// it or the settings window under it goes, the program starts, once, and set-up stays to be done,
// so the next start brings the tour back.
TEST_F(SetupProgramTest, TheTourSentAwayUnfinishedStartsTheProgramOnceAndComesBackNextStart) {
    struct Way {
        const char* name;
        std::function<void(SetupSettingsPage&)> sendAway;
    };
    const Way ways[] = {
        {"its close button", [](SetupSettingsPage& page) { page.preflightSheet()->closeButton()->click(); }},
        {"Escape", [](SetupSettingsPage& page) { keyboard::press(*page.preflightSheet(), Qt::Key_Escape); }},
        {"the window manager", [](SetupSettingsPage& page) { page.preflightSheet()->close(); }},
        {"the settings window closed under it", [this](SetupSettingsPage&) { closeSettings(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        set(K::hasCompletedOnboarding(), false);
        start();
        SetupSettingsPage* page = setupPage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(sheetShown(*page));
        ASSERT_EQ(container(mainKey()), nullptr);

        way.sendAway(*page);
        settle();
        pass();
        EXPECT_TRUE(delegate->didInitializeApp());
        EXPECT_NE(container(mainKey()), nullptr) << "the dock runs";
        EXPECT_EQ(count("update.start"), 1);
        EXPECT_FALSE(get(K::hasCompletedOnboarding())) << "set-up stays to be done";

        // Closing what is left, and opening and closing the window again, starts nothing more.
        closeSettings();
        ASSERT_NE(openTab(kSetupTab), nullptr);
        closeSettings();
        EXPECT_EQ(count("update.start"), 1);
        EXPECT_EQ(count("statusBar.createItem"), 1);

        restart();
        page = setupPage();
        ASSERT_NE(page, nullptr) << "the next start opens set-up again";
        EXPECT_TRUE(sheetShown(*page)) << "with the tour";
        quit();
        sim.journal().clear();
    }
}

TEST_F(SetupProgramTest, EachDirectoryStepOpensTheTabOfItsSettingAndHighlightsItsRow) {
    start();
    ASSERT_NE(openPage<SetupSettingsPage>(kSetupTab), nullptr);
    const qsizetype steps = setupPage()->directoryRows().size();
    ASSERT_EQ(steps, 10);
    for (qsizetype i = 1; i < steps; ++i) {
        SetupSettingsPage* page = setupPage();
        ASSERT_NE(page, nullptr);
        const varomint::SetupDirectoryStep step = page->directoryRows()[i]->step();
        SCOPED_TRACE(step.id.toStdString());
        page->directoryRows()[i]->button()->click();
        pass(500ms);

        ASSERT_EQ(settingsView()->currentPage(), step.page);
        QWidget* shown = settingsView()->root().page();
        const corvalle::SettingsSearchHighlight* highlight = nullptr;
        for (auto* h : shown->findChildren<corvalle::SettingsSearchHighlight*>())
            if (h->targetId() == step.target) highlight = h;
        ASSERT_NE(highlight, nullptr) << "no row carries " << step.target.toStdString();
        EXPECT_TRUE(highlight->isHighlighted());
        pass(4s);
        settingsView()->root().model().selectTab(kSetupTab);
        pass();
    }
}

TEST_F(SetupProgramTest, CloningAnUnreadableDockRefusesAndACloneReachesTheDockAndOutlivesARestart) {
    start();
    SetupSettingsPage* page = openPage<SetupSettingsPage>(kSetupTab);
    ASSERT_NE(page, nullptr);
    const QList<varomint::DockItem> before = activeItems();

    sim.modal().answer(1000);
    page->directoryRows().first()->button()->click();
    settle();
    pass();
    const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].fields.value(QStringLiteral("message")), platform::Value(QStringLiteral("Could Not Clone Native Dock")));
    EXPECT_EQ(activeItems(), before) << "nothing changed";

    ASSERT_TRUE(varomint::test::installDockPreferenceFile(sim.platform()));
    sim.modal().answer(1000);  // "Clone"
    page->directoryRows().first()->button()->click();
    settle();
    pass();
    const QList<varomint::DockItem> cloned = activeItems();
    ASSERT_NE(cloned, before);
    EXPECT_EQ(cloned.last(), varomint::DockItem(varomint::DockItem::Url{"https://example.com/", "Example",
                                                                        std::nullopt, std::nullopt}));
    restart();
    EXPECT_EQ(activeItems(), cloned);
}

// The desktop tells its switch a while after the program starts: the tour asks meanwhile, offers
// nothing to turn, and follows the answer when it comes.
TEST_F(SetupProgramTest, TheTourFollowsTheDesktopsAccessibilitySwitchWhenItIsToldLate) {
    varomint::PermissionPreflightSheet* tour = nullptr;
    ASSERT_NO_FATAL_FAILURE(startTourOnSwitchDesktop(platform::AccessibilityBusState::unknown, tour));
    varomint::PermissionPreflightSheet& sheet = *tour;
    EXPECT_EQ(sheet.titleLabel()->text(), QStringLiteral("Accessibility"));
    EXPECT_TRUE(sheet.promptLabel()->text().startsWith(QStringLiteral("Asking the desktop")))
        << qPrintable(sheet.promptLabel()->text());
    EXPECT_FALSE(sheet.requestButton()->isVisibleTo(&sheet)) << "no switch to turn before it is known";

    sim.ax().setAccessibilityBusState(platform::AccessibilityBusState::off);
    settle();
    pass();
    EXPECT_TRUE(sheet.promptLabel()->text().startsWith(QStringLiteral("Accessibility is off on this desktop")))
        << qPrintable(sheet.promptLabel()->text());
    ASSERT_TRUE(sheet.requestButton()->isVisibleTo(&sheet));
    EXPECT_EQ(sheet.requestButton()->title(), QStringLiteral("Turn On"));
}

TEST_F(SetupProgramTest, OnADesktopWithAnAccessibilitySwitchTheTourAndThePageOfferOnlyWhatExistsThere) {
    varomint::PermissionPreflightSheet* tour = nullptr;
    ASSERT_NO_FATAL_FAILURE(startTourOnSwitchDesktop(platform::AccessibilityBusState::off, tour));
    varomint::PermissionPreflightSheet& sheet = *tour;
    SetupSettingsPage* page = setupPage();

    // Accessibility is the switch, off, and the tour turns it on.
    EXPECT_EQ(sheet.titleLabel()->text(), QStringLiteral("Accessibility"));
    EXPECT_EQ(sheet.counterLabel()->text(), QStringLiteral("Permission 1 of 3"));
    EXPECT_TRUE(sheet.promptLabel()->text().startsWith(QStringLiteral("Accessibility is off on this desktop")));
    ASSERT_TRUE(sheet.requestButton()->isVisibleTo(&sheet));
    EXPECT_EQ(sheet.requestButton()->title(), QStringLiteral("Turn On"));
    sheet.requestButton()->click();
    settle();
    pass();
    EXPECT_EQ(sim.ax().accessibilityBusState(), platform::AccessibilityBusState::on);
    EXPECT_TRUE(sheet.promptLabel()->text().startsWith(QStringLiteral("Accessibility is on")));
    EXPECT_FALSE(sheet.requestButton()->isVisibleTo(&sheet)) << "nothing left to do";

    sheet.primaryButton()->click();
    pass();
    EXPECT_EQ(sheet.titleLabel()->text(), QStringLiteral("Screen Recording"));
    EXPECT_EQ(sheet.promptLabel()->text(),
              QStringLiteral("Window thumbnails need no permission on this desktop: they are ready."));
    EXPECT_FALSE(sheet.requestButton()->isVisibleTo(&sheet));

    sheet.primaryButton()->click();
    pass();
    EXPECT_EQ(sheet.titleLabel()->text(), QStringLiteral("File Manager")) << "no automation, files or login steps";
    EXPECT_EQ(sheet.primaryButton()->title(), QStringLiteral("Continue to Setup"));
    sheet.primaryButton()->click();
    pass();
    EXPECT_FALSE(sheetShown(*page));
    EXPECT_TRUE(delegate->didInitializeApp());

    // No Dock to hide; the clone reads the desktop's own dock.
    QStringList ids;
    for (const varomint::SetupDirectoryStepRow* row : page->directoryRows()) ids.append(row->step().id);
    EXPECT_EQ(ids.size(), 9);
    EXPECT_FALSE(ids.contains(QStringLiteral("replaceDock")));
    varomint::SetupDirectoryStepRow* clone = page->directoryRows().first();
    EXPECT_EQ(clone->titleLabel()->text(), QStringLiteral("Clone your desktop\u2019s dock"));

    const QList<varomint::DockItem> before = activeItems();
    sim.modal().answer(1000);
    clone->button()->click();
    settle();
    pass();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("No Dock or Panel Found")});
    EXPECT_EQ(activeItems(), before) << "nothing found, nothing changed";

    ASSERT_NO_FATAL_FAILURE(writePlankLaunchers());
    sim.modal().answer(1000);  // "Clone"
    clone->button()->click();
    settle();
    pass();
    EXPECT_EQ(alertMessages().last(), QStringLiteral("Clone Plank?"));
    const QList<varomint::DockItem> cloned = activeItems();
    ASSERT_GE(cloned.size(), 2);
    EXPECT_EQ(cloned.mid(cloned.size() - 2),
              (QList<varomint::DockItem>{kMail, kSafari}));
}

// Plank 0.11 keeps its order in the settings store, which the real settings tool reads: the clone
// follows it, not the names of the item files. The button turns while the dock is read and asked
// about, and a second click meanwhile starts no second clone.
TEST_F(SetupProgramTest, CloningPlankFollowsTheOrderItKeepsInTheSettingsStoreOneCloneAtATime) {
    switchDesktop();
    platform::registerDesktopSettingsTool(sim.processes());
    const varomint::test::PlankSettingsStore store;
    ASSERT_TRUE(store.error().isEmpty()) << qPrintable(store.error());
    ASSERT_TRUE(store.setDockItems(QStringLiteral("dock1"), {QStringLiteral("safari.dockitem"), QStringLiteral("mail.dockitem")}));
    ASSERT_NO_FATAL_FAILURE(writePlankLaunchers());
    start();
    SetupSettingsPage* page = openPage<SetupSettingsPage>(kSetupTab);
    ASSERT_NE(page, nullptr);
    varomint::SetupDirectoryStepRow* clone = page->directoryRows().first();
    ASSERT_EQ(clone->step().id, QStringLiteral("cloneNativeDock"));

    sim.modal().answer(1000);  // "Clone", once
    clone->button()->click();
    EXPECT_TRUE(clone->button()->isLoading()) << "the button shows the dock is being read";
    clone->button()->click();
    page->confirmCloneNativeDock(false);
    settle();
    pass();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("Clone Plank?")}) << "one question for one clone";
    const QList<varomint::DockItem> cloned = activeItems();
    ASSERT_GE(cloned.size(), 2);
    EXPECT_EQ(cloned.mid(cloned.size() - 2),
              (QList<varomint::DockItem>{kSafari, kMail}))
        << "Plank's own order";
    EXPECT_FALSE(clone->button()->isLoading()) << "done";

    // Cancelled, the button is free again for the next clone.
    sim.modal().answer(1001);
    clone->button()->click();
    settle();
    pass();
    EXPECT_EQ(alertMessages().size(), 2);
    EXPECT_FALSE(clone->button()->isLoading());
    EXPECT_EQ(activeItems(), cloned);

    // The window closed while the dock is read: nothing is asked, and a new page clones again.
    clone->button()->click();
    closeSettings();
    settle();
    pass();
    EXPECT_EQ(alertMessages().size(), 2);
    page = openPage<SetupSettingsPage>(kSetupTab);
    ASSERT_NE(page, nullptr);
    sim.modal().answer(1001);
    page->directoryRows().first()->button()->click();
    settle();
    pass();
    EXPECT_EQ(alertMessages().size(), 3);
}

}  // namespace
