#include "DockProgramFixture.h"

#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/window/DockContainerServices.h"
#include "VaroMint_Pro/dock/window/DockContainerView.h"
#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneExpansionView.h"
#include "VaroMint_Pro/filetray/widgets/FileTrayWidgetContent.h"
#include "VaroMint_Pro/filetray/widgets/FileTrayWidgetPanel.h"
#include "VaroMint_Pro/filetray/widgets/TrayWidgets.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"

#include "Platform/files/Locations.h"
#include "Platform/sim/SimModalUI.h"
#include "support/PointerEvents.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// The tray's widgets built as a widget stack builds them, over the running dock's window.
class TrayWidgetsProgramTest : public DockProgramTest {
protected:
    varomint::DockContainerView* window() { return container(mainKey()); }
    varomint::TrayWidgetSlot slot() {
        const varomint::DockContainerServices& services = window()->services();
        return {{150, 40}, false, services.fileTrayState, services.expansionController, nullptr};
    }
    QList<QUrl> trayURLs() {
        QList<QUrl> urls;
        for (const varomint::FileItem& item : fileTray().storedFiles()) urls.append(item.originalURL());
        return urls;
    }
};

TEST_F(TrayWidgetsProgramTest, AFileDroppedOnTheWidgetJoinsTheDocksTrayAndThePanelOpensAndClearsIt) {
    launch();
    ASSERT_TRUE(window());
    const QString report = sim.platform().locations().home() + "/Report.pdf";
    QFile out(report);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("%PDF-1.4");
    out.close();

    const std::unique_ptr<QWidget> tile = varomint::makeTrayWidgetContent(varomint::kFileTrayWidgetTypeId, slot());
    auto* widget = qobject_cast<varomint::FileTrayWidgetContent*>(tile.get());
    ASSERT_TRUE(widget);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(report)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &drop);
    settle();
    EXPECT_EQ(trayURLs(), QList<QUrl>{QUrl::fromLocalFile(report)});
    EXPECT_EQ(widget->look().texts.value(1).text, "1 files");

    // "Open Tray" opens the running dock's footer zone.
    varomint::DockExpansionController& expansion = *window()->services().expansionController;
    const auto panel = varomint::makeFileTrayWidgetPanel(slot().fileTrayState, &expansion, &panels());
    ASSERT_EQ(panel->rows().size(), 2);
    panel->resize(panel->sizeHint());
    pointer::click(*panel->rows()[0]);
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(expansion.state(), varomint::DockExpansionState::superExpanded);
    auto* root = window()->findChild<varomint::DockRootView*>();
    ASSERT_TRUE(root && root->footerZone());
    EXPECT_TRUE(root->footerZone()->isVisible());

    // "Clear All" asks, and the user's own file stays where it lies.
    static_cast<platform::sim::SimModalUI&>(sim.platform().modalUI()).answer(1000);
    pointer::click(*panel->rows()[1]);
    settle();
    EXPECT_TRUE(trayURLs().isEmpty());
    EXPECT_EQ(sim.journal().count("modal.alert"), 1);
    EXPECT_TRUE(QFile::exists(report));
    EXPECT_EQ(widget->look().symbol, "tray");
}

}  // namespace
