#include "FolderRowsTestSupport.h"

#include "VaroMint_Pro/dock/interaction/PendingDraggedFile.h"
#include "VaroMint_Pro/folders/SymbolAccessory.h"
#include "VaroMint_Pro/folders/list/FilePreviewRow.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/ui/Material.h"
#include "support/PointerEvents.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

using namespace folderrowstest;
using varomint::DockItem;
using varomint::FilePreviewRow;

const QString kFolder = QStringLiteral("/Users/me/Documents/Invoices");
const QString kFile = QStringLiteral("/Users/me/Documents/report.pdf");

class FilePreviewRowTest : public ::testing::Test {
protected:
    std::unique_ptr<FilePreviewRow> row(DockItem item, bool isFolder, std::optional<QUrl> url) {
        auto r = std::make_unique<FilePreviewRow>(
            FilePreviewRow::Fields{.item = std::move(item),
                                   .isFolder = isFolder,
                                   .launchURL = std::move(url),
                                   .onAction = [this] { calls << "action"; },
                                   .onRightClick = [this] { calls << "rightClick"; },
                                   .onDragStarted = [this] { calls << "dragStarted"; }},
            varomint::FilePreviewRowDragHost{.panel = &panel,
                                             .pending = &pending,
                                             .startDrag =
                                                 [this](QWidget&, std::unique_ptr<QMimeData> data) {
                                                     dragged.append(data->urls());
                                                 }});
        r->resize(260, r->sizeHint().height());
        return r;
    }
    std::unique_ptr<FilePreviewRow> fileRow(bool withUrl = true) {
        return row(DockItem::File{kFile, QStringLiteral("report.pdf")}, false,
                   withUrl ? std::optional(QUrl::fromLocalFile(kFile)) : std::nullopt);
    }
    // A press at the row's left, moved well past the drag distance, then released.
    void pressMoveRelease(FilePreviewRow& r) {
        QWidget& target = r.row();
        const QPointF from(30, target.height() / 2.0);
        const QPointF to = from + QPointF(QApplication::startDragDistance() + 20, 0);
        pointer::press(target, from);
        pressedDuringPress = r.row().isPressed();
        pointer::move(target, to, Qt::LeftButton);
        pointer::release(target, to);
    }

    platform::test::SimScope sim;
    varomint::ScreenFunctionsState screenMemory;
    varomint::PanelCoordinator panel{screenMemory};
    varomint::PendingDraggedFile pending;
    QStringList calls;
    QList<QUrl> dragged;
    bool pressedDuringPress = false;
};

TEST_F(FilePreviewRowTest, OnlyEntriesThatOpenAsFoldersEndInAChevron) {
    const auto folder = row(DockItem::Folder{kFolder, QStringLiteral("Invoices")}, true, QUrl::fromLocalFile(kFolder));
    const auto file = fileRow();
    EXPECT_EQ(folder->row().options().title, "Invoices");
    EXPECT_EQ(file->row().options().title, "report.pdf");
    EXPECT_EQ(folder->row().options().iconSize, 22);
    EXPECT_TRUE(std::holds_alternative<varomint::IconContent::Image>(folder->row().options().iconContent.value));

    const auto* chevron = dynamic_cast<varomint::SymbolAccessory*>(folder->chevron());
    ASSERT_TRUE(chevron);
    EXPECT_EQ(chevron->symbolName(), "chevron.right");
    EXPECT_EQ(chevron->color(), varomint::tertiaryColor(varomint::panelColorScheme()));
    EXPECT_FALSE(chevron->isHidden()) << "shown without hovering";
    EXPECT_EQ(file->chevron(), nullptr);

    // A folder item that does not open as one (a package) has no chevron either.
    const auto package = row(DockItem::Folder{kFolder, QStringLiteral("Invoices")}, false, std::nullopt);
    EXPECT_EQ(package->chevron(), nullptr);
}

TEST_F(FilePreviewRowTest, EachButtonReachesOnlyItsOwnCallbackAnywhereOnTheRow) {
    const auto folder = row(DockItem::Folder{kFolder, QStringLiteral("Invoices")}, true, QUrl::fromLocalFile(kFolder));
    varomint::DrawerActionRow& target = folder->row();
    const double y = target.height() / 2.0;
    const struct {
        const char* what;
        QPointF at;
        Qt::MouseButton button;
        QStringList expected;
    } cases[] = {
        {"left on the icon", {12, y}, Qt::LeftButton, {"action"}},
        {"left on the title", {80, y}, Qt::LeftButton, {"action"}},
        {"left on the chevron", {target.width() - 12.0, y}, Qt::LeftButton, {"action"}},
        {"right on the icon", {12, y}, Qt::RightButton, {"rightClick"}},
        {"right on the title", {80, y}, Qt::RightButton, {"rightClick"}},
        {"right on the chevron", {target.width() - 12.0, y}, Qt::RightButton, {"rightClick"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        pointer::click(target, c.at, c.button);
        EXPECT_EQ(calls, c.expected);
    }
    EXPECT_FALSE(target.isPressed()) << "a right click leaves no pressed look";

    // A double click of either button is two presses.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        calls.clear();
        const QPointF at(80, y);
        pointer::click(target, at, button);
        pointer::send(target, QEvent::MouseButtonDblClick, at, button, button);
        pointer::release(target, at, button);
        const QString expected = button == Qt::LeftButton ? QStringLiteral("action") : QStringLiteral("rightClick");
        EXPECT_EQ(calls, (QStringList{expected, expected}));
    }
}

TEST_F(FilePreviewRowTest, HoveringReachesTheRowUnderTheOverlay) {
    const auto r = fileRow();
    pointer::enter(r->row(), QPointF(40, 10));
    EXPECT_TRUE(r->row().isHovered());
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(FilePreviewRowTest, DraggingARowWithAUrlOffersThatFileOnceAndIsNoClick) {
    const auto r = fileRow();
    ASSERT_TRUE(r->isDraggable());
    pressMoveRelease(*r);
    EXPECT_EQ(dragged, QList<QUrl>{QUrl::fromLocalFile(kFile)});
    EXPECT_EQ(calls, QStringList{"dragStarted"});
    EXPECT_TRUE(panel.isFileDragActive);
    EXPECT_EQ(pending.url(), QUrl::fromLocalFile(kFile));
    EXPECT_FALSE(pressedDuringPress) << "a draggable row shows no pressed effect";

    calls.clear();
    pointer::click(r->row());
    EXPECT_EQ(calls, QStringList{"action"}) << "the next click is a click again";
}

TEST_F(FilePreviewRowTest, ARowWithoutAUrlCannotBeDraggedButStillClicks) {
    const auto r = fileRow(false);
    EXPECT_FALSE(r->isDraggable());
    EXPECT_EQ(r->beginDrag(), nullptr);
    pressMoveRelease(*r);
    EXPECT_TRUE(dragged.isEmpty());
    EXPECT_FALSE(panel.isFileDragActive);
    EXPECT_TRUE(pressedDuringPress) << "the pressed effect instead";
    EXPECT_EQ(calls, QStringList{"action"}) << "released on the row";
    calls.clear();
    pointer::click(r->row(), Qt::RightButton);
    EXPECT_EQ(calls, QStringList{"rightClick"});
}

TEST_F(FilePreviewRowTest, TheDragCallbackMayBeReplacedAfterTheRowIsBuilt) {
    const auto r = fileRow();
    int replaced = 0;
    r->setOnDragStarted([&] { ++replaced; });
    pressMoveRelease(*r);
    EXPECT_EQ(replaced, 1);
    EXPECT_TRUE(calls.isEmpty()) << "the first callback is gone";
}

}  // namespace
