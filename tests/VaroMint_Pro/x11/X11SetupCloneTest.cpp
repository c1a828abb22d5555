// The set-up page's clone of the desktop's dock in the built program: Plank's order read from its
// settings store through the real settings tool, while the window keeps answering when the tool
// takes seconds; the order is read from the screen (each application's icon has a colour of its
// own).

#include "TrayedProgram.h"

#include "fixtures/dock/PlankSettingsStore.h"
#include "fixtures/x11/ColouredTiles.h"
#include "support/KeptPicture.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/StoredForm.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QUrl>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using varomint::test::TrayedProgram;
using varomint::test::waitFor;
namespace K = varomint::SettingsKeys;

const varomint::test::ColouredApp& kRed = varomint::test::colouredApps()[0];
const varomint::test::ColouredApp& kGreen = varomint::test::colouredApps()[1];
const varomint::test::ColouredApp& kBlue = varomint::test::colouredApps()[2];

// The writing end of the pipe at `path`, once a reader holds it open: until then the reader
// waits, and until it is closed it reads on.
class PipeWriter {
public:
    PipeWriter(const QString& path, std::chrono::milliseconds within) {
        waitFor([&] { return (fd_ = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK)) >= 0; }, within, 20ms);
    }
    ~PipeWriter() { close(); }
    PipeWriter(const PipeWriter&) = delete;
    PipeWriter& operator=(const PipeWriter&) = delete;

    bool opened() const { return fd_ >= 0; }
    bool writeAndClose(const QByteArray& text) {
        const bool written = fd_ >= 0 && ::write(fd_, text.constData(), size_t(text.size())) == text.size();
        close();
        return written;
    }

private:
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
};

// Plank 0.11 keeps its order in the settings store: the clone shows it in the dock, not the order
// of the item files' names. The store's tool is held for seconds (its keyfile a pipe nobody writes
// yet): meanwhile the page keeps drawing, its button turning.
TEST(X11SetupClone, ThePlankCloneFollowsItsSettingsStoreAndTheWindowAnswersWhileItIsRead) {
    TrayedProgram run(varomint::test::XSession::WindowManagerKeys::standard, varomint::test::ProgramHome::Start::first);
    varomint::test::ProgramHome& home = run.home;
    ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
    for (const varomint::test::ColouredApp& app : varomint::test::colouredApps())
        ASSERT_TRUE(varomint::test::installColouredApp(home, app));
    // Plank's launchers; by name "green" comes before "red", in Plank's own order after it.
    const QString launchers = home.configFolder() + QStringLiteral("/plank/dock1/launchers");
    ASSERT_TRUE(QDir().mkpath(launchers));
    for (const auto& [file, app] : {std::pair{"green.dockitem", kGreen}, std::pair{"red.dockitem", kRed}}) {
        QFile item(launchers + u'/' + QLatin1StringView(file));
        const QByteArray text = "[PlankDockItemPreferences]\nLauncher=" +
            QUrl::fromLocalFile(home.filePath(QStringLiteral("data/applications/%1.desktop").arg(app.id))).toEncoded() + '\n';
        ASSERT_TRUE(item.open(QIODevice::WriteOnly) && item.write(text) == text.size());
    }
    const varomint::test::PlankSettingsStore store(home.configFolder(), home.filePath(QStringLiteral("schemas")));
    ASSERT_TRUE(store.error().isEmpty()) << qPrintable(store.error());
    const QStringList plankOrder{QStringLiteral("red.dockitem"), QStringLiteral("green.dockitem")};
    ASSERT_EQ(::mkfifo(QFile::encodeName(store.keyfilePath()).constData(), 0600), 0);

    const varomint::DockProfile profile(QStringLiteral("home"), QStringLiteral("Home"),
                                        varomint::DockConfiguration{{varomint::DockItem(varomint::DockItem::App{
                                            .bundleIdentifier = kBlue.id, .name = QStringLiteral("Blue")})}});
    ASSERT_NO_FATAL_FAILURE(run.start({{K::dockProfiles().name(), varomint::StoredForm<QList<varomint::DockProfile>>::encode({profile})},
                                       {K::activeProfileId().name(), profile.id},
                                       {K::showRunningApps().name(), false},
                                       {K::showDockEndTrash().name(), false},
                                       {K::showProfileButton().name(), false}}));
    const qint64 pid = run.program->processId();
    // The first start's tour sent away leaves the set-up page and starts the dock.
    ASSERT_TRUE(waitFor([&] { return run.server->isActiveWindow(pid, "Before Your Desktop Asks"); }, 30s));
    run.x.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    ASSERT_TRUE(waitFor([&] { return !run.server->managedWindow(pid, "Before Your Desktop Asks"); }, 10s));
    const std::optional<QRect> outline = run.server->settledDock(pid);
    ASSERT_TRUE(outline) << "the dock starts";
    const std::optional<QRect> window = run.server->managedWindow(pid, "VaroMint Pro");
    ASSERT_TRUE(window);
    ASSERT_TRUE(waitFor([&] { return run.server->isActiveWindow(pid, "VaroMint Pro"); }, 10s));

    xcb_connection_t* c = xcb_connect(run.x.display().toLatin1().constData(), nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(c, &xcb_disconnect);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const auto activeWindow = [&] {
        return varomint::test::cardinalProperty(c, screen->root, varomint::test::internAtom(c, "_NET_ACTIVE_WINDOW"),
                                                XCB_ATOM_WINDOW);
    };
    const qint64 settingsWindow = activeWindow();
    // The first step's button, "Clone", at the right of the first row of the directory.
    const QPoint button = window->topLeft() + QPoint(946, 522);
    run.click(button);

    // The tool waits on the store; the page meanwhile draws its button turning.
    PipeWriter pipe(store.keyfilePath(), 4s);
    ASSERT_TRUE(pipe.opened()) << "the settings tool reads the store";
    const QRect buttonArea(button - QPoint(60, 18), QSize(120, 36));
    QImage turning = varomint::test::rootPixels(c, buttonArea);
    EXPECT_TRUE(waitFor(
        [&] {
            const QImage now = varomint::test::rootPixels(c, buttonArea);
            const bool moved = now != turning;
            turning = now;
            return moved;
        },
        2s, 150ms))
        << "the window draws while the dock is read";
    if (const QString folder = varomint::test::pictureFolder(); !folder.isEmpty())
        turning.save(folder + QStringLiteral("/setup-clone-reading-button.png"));
    ASSERT_TRUE(pipe.writeAndClose(varomint::test::PlankSettingsStore::keyfileText(QStringLiteral("dock1"), plankOrder)));

    // The question comes once the tool answered; the import reads the store again, a file now.
    ASSERT_TRUE(waitFor([&] { const qint64 w = activeWindow(); return w > 0 && w != settingsWindow; }, 10s))
        << "the question opens";
    ASSERT_TRUE(QFile::remove(store.keyfilePath()));
    ASSERT_TRUE(store.setDockItems(QStringLiteral("dock1"), plankOrder));
    run.x.screenshot(QStringLiteral("setup-clone-question"));
    run.x.xdotool({QStringLiteral("key"), QStringLiteral("Return")});

    const QRect strip(0, outline->top() - 80, screen->width_in_pixels, outline->height() + 80);
    QStringList shown;
    EXPECT_TRUE(waitFor([&] { return (shown = varomint::test::idsOf(varomint::test::colouredTilesOnScreen(c, strip))) == QStringList{kRed.id, kGreen.id}; }, 20s))
        << "the dock shows Plank's order: " << qPrintable(shown.join(u' '));
    std::this_thread::sleep_for(1s);  // for the picture: the dock settled
    run.x.screenshot(QStringLiteral("setup-clone-dock-order"));
    EXPECT_TRUE(run.program->isRunning());
}

}  // namespace
