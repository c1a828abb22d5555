// The About tab of the running program's settings window: the version and credits it shows, the
// debug log saved through its diagnostics, the app icon choice reaching the application's icon now
// and after a restart, and the settings search leading to each of its marked rows.

#include "SettingsWindowProgramFixture.h"

#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/shell/SettingsSearchHighlight.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/bundle/Bundle.h"
#include "Platform/sim/SimApplication.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimModalUI.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/settings/DebugModeObservation.h"
#include "VaroMint_Pro/settingspages/about/AboutSettingsPage.h"
#include "VaroMint_Pro/settingspages/about/AppIconSettingsRow.h"
#include "VaroMint_Pro/settingspages/about/DiagnosticsSection.h"
#include "VaroMint_Pro/settingspages/about/SupportSection.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>

#include <chrono>

using namespace std::chrono_literals;

namespace {

namespace K = varomint::SettingsKeys;
using varomint::AboutSettingsPage;

constexpr int kAboutTab = 9;

QImage filled(const QColor& color) {
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

class AboutProgramTest : public SettingsWindowProgramFixture {
protected:
    AboutProgramTest() {
        sim.bundles().setMainBundle(platform::Bundle(
            QStringLiteral("/opt/VaroMintPro"), {{QStringLiteral("CFBundleShortVersionString"), QStringLiteral("3.2.0")},
                                                 {QStringLiteral("CFBundleVersion"), QStringLiteral("412")}}));
        sim.application().addImage(QStringLiteral("NSApplicationIcon"), filled(Qt::blue));
        sim.application().addImage(QStringLiteral("AlphaAppIcon"), filled(Qt::red));
    }
    ~AboutProgramTest() override { quellarix::Quellarix::setLoggingEnabled(false); }

    AboutSettingsPage* openPage() { return SettingsWindowProgramFixture::openPage<AboutSettingsPage>(kAboutTab); }
    static QWidget* target(QWidget* page, const QString& id) {
        for (QWidget* w : page->findChildren<QWidget*>())
            if (corvalle::settings_search::searchTargetId(*w) == id) return w;
        return nullptr;
    }
    QColor applicationIcon() { return sim.application().applicationIconImage().pixelColor(10, 10); }
};

TEST_F(AboutProgramTest, ThePageShowsTheVersionOfTheRunningBuildAndTheCreditsOfItsLibraries) {
    start();
    AboutSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->versionLabel()->text(), QStringLiteral("Version 3.2.0 (412)"));
    QStringList credits;
    for (auto* row : page->findChildren<corvalle::SettingsRow*>(QStringLiteral("packageCredit"))) credits.append(row->title());
    EXPECT_EQ(credits, (QStringList{QStringLiteral("Qt"), QStringLiteral("libxcb"), QStringLiteral("libpulse"),
                                    QStringLiteral("libical"), QStringLiteral("libplist"), QStringLiteral("libarchive"),
                                    QStringLiteral("Quellarix")}));
}

TEST_F(AboutProgramTest, TheDebugLogIsSavedThroughTheDiagnosticsSection) {
    set(K::debugModeEnabled(), true);
    varomint::DebugLog log(sim.platform());
    log.install();
    varomint::startDebugModeObservation(log);
    log.beginSession();
    start();
    varomint::debugLog(u"[Test] a line for support");
    AboutSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QDir().mkpath(sim.sandbox() + QStringLiteral("/home/me")));
    const QString destination = sim.sandbox() + QStringLiteral("/home/me/support.log");
    sim.modal().answerSavePanel(destination);

    page->diagnosticsSection()->exportButton()->click();
    settle();

    QFile copy(destination);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(copy.readAll()).contains(QStringLiteral("[Test] a line for support")));
}

TEST_F(AboutProgramTest, TheAppIconChoiceReachesTheApplicationIconAtOnceAndAfterARestart) {
    start();
    EXPECT_EQ(applicationIcon(), QColor(Qt::blue));
    AboutSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    QComboBox* menu = page->supportSection()->appIconRow()->picker()->menu();
    menu->setCurrentIndex(1);
    emit menu->activated(1);
    settle();
    EXPECT_EQ(applicationIcon(), QColor(Qt::red));
    ASSERT_NE(page->headerIcon(), nullptr);
    EXPECT_EQ(page->headerIcon()->pixmap().toImage().pixelColor(40, 40), QColor(Qt::red));

    restart();
    EXPECT_EQ(get(K::appIconSelection()), varomint::AppIconSelection::alpha);
    EXPECT_EQ(applicationIcon(), QColor(Qt::red));
}

TEST_F(AboutProgramTest, SearchResultsLeadToTheirRowsOnThePageAndHighlightThem) {
    start();
    ASSERT_NE(openPage(), nullptr);
    for (const char* id : {"about.support", "about.appIcon", "about.backup", "about.automaticBackups", "about.translations", "about.diagnostics",
                           "about.markSettingsSeen", "about.legal"}) {
        SCOPED_TRACE(id);
        settingsView()->root().model().navigate(kAboutTab, QString::fromLatin1(id));
        pass(500ms);
        QWidget* page = settingsView()->root().page();
        ASSERT_EQ(settingsView()->currentPage(), kAboutTab);
        QWidget* row = target(page, QString::fromLatin1(id));
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->isVisibleTo(page));
        // A section holds the highlights of its own marked rows too.
        const corvalle::SettingsSearchHighlight* highlight = nullptr;
        for (auto* h : row->findChildren<corvalle::SettingsSearchHighlight*>())
            if (h->targetId() == QString::fromLatin1(id)) highlight = h;
        ASSERT_NE(highlight, nullptr);
        EXPECT_TRUE(highlight->isHighlighted());
        EXPECT_FALSE(qobject_cast<AboutSettingsPage*>(page)->showsUnreachableHint());
        pass(4s);
    }
}

}  // namespace
