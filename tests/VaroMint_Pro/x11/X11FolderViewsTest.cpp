// A pinned folder of the built program on a private X server, in each of its view styles, without
// a compositing manager and with xcompmgr drawing shadows: a click on its tile shows the folder's
// panel above the dock, drawn over the desktop, and a file made in the folder while it shows
// reaches it through the kernel's watch.

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settings/StoredForm.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <tuple>

namespace {

using namespace std::chrono_literals;
using varomint::FolderViewStyle;
using varomint::test::ChildProcess;
using varomint::test::XSession;
using varomint::test::waitFor;
namespace K = varomint::SettingsKeys;

constexpr QRgb kGround = qRgb(0x30, 0x70, 0xa0);

using varomint::test::compositingManagerRuns;

// How much of `image` is drawn by something other than the desktop, and how much of that is black.
struct Coverage {
    int drawn = 0;
    int black = 0;
};
Coverage coverage(const QImage& image) {
    Coverage c;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y) & 0xffffff;
            if (px == (kGround & 0xffffff)) continue;
            ++c.drawn;
            if (qRed(px) < 8 && qGreen(px) < 8 && qBlue(px) < 8) ++c.black;
        }
    return c;
}

// Where anything but the desktop is drawn in `area`, in root coordinates.
QRect drawnBounds(xcb_connection_t* c, const QRect& area) {
    const QImage image = varomint::test::rootPixels(c, area);
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != (kGround & 0xffffff)) bounds |= QRect(x, y, 1, 1);
    return bounds.translated(area.topLeft());
}

const char* styleName(FolderViewStyle style) {
    switch (style) {
    case FolderViewStyle::list: return "list";
    case FolderViewStyle::grid: return "grid";
    case FolderViewStyle::accordion: return "accordion";
    }
    return "?";
}

class X11FolderViews : public ::testing::TestWithParam<std::tuple<FolderViewStyle, bool>> {};

INSTANTIATE_TEST_SUITE_P(Styles, X11FolderViews,
                         ::testing::Combine(::testing::Values(FolderViewStyle::list, FolderViewStyle::grid,
                                                              FolderViewStyle::accordion),
                                            ::testing::Bool()),
                         [](const auto& paramInfo) {
                             return std::string(styleName(std::get<0>(paramInfo.param))) +
                                    (std::get<1>(paramInfo.param) ? "_composited" : "_plain");
                         });

TEST_P(X11FolderViews, AClickShowsTheFolderOverTheDesktopAndANewFileReachesIt) {
    const auto [style, composited] = GetParam();
    XSession x;
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    xcb_connection_t* c = xcb_connect(x.display().toLatin1().constData(), nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(c, &xcb_disconnect);
    ASSERT_FALSE(xcb_connection_has_error(c));
    if (composited) {
        ASSERT_NE(x.start(QStringLiteral("xcompmgr"), {QStringLiteral("-c")}), nullptr) << "xcompmgr is installed";
        ASSERT_TRUE(waitFor([&] { return compositingManagerRuns(c); }, 10s));
    }
    ASSERT_NE(x.startTestWindow(QStringLiteral("Desktop"), QStringLiteral("#3070a0"), QRect(0, 0, 1600, 1200)), nullptr);
    QRgb seen = 0;
    ASSERT_TRUE(waitFor([&] {
        const QImage probe = varomint::test::rootPixels(c, QRect(800, 1190, 1, 1));
        seen = probe.isNull() ? 0 : probe.pixel(0, 0);
        return !probe.isNull() && (probe.pixel(0, 0) & 0xffffff) == (kGround & 0xffffff);
    }, 20s)) << "the desktop is shown: " << std::hex << seen;

    varomint::test::ProgramHome home;
    ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
    const QString folder = home.filePath(QStringLiteral("Projects"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Drafts")));
    const auto put = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder + u'/' + name);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(put(QStringLiteral("notes.txt"), "Things to do"));
    ASSERT_TRUE(put(QStringLiteral("report 2.pdf"), "%PDF-1.4"));
    QImage picture(96, 64, QImage::Format_RGB32);
    picture.fill(QColor(230, 160, 40));
    ASSERT_TRUE(picture.save(folder + QStringLiteral("/sunset.png")));

    const varomint::DockItem pinned(varomint::DockItem::Folder{.path = folder, .name = QStringLiteral("Projects")});
    const varomint::DockProfile profile(QStringLiteral("home"), QStringLiteral("Home"), varomint::DockConfiguration{{pinned}});
    ASSERT_TRUE(home.writeSettings({{K::dockProfiles().name(), varomint::StoredForm<QList<varomint::DockProfile>>::encode({profile})},
                                    {K::activeProfileId().name(), profile.id},
                                    {K::showRunningApps().name(), false},
                                    {K::showDockEndTrash().name(), false},
                                    {K::showProfileButton().name(), false},
                                    // The desktop stand-in covers the screen.
                                    {QStringLiteral("hideInFullscreen"), false},
                                    {QStringLiteral("hideInFullscreenMaximizedWindows"), false},
                                    {K::folderClickShowsContents().name(), true},
                                    {K::folderViewStyle().name(), varomint::StoredForm<FolderViewStyle>::encode(style)}}));
    ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QStringLiteral("800"), QStringLiteral("300")}));
    const auto program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
    ASSERT_NE(program, nullptr);
    // The dock as drawn along the bottom, once it has come to rest (a compositing manager draws
    // the translucent window unshaped, so the screen is read rather than the window's shape).
    const QRect bottom(0, 1200 - 260, 1600, 260);
    QRect dock;
    ASSERT_TRUE(waitFor([&] {
        const QRect now = drawnBounds(c, bottom);
        const bool settledDock = !now.isEmpty() && now == dock;
        dock = now;
        return settledDock;
    }, 30s, 500ms)) << "the program draws its dock";
    const std::optional<QRect> outline = dock;

    // The panel opens above the dock: the region there shows the desktop until it does.
    const QRect above(outline->center().x() - 400, std::max(0, outline->top() - 620), 800,
                      std::min(600, outline->top() - 20));
    ASSERT_GT(above.height(), 200);
    const int before = coverage(varomint::test::rootPixels(c, above)).drawn;
    const QPoint tile = outline->center();
    ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QString::number(tile.x()), QString::number(tile.y())}));
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(x.xdotool({QStringLiteral("click"), QStringLiteral("1")}));

    // The accordion's column of slots covers far less than a panel does.
    const int opening = style == FolderViewStyle::accordion ? 4000 : 20000;
    QImage shown;
    const bool opened = waitFor([&] {
        shown = varomint::test::rootPixels(c, above);
        return coverage(shown).drawn > before + opening;
    }, 15s);
    const std::string name = std::string("folderviews-") + styleName(style) + (composited ? "-composited" : "-plain");
    if (!opened) x.screenshot(QString::fromStdString(name + "-unopened"));
    ASSERT_TRUE(opened) << "a click on the folder's tile shows its panel above the dock: " << before << " then "
                        << coverage(shown).drawn;
    ASSERT_TRUE(waitFor([&] {
        const QImage now = varomint::test::rootPixels(c, above);
        const bool same = now == shown;
        shown = now;
        return same;
    }, 10s, 300ms)) << "the panel comes to rest";
    const Coverage drawn = coverage(shown);
    EXPECT_LT(drawn.black * 10, drawn.drawn) << "the panel is drawn, not a black box";
    x.screenshot(QString::fromStdString(name));
    if (style == FolderViewStyle::accordion && !composited) {
        // The accordion draws no panel behind its column of slots: without a compositing manager
        // (which shades around the whole window) beside the column the screen shows the desktop.
        const QRect fan = drawnBounds(c, above);
        EXPECT_LT(fan.width(), 160) << "only the column is drawn: " << fan.width() << " x " << fan.height();
        EXPECT_LT(drawn.drawn * 3, fan.width() * fan.height() * 2) << "the column's slots, not a filled box";
    }

    // A file made while the panel shows reaches it: the panel's picture changes.
    ASSERT_TRUE(put(QStringLiteral("agenda.txt"), "Monday"));
    EXPECT_TRUE(waitFor([&] { return varomint::test::rootPixels(c, above) != shown; }, 10s))
        << "the new file reaches the open panel";
    std::this_thread::sleep_for(800ms);
    x.screenshot(QString::fromStdString(name + "-updated"));
}

}  // namespace
