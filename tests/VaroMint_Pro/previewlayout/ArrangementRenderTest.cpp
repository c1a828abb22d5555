#include "LayoutTestSupport.h"

#include "VaroMint_Pro/previews/layout/CompactPreviewList.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewRow.h"
#include "VaroMint_Pro/previews/layout/PreviewFlowRows.h"
#include "VaroMint_Pro/previews/layout/PreviewGridContainer.h"
#include "VaroMint_Pro/previews/layout/PreviewStripArrangement.h"
#include "support/KeptPicture.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>

#include <memory>

namespace previewlayout_test {
namespace {

using varomint::WindowPreview;
using varomint::WindowPreviewPanelContent;
using varomint::WindowPreviewPanelInputs;

// Windows with a captured picture, their titles, and one windowless application.
QList<WindowPreview> desk(int count) {
    QList<WindowPreview> list;
    const QList<QColor> colours{QColor(70, 110, 190), QColor(200, 120, 60), QColor(80, 160, 110), QColor(150, 90, 170)};
    for (int i = 0; i < count; ++i) {
        WindowPreview p = preview(200 + i, QStringLiteral("Quarterly report %1 — final draft with a long title").arg(i + 1));
        QImage image(320, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(colours[i % colours.size()]);
        p.image = image;
        if (i == 2) p.inactiveState = varomint::WindowPreviewInactiveState::minimized;
        list.append(p);
    }
    return list;
}

// Draws the container on a panel-like background and writes it where the environment asks.
QImage render(QWidget& content, const QString& name) {
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, QColor(236, 236, 240));
    host.setPalette(palette);
    content.setParent(&host);
    content.move(20, 20);
    host.resize(content.width() + 40, content.height() + 40);
    host.show();
    const QImage image = host.grab().toImage();
    const QString folder = varomint::test::pictureFolder();
    if (!folder.isEmpty()) {
        image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    content.setParent(nullptr);
    return image;
}

// No two cards overlap, and every card lies within the rows (those not in view yet, where they
// will be made).
void expectCardsApart(const varomint::PreviewFlowRows& rows, const QList<WindowPreview>& shown) {
    QList<QRect> cards;
    for (const WindowPreview& p : shown) {
        const std::optional<QRect> card = rows.cardRect(p.windowId);
        ASSERT_TRUE(card.has_value()) << p.windowId;
        if (const QWidget* made = rows.cardFor(p.windowId)) {
            EXPECT_EQ(made->geometry(), *card) << p.windowId;
        }
        EXPECT_TRUE(rows.rect().contains(*card)) << p.windowId;
        for (const QRect& other : cards) EXPECT_FALSE(other.intersects(*card)) << p.windowId;
        cards.append(*card);
    }
}

TEST(PreviewArrangementRendering, ContainersDrawTheirCardsAndRowsApart) {
    platform::test::SimScope sim;
    for (const int count : {1, 4, 12}) {
        WindowPreviewPanelInputs inputs;
        inputs.sourcePreviews = desk(count);
        inputs.configuration.cardWidth = 220;
        inputs.configuration.showTitle = true;
        inputs.configuration.enabledActionOrder = {varomint::PreviewAction::close, varomint::PreviewAction::minimize};
        inputs.configuration.buttonSize = 16;
        inputs.configuration.gridScrollDirection = varomint::PreviewPanelScrollDirection::vertical;
        inputs.screen = screen(1440, 900);
        inputs.selectedWindowId = 201;
        inputs.compactWidth = 340;

        inputs.layout = varomint::WindowPreviewPanelLayout::strip;
        inputs.configuration.gridScrollDirection = varomint::PreviewPanelScrollDirection::horizontal;
        inputs.configuration.maxGridTracks = 1;
        {
            WindowPreviewPanelContent panel(inputs, {});
            auto strip = std::make_unique<varomint::PreviewStripArrangement>(panel);
            expectCardsApart(*strip->rows(), panel.visiblePreviews());
            const QImage image = render(*strip, QStringLiteral("strip-%1").arg(count));
            EXPECT_EQ(image.size(), strip->size() + QSize(40, 40));
        }
        inputs.layout = varomint::WindowPreviewPanelLayout::grid;
        inputs.configuration.gridScrollDirection = varomint::PreviewPanelScrollDirection::vertical;
        inputs.configuration.maxGridTracks = 0;
        {
            WindowPreviewPanelContent panel(inputs, {});
            auto grid = std::make_unique<varomint::PreviewGridContainer>(panel);
            expectCardsApart(*grid->flowRows(), panel.visiblePreviews());
            render(*grid, QStringLiteral("grid-%1").arg(count));
        }
        inputs.configuration.compactThreshold = 1;
        {
            WindowPreviewPanelContent panel(inputs, {});
            auto grid = std::make_unique<varomint::PreviewGridContainer>(panel);
            ASSERT_TRUE(grid->isCompact());
            double bottom = 0;
            for (const auto* row : grid->compactList()->rows()) {
                EXPECT_EQ(row->y(), bottom);  // rows follow each other without gaps or overlap
                bottom += row->height();
            }
            render(*grid, QStringLiteral("compact-%1").arg(count));
        }
    }
}

}  // namespace
}  // namespace previewlayout_test
