#include "FolderRowsTestSupport.h"

#include "Platform/sim/SimThumbnailer.h"
#include "VaroMint_Pro/folders/FolderSortControls.h"
#include "VaroMint_Pro/folders/list/FilePreviewRow.h"
#include "VaroMint_Pro/folders/list/FolderItemActionsPanel.h"
#include "VaroMint_Pro/folders/list/FolderItemPreviewPanel.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"
#include "support/KeptPicture.h"

#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace folderrowstest;
using varomint::DockItem;

const QColor kBackdrop(236, 236, 238);

class FolderRowsRenderTest : public ::testing::Test {
protected:
    // The view on a light panel-like backdrop, as laid out at its preferred size.
    QImage render(QWidget& view, const char* name, int width = 0) {
        const QSize hint = view.sizeHint();
        view.resize(width > 0 ? width : hint.width(), view.heightForWidth(width) > 0 ? view.heightForWidth(width) : hint.height());
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
        sim.exec().runUntilIdle();
        sim.processQtEvents();
        sim.exec().advance(std::chrono::milliseconds(500));
        sim.processQtEvents();
        QImage image(view.size(), QImage::Format_ARGB32);
        image.fill(kBackdrop);
        // The panel draws the background; the view only its own content.
        view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty())
            image.save(dir + QStringLiteral("/folderrows-%1.png").arg(QLatin1String(name)));
        return image;
    }
    // How many pixels of the rectangle differ from the backdrop.
    static int drawn(const QImage& image, QRect area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y) != kBackdrop) ++count;
        return count;
    }

    platform::test::SimScope sim;
    varomint::ScreenFunctionsState screenMemory;
    varomint::PanelCoordinator panel{screenMemory};
};

TEST_F(FolderRowsRenderTest, FolderRowsDrawAChevronAndFileRowsNothingAtTheirEnd) {
    QWidget list;
    auto* column = new QVBoxLayout(&list);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(0);
    QList<varomint::FilePreviewRow*> rows;
    const struct {
        const char* name;
        bool folder;
    } entries[] = {{"Invoices", true}, {"report.pdf", false}, {"A much longer file name that will not fit.txt", false}};
    for (const auto& e : entries) {
        const QString path = QStringLiteral("/Users/me/Documents/") + QLatin1String(e.name);
        DockItem item = e.folder ? DockItem(DockItem::Folder{path, QLatin1String(e.name)})
                                 : DockItem(DockItem::File{path, QLatin1String(e.name)});
        auto* row = new varomint::FilePreviewRow({.item = item, .isFolder = e.folder, .launchURL = QUrl::fromLocalFile(path)},
                                                 {.panel = &panel});
        rows << row;
        column->addWidget(row);
    }
    const QImage image = render(list, "rows", 260);
    const auto trailing = [&](varomint::FilePreviewRow* row) {
        const QRect r = row->geometry();
        return QRect(r.right() - 24, r.top() + 4, 20, r.height() - 8);
    };
    EXPECT_GT(drawn(image, trailing(rows[0])), 10) << "the folder's chevron";
    EXPECT_EQ(drawn(image, trailing(rows[1])), 0) << "nothing at a file's end";
    const QRect icon(rows[1]->geometry().left() + 10, rows[1]->geometry().center().y() - 11, 22, 22);
    EXPECT_GT(drawn(image, icon), 40) << "the file's icon";
}

TEST_F(FolderRowsRenderTest, TheThumbnailIsFittedAndRoundedInItsSquare) {
    const QString file = QStringLiteral("/Users/me/Pictures/wide.png");
    QImage picture(480, 240, QImage::Format_RGB32);
    picture.fill(QColor(30, 120, 230));
    sim.thumbnailer().setThumbnail(file, picture);
    varomint::FolderItemPreviewPanel preview(QUrl::fromLocalFile(file), {});
    const QImage image = render(preview, "preview");
    ASSERT_TRUE(preview.thumbnail());
    const QRect area(preview.thumbnailArea()->mapTo(&preview, QPoint(0, 0)), preview.thumbnailArea()->size());
    // 2:1 into the square: full width, half height, centred.
    const QColor centre = image.pixelColor(area.center());
    EXPECT_EQ(centre, QColor(30, 120, 230));
    EXPECT_EQ(image.pixelColor(area.left() + 4, area.top() + 50), kBackdrop) << "above the fitted image";
    EXPECT_NE(image.pixelColor(area.left(), area.top() + 60), QColor(30, 120, 230)) << "the rounded corner";
    EXPECT_EQ(image.pixelColor(area.left() + 8, area.top() + 68), QColor(30, 120, 230));
}

TEST_F(FolderRowsRenderTest, WithoutAThumbnailTheIndicatorTurnsInTheMiddleOfTheSquare) {
    const QString file = QStringLiteral("/Users/me/Documents/notes with a rather long name of its own.txt");
    varomint::FolderItemPreviewPanel preview(QUrl::fromLocalFile(file), {});
    const QImage first = render(preview, "preview-pending");
    const QRect area(preview.thumbnailArea()->mapTo(&preview, QPoint(0, 0)), preview.thumbnailArea()->size());
    const QRect middle(area.center() - QPoint(8, 8), QSize(16, 16));
    EXPECT_GT(drawn(first, middle), 20);
    EXPECT_EQ(drawn(first, QRect(area.topLeft(), QSize(100, 100))), 0);
    sim.exec().advance(std::chrono::milliseconds(300));
    sim.processQtEvents();
    QImage later(preview.size(), QImage::Format_ARGB32);
    later.fill(kBackdrop);
    preview.render(&later, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_NE(later.copy(middle), first.copy(middle)) << "the indicator moves on";
}

TEST_F(FolderRowsRenderTest, TheCheckedOrderShowsAnAccentCheckmark) {
    varomint::Defaults::standard().set(varomint::SettingsKeys::customAccentColor(),
                                       std::optional<varomint::CodableColor>(varomint::CodableColor{0.9, 0.1, 0.1}));
    varomint::FolderSortOptionsRow options(varomint::FolderSortOrder::name, varomint::FolderSortDirection::ascending, {},
                                           {});
    const QImage image = render(options, "sort-options", 240);
    const auto accentPixels = [&](const varomint::DrawerActionRow* row) {
        const QRect r(row->mapTo(&options, QPoint(0, 0)), row->size());
        int count = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.right() - 30; x <= r.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 150 && c.green() < c.red() - 60 && c.blue() < c.red() - 60) ++count;
            }
        return count;
    };
    EXPECT_GT(accentPixels(options.orderRows()[1]), 5);
    EXPECT_EQ(accentPixels(options.orderRows()[0]), 0);
    EXPECT_EQ(accentPixels(options.orderRows()[2]), 0);
}

TEST_F(FolderRowsRenderTest, TheActionsPanelDrawsItsFiveRows) {
    varomint::FolderItemActionsPanel actions(DockItem::File{QStringLiteral("/Users/me/report.pdf"), QStringLiteral("report.pdf")},
                                             {});
    const QImage image = render(actions, "actions");
    ASSERT_EQ(actions.actionRows().size(), 5);
    for (const varomint::DrawerActionRow* row : actions.actionRows()) {
        const QRect r(row->mapTo(&actions, QPoint(0, 0)), row->size());
        EXPECT_GT(drawn(image, r.adjusted(10, 4, -10, -4)), 20) << row->options().title.toStdString();
    }
}

}  // namespace
