// The whole program on a simulated desktop with or without a system Dock and a window manager's
// overview: App Exposé opens through whichever there is, and the settings that rest on it say
// when there is neither.

#include "SettingsWindowProgramFixture.h"

#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimWindowOverview.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetOptionRows.h"
#include "VaroMint_Pro/settingsvalues/DockExternalDropBehavior.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QStandardItemModel>
#include <QUrl>

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;
using Kind = platform::WindowOverview::Kind;

namespace {

constexpr qint64 kDockPid = 290;
constexpr int kGeneralTab = 4;
constexpr int kInteractionsTab = 7;

struct Desktop {
    const char* name;
    bool dock;
    Kind overview;
};

class WindowOverviewProgramTest : public SettingsWindowProgramFixture, public ::testing::WithParamInterface<Desktop> {
protected:
    // Mail, running with two windows, is pinned in the dock.
    WindowOverviewProgramTest() {
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail")})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
    }
    void startOn(const Desktop& desktop) {
        sim.windowOverview().setKind(desktop.overview);
        start();
        if (!desktop.dock) {
            ASSERT_TRUE(sim.desktop().crashApplication(kDockPid));
            settle();
        }
    }
    template <typename W>
    static W* row(QWidget* page, const QString& id) {
        for (QWidget* w : page->findChildren<QWidget*>())
            if (corvalle::settings_search::searchTargetId(*w) == id) return qobject_cast<W*>(w);
        return nullptr;
    }
    static QStringList notes(QWidget& row) {
        QStringList texts;
        for (auto* note : row.findChildren<corvalle::SettingsNote*>())
            for (auto* label : note->findChildren<QLabel*>())
                if (!label->text().isEmpty()) texts << label->text();
        return texts;
    }
};

// Only the system Dock tells when its overview is open: elsewhere the row is dimmed and says why,
// and its stored value stays.
TEST_P(WindowOverviewProgramTest, TheRevealInMissionControlRowIsUnavailableWithItsReasonWithoutADock) {
    const Desktop desktop = GetParam();
    set(K::enableAutoHide(), true);
    set(K::autoHideRevealInMissionControl(), true);
    ASSERT_NO_FATAL_FAILURE(startOn(desktop));
    QWidget* page = openTab(kGeneralTab);
    ASSERT_NE(page, nullptr);
    auto* placed = row<QWidget>(page, QStringLiteral("general.autoHideRevealInMissionControl"));
    ASSERT_NE(placed, nullptr);
    auto* toggle = qobject_cast<corvalle::SettingsToggle*>(placed);
    if (!toggle) toggle = placed->findChild<corvalle::SettingsToggle*>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(placed->isVisible());
    EXPECT_EQ(varomint::widgetoptions::isRowDimmed(*toggle), !desktop.dock);
    const QStringList said = notes(*placed);
    if (desktop.dock) {
        EXPECT_TRUE(said.isEmpty()) << said.join(u'\n').toStdString();
    } else {
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said.front().startsWith(u"Not available on this desktop")) << said.front().toStdString();
    }
    EXPECT_TRUE(get(K::autoHideRevealInMissionControl()));
}

// The "Show App Exposé" choice for dropped files is unavailable, with its reason, only where
// neither the Dock nor an overview shows App Exposé; a stored choice stays.
TEST_P(WindowOverviewProgramTest, TheShowAppExposeDropChoiceIsUnavailableWhereNothingShowsIt) {
    const Desktop desktop = GetParam();
    set(K::dockExternalDropBehavior(), varomint::DockExternalDropBehavior::dragToAppExpose);
    ASSERT_NO_FATAL_FAILURE(startOn(desktop));
    QWidget* page = openTab(kInteractionsTab);
    ASSERT_NE(page, nullptr);
    auto* picker = row<corvalle::SettingsPicker>(page, QStringLiteral("interactions.externalDropBehavior"));
    ASSERT_NE(picker, nullptr);
    const bool available = desktop.dock || desktop.overview != Kind::none;
    auto* model = qobject_cast<QStandardItemModel*>(picker->menu()->model());
    ASSERT_NE(model, nullptr);
    const QStandardItem* expose = model->item(int(varomint::DockExternalDropBehavior::dragToAppExpose));
    ASSERT_NE(expose, nullptr);
    EXPECT_EQ(expose->text(), QString::fromUtf8("Show App Expos\u00e9"));
    EXPECT_EQ(expose->isEnabled(), available);
    EXPECT_EQ(picker->menu()->currentIndex(), int(varomint::DockExternalDropBehavior::dragToAppExpose));
    const QStringList said = notes(*picker);
    EXPECT_EQ(said.isEmpty(), available) << said.join(u'\n').toStdString();
    if (!available && !said.isEmpty()) {
        EXPECT_TRUE(said.front().contains(u"not available on this desktop"));
    }
}

// Files dragged over Mail's tile rest there: without a Dock the window manager's overview is
// asked to show Mail's windows; with the Dock, the Dock shows them.
TEST_P(WindowOverviewProgramTest, FilesRestingOnARunningAppsTileShowItsWindowsThroughWhateverShowsAppExpose) {
    const Desktop desktop = GetParam();
    set(K::dockExternalDropBehavior(), varomint::DockExternalDropBehavior::dragToAppExpose);
    ASSERT_NO_FATAL_FAILURE(startOn(desktop));
    varomint::DockContainerView* c = container(mainKey());
    ASSERT_TRUE(c);
    varomint::AppStateIconView* mail = nullptr;
    for (auto* tile : c->findChildren<varomint::AppStateIconView*>())
        if (tile->isVisible() && tile->fields().state.bundleIdentifier == u"com.apple.mail") mail = tile;
    ASSERT_TRUE(mail);
    const std::optional<QRectF> frame = c->frameRegistry().screenFrame(mail->iconId());
    ASSERT_TRUE(frame);
    sim.input().moveTo(frame->center());
    settle();
    sim.journal().clear();

    QMimeData data;
    data.setUrls(QList<QUrl>{QUrl::fromLocalFile(sim.platform().locations().home() + QStringLiteral("/plan.txt"))});
    QWindow* window = mail->window()->windowHandle();
    const QPoint at = mail->mapTo(mail->window(), mail->rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    pass(1s);

    const auto overview = sim.journal().entries(QStringLiteral("overview.showWindows"));
    const auto dock = sim.journal().entries(QStringLiteral("dock.showExpose"));
    if (desktop.dock) {
        EXPECT_EQ(dock.size(), 1u);
        EXPECT_TRUE(overview.isEmpty());
    } else if (desktop.overview != Kind::none) {
        ASSERT_EQ(overview.size(), 1);
        QStringList ids = overview.front().fields.value(QStringLiteral("windows")).toString().value_or(QString()).split(u',');
        ids.sort();
        EXPECT_EQ(ids, (QStringList{QStringLiteral("901"), QStringLiteral("902")}));
    } else {
        EXPECT_TRUE(overview.isEmpty());
        EXPECT_TRUE(dock.isEmpty());
    }
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(window, &leave);
    settle();
}

INSTANTIATE_TEST_SUITE_P(Desktops, WindowOverviewProgramTest,
                         ::testing::Values(Desktop{"systemDock", true, Kind::none}, Desktop{"kwin", false, Kind::kwin},
                                           Desktop{"gnomeShell", false, Kind::gnomeShell},
                                           Desktop{"noOverview", false, Kind::none}),
                         [](const ::testing::TestParamInfo<Desktop>& desk) { return std::string(desk.param.name); });

}  // namespace
