#include "DockProgramFixture.h"

#include "Platform/files/Locations.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimInput.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/folders/FolderSortControls.h"
#include "VaroMint_Pro/folders/list/FilePreviewRow.h"
#include "VaroMint_Pro/folders/list/FolderFanOutModel.h"
#include "VaroMint_Pro/folders/list/FolderFanOutView.h"
#include "VaroMint_Pro/folders/tile/PinnedItemIcon.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/panels/WidgetIconButton.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

namespace {

// The program with a pinned folder of files that differ in date, name, size and kind, and a
// subfolder; clicks show the folder's list.
class FolderListProgramTest : public DockProgramTest {
protected:
    FolderListProgramTest() {
        folder = sim.platform().locations().home() + "/Projects";
        QDir().mkpath(folder + "/Sub");
        put("Sub/inside.txt", 1, 30);
        put("notes.txt", 300, 1);        // newest, middle size
        put("Archive.zip", 9000, 2);     // largest
        put("b-picture.png", 10, 3);     // smallest file, another kind
        age("Sub", 4);
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.setProfiles({profile("home", {varomint::DockItem::Folder{folder, "Projects", {}}})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
    }
    void put(const QString& name, int size, int minutesAgo) {
        QFile f(folder + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'x'));
        f.close();
        age(name, minutesAgo);
    }
    void age(const QString& name, int minutesAgo) {
        const time_t when = time_t(1798448400 - 60 * minutesAgo);  // 2026-12-28 09:00 UTC
        const timespec times[2] = {{0, UTIME_OMIT}, {when, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder + u'/' + name).constData(), times, 0), 0);
    }

    // Clicks the folder tile and rests the pointer on it, which keeps the panel open.
    varomint::FolderFanOutView* showFolder() {
        varomint::DockContainerView* c = container(mainKey());
        if (!c) return nullptr;
        varomint::PinnedItemIcon* icon = nullptr;
        for (auto* i : c->findChildren<varomint::PinnedItemIcon*>())
            if (i->fields().item.is<varomint::DockItem::Folder>()) icon = i;
        if (!icon) return nullptr;
        auto* tile = qobject_cast<varomint::DockIcon*>(icon->parent());
        const QPointF at = tile->mapTo(tile->window(), tile->rect().center());
        send(*c, QEvent::MouseMove, at);
        sim.exec().advance(50ms);
        send(*c, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sim.exec().advance(50ms);
        send(*c, QEvent::MouseButtonRelease, at, Qt::LeftButton, {});
        settle();
        auto* root = c->findChild<varomint::DockRootView*>();
        const std::optional<QRectF> anchor =
            root->inputs().frameRegistry->screenFrame(varomint::PinnedItemIcon::anchorKey(icon->panelID()));
        if (anchor) sim.input().moveTo(anchor->center());
        sim.exec().advance(300ms);
        settleAll();
        for (QWidget* w : QApplication::allWidgets())
            if (auto* view = qobject_cast<varomint::FolderFanOutView*>(w); view && view->isVisible()) return view;
        return nullptr;
    }
    void settleAll() {
        settle();
        QCoreApplication::processEvents();
        settle();
    }
    static QStringList rowNames(const varomint::FolderFanOutView& view) {
        QStringList names;
        for (const auto* row : view.findChildren<varomint::FilePreviewRow*>()) names << row->fields().item.displayName();
        return names;
    }
    static varomint::DrawerActionRow* optionRow(const varomint::FolderFanOutView& view, const QString& title) {
        const auto* options = view.findChild<varomint::FolderSortOptionsRow*>();
        if (!options) return nullptr;
        for (varomint::DrawerActionRow* row : options->orderRows())
            if (row->options().title == title) return row;
        return nullptr;
    }

    QString folder;
};

TEST_F(FolderListProgramTest, TheListSortsByEveryKeyOpensSubfoldersInsideAndClosesOnOpeningAFile) {
    set(K::folderClickShowsContents(), true);
    set(K::enableMagnification(), false);
    launch();
    sim.exec().advance(1s);
    settle();
    varomint::FolderFanOutView* view = showFolder();
    ASSERT_TRUE(view);
    EXPECT_EQ(rowNames(*view), (QStringList{"notes.txt", "Archive.zip", "b-picture.png", "Sub"}));

    view->findChild<varomint::FolderSortHamburger*>()->button().click();
    settleAll();
    struct Case {
        const char* title;
        varomint::FolderSortOrder order;
        QStringList names;
    };
    const Case cases[] = {
        {"Name", varomint::FolderSortOrder::name, {"Archive.zip", "b-picture.png", "notes.txt", "Sub"}},
        {"Size", varomint::FolderSortOrder::size, {"Archive.zip", "notes.txt", "b-picture.png", "Sub"}},
        {"Date Modified", varomint::FolderSortOrder::dateModified, {"notes.txt", "Archive.zip", "b-picture.png", "Sub"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        varomint::DrawerActionRow* row = optionRow(*view, c.title);
        ASSERT_TRUE(row);
        row->options().action();
        settleAll();
        EXPECT_EQ(rowNames(*view), c.names);
        EXPECT_EQ(varomint::Defaults::standard().get(K::folderSortOrders()).value(folder), c.order);
    }
    // Kind orders by the type descriptions, which depend on the MIME database's language.
    optionRow(*view, "Kind")->options().action();
    settleAll();
    QStringList byKind = rowNames(*view);
    byKind.sort();
    EXPECT_EQ(byKind, (QStringList{"Archive.zip", "Sub", "b-picture.png", "notes.txt"}));
    EXPECT_EQ(varomint::Defaults::standard().get(K::folderSortOrders()).value(folder), varomint::FolderSortOrder::kind);

    // The direction button turns sorting off, then reverses it.
    optionRow(*view, "Size")->options().action();
    settleAll();
    auto* options = view->findChild<varomint::FolderSortOptionsRow*>();
    options->directionButton().click();
    settleAll();
    EXPECT_EQ(view->findChild<varomint::FolderSortHamburger*>()->button().toolTip(), "Sort: off");
    view->findChild<varomint::FolderSortOptionsRow*>()->directionButton().click();
    settleAll();
    EXPECT_EQ(rowNames(*view), (QStringList{"Sub", "b-picture.png", "notes.txt", "Archive.zip"}));

    // One program per test: the shared panel keeps the platform of the test that first showed it.
    const std::optional<QString> shownID = panels().currentlyDisplayedID();
    ASSERT_TRUE(shownID);

    for (auto* row : view->findChildren<varomint::FilePreviewRow*>())
        if (row->fields().item.displayName() == u"Sub") row->fields().onAction();
    settleAll();
    EXPECT_EQ(rowNames(*view), QStringList{"inside.txt"});
    EXPECT_EQ(view->findChild<varomint::DrawerActionRow*>("folderHeaderRow")->options().title, "Sub");
    EXPECT_EQ(panels().currentlyDisplayedID(), shownID);

    const qsizetype before = sim.journal().entries(QStringLiteral("workspace.openURL")).size();
    view->findChildren<varomint::FilePreviewRow*>().first()->fields().onAction();
    sim.exec().advance(1s);
    settleAll();
    const auto opened = sim.journal().entries(QStringLiteral("workspace.openURL"));
    ASSERT_EQ(opened.size(), before + 1);
    EXPECT_EQ(opened.last().fields.value("url").toString().value_or(QString()),
              QUrl::fromLocalFile(folder + "/Sub/inside.txt").toString());
    EXPECT_FALSE(panels().currentlyDisplayedID());
}

}  // namespace
