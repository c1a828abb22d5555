#include "FolderRowsTestSupport.h"

#include "Platform/files/Locations.h"
#include "Platform/screens/Screens.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimThumbnailer.h"
#include "Platform/trash/Trash.h"
#include "VaroMint_Pro/folders/FolderSortControls.h"
#include "VaroMint_Pro/folders/list/FilePreviewRow.h"
#include "VaroMint_Pro/folders/list/FolderItemActionsPanel.h"
#include "VaroMint_Pro/folders/list/FolderItemPreviewPanel.h"
#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "support/PointerEvents.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

using namespace folderrowstest;
using varomint::DockItem;
using varomint::FolderItemActionsPanel;
using varomint::FolderItemPreviewPanel;

class FolderItemPanelsTest : public ::testing::Test {
protected:
    FolderItemPanelsTest() {
        home = sim.platform().locations().home();
        QDir(home).mkpath(QStringLiteral("Documents"));
        folder = home + QStringLiteral("/Documents");
        file = folder + QStringLiteral("/report.pdf");
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("pdf");
    }
    ~FolderItemPanelsTest() override { QGuiApplication::clipboard()->clear(); }

    qint64 trashed() { return sim.platform().trash().itemCount(sim.platform().trash().homeTrash()); }
    void settle() {
        sim.exec().runUntilIdle();
        sim.processQtEvents();
    }

    platform::test::SimScope sim;
    QString home, folder, file;
    int dismissals = 0;
};

// Preview panel

TEST_F(FolderItemPanelsTest, APreviewAsksOnceForA240PointThumbnailAtTheScreensScaleAndShowsIt) {
    QImage picture(480, 240, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    sim.thumbnailer().setThumbnail(file, picture);
    FolderItemPreviewPanel panel(QUrl::fromLocalFile(file), {});
    EXPECT_FALSE(panel.thumbnail()) << "absent until the panel is on screen";
    EXPECT_TRUE(sim.thumbnailer().requests().isEmpty());

    panel.show();
    settle();
    const double scale = sim.platform().screens().mainScreen()->backingScaleFactor;
    const QList<platform::sim::SimThumbnailer::Request> expected{{file, {240, 240}, scale}};
    EXPECT_EQ(sim.thumbnailer().requests(), expected);
    ASSERT_TRUE(panel.thumbnail());
    EXPECT_EQ(*panel.thumbnail(), picture);
    EXPECT_TRUE(panel.progressIndicator()->isHidden());
    EXPECT_EQ(panel.thumbnailArea()->size(), QSize(240, 240));
}

TEST_F(FolderItemPanelsTest, WithoutAThumbnailTheIndicatorStaysAndTheHeaderStillNamesTheFile) {
    sim.thumbnailer().setFailure(file, platform::Error{"QLThumbnailErrorDomain", 3, "no"});
    FolderItemPreviewPanel panel(QUrl::fromLocalFile(file), {});
    panel.show();
    settle();
    EXPECT_FALSE(panel.thumbnail());
    EXPECT_FALSE(panel.progressIndicator()->isHidden());
    EXPECT_EQ(sim.thumbnailer().requests().size(), 1) << "no retry";
    EXPECT_EQ(panel.shownName(), "report.pdf");
    EXPECT_FALSE(panel.headerIcon().isNull());
}

TEST_F(FolderItemPanelsTest, TheThumbnailFadesInAtTheAnimationSpeedOrAppearsAtOnce) {
    const struct {
        double speed;
        bool atOnce;
        int settledAfterMs;
    } cases[] = {{1.0, false, 170}, {2.0, false, 100}, {3.99, true, 0}, {4.0, true, 0}};
    sim.thumbnailer().setThumbnail(file, QImage(8, 8, QImage::Format_RGB32));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        varomint::Defaults::standard().set(varomint::SettingsKeys::globalAnimationSpeed(), c.speed);
        FolderItemPreviewPanel panel(QUrl::fromLocalFile(file), {});
        panel.show();
        settle();
        ASSERT_TRUE(panel.thumbnail());
        if (c.atOnce) {
            EXPECT_EQ(panel.thumbnailOpacity(), 1);
            continue;
        }
        EXPECT_LT(panel.thumbnailOpacity(), 1);
        sim.exec().advance(std::chrono::milliseconds(c.settledAfterMs));
        EXPECT_EQ(panel.thumbnailOpacity(), 1);
    }
}

TEST_F(FolderItemPanelsTest, WithoutAMainScreenTheThumbnailIsAskedAtScaleTwo) {
    sim.desktop().setDisplays({});
    ASSERT_FALSE(sim.platform().screens().mainScreen());
    EXPECT_EQ(FolderItemPreviewPanel::thumbnailScale(sim.platform()), 2.0);
    FolderItemPreviewPanel panel(QUrl::fromLocalFile(file), {});
    panel.show();
    settle();
    ASSERT_EQ(sim.thumbnailer().requests().size(), 1);
    EXPECT_EQ(sim.thumbnailer().requests().first().scale, 2.0);
}

TEST_F(FolderItemPanelsTest, APanelClosedBeforeTheAnswerTakesNone) {
    sim.thumbnailer().setThumbnail(file, QImage(8, 8, QImage::Format_RGB32));
    {
        FolderItemPreviewPanel panel(QUrl::fromLocalFile(file), {});
        panel.show();
    }
    settle();
    EXPECT_EQ(sim.thumbnailer().requests().size(), 1);
}

TEST_F(FolderItemPanelsTest, PanelsStayWithinTheirWidthsAndLongNamesAreCutInTheMiddle) {
    const QString longName = QStringLiteral("quarterly-report-") + QString(120, QLatin1Char('x')) + QStringLiteral("-final.pdf");
    const struct {
        const char* what;
        QString name;
    } names[] = {{"short", QStringLiteral("a.txt")}, {"long", longName}};
    for (const auto& n : names) {
        SCOPED_TRACE(n.what);
        FolderItemPreviewPanel preview(QUrl::fromLocalFile(folder + "/" + n.name), {});
        preview.resize(preview.sizeHint());
        EXPECT_GE(preview.sizeHint().width(), 256);
        EXPECT_LE(preview.sizeHint().width(), 360);
        FolderItemActionsPanel actions(DockItem::File{folder + "/" + n.name, n.name}, {});
        EXPECT_GE(actions.sizeHint().width(), 240);
        EXPECT_LE(actions.sizeHint().width(), 360);
    }
    FolderItemPreviewPanel preview(QUrl::fromLocalFile(folder + "/" + longName), {});
    preview.resize(preview.sizeHint());
    preview.show();
    settle();
    const QString shown = preview.shownName();
    EXPECT_LT(shown.size(), longName.size());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("quarterly-"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("-final.pdf"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
}

TEST_F(FolderItemPanelsTest, CloseCallsOnClose) {
    int closes = 0;
    FolderItemPreviewPanel panel(QUrl::fromLocalFile(file), [&] { ++closes; });
    panel.closeRow()->resize(240, panel.closeRow()->sizeHint().height());
    EXPECT_EQ(panel.closeRow()->options().title, "Close");
    EXPECT_EQ(symbols({panel.closeRow()}), QStringList{"xmark"});
    pointer::click(*panel.closeRow());
    EXPECT_EQ(closes, 1);
}

// Actions panel

TEST_F(FolderItemPanelsTest, FoldersAndFilesOfferTheFiveActionsOtherItemsNone) {
    const struct {
        const char* what;
        DockItem item;
        bool offers;
    } cases[] = {
        {"folder", DockItem::Folder{folder, QStringLiteral("Documents")}, true},
        {"file", DockItem::File{file, QStringLiteral("report.pdf")}, true},
        {"link", DockItem::Url{QStringLiteral("https://example.org"), QStringLiteral("Example")}, false},
        {"app", DockItem::App{QStringLiteral("com.example.app"), QStringLiteral("App")}, false},
        {"separator", DockItem::Separator{QStringLiteral("s1")}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FolderItemActionsPanel panel(c.item, [&] { ++dismissals; });
        if (!c.offers) {
            EXPECT_TRUE(panel.actionRows().isEmpty());
            continue;
        }
        EXPECT_EQ(titles(panel.actionRows()),
                  (QStringList{"Open", "Show in Finder", "Copy Path", "Copy File", "Move to Trash"}));
        EXPECT_EQ(symbols(panel.actionRows()),
                  (QStringList{"doc", "magnifyingglass", "doc.on.clipboard", "doc.on.doc", "trash"}));
        for (int i = 0; i < panel.actionRows().size(); ++i)
            EXPECT_EQ(panel.actionRows()[i]->options().isDestructive, i == 4) << i;
    }
}

TEST_F(FolderItemPanelsTest, EveryActionRunsAndThenDismissesExactlyOnce) {
    const QUrl url = QUrl::fromLocalFile(file);
    const struct {
        const char* what;
        int row;
        std::function<void()> check;
    } cases[] = {
        {"open", 0, [&] {
             const auto opened = sim.journal().entries(QStringLiteral("workspace.openURL"));
             ASSERT_EQ(opened.size(), 1);
         }},
        {"reveal", 1, [&] { EXPECT_EQ(sim.journal().count(QStringLiteral("workspace.revealFiles")), 1); }},
        {"copy path", 2, [&] {
             const QMimeData* data = QGuiApplication::clipboard()->mimeData();
             EXPECT_EQ(data->formats(), QStringList{"text/plain"});
             EXPECT_EQ(data->text(), file);
         }},
        {"copy file", 3, [&] {
             const QMimeData* data = QGuiApplication::clipboard()->mimeData();
             EXPECT_EQ(data->urls(), QList<QUrl>{url});
             EXPECT_FALSE(data->hasFormat(QStringLiteral("text/plain"))) << "the file, not its path";
         }},
        {"trash", 4, [&] {
             EXPECT_FALSE(QFile::exists(file));
             EXPECT_EQ(trashed(), 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim.journal().clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        dismissals = 0;
        FolderItemActionsPanel panel(DockItem::File{file, QStringLiteral("report.pdf")}, [&] { ++dismissals; });
        varomint::DrawerActionRow& row = *panel.actionRows()[c.row];
        row.resize(240, row.sizeHint().height());
        pointer::click(row);
        EXPECT_EQ(dismissals, 1);
        c.check();
    }
}

TEST_F(FolderItemPanelsTest, OpeningAFolderHandsItToTheFileManager) {
    FolderItemActionsPanel panel(DockItem::Folder{folder, QStringLiteral("Documents")}, [&] { ++dismissals; });
    varomint::DrawerActionRow& open = *panel.actionRows()[0];
    open.resize(240, open.sizeHint().height());
    pointer::click(open);
    const auto opened = sim.journal().entries(QStringLiteral("workspace.openURL"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().fields.value(QStringLiteral("url")).toString(), QUrl::fromLocalFile(folder).toString());
    EXPECT_EQ(dismissals, 1);
}

TEST_F(FolderItemPanelsTest, TrashingAFileThatIsAlreadyGoneDismissesAndThenTellsWhy) {
    const QString gone = folder + QStringLiteral("/gone.txt");
    FolderItemActionsPanel panel(DockItem::File{gone, QStringLiteral("gone.txt")}, [&] {
        ++dismissals;
        EXPECT_EQ(sim.journal().count(QStringLiteral("modal.alert")), 0) << "the panel goes first";
    });
    varomint::DrawerActionRow& trash = *panel.actionRows()[4];
    trash.resize(240, trash.sizeHint().height());
    sim.modal().answer(1000);
    pointer::click(trash);
    sim.exec().runUntilIdle();
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(trashed(), 0);
    const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.front().fields.value("message").toString(), QStringLiteral("Could Not Move \u201cgone.txt\u201d to the Trash"));
    EXPECT_TRUE(alerts.front().fields.value("informative").toString().value_or(QString()).contains(gone));
}

TEST_F(FolderItemPanelsTest, ThePanelTextColourColoursEveryRowTitleButTrashStaysRed) {
    const varomint::CodableColor green{0.1, 0.7, 0.2};
    varomint::Defaults::standard().set(varomint::SettingsKeys::panelTextColor(), std::optional(green));
    FolderItemActionsPanel actions(DockItem::File{file, QStringLiteral("report.pdf")}, {});
    for (int i = 0; i < actions.actionRows().size(); ++i)
        EXPECT_EQ(actions.actionRows()[i]->foregroundColor(), i == 4 ? QColor(255, 59, 48) : green.color()) << i;
    FolderItemPreviewPanel preview(QUrl::fromLocalFile(file), {});
    EXPECT_EQ(preview.closeRow()->foregroundColor(), green.color());
    varomint::FilePreviewRow row({.item = DockItem::File{file, QStringLiteral("report.pdf")}});
    EXPECT_EQ(row.row().foregroundColor(), green.color());
    varomint::FolderSortOptionsRow options(varomint::FolderSortOrder::name, varomint::FolderSortDirection::none, {}, {});
    for (const varomint::DrawerActionRow* order : options.orderRows()) EXPECT_EQ(order->foregroundColor(), green.color());
}

}  // namespace
