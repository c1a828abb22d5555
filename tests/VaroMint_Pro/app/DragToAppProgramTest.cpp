#include "DockProgramFixture.h"

#include "Platform/files/Locations.h"
#include "Platform/sim/Journal.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace K = varomint::SettingsKeys;

namespace {

// Files another program drags onto an application's tile in the running dock.
class DragToAppProgramTest : public DockProgramTest {
protected:
    // Mail, running, is pinned in the dock's centre, where files dragged from outside are taken.
    DragToAppProgramTest() {
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail")})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
    }
    varomint::AppStateIconView* tileOf(varomint::DockContainerView& c, const QString& bundleIdentifier) {
        for (auto* tile : c.findChildren<varomint::AppStateIconView*>())
            if (tile->isVisible() && tile->fields().state.bundleIdentifier == bundleIdentifier) return tile;
        return nullptr;
    }
    // The drag comes over `tile`'s centre and is dropped there, as the window system hands it to Qt.
    static void dragAndDrop(QWidget& tile, const QMimeData& data) {
        QWindow* window = tile.window()->windowHandle();
        const QPoint at = tile.mapTo(tile.window(), tile.rect().center());
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
    }
};

// A file URL that names no absolute path here (Qt would take ":///etc/passwd" for one of its own
// resources) is not handed to the application; the file dragged beside it is.
TEST_F(DragToAppProgramTest, OnlyFilesOfAnAbsoluteLocalPathOpenWithTheApplication) {
    set(K::dockExternalDropBehavior(), varomint::DockExternalDropBehavior::dragToApp);
    launch();
    varomint::DockContainerView* c = container(mainKey());
    ASSERT_TRUE(c);
    varomint::AppStateIconView* mail = tileOf(*c, QStringLiteral("com.apple.mail"));
    ASSERT_TRUE(mail);
    const std::optional<QRectF> frame = c->frameRegistry().screenFrame(mail->iconId());
    ASSERT_TRUE(frame);
    const QString plan = sim.platform().locations().home() + QStringLiteral("/plan.txt");
    {
        QFile file(plan);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a plan");
    }
    QFile fixture(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/drag-uri-list-file-url-with-colon-path.txt"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"),
                 fixture.readAll().trimmed() + "\r\n" + QUrl::fromLocalFile(plan).toEncoded() + "\r\n");

    sim.input().moveTo(frame->center());
    settle();
    sim.journal().clear();
    dragAndDrop(*mail, data);
    settle();

    const auto opened = sim.journal().entries(QStringLiteral("workspace.openURLs"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].fields.value(QStringLiteral("url")).toString().value_or(QString()),
              QUrl::fromLocalFile(plan).toString());
}

}  // namespace
