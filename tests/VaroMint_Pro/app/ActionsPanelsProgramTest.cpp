#include "DockProgramFixture.h"

#include "fixtures/WhenModalShown.h"

#include "Platform/sim/Faults.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"

#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/folders/tile/PinnedItemIcon.h"
#include "VaroMint_Pro/dock/icons/tooltips/TooltipOverlay.h"
#include "VaroMint_Pro/dock/motion/magnification/WindowMouseTracker.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/ui/NamePill.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"

#include "Platform/files/Locations.h"
#include "Platform/windows/OwnWindows.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/overview/WindowOverview.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimWindowOverview.h"
#include "Platform/sim/SimWorkspace.h"
#include "Platform/trash/Trash.h"
#include "support/KeyEvents.h"
#include "support/PointerEvents.h"

#include <QDir>
#include <QEnterEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMessageBox>

#include <chrono>

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

namespace {

// The program with a pinned folder in the simulated home and the trash at the dock's end.
class ActionsPanelsProgramTest : public DockProgramTest {
protected:
    ActionsPanelsProgramTest() {
        downloads = sim.platform().locations().home() + "/Downloads";
        QDir().mkpath(downloads);
        QFile(downloads + "/a.txt").open(QIODevice::WriteOnly);
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail"), folder()})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
    }
    varomint::DockItem folder() const { return varomint::DockItem::Folder{downloads, "Downloads", {}}; }

    void start() {
        launch();
        sim.exec().advance(1s);
        settle();
    }
    // The tile on the main display's dock whose id is `id`.
    varomint::DockIcon* tile(const QString& id) {
        varomint::DockContainerView* c = container(mainKey());
        if (!c) return nullptr;
        for (auto* icon : c->findChildren<varomint::DockIcon*>())
            if (icon->inputs().id == id) return icon;
        return nullptr;
    }
    varomint::DockIcon* folderTile() {
        varomint::DockContainerView* c = container(mainKey());
        if (!c) return nullptr;
        for (auto* icon : c->findChildren<varomint::PinnedItemIcon*>())
            if (icon->fields().item.id() == folder().id()) return qobject_cast<varomint::DockIcon*>(icon->parent());
        return nullptr;
    }
    // The dock-end trash's widget stack tile.
    varomint::WidgetStackView* trashTile() {
        varomint::DockContainerView* c = container(mainKey());
        if (!c) return nullptr;
        for (auto* view : c->findChildren<varomint::WidgetStackView*>())
            if (view->fields().stack.id == u"default-trash") return view;
        return nullptr;
    }
    // A right click at the tile's centre, as the window system hands it over.
    void rightClick(QWidget& icon) {
        varomint::DockContainerView* c = container(mainKey());
        const QPointF at = icon.mapTo(icon.window(), icon.rect().center());
        send(*c, QEvent::MouseMove, at);
        sim.exec().advance(50ms);
        send(*c, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        send(*c, QEvent::MouseButtonRelease, at, Qt::RightButton, {});
        sim.exec().advance(300ms);
        settle();
    }
    QList<varomint::DrawerActionRow*> rows() {
        QList<varomint::DrawerActionRow*> shown;
        for (auto* row : panels().window().findChildren<varomint::DrawerActionRow*>())
            if (row->isVisibleTo(&panels().window())) shown << row;
        return shown;
    }
    QStringList titles() {
        QStringList out;
        for (const auto* row : rows()) out << row->options().title;
        return out;
    }
    void press(const QString& title) {
        for (auto* row : rows())
            if (row->options().title == title || (title.endsWith(u'*') && row->options().title.startsWith(title.chopped(1)))) {
                const QPointF at(row->width() / 2.0, row->height() / 2.0);
                pointer::click(*row, at);
                settle();
                return;
            }
        ADD_FAILURE() << "no row " << title.toStdString();
    }
    bool folderPinned() {
        for (const auto& item : profiles().activeProfile().configuration.pinnedItems)
            if (item.id() == folder().id()) return true;
        return false;
    }

    QString downloads;
};

// The same on a Linux desktop whose file manager handles folders: one that takes requests to
// show items selected and opens the trash location, or one that does neither.
class LinuxFileManagerActionsProgramTest : public ActionsPanelsProgramTest, public ::testing::WithParamInterface<bool> {
protected:
    static constexpr QLatin1StringView kFiles{"org.gnome.Nautilus"};
    LinuxFileManagerActionsProgramTest() {
        auto& workspace = dynamic_cast<platform::sim::SimWorkspace&>(sim.platform().workspace());
        workspace.setInstalledApplication(QString(kFiles), QStringLiteral("/usr/share/applications/org.gnome.Nautilus.desktop"));
        workspace.setFileManager(QString(kFiles));
        workspace.setFileManagerShowsItems(QString(kFiles), capable());
        if (capable()) workspace.setContentTypeHandlers(QStringLiteral("x-scheme-handler/trash"), {QString(kFiles)});
    }
    bool capable() const { return GetParam(); }
    // What the workspace was asked to do since the panel opened: "openURLs <urls>" or
    // "revealFiles <urls>".
    QStringList asked() {
        QStringList out;
        for (const auto& e : sim.journal().entries())
            if (e.kind == u"workspace.openURLs" || e.kind == u"workspace.revealFiles" || e.kind == u"workspace.openURL")
                out << e.kind.mid(10) + u' ' + e.fields.value(QStringLiteral("url")).toString().value_or(QString());
        return out;
    }
};

INSTANTIATE_TEST_SUITE_P(FileManagers, LinuxFileManagerActionsProgramTest, ::testing::Bool(),
                         [](const auto& paramInfo) { return paramInfo.param ? std::string("Capable") : std::string("Plain"); });

TEST_P(LinuxFileManagerActionsProgramTest, ShowInTheFileManagerSelectsTheItemWhereTheFileManagerTakesThatRequest) {
    start();
    varomint::DockIcon* icon = folderTile();
    ASSERT_TRUE(icon);
    rightClick(*icon);
    ASSERT_TRUE(titles().filter(QStringLiteral("Show in ")).size() == 1) << qPrintable(titles().join(u", "));
    sim.journal().clear();
    press(QStringLiteral("Show in *"));
    sim.exec().advance(1s);
    settle();
    const QStringList shown = asked();
    ASSERT_EQ(shown.size(), 1) << qPrintable(shown.join(u", "));
    if (capable()) {
        EXPECT_TRUE(shown[0].startsWith(u"revealFiles ")) << "the file manager selects it: " << qPrintable(shown[0]);
        EXPECT_TRUE(shown[0].contains(QUrl::fromLocalFile(downloads).toString())) << qPrintable(shown[0]);
    } else {
        EXPECT_TRUE(shown[0].startsWith(u"openURLs ")) << "a folder opens in the file manager: " << qPrintable(shown[0]);
    }
}

TEST_P(LinuxFileManagerActionsProgramTest, OpenTrashOpensTheTrashLocationWhereTheFileManagerOpensIt) {
    platform::Trash& trash = sim.platform().trash();
    ASSERT_TRUE(QDir().mkpath(trash.homeTrash() + QStringLiteral("/files")));
    start();
    varomint::WidgetStackView* icon = trashTile();
    ASSERT_TRUE(icon);
    rightClick(*icon);
    ASSERT_EQ(titles().value(0), QStringLiteral("Open Trash"));
    sim.journal().clear();
    press(QStringLiteral("Open Trash"));
    sim.exec().advance(1s);
    settle();
    if (capable())
        EXPECT_EQ(asked(), QStringList{QStringLiteral("openURLs trash:///")}) << "the trash view, which can put items back";
    else
        EXPECT_EQ(asked(), QStringList{QStringLiteral("openURLs ") + QUrl::fromLocalFile(trash.homeTrash() + QStringLiteral("/files/")).toString()});
}

// Where nothing on the desktop opens the folder, the program says so instead of doing nothing.
TEST_F(ActionsPanelsProgramTest, AFolderThatNothingOpensIsSaidSo) {
    start();
    varomint::DockIcon* icon = folderTile();
    ASSERT_TRUE(icon);
    rightClick(*icon);
    sim.faults().on("workspace.openURL").fail();
    sim.faults().on("workspace.openURLs").fail();
    sim.journal().clear();
    sim.modal().answer(1000);
    press(QStringLiteral("Open"));
    sim.exec().advance(1s);
    settle();
    const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
    ASSERT_EQ(alerts.size(), 1) << "the failure is told once";
    EXPECT_EQ(alerts.front().fields.value("message").toString(), QStringLiteral("Could Not Open \u201cDownloads\u201d"));
}

TEST_F(ActionsPanelsProgramTest, APinnedFoldersRightClickOffersItsActionsAndRemovesItFromTheDock) {
    set(K::confirmDockItemRemoval(), true);
    start();
    varomint::DockIcon* icon = folderTile();
    ASSERT_TRUE(icon);
    rightClick(*icon);
    ASSERT_TRUE(panels().currentlyDisplayedID().value_or(QString()).endsWith("-actions"));
    EXPECT_EQ(titles(), (QStringList{"Open", "Show Contents", "Show in Finder", "Copy Path", "Remove from Dock"}));

    sim.modal().answer(1001);  // cancelled: the folder stays, and so does the panel
    press("Remove from Dock");
    EXPECT_TRUE(folderPinned());
    EXPECT_TRUE(panels().currentlyDisplayedID().has_value());

    sim.modal().answer(1000);
    press("Remove from Dock");
    sim.exec().advance(1s);
    settle();
    EXPECT_FALSE(folderPinned());
    const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts.last().fields.value("message").toString(), QStringLiteral("Remove Downloads from Dock?"));
    sim.processQtEvents();
    EXPECT_FALSE(folderTile());
}

// The actions panel stands a gap above the dock's background, which the dock window filed for
// its display, not on the tile itself.
TEST_F(ActionsPanelsProgramTest, TheActionsPanelStandsAGapAboveTheDocksBackground) {
    set(K::enableMagnification(), false);
    start();
    varomint::DockIcon* icon = folderTile();
    ASSERT_TRUE(icon);
    rightClick(*icon);
    varomint::PanelCoordinator& panel = panels();
    ASSERT_TRUE(panel.currentlyDisplayedID().value_or(QString()).endsWith("-actions"));
    const QRectF dock = panel.dockBackgroundFrames.value(mainKey());
    ASSERT_FALSE(dock.isEmpty()) << "the dock window filed its background";
    const QRectF shown = panel.frame();
    EXPECT_NEAR(shown.y(), dock.y() + dock.height() + 4, 0.5) << "panel bottom " << shown.y() << ", dock top "
                                                                << dock.y() + dock.height();
    savePicture(panel.window(), QStringLiteral("folder-actions-over-dock"));
}

// The name pill of a tile goes once the pointer has left the dock, though the dock's window
// hears only the first of the moves beyond the dock.
TEST_F(ActionsPanelsProgramTest, ATilesNamePillGoesOnceThePointerHasLeftTheDock) {
    start();
    varomint::DockIcon* icon = folderTile();
    ASSERT_TRUE(icon);
    varomint::DockContainerView* c = container(mainKey());
    QWidget* window = c->window();
    auto* tracker = window->findChild<varomint::WindowMouseTracker*>();
    ASSERT_TRUE(tracker);
    const QRectF frame = sim.platform().ownWindows().frame(window);
    // The pointer at a point of the dock's window, where the window system has it and tells it.
    const auto pointAt = [&](QPointF at) {
        sim.input().moveTo(QPointF(frame.x() + at.x(), frame.y() + frame.height() - at.y()));
        send(*c, QEvent::MouseMove, at);
    };
    const QPointF on = icon->mapTo(window, QRectF(icon->rect()).center());
    QEnterEvent enter(on, on, QPointF(window->mapToGlobal(on.toPoint())));
    QCoreApplication::sendEvent(window->windowHandle(), &enter);
    pointAt(on);
    sim.exec().advance(1s);
    settle();
    ASSERT_TRUE(c->tooltipOverlay()->inputs().tooltip.has_value()) << "the name shows over the tile";
    const double hitTop = tracker->mapTo(window, tracker->hitRect().topLeft().toPoint()).y();
    // Just beyond the dock's edge, then on along it, far away.
    for (double x = on.x(); x > 4; x -= 40) {
        pointAt({x, hitTop - 2});
        sim.exec().advance(8ms);
        settle();
    }
    sim.exec().advance(2s);
    settle();
    EXPECT_FALSE(c->tooltipOverlay()->inputs().tooltip.has_value());
}

// Fonts load only at whole pixel sizes; a fractional dock text size still sizes the name pill.
TEST_F(ActionsPanelsProgramTest, ATilesNamePillMeasuresItsNameAtTheFractionalDockTextSize) {
    constexpr double kTextSize = 12.4;
    set(K::dockAdornmentTextSize(), kTextSize);
    start();
    varomint::DockIcon* icon = folderTile();
    ASSERT_TRUE(icon);
    varomint::DockContainerView* c = container(mainKey());
    QWidget* window = c->window();
    const QRectF frame = sim.platform().ownWindows().frame(window);
    const QPointF on = icon->mapTo(window, QRectF(icon->rect()).center());
    QEnterEvent enter(on, on, QPointF(window->mapToGlobal(on.toPoint())));
    QCoreApplication::sendEvent(window->windowHandle(), &enter);
    sim.input().moveTo(QPointF(frame.x() + on.x(), frame.y() + frame.height() - on.y()));
    send(*c, QEvent::MouseMove, on);
    sim.exec().advance(1s);
    settle();
    ASSERT_TRUE(c->tooltipOverlay()->inputs().tooltip.has_value()) << "the name shows over the tile";
    const varomint::NamePill* pill = c->tooltipOverlay()->pill();
    ASSERT_TRUE(pill);
    ASSERT_EQ(pill->name(), QStringLiteral("Downloads"));
    // The same name in the interface font at 12 pixels, grown in proportion.
    QFont twelve = QApplication::font();
    twelve.setPixelSize(12);
    const double expected = QFontMetricsF(twelve).horizontalAdvance(pill->name()) * kTextSize / 12;
    EXPECT_NEAR(pill->measuredTooltipTextSize().width(), expected, 1);
}

TEST_F(ActionsPanelsProgramTest, ShowContentsClosesTheActionsAndThenShowsTheFolderInTheSharedPanel) {
    set(K::enableMagnification(), false);  // the panel's anchor stays where the pointer left it
    start();
    varomint::DockIcon* icon = folderTile();
    ASSERT_TRUE(icon);
    rightClick(*icon);
    press("Show Contents");
    sim.exec().advance(100ms);
    settle();
    EXPECT_FALSE(panels().currentlyDisplayedID().value_or(QString()).endsWith("-actions"));
    sim.exec().advance(200ms);
    settle();
    const auto* tile = icon->findChild<varomint::PinnedItemIcon*>();
    ASSERT_TRUE(tile);
    EXPECT_EQ(panels().currentlyDisplayedID(), tile->panelID());
}

TEST_F(ActionsPanelsProgramTest, TheTrashsRightClickOpensItsActionsAndEmptiesIt) {
    set(K::confirmEmptyTrash(), false);
    platform::Trash& trash = sim.platform().trash();
    const QString old = sim.platform().locations().home() + "/old.txt";
    QFile(old).open(QIODevice::WriteOnly);
    ASSERT_TRUE(trash.moveToTrash(QFile::encodeName(old)).has_value());
    start();
    varomint::WidgetStackView* icon = trashTile();
    ASSERT_TRUE(icon);
    rightClick(*icon);
    EXPECT_EQ(panels().currentlyDisplayedID(), QStringLiteral("widgetStack-default-trash"));
    EXPECT_EQ(titles(), (QStringList{"Open Trash", "Empty Trash"}));

    press("Empty Trash");
    sim.exec().advance(2s);
    settle();
    EXPECT_EQ(trash.itemCount(trash.homeTrash()), 0);
    EXPECT_FALSE(panels().currentlyDisplayedID().has_value());

    // The recount after emptying reached the dock: the panel no longer offers emptying.
    ASSERT_TRUE(trashTile());
    rightClick(*trashTile());
    EXPECT_EQ(titles(), QStringList{"Open Trash"});
}

// The confirmation before emptying the trash, sent away with Escape or with its window's close
// button instead of a choice, leaves the trash as it was: only its own button empties it.
TEST_F(ActionsPanelsProgramTest, AnEmptyTrashConfirmationSentAwayWithoutAChoiceKeepsTheTrash) {
    set(K::confirmEmptyTrash(), true);
    platform::Trash& trash = sim.platform().trash();
    const QString old = sim.platform().locations().home() + "/old.txt";
    QFile(old).open(QIODevice::WriteOnly);
    ASSERT_TRUE(trash.moveToTrash(QFile::encodeName(old)).has_value());
    start();
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close button");
        ASSERT_TRUE(trashTile());
        rightClick(*trashTile());
        ASSERT_EQ(titles(), (QStringList{"Open Trash", "Empty Trash"}));
        QString asked;
        sim.modal().showNextAlertOnScreen();
        WhenModalShown dismiss([&](QWidget* box) {
            if (const auto* alert = qobject_cast<QMessageBox*>(box)) asked = alert->text();
            if (escape) {
                keyboard::press(*box, Qt::Key_Escape);
            } else {
                box->close();
            }
        });
        press("Empty Trash");
        sim.exec().advance(2s);
        settle();
        EXPECT_EQ(asked, QStringLiteral("Empty Trash?"));
        EXPECT_FALSE(dismiss.stayedOpen()) << "the confirmation ends without a choice";
        EXPECT_EQ(trash.itemCount(trash.homeTrash()), 1) << "the trash is not emptied";
        panels().hide(false);
        settle();
    }
}

// Without the system Dock, a running app's actions offer Exposé where the window manager's
// overview can show its windows, and not where nothing can.
TEST_F(ActionsPanelsProgramTest, WithoutTheSystemDockExposeIsOfferedWhereTheWindowManagersOverviewRuns) {
    for (const auto kind : {platform::WindowOverview::Kind::kwin, platform::WindowOverview::Kind::none}) {
        SCOPED_TRACE(int(kind));
        sim.windowOverview().setKind(kind);
        if (!delegate) {
            start();
            ASSERT_TRUE(sim.desktop().crashApplication(290)) << "the system Dock goes";
            settle();
        }
        varomint::DockIcon* mail = nullptr;
        for (auto* icon : container(mainKey())->findChildren<varomint::DockIcon*>())
            if (icon->inputs().id.contains(QStringLiteral("com.apple.mail"))) mail = icon;
        ASSERT_TRUE(mail);
        rightClick(*mail);
        EXPECT_EQ(titles().contains(QStringLiteral("Show Exposé")), kind != platform::WindowOverview::Kind::none)
            << qPrintable(titles().join(u", "));
        panels().hide(false);
        sim.exec().advance(1s);
        settle();
    }
    // The panels' retired rows go while the program that made them is still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
