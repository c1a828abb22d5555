#include "SettingsWindowProgramFixture.h"

#include "Platform/sim/SimSingleInstance.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/view/controls/SettingsPillContainer.h"
#include "VaroMint_Pro/settingspages/cards/SettingsChoiceCards.h"
#include "VaroMint_Pro/settingspages/general/DisplayDockRows.h"
#include "VaroMint_Pro/settingspages/general/NativeDockSettingsSection.h"
#include "VaroMint_Pro/settingspages/general/PerDisplayDockSettingsSection.h"
#include "VaroMint_Pro/ui/background/DockBackgroundView.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "support/PointerEvents.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSlider>

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;

// The whole program with its own settings window.
class SettingsWindowProgramTest : public SettingsWindowProgramFixture {
protected:
    SettingsWindowProgramTest() { start(); }

    varomint::SettingsWindowOpener& opener() { return delegate->settingsWindow(); }
    template <typename W>
    static W* row(QWidget* page, const QString& id) {
        for (QWidget* w : page->findChildren<QWidget*>())
            if (corvalle::settings_search::searchTargetId(*w) == id) return qobject_cast<W*>(w);
        return nullptr;
    }
    void pickCard(QWidget* page, const QString& id, int card) {
        auto* cards = row<varomint::SettingsChoiceCards>(page, id);
        ASSERT_NE(cards, nullptr) << id.toStdString();
        cards->card(card)->click();
        settle();
        sim.processQtEvents();
    }
    QString secondKey() {
        varomint::ScreenFunctionsState memory;
        varomint::ScreenFunctions functions(sim.platform().screens(), memory);
        return functions.stableIdentifier(functions.screens().at(1));
    }
    varomint::SettingsPillContainer* settingsPill() {
        varomint::DockContainerView* c = container(mainKey());
        return c ? c->findChild<varomint::SettingsPillContainer*>() : nullptr;
    }
};

TEST_F(SettingsWindowProgramTest, SettingsInTheStatusMenuOpensTheWindowAndTheDockShowsItsSettingsButtonWhileOpen) {
    ASSERT_TRUE(delegate->didInitializeApp());
    EXPECT_EQ(settingsPill(), nullptr);

    ASSERT_TRUE(sim.statusBar().choose(QStringLiteral("Settings...")));
    settle();
    ASSERT_TRUE(opener().isVisible());
    ASSERT_NE(settingsView(), nullptr);
    EXPECT_EQ(settingsView()->currentPage(), 0) << "Apps & Profiles";
    EXPECT_EQ(opener().manager()->window()->windowTitle(), QStringLiteral("VaroMint Pro"));
    EXPECT_TRUE(get(K::settingsWindowVisible()));
    EXPECT_NE(settingsPill(), nullptr) << "the dock shows its settings button while the window is open";

    opener().manager()->close();
    settle();
    EXPECT_FALSE(get(K::settingsWindowVisible()));
    EXPECT_EQ(settingsPill(), nullptr);
}

TEST_F(SettingsWindowProgramTest, TheDocksSettingsButtonAndASecondStartBringTheWindowBack) {
    // A second start hands over to this instance: its window opens.
    sim.singleInstance().reopenFrom(std::nullopt);
    settle();
    ASSERT_TRUE(opener().isVisible());
    settingsView()->root().model().selectTab(5);
    settle();

    // The window behind others: the dock's settings button brings it forward, on the page it shows.
    varomint::SettingsPillContainer* pill = settingsPill();
    ASSERT_NE(pill, nullptr);
    const QPointF centre = QRectF(pill->rect()).center();
    const int activations = sim.journal().count(QStringLiteral("application.activate"));
    pointer::click(*pill, centre);
    settle();
    EXPECT_EQ(sim.journal().count(QStringLiteral("application.activate")), activations + 1);
    EXPECT_EQ(settingsView()->currentPage(), 5);
}

// One setting on each page, changed in the window opened from the status menu; the running dock
// follows each at once.
TEST_F(SettingsWindowProgramTest, EachPageChangesTheRunningDockAtOnce) {
    ASSERT_TRUE(sim.statusBar().choose(QStringLiteral("Settings...")));
    settle();
    ASSERT_NE(settingsView(), nullptr);
    varomint::DockContainerView* dock = container(mainKey());
    ASSERT_NE(dock, nullptr);

    QWidget* appearance = openTab(5);
    auto* size = row<corvalle::SettingsCGFloatSlider>(appearance, QStringLiteral("appearance.iconSize"));
    ASSERT_NE(size, nullptr);
    const double before = dock->effectiveIconSize();
    size->slider()->setValue(size->slider()->value() + 4);
    settle();
    EXPECT_GT(dock->effectiveIconSize(), before) << "icon size";

    pickCard(appearance, QStringLiteral("appearance.magnification"), 0);  // None
    EXPECT_FALSE(dock->magnificationConfig().isEnabled) << "magnification";

    pickCard(appearance, QStringLiteral("appearance.runningIndicator"), 1);  // Dot
    const QList<varomint::AppStateIconView*> tiles = dock->findChildren<varomint::AppStateIconView*>();
    ASSERT_FALSE(tiles.isEmpty());
    for (const varomint::AppStateIconView* tile : tiles)
        EXPECT_EQ(tile->dockIcon().inputs().appearance.indicatorStyle, varomint::RunningAppIndicatorStyle::dot)
            << "indicator style";

    pickCard(appearance, QStringLiteral("appearance.backgroundStyle"), 1);  // Solid
    bool solid = false;
    for (const auto* surface : dock->findChildren<varomint::DockBackgroundView*>())
        solid |= surface->isVisibleTo(dock) &&
                 surface->configuration().backgroundStyle == varomint::DockBackgroundStyle::solidColor;
    EXPECT_TRUE(solid) << "background style";

    QWidget* placement = openTab(4);
    auto* displays = placement->findChild<varomint::PerDisplayDockSettingsSection*>();
    ASSERT_NE(displays, nullptr);
    ASSERT_EQ(displays->displayGroups().size(), 2);
    QComboBox* edge = displays->displayGroups()[1]->edgePicker()->menu();
    edge->setCurrentIndex(2);
    emit edge->activated(2);  // "Left"
    settle();
    varomint::DockContainerView* second = container(secondKey());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->dockEdge(), varomint::DockPosition::left) << "the second display's edge";
    ASSERT_NE(container(mainKey()), nullptr);
    EXPECT_EQ(container(mainKey())->dockEdge(), varomint::DockPosition::bottom);
    EXPECT_TRUE(opener().isVisible()) << "the window stays open while the docks are rebuilt";
}

// On the Placement & Hiding tab, "Hide Native Dock" brings the system Dock's details in on a
// spring: part of the way in shortly after the flip, all of it once the spring has settled.
TEST_F(SettingsWindowProgramTest, TheHideNativeDockSwitchBringsItsDetailsInOnASpring) {
    set(K::globalAnimationSpeed(), 1.0);
    QWidget* placement = openTab(4);
    ASSERT_NE(placement, nullptr);
    auto* section = placement->findChild<varomint::NativeDockSettingsSection*>();
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(section->isAvailable());
    ASSERT_FALSE(section->detailsBlock()->isVisible());
    section->hideSwitch()->click();
    sim.exec().advance(50ms);
    sim.processQtEvents();
    EXPECT_TRUE(get(K::nativeDockDisabled()));
    EXPECT_TRUE(section->detailsBlock()->isVisible());
    EXPECT_GT(section->detailsReveal(), 0);
    EXPECT_LT(section->detailsReveal(), 1) << "on its way in";
    pass(1s);
    EXPECT_EQ(section->detailsReveal(), 1);
    const int sprung = section->detailsBlock()->height();

    // Without animations it comes and goes at once, and stands as tall as the spring left it.
    set(K::globalAnimationSpeed(), 4.0);
    section->hideSwitch()->click();
    sim.processQtEvents();
    EXPECT_FALSE(section->detailsBlock()->isVisible());
    section->hideSwitch()->click();
    pass(100ms);
    EXPECT_TRUE(section->detailsBlock()->isVisible());
    EXPECT_EQ(section->detailsBlock()->height(), sprung);
}

// Building a page opens no window: a row that shows only while a setting holds is shown with its
// page, never on its own before it has one (it would open, and close again, as a window).
TEST_F(SettingsWindowProgramTest, BuildingEveryPageOpensNoWindowOfItsOwn) {
    ASSERT_NE(openTab(4), nullptr);
    QWidget* window = settingsView()->window();
    class WindowsShown : public QObject {
    public:
        QStringList names;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show)
                if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow())
                    names.append(QString::fromLatin1(widget->metaObject()->className()));
            return false;
        }
    } shown;
    qApp->installEventFilter(&shown);
    for (const corvalle::SettingsTab& tab : varomint::SettingsView::tabs()) {
        shown.names.clear();
        ASSERT_NE(openTab(tab.id), nullptr) << tab.title.toStdString();
        EXPECT_TRUE(shown.names.isEmpty()) << tab.title.toStdString() << ": " << shown.names.join(u' ').toStdString();
    }
    qApp->removeEventFilter(&shown);
    EXPECT_EQ(settingsView()->window(), window);
}
