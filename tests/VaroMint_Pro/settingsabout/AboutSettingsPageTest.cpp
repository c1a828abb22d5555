#include "fixtures/dock/ProfilesOnFirstUse.h"
#include "fixtures/settings/FakeAppActions.h"
#include "tests/VaroMint_Pro/app/DebugLogFixture.h"

#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/app/QtApplication.h"
#include "Platform/bundle/Bundle.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimApplication.h"
#include "Platform/sim/SimModalUI.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/settings/SettingsCatalogue.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/settings/SupportMail.h"
#include "VaroMint_Pro/settingspages/about/AboutSettingsPage.h"
#include "VaroMint_Pro/settingspages/about/AppIconSettingsRow.h"
#include "VaroMint_Pro/settingspages/about/DiagnosticsSection.h"
#include "VaroMint_Pro/settingspages/about/PackageCredit.h"
#include "VaroMint_Pro/settingspages/about/SupportSection.h"
#include "fixtures/TestPictures.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace settingsabout_test {
namespace {

using varomint::AboutSettingsPage;
using varomint::AppIconSelection;
namespace K = varomint::SettingsKeys;

QImage filled(const QColor& color, int side = 64) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

class AboutSettingsPageTest : public varomint::test::DebugLogFixture {
protected:
    varomint::test::ProfilesOnFirstUse dockProfiles;
    const varomint::SettingsCatalogue catalogue;
    ~AboutSettingsPageTest() override {
        page.reset();
        quellarix::Quellarix::setLoggingEnabled(false);
    }

    void settle() {
        sim.exec().runUntilIdle();
        sim.processQtEvents();
    }
    template <typename T>
    void set(const varomint::SettingsKey<T>& key, const std::type_identity_t<T>& value) {
        ASSERT_TRUE(varomint::Defaults::standard().set(key, value));
        settle();
    }

    AboutSettingsPage& open() {
        page = std::make_unique<AboutSettingsPage>(
            AboutSettingsPage::Fields{.markAllSettingsSeen = [this] { ++markedSeen; }}, dockProfiles(), catalogue);
        page->setAttribute(Qt::WA_DontShowOnScreen);
        page->resize(720, 900);
        page->show();
        settle();
        return *page;
    }

    QWidget* target(const QString& id) {
        for (QWidget* w : page->findChildren<QWidget*>())
            if (corvalle::settings_search::searchTargetId(*w) == id) return w;
        return nullptr;
    }

    QList<platform::sim::JournalEntry> entries(const char* name) { return sim.journal().entries(QString::fromLatin1(name)); }
    QStringList openedURLs() {
        QStringList out;
        for (const auto& entry : entries("workspace.openURL"))
            out.append(entry.fields.value(QStringLiteral("url")).toString().value_or(QString()));
        return out;
    }

    std::unique_ptr<AboutSettingsPage> page;
    int markedSeen = 0;
};

TEST_F(AboutSettingsPageTest, VersionLineReadsTheBundleAndSaysUnknownForWhatIsMissing) {
    struct Case {
        const char* name;
        platform::ValueMap info;
        const char* line;
    };
    const Case cases[] = {
        {"both", {{QStringLiteral("CFBundleShortVersionString"), QStringLiteral("2.4.1")},
                  {QStringLiteral("CFBundleVersion"), QStringLiteral("311")}}, "Version 2.4.1 (311)"},
        {"no build", {{QStringLiteral("CFBundleShortVersionString"), QStringLiteral("2.4.1")}}, "Version 2.4.1 (Unknown)"},
        {"build not text", {{QStringLiteral("CFBundleShortVersionString"), QStringLiteral("2.4.1")},
                            {QStringLiteral("CFBundleVersion"), 311}}, "Version 2.4.1 (Unknown)"},
        {"neither", {}, "Version Unknown (Unknown)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.bundles().setMainBundle(platform::Bundle(QStringLiteral("/opt/VaroMintPro"), c.info));
        open();
        EXPECT_EQ(page->versionLabel()->text(), QString::fromLatin1(c.line));
        EXPECT_EQ(page->versionLabel()->textFormat(), Qt::PlainText);
    }
}

TEST_F(AboutSettingsPageTest, EverySectionAndLinkCarriesItsSearchId) {
    open();
    for (const char* id : {"about.support", "about.backup", "about.automaticBackups", "about.diagnostics", "about.legal", "about.translations", "about.appIcon",
                           "about.markSettingsSeen"})
        EXPECT_NE(target(QString::fromLatin1(id)), nullptr) << id;
    EXPECT_TRUE(page->mountedTargetIDs().contains(QStringLiteral("about.legal")));
}

TEST_F(AboutSettingsPageTest, TheApplicationsUpdatesSectionStandsBetweenHeaderAndSupportUnderItsId) {
    open();
    EXPECT_EQ(page->updateSection(), nullptr) << "without the application there is no update service";
    EXPECT_EQ(target(QStringLiteral("about.updates")), nullptr);

    varomint::test::FakeAppActions app;
    page = std::make_unique<AboutSettingsPage>(AboutSettingsPage::Fields{.appActions = &app}, dockProfiles(),
                                               catalogue);
    EXPECT_EQ(page->updateSection(), nullptr) << "an application without one gives none";

    QPointer<QWidget> made;
    app.updateSection = [&made] {
        auto section = std::make_unique<QWidget>();
        made = section.get();
        return section;
    };
    page = std::make_unique<AboutSettingsPage>(AboutSettingsPage::Fields{.appActions = &app}, dockProfiles(),
                                               catalogue);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(page->updateSection(), made.data());
    EXPECT_EQ(target(QStringLiteral("about.updates")), made.data());
    EXPECT_EQ(corvalle::settings_search::newBadgeId(*made), QStringLiteral("about.updates"));
    const int updates = page->rows()->indexOf(made);
    EXPECT_EQ(updates, 1) << "right after the header";
    EXPECT_EQ(page->rows()->indexOf(page->supportSection()), updates + 1);
    page.reset();
    EXPECT_EQ(made, nullptr) << "the page owns the section";
}

TEST_F(AboutSettingsPageTest, HeaderIconFollowsTheChoiceAndIsLeftOutWithoutAnImage) {
    sim.application().addImage(QStringLiteral("NSApplicationIcon"), filled(Qt::blue));
    sim.application().addImage(QStringLiteral("AlphaAppIcon"), QImage());
    open();
    ASSERT_NE(page->headerIcon(), nullptr);
    EXPECT_EQ(page->headerIcon()->pixmap().toImage().pixelColor(40, 40), QColor(Qt::blue));

    // No alpha artwork in this bundle: the header goes without an icon.
    set(K::appIconSelection(), AppIconSelection::alpha);
    EXPECT_EQ(page->headerIcon(), nullptr);
    EXPECT_EQ(page->versionLabel()->isVisible(), true);

    sim.application().addImage(QStringLiteral("AlphaAppIcon"), filled(Qt::red));
    set(K::appIconSelection(), AppIconSelection::current);
    set(K::appIconSelection(), AppIconSelection::alpha);
    ASSERT_NE(page->headerIcon(), nullptr);
    EXPECT_EQ(page->headerIcon()->pixmap().toImage().pixelColor(40, 40), QColor(Qt::red));
}

TEST_F(AboutSettingsPageTest, TestersFillTwoColumnsRowByRowInListOrder) {
    open();
    auto* grid = qobject_cast<QGridLayout*>(page->testersGrid()->layout());
    ASSERT_NE(grid, nullptr);
    const QStringList& names = AboutSettingsPage::alphaTesterNames();
    ASSERT_EQ(names.size(), 10);
    EXPECT_EQ(grid->columnCount(), 2);
    for (qsizetype i = 0; i < names.size(); ++i) {
        QLayoutItem* cell = grid->itemAtPosition(int(i / 2), int(i % 2));
        ASSERT_NE(cell, nullptr) << i;
        auto* name = cell->widget()->findChild<QLabel*>(QStringLiteral("testerName"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), names[i]);
    }
}

TEST_F(AboutSettingsPageTest, CreditsListTheLinkedPackagesWithTheTrackingLibraryLastAndOpenTheirPages) {
    open();
    const QList<corvalle::SettingsRow*> rows = page->findChildren<corvalle::SettingsRow*>(QStringLiteral("packageCredit"));
    const QList<varomint::PackageCredit>& credits = varomint::packageCredits();
    ASSERT_EQ(rows.size(), credits.size());
    QStringList names;
    for (const varomint::PackageCredit& credit : credits) names.append(credit.name);
    for (const char* linked : {"Qt", "libxcb", "libpulse", "libical", "libplist", "libarchive"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(linked))) << linked;
    EXPECT_EQ(names.last(), QStringLiteral("Quellarix"));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->title(), credits[i].name);
        EXPECT_EQ(rows[i]->description(), credits[i].description);
        EXPECT_FALSE(credits[i].description.contains(QStringLiteral("macOS")));
        auto* view = qobject_cast<corvalle::SettingsSecondaryButton*>(rows[i]->control());
        ASSERT_NE(view, nullptr);
        view->click();
    }
    QStringList urls;
    for (const varomint::PackageCredit& credit : credits) urls.append(QUrl(credit.url).toString());
    EXPECT_EQ(openedURLs(), urls);
}

TEST_F(AboutSettingsPageTest, AnAddressThatFormsNoURLOpensNothing) {
    for (const char* address : {"", "not a url", "http://exa mple.com/"}) varomint::openSettingsAddress(QString::fromLatin1(address));
    EXPECT_TRUE(openedURLs().isEmpty());
}

TEST_F(AboutSettingsPageTest, SupportButtonsOpenTheMailAndTheTranslationProject) {
    open();
    page->supportSection()->emailButton()->click();
    page->supportSection()->translateButton()->click();
    ASSERT_EQ(openedURLs().size(), 2);
    EXPECT_EQ(openedURLs()[0], varomint::supportMailURL()->toString());
    EXPECT_TRUE(openedURLs()[0].startsWith(QStringLiteral("mailto:") + QString(varomint::supportEmailAddress()) + QStringLiteral("?subject=")));
    EXPECT_EQ(openedURLs()[1], QString(varomint::SupportSection::kTranslationProjectAddress));
    auto* translate = qobject_cast<corvalle::SettingsRow*>(target(QStringLiteral("about.translations")));
    ASSERT_NE(translate, nullptr);
    EXPECT_EQ(translate->description(), QStringLiteral("Contribute translations on Weblate"));
}

class AppIconRowTest : public AboutSettingsPageTest {
protected:
    void SetUp() override {
        sim.application().addImage(QStringLiteral("NSApplicationIcon"), filled(Qt::blue));
        sim.application().addImage(QStringLiteral("AlphaAppIcon"), filled(Qt::red));
    }
    varomint::AppIconSettingsRow& row() { return *page->supportSection()->appIconRow(); }
    QColor appIcon() { return sim.application().applicationIconImage().pixelColor(10, 10); }
    qsizetype iconChanges() { return entries("application.icon").size(); }
};

TEST_F(AppIconRowTest, ChoosingAlphaChangesTheIconAndTheDescriptionAndBackRestoresTheBundleIcon) {
    open();
    QComboBox* menu = row().picker()->menu();
    ASSERT_EQ(menu->count(), 2);
    EXPECT_EQ(menu->itemText(0), QStringLiteral("Current"));
    EXPECT_EQ(menu->itemText(1), QStringLiteral("Alpha"));
    EXPECT_EQ(row().picker()->titleBlock()->description()->text(), QStringLiteral("Use the current VaroMint Pro app icon"));

    menu->setCurrentIndex(1);
    emit menu->activated(1);
    settle();
    EXPECT_EQ(varomint::Defaults::standard().get(K::appIconSelection()), AppIconSelection::alpha);
    EXPECT_EQ(appIcon(), QColor(Qt::red));
    EXPECT_EQ(row().picker()->titleBlock()->description()->text(), QStringLiteral("Use the alpha VaroMint Pro app icon"));

    menu->setCurrentIndex(0);
    emit menu->activated(0);
    settle();
    EXPECT_EQ(appIcon(), QColor(Qt::blue));
}

TEST_F(AppIconRowTest, OpeningAppliesNothingAndAWriteOfTheSameChoiceAppliesNothing) {
    set(K::appIconSelection(), AppIconSelection::alpha);  // stored while no row is shown
    open();
    EXPECT_EQ(iconChanges(), 0);
    set(K::appIconSelection(), AppIconSelection::alpha);
    EXPECT_EQ(iconChanges(), 0);
    set(K::appIconSelection(), AppIconSelection::current);
    EXPECT_EQ(iconChanges(), 1);
}

TEST_F(AppIconRowTest, AMissingAlphaImageLeavesTheIconAsItIs) {
    sim.application().setApplicationIconImage(filled(Qt::green));
    sim.application().addImage(QStringLiteral("AlphaAppIcon"), QImage());
    open();
    set(K::appIconSelection(), AppIconSelection::alpha);
    EXPECT_EQ(appIcon(), QColor(Qt::green));
    EXPECT_EQ(varomint::Defaults::standard().get(K::appIconSelection()), AppIconSelection::alpha);
}

TEST_F(AboutSettingsPageTest, LoggingSwitchKeepsTheLibrarySwitchInStepOnlyOnChanges) {
    quellarix::Quellarix::setLoggingEnabled(false);
    set(K::debugModeEnabled(), true);  // on before the section is shown
    open();
    EXPECT_FALSE(quellarix::Quellarix::loggingEnabled());

    corvalle::SettingsSwitch* toggle = page->diagnosticsSection()->loggingToggle()->toggle();
    toggle->click();
    settle();
    EXPECT_FALSE(varomint::Defaults::standard().get(K::debugModeEnabled()));
    EXPECT_FALSE(quellarix::Quellarix::loggingEnabled());
    toggle->click();
    settle();
    EXPECT_TRUE(varomint::Defaults::standard().get(K::debugModeEnabled()));
    EXPECT_TRUE(quellarix::Quellarix::loggingEnabled());
}

TEST_F(AboutSettingsPageTest, ExportWithoutALogTellsSoAndOffersNoSavePanel) {
    open();  // no debug log was started
    sim.modal().answer(1000);
    page->diagnosticsSection()->exportButton()->click();
    settle();
    const auto alerts = entries("modal.alert");
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].fields.value(QStringLiteral("message")), platform::Value(QStringLiteral("No Logs Available")));
    EXPECT_TRUE(entries("modal.savePanel").isEmpty());
}

TEST_F(AboutSettingsPageTest, ExportCopiesTheLogWhereTheUserChooses) {
    launch();
    ASSERT_TRUE(QDir().mkpath(sim.sandbox() + QStringLiteral("/home/me")));
    const QString destination = sim.sandbox() + QStringLiteral("/home/me/support.log");
    sim.modal().answerSavePanel(destination);
    open();
    page->diagnosticsSection()->exportButton()->click();
    settle();
    QFile copy(destination);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), fileBytes());
}

TEST_F(AboutSettingsPageTest, MarkSeenCallsTheClosureOnceAtOnce) {
    open();
    page->diagnosticsSection()->markSeenButton()->click();
    EXPECT_EQ(markedSeen, 1);
}

// The page drawn whole in the light and dark appearances; the pictures go to
// VAROMINT_TEST_PICTURES when it is set.
TEST_F(AboutSettingsPageTest, PageDrawsInLightAndDark) {
    platform::QtApplication qt;
    sim.application().addImage(QStringLiteral("NSApplicationIcon"), filled(QColor(40, 160, 120)));
    double lightness[2] = {};
    int i = 0;
    for (const char* appearance : {"NSAppearanceNameAqua", "NSAppearanceNameDarkAqua"}) {
        qt.setAppearance(QString::fromLatin1(appearance));
        open();
        page->resize(720, page->rows()->parentWidget()->sizeHint().height() + 40);
        settle();
        const QImage picture = page->grab().toImage();
        double sum = 0;
        int n = 0;
        for (int y = 0; y < picture.height(); y += 9)
            for (int x = 0; x < picture.width(); x += 9, ++n) sum += picture.pixelColor(x, y).lightnessF();
        lightness[i++] = sum / n;
        varomint::test::keepPicture(picture, QStringLiteral("about-%1").arg(QString::fromLatin1(appearance)));
        page.reset();
    }
    qt.setAppearance({});
    EXPECT_GT(lightness[0], lightness[1] + 0.3);
}

}  // namespace
}  // namespace settingsabout_test
