#include "tests/VaroMint_Pro/panels/PanelTestSupport.h"

#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/interaction/AppActionsPanelView.h"
#include "VaroMint_Pro/dock/interaction/RightClickPanelModifier.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/footer/FileTrayFileIcon.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"

#include <QApplication>
#include <QDateTime>

#include <gtest/gtest.h>

namespace filetrayview_test {
namespace {

using namespace std::chrono_literals;
using varomint::FileItem;
using varomint::FileTrayFileIcon;
using varomint::FooterFileIconCore;

// A tray tile in a dock window whose frames are registered, on the fixture's shared panel.
class FileTrayTilePanelTest : public ::testing::Test, public paneltest::PanelFixture {
protected:
    FileTrayTilePanelTest() {
        dockWindow.setGeometry(0, 0, 1400, 60);
        frames.setWindow(&dockWindow, screen);
        for (const char* host : {"https://a.example", "https://b.example", "https://c.example"}) {
            items << FileItem(QUuid::createUuid(), QUrl(QString::fromUtf8(host)), QDateTime::currentDateTimeUtc(),
                              sim.platform());
            storage.addFile(items.last());
        }
    }
    ~FileTrayTilePanelTest() override {
        coordinator.hide(false, true);
        settle();
        tile.reset();
    }
    FooterFileIconCore* make(const FileItem& item) {
        FileTrayFileIcon::Fields f{.file = item, .fileTrayState = &state, .expansionController = &expansion};
        tile.reset(FileTrayFileIcon::create(f, {.panels = &coordinator, .frameRegistry = &frames, .panelScreen = screen}));
        frames.setFrame(FileTrayFileIcon::iconId(item.id()), {700, 10, 40, 40});
        return tile.get();
    }
    void pass() {
        settle();
        sim.exec().advance(150ms);
        settle();
    }
    // The row titles of the panel shown now.
    QStringList shownRows() const {
        QStringList out;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* view = dynamic_cast<varomint::AppActionsPanelView*>(w); view && view->isVisible())
                for (const varomint::DrawerActionRow* row : view->rows()) out << row->options().title;
        return out;
    }

    varomint::FileTrayStorage storage{sim.platform()};
    varomint::FileTrayPinnedFolderContentStore folderContents;
    varomint::FileTrayState state{storage, folderContents, sim.platform()};
    QList<FileItem> items;
    varomint::DockExpansionController expansion;
    QWidget dockWindow;
    varomint::DockFrameRegistry frames{coordinator};
    std::unique_ptr<FooterFileIconCore> tile;
};

TEST_F(FileTrayTilePanelTest, ARightClickShowsTheItemsPanelOrTheSelectionsAtTheTile) {
    struct Case {
        const char* name;
        QList<int> selected;
        int clicked;
        QString firstRow;
    };
    const QList<Case> cases{
        {"nothing selected", {}, 0, QStringLiteral("Open Link")},
        {"one of two selected", {0, 2}, 0, QStringLiteral("Open All (2)")},
        {"outside the selection", {1, 2}, 0, QStringLiteral("Open Link")},
        {"the only one selected", {0}, 0, QStringLiteral("Open Link")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSet<QUuid> ids;
        for (int i : c.selected) ids << items[i].id();
        state.setSelectedFileIds(ids);
        FooterFileIconCore* core = make(items[c.clicked]);
        core->icon().inputs().onRightClick();
        pass();
        EXPECT_EQ(coordinator.currentlyDisplayedID(),
                  varomint::RightClickPanelModifier::panelId(FileTrayFileIcon::iconId(items[c.clicked].id())));
        const QStringList rows = shownRows();
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.first(), c.firstRow);
        coordinator.hide(false, true);
        settle();
    }
}

}  // namespace
}  // namespace filetrayview_test
