#include "PermissionTestFixture.h"

#include "fixtures/dock/DockPreferenceFile.h"
#include "fixtures/dock/ProfilesOnFirstUse.h"
#include "fixtures/settings/PictureLightness.h"
#include "fixtures/TestPictures.h"

#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSheet.h"
#include "Corvalle/shell/SettingsEnvironment.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/app/Constants.h"
#include "Platform/app/QtApplication.h"
#include "Platform/sim/SimModalUI.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"
#include "VaroMint_Pro/settingspages/setup/PermissionPreflightItem.h"
#include "VaroMint_Pro/settingspages/setup/PermissionPreflightSheet.h"
#include "VaroMint_Pro/settingspages/setup/SetupDirectoryStepRow.h"
#include "VaroMint_Pro/settingspages/setup/SetupHeroView.h"
#include "VaroMint_Pro/settingspages/setup/SetupSettingsPage.h"

#include <QLabel>
#include <QVBoxLayout>

#include <chrono>
#include <memory>

namespace settingssetup_test {
namespace {

using varomint::SetupSettingsPage;
namespace K = varomint::SettingsKeys;

// The page on a window of its own, inside the settings environment that records where its rows
// lead; the completion counts how often it ran.
class SetupSettingsPageTest : public PermissionTestFixture {
protected:
    varomint::test::ProfilesOnFirstUse dockProfiles;
    SetupSettingsPageTest() {
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(720, 900);
        new QVBoxLayout(&window);
        environment.setNavigate([this](int tab, const std::optional<QString>& target) {
            navigations.append(QStringLiteral("%1 %2").arg(tab).arg(target.value_or(QString())));
        });
        environment.install(window);
    }
    ~SetupSettingsPageTest() override {
        delete page;
        qt.setAppearance({});
    }

    SetupSettingsPage& show(bool presentsOnAppear) {
        delete page;
        page = new SetupSettingsPage(presentsOnAppear, [this] { ++completions; }, dockProfiles(), permissions);
        window.layout()->addWidget(page);
        window.show();
        page->show();
        settle();
        sim.processQtEvents();
        return *page;
    }
    void setOnboarded(bool done) { varomint::Defaults::standard().set(K::hasCompletedOnboarding(), done); }
    bool onboarded() { return varomint::Defaults::standard().get(K::hasCompletedOnboarding()); }
    bool sheetShown() { return page->preflightSheet() && page->preflightSheet()->isVisible(); }
    // Through every step with the sheet's own primary button.
    void finishSheet() {
        ASSERT_TRUE(sheetShown());
        for (std::size_t i = 0; i < varomint::permissionPreflightItems(permissions).size(); ++i) page->preflight()->primaryButton()->click();
        settle();
    }
    QList<varomint::DockItem> activeItems() {
        return dockProfiles().activeProfile().configuration.pinnedItems;
    }
    QStringList alertMessages() {
        QStringList out;
        for (const auto& entry : sim.journal().entries(QStringLiteral("modal.alert")))
            out.append(entry.fields.value(QStringLiteral("message")).toString().value_or(QString()) + u'|' +
                       entry.fields.value(QStringLiteral("informative")).toString().value_or(QString()));
        return out;
    }

    platform::QtApplication qt;
    QWidget window;
    corvalle::SettingsEnvironment environment;
    SetupSettingsPage* page = nullptr;
    QStringList navigations;
    int completions = 0;
};

TEST_F(SetupSettingsPageTest, TheDirectoryLeadsEachStepToItsTabAndRowAndOnlyCloneActsInPlace) {
    const struct {
        const char* id;
        const char* button;
        const char* leadsTo;  // empty: the step acts instead
    } steps[] = {{"cloneNativeDock", "Clone", ""},
                 {"replaceDock", "Native Dock", "4 general.hideNativeDock"},
                 {"displays", "Displays", "4 general.displays"},
                 {"apps", "Pinned Items", "0 dock.pinnedItems"},
                 {"fileTray", "File Tray", "3 fileTray.scrollToOpen"},
                 {"widgets", "Widget Stacks", "1 widgets.showWidgets"},
                 {"appearance", "Dock Style", "5 appearance.dockStyle"},
                 {"previews", "Window Previews", "6 previews.enableWindowPreviews"},
                 {"windowSwitcher", "Window Switcher", "10 previews.altTabWindowSwitcher"},
                 {"externalDrop", "Dropping Files on the Dock", "7 interactions.externalDropBehavior"}};
    setOnboarded(true);
    show(false);
    const auto& rows = page->directoryRows();
    ASSERT_EQ(rows.size(), std::size(steps));
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(steps[i].id);
        EXPECT_EQ(corvalle::settings_search::searchTargetId(*rows[i]), QStringLiteral("setup.") + QLatin1StringView(steps[i].id));
        EXPECT_EQ(rows[i]->numberLabel()->text(), QString::number(i + 1));
        EXPECT_EQ(rows[i]->button()->title(), QLatin1StringView(steps[i].button));
        navigations.clear();
        if (i > 0) rows[i]->button()->click();
        settle();
        EXPECT_EQ(navigations, QLatin1StringView(steps[i].leadsTo).isEmpty() ? QStringList{}
                                                                              : QStringList{QLatin1StringView(steps[i].leadsTo)});
    }
    const QSet<QString> marks = corvalle::settings_search::searchTargetIds(*page);
    EXPECT_TRUE(marks.contains(QStringLiteral("setup.welcome")));
    EXPECT_TRUE(marks.contains(QStringLiteral("setup.permissions")));
}

TEST_F(SetupSettingsPageTest, TheSheetOpensByItselfWhileOnboardingIsOpenOrTheWindowWasMadeForIt) {
    const struct {
        bool onboarded;
        bool presentsOnAppear;
        bool opens;
    } cases[] = {{false, false, true}, {false, true, true}, {true, true, true}, {true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "onboarded " << c.onboarded << ", presents " << c.presentsOnAppear);
        setOnboarded(c.onboarded);
        show(c.presentsOnAppear);
        EXPECT_EQ(sheetShown(), c.opens);
        EXPECT_EQ(page->isPermissionPreflightPresented(), c.opens);
        if (c.opens) {
            EXPECT_EQ(page->permissionPreflightStep(), 0);
        }
    }
}

TEST_F(SetupSettingsPageTest, ClosingLeavesOnboardingOpenStartsTheProgramAndOnlyANewShowingOpensItAgain) {
    show(false);
    ASSERT_TRUE(sheetShown());
    page->preflightSheet()->closeButton()->click();
    settle();
    EXPECT_FALSE(sheetShown());
    EXPECT_FALSE(onboarded()) << "set-up stays to be done";
    EXPECT_EQ(completions, 1) << "ended unfinished, the program starts all the same";

    // The same page shown again is the same showing.
    page->hide();
    page->show();
    settle();
    EXPECT_FALSE(sheetShown());

    show(false);
    EXPECT_TRUE(sheetShown());
}

TEST_F(SetupSettingsPageTest, FinishingCompletesOnboardingAndReviewingStartsAgainFromTheFirstStep) {
    show(false);
    ASSERT_NO_FATAL_FAILURE(finishSheet());
    EXPECT_TRUE(onboarded());
    EXPECT_FALSE(sheetShown());
    EXPECT_EQ(completions, 1);

    page->hero()->reviewButton()->click();
    settle();
    ASSERT_TRUE(sheetShown());
    page->preflight()->primaryButton()->click();
    page->preflight()->primaryButton()->click();
    EXPECT_EQ(page->permissionPreflightStep(), 2);
    page->preflightSheet()->closeButton()->click();
    page->hero()->reviewButton()->click();
    settle();
    EXPECT_EQ(page->permissionPreflightStep(), 0) << "reviewing starts at the first step";
    ASSERT_NO_FATAL_FAILURE(finishSheet());
    EXPECT_EQ(completions, 3) << "each end, finished or not, runs the completion; the services guard their own start";
    EXPECT_TRUE(onboarded());
}

// A Dock file that is missing gives the reader Finder alone: cloning that would empty the profile.
TEST_F(SetupSettingsPageTest, CloningAsksWithTheCountAndRefusesADockThatCannotBeRead) {
    const struct {
        const char* name;
        bool dockFile;
        bool asks;
        int answer;
        bool replaced;
    } cases[] = {{"no Dock file", false, false, 1000, false},
                 {"cancelled", true, true, 1001, false},
                 {"cloned", true, true, 1000, true}};
    setOnboarded(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.dockFile) {
            ASSERT_TRUE(varomint::test::installDockPreferenceFile(sim.platform()));
        }
        show(false);
        sim.journal().clear();
        const QList<varomint::DockItem> before = activeItems();
        sim.modal().answer(c.answer);
        page->directoryRows().first()->button()->click();
        settle();

        const QStringList alerts = alertMessages();
        ASSERT_EQ(alerts.size(), 1);
        const QString name = dockProfiles().activeProfile().name;
        if (!c.asks) {
            EXPECT_TRUE(alerts[0].startsWith(u"Could Not Clone Native Dock|")) << alerts[0].toStdString();
            EXPECT_TRUE(alerts[0].contains(u'"' + name + u'"')) << alerts[0].toStdString();
        } else {
            EXPECT_EQ(alerts[0], QStringLiteral("Clone Native Dock?|This replaces the pinned items in your active profile "
                                                "\"%1\" with the 8 items from your native Dock, including apps, folders, "
                                                "and files.")
                                     .arg(name));
        }
        const QList<varomint::DockItem> after = activeItems();
        if (!c.replaced) {
            EXPECT_EQ(after, before);
            continue;
        }
        ASSERT_GE(after.size(), 8);
        EXPECT_EQ(after.last(), varomint::DockItem(varomint::DockItem::Url{"https://example.com/", "Example",
                                                                            std::nullopt, std::nullopt}));
        qsizetype kept = 0;
        for (const varomint::DockItem& item : before)
            if (item.is<varomint::DockItem::WidgetStackReference>()) ++kept;
        EXPECT_EQ(after.size(), 8 + kept + (kept > 0 ? 1 : 0)) << "the stacks, a zone boundary, then the Dock";
        for (qsizetype i = 0; i < kept; ++i) EXPECT_TRUE(after[i].is<varomint::DockItem::WidgetStackReference>());
    }
}

TEST_F(SetupSettingsPageTest, ThePageFollowsTheAppearanceAndItsSheetIsNeverSmallerThanItsContent) {
    setOnboarded(true);
    double lightness[2] = {};
    int i = 0;
    for (const QString& appearance : {QString(platform::kNSAppearanceNameAqua), QString(platform::kNSAppearanceNameDarkAqua)}) {
        qt.setAppearance(appearance);
        show(false);
        window.resize(720, 1500);  // the whole directory in view
        sim.exec().advance(std::chrono::milliseconds(500));
        sim.processQtEvents();
        const QImage picture = window.grab().toImage();
        varomint::test::keepPicture(picture, QStringLiteral("setup-page-") + appearance.mid(16));
        lightness[i++] = varomint::test::meanLightness(picture);

        page->hero()->reviewButton()->click();
        settle();
        sim.processQtEvents();
        ASSERT_TRUE(sheetShown());
        const QSize sheet = page->preflightSheet()->size();
        EXPECT_GE(sheet.width(), 620);
        EXPECT_GE(sheet.height(), 500);
        varomint::test::keepPicture(*page->preflightSheet(), QStringLiteral("setup-sheet-") + appearance.mid(16));
    }
    EXPECT_GT(lightness[0], lightness[1] + 0.2);
}

}  // namespace
}  // namespace settingssetup_test
