#include "VaroMint_Pro/dock/icons/DockHoverStatusState.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/filetray/FileTrayItemDrag.h"
#include "VaroMint_Pro/filetray/footer/FileTrayFileIcon.h"
#include "VaroMint_Pro/filetray/footer/FooterFileIconCore.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

#include "TrayFixture.h"
#include "support/PointerEvents.h"

#include <QMimeData>
#include <QApplication>

#include <gtest/gtest.h>

namespace filetrayview_test {
namespace {

using varomint::FileItem;
using varomint::FileTrayFileIcon;
using varomint::FooterFileIconCore;

TEST(FooterFileIconCoreTest, DisplayNamesOfFilesLinksAndOtherURLs) {
    struct Case {
        const char* url;
        const char* name;
    };
    const QList<Case> cases{
        {"file:///home/u/Report 2024.final.pdf", "Report 2024.final.pdf"},
        {"https://www.example.com/path?q=1", "example.com"},
        {"https://example.com/path?q=1", "example.com"},
        {"https://wwwx.example.com/", "wwwx.example.com"},
        {"mailto:someone@example.com", "mailto:someone@example.com"},
        {"data:text/plain,hi", "data:text/plain,hi"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FooterFileIconCore::displayName(QUrl(QString::fromUtf8(c.url))), QString::fromUtf8(c.name)) << c.url;
}

class FileTrayTileTest : public TrayFixture, public ::testing::Test {
protected:
    FileTrayTileTest() {
        (void)varomint::Defaults::standard().set(varomint::SettingsKeys::fileTrayTapAction(),
                                                 varomint::FileTrayTapAction::open);
    }
    FileTrayFileIcon::Fields fields(const FileItem& item) {
        return {.file = item, .fileTrayState = state.get(), .hoverStatusState = &hoverStatus, .onStartDrag = [item] {
                    return varomint::FileTrayItemDrag::mimeData(item);
                }};
    }
    varomint::DockHoverStatusState hoverStatus;
};

TEST_F(FileTrayTileTest, TheTileIsNamedAfterTheItemsIdInUpperCase) {
    const FileItem item = addFile(QStringLiteral("a.txt"));
    const QString id = FileTrayFileIcon::iconId(item.id());
    EXPECT_EQ(id.size(), 5 + 36);
    EXPECT_EQ(id, QStringLiteral("tray-") + item.id().toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(FileTrayFileIcon::iconId(QUuid(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}"))),
              QStringLiteral("tray-0F8FAD5B-D9CB-469F-A165-70867728950E"));
    // The tile, the frame it reports and its hover status carry that id.
    FooterFileIconCore::Fields core = FileTrayFileIcon::coreFields(fields(item));
    EXPECT_EQ(core.iconId, id);
    EXPECT_EQ(FooterFileIconCore::iconFields(core).id, id);
    EXPECT_EQ(core.state, varomint::DockIconState::running);
    auto selected = fields(item);
    selected.isSelected = true;
    EXPECT_EQ(FileTrayFileIcon::coreFields(selected).state, varomint::DockIconState::selected);
}

// The tile has the dock's size, name size and edge, but always a dot and no magnification.
TEST_F(FileTrayTileTest, TheTileTakesTheDocksSizeNameAndEdgeWithADotAndNoMagnification) {
    using varomint::DockPosition;
    using varomint::DockTileAppearance;
    using varomint::RunningAppIndicatorStyle;
    FileTrayFileIcon::Fields f = fields(addFile(QStringLiteral("a.txt")));
    f.appearance = {.iconSize = 56,
                    .adornmentTextSize = 13,
                    .dockPosition = DockPosition::right,
                    .indicatorStyle = RunningAppIndicatorStyle::card,
                    .enableMagnification = true,
                    .magnificationScale = 2};
    const DockTileAppearance drawn{.iconSize = 56,
                                   .adornmentTextSize = 13,
                                   .dockPosition = DockPosition::right,
                                   .indicatorStyle = RunningAppIndicatorStyle::dot,
                                   .enableMagnification = false,
                                   .magnificationScale = 1};
    EXPECT_EQ(FooterFileIconCore::iconFields(FileTrayFileIcon::coreFields(f)).appearance, drawn);
}

TEST_F(FileTrayTileTest, AClickSelectsWithCommandAndOtherwiseOpensOrReveals) {
    const FileItem a = addFile(QStringLiteral("a.txt"));
    const FileItem b = addFile(QStringLiteral("b.txt"));
    const FileItem link = add(QUrl(QStringLiteral("https://example.com/x")));
    using Tap = varomint::FileTrayTapAction;
    struct Case {
        const char* name;
        QSet<QUuid> before;
        FileItem item;
        bool command;
        Tap tap;
        QSet<QUuid> after;
        QStringList opened;
        QStringList revealed;
    };
    const QString aURL = a.originalURL().toString();
    const QList<Case> cases{
        {"command adds", {b.id()}, a, true, Tap::open, {a.id(), b.id()}, {}, {}},
        {"command removes", {a.id(), b.id()}, a, true, Tap::open, {b.id()}, {}, {}},
        {"a plain click empties the selection and opens", {a.id(), b.id(), link.id()}, a, false, Tap::open, {},
         {aURL}, {}},
        {"reveal by the setting", {}, a, false, Tap::showInFinder, {}, {}, {aURL}},
        {"a link opens whatever the setting", {}, link, false, Tap::showInFinder, {}, {"https://example.com/x"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(varomint::Defaults::standard().set(varomint::SettingsKeys::fileTrayTapAction(), c.tap));
        state->setSelectedFileIds(c.before);
        sim.journal().clear();
        FileTrayFileIcon::handleTap(c.item, state.get(), c.command, sim.platform());
        EXPECT_EQ(state->selectedFileIds(), c.after);
        EXPECT_EQ(journalled(QStringLiteral("workspace.openURL")), c.opened);
        QStringList revealed = journalled(QStringLiteral("workspace.revealFiles"));
        revealed.append(journalled(QStringLiteral("workspace.openURLs")));
        EXPECT_EQ(revealed.isEmpty(), c.revealed.isEmpty()) << revealed.join(u',').toStdString();
    }
}

TEST_F(FileTrayTileTest, TheBulkPanelIsForAnItemAmongSeveralSelected) {
    const FileItem a = addFile(QStringLiteral("a.txt"));
    const FileItem b = addFile(QStringLiteral("b.txt"));
    const FileItem c = addFile(QStringLiteral("c.txt"));
    struct Case {
        const char* name;
        QSet<QUuid> selected;
        QSet<QUuid> dragSelected;
        bool bulk;
    };
    const QList<Case> cases{
        {"one of several", {a.id(), b.id()}, {}, true},
        {"outside the selection", {b.id(), c.id()}, {}, false},
        {"the only one selected", {a.id()}, {}, false},
        {"inside the marquee of a selection of several", {b.id(), c.id()}, {a.id()}, true},
        {"inside the marquee alone", {}, {a.id(), b.id()}, false},
    };
    for (const Case& k : cases) {
        state->setSelectedFileIds(k.selected);
        state->setDragSelectedIds(k.dragSelected);
        EXPECT_EQ(FileTrayFileIcon::showsBulkPanel(a, *state), k.bulk) << k.name;
    }
}

TEST_F(FileTrayTileTest, DraggingTheTileCarriesTheItemsURLAndReportsTheEnd) {
    const FileItem item = addFile(QStringLiteral("drag me.txt"));
    QList<QUrl> carried;
    std::optional<QUuid> carriedId;
    std::optional<varomint::FileDragOutcome> ended;
    FooterFileIconCore::Services services;
    services.runDrag = [&](QWidget&, std::unique_ptr<QMimeData> data) {
        carried = data->urls();
        carriedId = varomint::FileTrayItemDrag::itemId(data.get());
        return varomint::FileDragOutcome{Qt::CopyAction, false};
    };
    auto f = fields(item);
    f.onDragEnded = [&](const varomint::FileDragOutcome& outcome) { ended = outcome; };
    std::unique_ptr<FooterFileIconCore> tile(FileTrayFileIcon::create(f, services));
    tile->resize(48, 48);
    tile->show();
    varomint::DockIcon& icon = tile->icon();
    const QPoint at = icon.rect().center();
    pointer::press(icon, at);
    const QPoint far = at + QPoint(QApplication::startDragDistance() + 2, 0);
    pointer::move(icon, far, Qt::LeftButton);
    EXPECT_EQ(carried, QList<QUrl>{item.originalURL()});
    EXPECT_EQ(carriedId, item.id());
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->action, Qt::CopyAction);
}

TEST_F(FileTrayTileTest, TheHoverStatusNamesTheTileAndClearsWhenItGoes) {
    const FileItem item = add(QUrl(QStringLiteral("https://www.example.org/a")));
    auto tile = std::make_unique<FooterFileIconCore>(FileTrayFileIcon::coreFields(fields(item)), FooterFileIconCore::Services{});
    const auto in = FooterFileIconCore::iconFields(tile->fields());
    in.onHoverActivated();
    EXPECT_EQ(hoverStatus.itemName(), QStringLiteral("example.org"));
    EXPECT_EQ(hoverStatus.itemID(), FileTrayFileIcon::iconId(item.id()));
    tile.reset();
    EXPECT_FALSE(hoverStatus.itemName().has_value()) << "a tile that goes clears its entry at once";
}

}  // namespace
}  // namespace filetrayview_test
