#include "DockProgramFixture.h"

#include "fixtures/TestPictures.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/folders/FolderSort.h"
#include "VaroMint_Pro/folders/FolderSortControls.h"
#include "VaroMint_Pro/folders/list/FilePreviewRow.h"
#include "VaroMint_Pro/folders/list/FolderFanOutModel.h"
#include "VaroMint_Pro/folders/list/FolderFanOutView.h"
#include "VaroMint_Pro/folders/list/FolderItemActionsPanel.h"
#include "VaroMint_Pro/folders/list/FolderItemPreviewPanel.h"
#include "VaroMint_Pro/folders/tile/PinnedItemIcon.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/panels/WidgetIconButton.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"

#include "Platform/files/Locations.h"
#include "Platform/files/NativePath.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/SimInput.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimThumbnailer.h"
#include "Platform/trash/Trash.h"
#include "support/PointerEvents.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
namespace K = varomint::SettingsKeys;

namespace {

// The running program with a pinned Downloads folder whose click shows its list.
class FolderRowsProgramTest : public DockProgramTest {
protected:
    FolderRowsProgramTest() {
        downloads = sim.platform().locations().home() + "/Downloads";
        QDir().mkpath(downloads);
        // Names, sizes and ages that sort three different ways.
        const struct {
            const char* name;
            int size;
            int daysOld;
        } files[] = {{"b.txt", 30, 1}, {"a.txt", 10, 2}, {"c.txt", 20, 3}};
        for (const auto& f : files) {
            QFile file(downloads + "/" + f.name);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(f.size, 'x'));
            file.close();
            // Dated after the write is flushed, which would date it again.
            EXPECT_TRUE(file.open(QIODevice::Append));
            EXPECT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-f.daysOld),
                                         QFileDevice::FileModificationTime));
        }
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.setProfiles({profile("home", {varomint::DockItem::Folder{downloads, "Downloads", {}}})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
    }
    ~FolderRowsProgramTest() override { QGuiApplication::clipboard()->clear(); }

    // Launches, clicks the folder's tile and rests the pointer on it; the list it shows.
    varomint::FolderFanOutView* openFolderList() {
        set(K::folderClickShowsContents(), true);
        set(K::folderViewStyle(), varomint::FolderViewStyle::list);
        launch();
        sim.exec().advance(1s);
        settle();
        return showFolderList();
    }
    // Clicks the folder's tile of the running program and rests the pointer on it; the list.
    varomint::FolderFanOutView* showFolderList() {
        varomint::PinnedItemIcon* tile = nullptr;
        for (auto* icon : container(mainKey())->findChildren<varomint::PinnedItemIcon*>())
            if (icon->fields().item.is<varomint::DockItem::Folder>()) tile = icon;
        if (!tile) return nullptr;
        auto* dockIcon = qobject_cast<varomint::DockIcon*>(tile->parent());
        varomint::DockContainerView& c = *container(mainKey());
        const QPointF at = dockIcon->mapTo(dockIcon->window(), dockIcon->rect().center());
        send(c, QEvent::MouseMove, at);
        sim.exec().advance(50ms);
        send(c, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sim.exec().advance(50ms);
        send(c, QEvent::MouseButtonRelease, at, Qt::LeftButton, {});
        settle();
        auto* root = c.findChild<varomint::DockRootView*>();
        const std::optional<QRectF> anchor =
            root->inputs().frameRegistry->screenFrame(varomint::PinnedItemIcon::anchorKey(tile->panelID()));
        if (anchor) sim.input().moveTo(anchor->center());
        sim.exec().advance(300ms);
        settle();
        return shown<varomint::FolderFanOutView>();
    }
    void step() {
        sim.exec().advance(500ms);
        settle();
        // A rebuilt view's new children show on Qt's next turn.
        sim.processQtEvents();
    }
    template <typename T>
    static T* shown() {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
        return nullptr;
    }
    static varomint::FilePreviewRow* row(varomint::FolderFanOutView& view, const QString& name) {
        for (auto* r : view.findChildren<varomint::FilePreviewRow*>())
            if (r->fields().item.displayName() == name) return r;
        return nullptr;
    }
    static varomint::DrawerActionRow* titled(const QList<varomint::DrawerActionRow*>& rows, const QString& title) {
        for (auto* r : rows)
            if (r->options().title == title) return r;
        return nullptr;
    }
    static void press(QWidget& widget, Qt::MouseButton button) {
        const QPointF at = QRectF(widget.rect()).center();
        pointer::click(widget, at, button);
    }
    QStringList names() {
        QStringList out;
        if (auto* view = shown<varomint::FolderFanOutView>())
            for (const varomint::DockItem& item : view->model().displayItems()) out << item.displayName();
        return out;
    }

    // A file in Downloads named by bytes, whatever they decode to.
    void putNative(const QByteArray& name) {
        const QByteArray path = QFile::encodeName(downloads) + '/' + name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << name.toHex().constData();
        ::close(fd);
    }
    static bool presentAt(const QByteArray& path) {
        struct stat st {};
        return ::lstat(path.constData(), &st) == 0;
    }
    bool inDownloads(const QByteArray& name) const { return presentAt(QFile::encodeName(downloads) + '/' + name); }
    bool inTrash(const QByteArray& name) {
        return presentAt(QFile::encodeName(sim.platform().trash().homeTrash()) + "/files/" + name);
    }
    // The row of the file whose name is these bytes.
    static varomint::FilePreviewRow* rowOfNative(varomint::FolderFanOutView& view, const QByteArray& name) {
        for (auto* r : view.findChildren<varomint::FilePreviewRow*>())
            if (const auto* file = r->fields().item.as<varomint::DockItem::File>())
                if (platform::nativePath(file->path).endsWith('/' + name)) return r;
        return nullptr;
    }
    static QByteArray outsideInput(const char* name) {
        QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/") + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    }
    // Right-clicks the row and chooses the action of its actions panel, by title or by place.
    void choose(varomint::FilePreviewRow& row, const QString& action) {
        choose(row, [&](const auto& rows) { return titled(rows, action); });
    }
    void choose(varomint::FilePreviewRow& row, qsizetype index) {
        choose(row, [&](const auto& rows) { return rows.value(index); });
    }
    void choose(varomint::FilePreviewRow& row,
                const std::function<varomint::DrawerActionRow*(const QList<varomint::DrawerActionRow*>&)>& pick) {
        press(row.row(), Qt::RightButton);
        step();
        auto* actions = shown<varomint::FolderItemActionsPanel>();
        ASSERT_TRUE(actions);
        varomint::DrawerActionRow* chosen = pick(actions->actionRows());
        ASSERT_TRUE(chosen);
        press(*chosen, Qt::LeftButton);
        step();
    }

    QString downloads;
};

TEST_F(FolderRowsProgramTest, ARightClickedRowOffersItsActionsAndCopyPathLeavesThePathAndClosesThePanel) {
    varomint::FolderFanOutView* view = openFolderList();
    ASSERT_TRUE(view);
    varomint::FilePreviewRow* a = row(*view, "a.txt");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->chevron(), nullptr);

    press(a->row(), Qt::RightButton);
    step();
    auto* actions = shown<varomint::FolderItemActionsPanel>();
    ASSERT_TRUE(actions);
    EXPECT_EQ(actions->item().displayName(), "a.txt");
    ASSERT_EQ(actions->actionRows().size(), 5);

    press(*titled(actions->actionRows(), "Copy Path"), Qt::LeftButton);
    step();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text(), downloads + "/a.txt");
    EXPECT_FALSE(panels().currentlyDisplayedID()) << "the folder view is dismissed";
    EXPECT_FALSE(shown<varomint::FolderItemActionsPanel>());
}

TEST_F(FolderRowsProgramTest, ARowHoveredAWhileShowsItsThumbnailBesideTheListUntilClosed) {
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString shot = downloads + "/shot.png";
    ASSERT_TRUE(picture.save(shot));
    sim.thumbnailer().setThumbnail(shot, picture);
    set(K::enableFolderHoverPreview(), true);
    varomint::FolderFanOutView* view = openFolderList();
    ASSERT_TRUE(view);
    varomint::FilePreviewRow* a = row(*view, "shot.png");
    ASSERT_TRUE(a);
    pointer::enter(*a, QPointF(20, 10));
    step();
    auto* preview = shown<varomint::FolderItemPreviewPanel>();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->url(), QUrl::fromLocalFile(shot));
    ASSERT_TRUE(preview->thumbnail());
    EXPECT_EQ(*preview->thumbnail(), picture);
    EXPECT_EQ(preview->shownName(), "shot.png");
    varomint::test::keepPicture(*view->window(), QStringLiteral("folderrows-program-list"));
    varomint::test::keepPicture(*preview->window(), QStringLiteral("folderrows-program-preview"));

    press(*preview->closeRow(), Qt::LeftButton);
    step();
    EXPECT_FALSE(shown<varomint::FolderItemPreviewPanel>());
    EXPECT_TRUE(panels().currentlyDisplayedID()) << "the folder view stays";
}

TEST_F(FolderRowsProgramTest, ARowWhoseTypeTheDesktopCannotThumbnailOpensNoPreview) {
    // A desktop without a thumbnailer service: only the images Qt reads get thumbnails.
    sim.thumbnailer().setThumbnailedTypes({QStringLiteral("image/png")});
    set(K::enableFolderHoverPreview(), true);
    varomint::FolderFanOutView* view = openFolderList();
    ASSERT_TRUE(view);
    varomint::FilePreviewRow* a = row(*view, "a.txt");
    ASSERT_TRUE(a);
    pointer::enter(*a, QPointF(20, 10));
    step();
    EXPECT_FALSE(shown<varomint::FolderItemPreviewPanel>()) << "a text file would wait for ever for its thumbnail";
}

// The folder's items are sorted by what the file system says of them: a file it cannot examine
// counts as empty, whatever the disk holds.
TEST_F(FolderRowsProgramTest, ASizeSortReadsTheSizesThroughTheFileSystem) {
    sim.faults().on("fs.attributes").where({{"path", downloads + "/b.txt"}}).fail();
    varomint::FolderSort::chooseOrder(varomint::Defaults::standard(), downloads, varomint::FolderSortOrder::size);
    ASSERT_TRUE(openFolderList());
    step();
    EXPECT_EQ(names(), (QStringList{"c.txt", "a.txt", "b.txt"}));
}

TEST_F(FolderRowsProgramTest, TheSortControlsChooseTheOrderAndCycleTheDirectionOfTheShownFolder) {
    varomint::FolderFanOutView* view = openFolderList();
    ASSERT_TRUE(view);
    EXPECT_FALSE(shown<varomint::FolderSortOptionsRow>());

    auto* hamburger = shown<varomint::FolderSortHamburger>();
    ASSERT_TRUE(hamburger);
    hamburger->button().click();
    step();
    ASSERT_TRUE(shown<varomint::FolderSortOptionsRow>());

    const struct {
        const char* title;
        varomint::FolderSortOrder order;
        QStringList expected;
    } orders[] = {
        // The first direction of every order: A to Z, largest first, newest first.
        {"Name", varomint::FolderSortOrder::name, {"a.txt", "b.txt", "c.txt"}},
        {"Size", varomint::FolderSortOrder::size, {"b.txt", "c.txt", "a.txt"}},
        {"Date Modified", varomint::FolderSortOrder::dateModified, {"b.txt", "a.txt", "c.txt"}},
    };
    for (const auto& o : orders) {
        SCOPED_TRACE(o.title);
        auto* options = shown<varomint::FolderSortOptionsRow>();
        ASSERT_TRUE(options);
        press(*titled(options->orderRows(), o.title), Qt::LeftButton);
        step();
        const varomint::FolderSort stored = varomint::FolderSort::read(varomint::Defaults::standard(), downloads);
        EXPECT_EQ(stored.order, o.order);
        EXPECT_EQ(stored.direction, varomint::FolderSortDirection::descending);
        EXPECT_EQ(names(), o.expected);
        ASSERT_TRUE(shown<varomint::FolderSortOptionsRow>()) << "the options stay open";
        EXPECT_EQ(shown<varomint::FolderSortOptionsRow>()->sortOrder(), o.order);
    }

    // descending, then none (the folder's own order), then ascending.
    const varomint::FolderSortDirection cycle[] = {varomint::FolderSortDirection::none,
                                                   varomint::FolderSortDirection::ascending};
    for (const varomint::FolderSortDirection direction : cycle) {
        shown<varomint::FolderSortOptionsRow>()->directionButton().click();
        step();
        EXPECT_EQ(varomint::FolderSort::read(varomint::Defaults::standard(), downloads).direction, direction);
        EXPECT_EQ(shown<varomint::FolderSortOptionsRow>()->directionButton().systemName(),
                  varomint::FolderSortOptionsRow::directionSymbol(direction));
    }
    EXPECT_EQ(names(), (QStringList{"c.txt", "a.txt", "b.txt"})) << "oldest first";
}

// Names on disk are bytes: one that is not UTF-8 is listed, reads with a replacement character,
// and every action on it reaches that file, not another whose name reads the same.
TEST_F(FolderRowsProgramTest, ANameThatIsNotUtf8IsListedAndMovedToTheTrashByItsOwnBytes) {
    const QByteArray lone = outsideInput("folderlisting-name-not-utf8-listed-path-names-no-file.txt");
    const QList<QByteArray> colliding =
        outsideInput("folderlisting-names-not-utf8-collide-remove-takes-other-file.txt").split('/');
    ASSERT_EQ(colliding.size(), 2);
    const QByteArray& raw = colliding[0];
    const QByteArray& lookalike = colliding[1];
    putNative(lone);
    putNative(raw);
    putNative(lookalike);

    varomint::FolderFanOutView* view = openFolderList();
    ASSERT_TRUE(view);
    EXPECT_TRUE(names().contains(u"caf\uFFFD"_s)) << names().join(u", ").toStdString();
    EXPECT_EQ(names().count(u"a\uFFFD"_s), 2) << "both read the same";
    varomint::FilePreviewRow* row = rowOfNative(*view, raw);
    ASSERT_TRUE(row);
    ASSERT_TRUE(rowOfNative(*view, lone));
    varomint::test::keepPicture(*view->window(), QStringLiteral("folderrows-program-names-not-utf8"));

    choose(*row, u"Move to Trash"_s);
    EXPECT_FALSE(inDownloads(raw));
    EXPECT_TRUE(inTrash(raw));
    EXPECT_TRUE(inDownloads(lookalike)) << "the file whose name reads the same stays";
    EXPECT_TRUE(inDownloads(lone));
    EXPECT_TRUE(sim.journal().entries(QStringLiteral("modal.alert")).isEmpty());
}

// A subfolder is listed anew when the list goes into it; a name there that is not UTF-8 is one
// of its rows too.
TEST_F(FolderRowsProgramTest, ASubfolderListsANameThatIsNotUtf8) {
    ASSERT_TRUE(QDir(downloads).mkdir("Inner"));
    const QByteArray lone = outsideInput("folderlisting-name-not-utf8-listed-path-names-no-file.txt");
    putNative("Inner/" + lone);
    varomint::FolderFanOutView* view = openFolderList();
    ASSERT_TRUE(view);
    varomint::FilePreviewRow* inner = row(*view, "Inner");
    ASSERT_TRUE(inner);
    press(inner->row(), Qt::LeftButton);
    step();
    view = shown<varomint::FolderFanOutView>();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->model().currentPath().value_or(QString()), downloads + "/Inner");
    EXPECT_EQ(names(), QStringList{u"caf\uFFFD"_s});
    EXPECT_TRUE(rowOfNative(*view, lone));
}

TEST_F(FolderRowsProgramTest, AMoveToTheTrashThatFailsIsToldAfterThePanelCloses) {
    varomint::FolderFanOutView* view = openFolderList();
    ASSERT_TRUE(view);
    varomint::FilePreviewRow* a = row(*view, "a.txt");
    ASSERT_TRUE(a);
    // Gone since the list was shown: there is nothing to move.
    ASSERT_TRUE(QFile::remove(downloads + "/a.txt"));
    sim.journal().clear();
    sim.modal().answer(1000);
    choose(*a, u"Move to Trash"_s);
    EXPECT_FALSE(shown<varomint::FolderItemActionsPanel>());
    const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
    ASSERT_EQ(alerts.size(), 1) << "the failure is told once";
    EXPECT_EQ(alerts.front().fields.value("message").toString(), u"Could Not Move \u201ca.txt\u201d to the Trash"_s);
    EXPECT_FALSE(alerts.front().fields.value("informative").toString().value_or(QString()).isEmpty())
        << "with the reason";
}

// Opening, showing and copying an entry whose name is not UTF-8 hand on a URL of its own bytes.
TEST_F(FolderRowsProgramTest, EveryActionOnANameThatIsNotUtf8HandsOnItsOwnBytes) {
    const QList<QByteArray> colliding =
        outsideInput("folderlisting-names-not-utf8-collide-remove-takes-other-file.txt").split('/');
    ASSERT_EQ(colliding.size(), 2);
    putNative(colliding[0]);
    putNative(colliding[1]);
    const QString expected = QUrl::fromLocalFile(downloads).toString() + "/a%FF";
    // The URL of the first call of that kind the desktop journalled.
    const auto journalled = [&](const char* kind) {
        return sim.journal().entries(QString::fromLatin1(kind)).value(0).fields.value("url").toString().value_or("");
    };
    const struct {
        const char* what;
        qsizetype row;  // in the actions panel
        std::function<QString()> handedOn;
    } cases[] = {
        {"open", 0, [&] { return journalled("workspace.openURL"); }},
        {"reveal", 1, [&] { return journalled("workspace.revealFiles"); }},
        {"copy file", 3, [&] {
             const QMimeData* data = QGuiApplication::clipboard()->mimeData();
             return data && data->hasUrls() ? QString::fromLatin1(data->urls().value(0).toEncoded()) : QString();
         }},
    };
    ASSERT_TRUE(openFolderList());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        varomint::FolderFanOutView* view = shown<varomint::FolderFanOutView>();
        if (!view) view = showFolderList();
        ASSERT_TRUE(view);
        varomint::FilePreviewRow* raw = rowOfNative(*view, colliding[0]);
        ASSERT_TRUE(raw);
        sim.journal().clear();
        choose(*raw, c.row);
        EXPECT_EQ(c.handedOn(), expected);
    }
    EXPECT_TRUE(inDownloads(colliding[0]));
}

// Where the desktop takes nothing, the action says so once its panel has gone.
TEST_F(FolderRowsProgramTest, AnOpenOrAShowThatTheDesktopRefusesIsTold) {
    constexpr qsizetype kClickOnTheRow = -1;
    const struct {
        const char* what;
        QString fault;
        qsizetype row;  // in the actions panel
        QString message;
    } cases[] = {
        {"click", "workspace.openURL", kClickOnTheRow, u"Could Not Open \u201ca.txt\u201d"_s},
        {"open", "workspace.openURL", 0, u"Could Not Open \u201ca.txt\u201d"_s},
        {"reveal", "workspace.revealFiles", 1, u"Could Not Show \u201ca.txt\u201d"_s},
    };
    ASSERT_TRUE(openFolderList());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        varomint::FolderFanOutView* view = shown<varomint::FolderFanOutView>();
        if (!view) view = showFolderList();
        ASSERT_TRUE(view);
        varomint::FilePreviewRow* a = row(*view, "a.txt");
        ASSERT_TRUE(a);
        sim.faults().on(c.fault).fail().times(1);
        sim.journal().clear();
        sim.modal().answer(1000);
        if (c.row == kClickOnTheRow) {
            press(a->row(), Qt::LeftButton);
            step();
        } else {
            choose(*a, c.row);
        }
        EXPECT_FALSE(shown<varomint::FolderItemActionsPanel>());
        const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_EQ(alerts.front().fields.value("message").toString(), c.message);
    }
}

}  // namespace
