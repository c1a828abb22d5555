// The About tab of the running program's settings window: the version and credits it shows, the
// debug log saved through its diagnostics, the app icon choice reaching the application's icon now
// and after a restart, and the settings search leading to each of its marked rows.

#include "DockProgramFixture.h"

#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/shell/SettingsSearchHighlight.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Corvalle/shell/SettingsWindow.h"
#include "Corvalle/shell/SettingsWindowManager.h"
#include "Corvalle/shell/SimpleSettingsView.h"
#include "Platform/bundle/Bundle.h"
#include "Platform/sim/SimApplication.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimStatusBar.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/settings/DebugModeObservation.h"
#include "VaroMint_Pro/settingspages/about/AboutSettingsPage.h"
#include "VaroMint_Pro/settingspages/about/AppIconSettingsRow.h"
#include "VaroMint_Pro/settingspages/about/DiagnosticsSection.h"
#include "VaroMint_Pro/settingspages/about/SupportSection.h"
#include "VaroMint_Pro/settingspages/root/SettingsView.h"
#include "VaroMint_Pro/settingspages/root/SettingsWindowOpener.h"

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

class AboutProgramTest : public DockProgramTest {
protected:
    AboutProgramTest() {
        sim.bundles().setMainBundle(platform::Bundle(
            QStringLiteral("/opt/VaroMintPro"), {{QStringLiteral("CFBundleShortVersionString"), QStringLiteral("3.2.0")},
                                                 {QStringLiteral("CFBundleVersion"), QStringLiteral("412")}}));
        sim.application().addImage(QStringLiteral("NSApplicationIcon"), filled(Qt::blue));
        sim.application().addImage(QStringLiteral("AlphaAppIcon"), filled(Qt::red));
    }
    ~AboutProgramTest() override { quellarix::Quellarix::setLoggingEnabled(false); }

    void start() {
        make();
        delegate->setSettingsWindowOpener([this](std::optional<int> page, bool intro) {
            delegate->settingsWindow().openSettingsWindow(page, intro);
        });
        delegate->applicationDidFinishLaunching();
        settle();
    }
    void restart() {
        sim.platform().application().terminate();
        delegate.reset();
        quellarix::Quellarix::resetSharedForTesting();
        quellarix::SystemPermissions::resetProcessStateForTesting();
        start();
        pass();
    }
    void pass(int steps = 20) {
        for (int i = 0; i < steps; ++i) {
            sim.exec().advance(50ms);
            sim.processQtEvents();
        }
    }
    varomint::SettingsView* view() {
        const corvalle::SettingsWindowManager* manager = delegate->settingsWindow().manager();
        return manager && manager->window() ? qobject_cast<varomint::SettingsView*>(manager->window()->content())
                                            : nullptr;
    }
    // The About tab of the window opened from the status menu.
    AboutSettingsPage* openPage() {
        EXPECT_TRUE(sim.statusBar().choose(QStringLiteral("Settings...")));
        settle();
        if (!view()) return nullptr;
        view()->root().model().selectTab(kAboutTab);
        pass();
        return qobject_cast<AboutSettingsPage*>(view()->root().page());
    }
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
        view()->root().model().navigate(kAboutTab, QString::fromLatin1(id));
        pass(10);
        QWidget* page = view()->root().page();
        ASSERT_EQ(view()->currentPage(), kAboutTab);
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
        pass(80);
    }
}

}  // namespace
