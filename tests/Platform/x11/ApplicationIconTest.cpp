#include "X11Fixture.h"
#include "fixtures/x11/XReplies.h"

#include "Platform/x11/ApplicationIcon.h"
#include "Platform/x11/WindowIcon.h"

#include <QDir>
#include <QIcon>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <xcb/xcb.h>
#include <xcb/xcb_icccm.h>

#include <vector>

namespace varomint::test {
namespace {

using platform::x11::ApplicationIcon;
using platform::x11::WindowIcon;

constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kGreen = 0xff00ff00;
constexpr QRgb kBlue = 0xff0000ff;

// A _NET_WM_ICON value: one square icon of each size, filled with its colour.
std::vector<quint32> netWmIcon(const QList<std::pair<quint32, QRgb>>& icons) {
    std::vector<quint32> out;
    for (const auto& [size, color] : icons) {
        out.push_back(size);
        out.push_back(size);
        out.insert(out.end(), size_t(size) * size, color);
    }
    return out;
}

QRgb middle(const QImage& image) { return image.pixel(image.width() / 2, image.height() / 2); }

// Of the icons a window lists, the smallest that is big enough, else the largest.
TEST(WindowIcon, TheNetWmIconNearestTheSizeFromAboveIsTaken) {
    const std::vector<quint32> three = netWmIcon({{16, kRed}, {48, kGreen}, {256, kBlue}});
    struct Case {
        int size;
        QRgb color;
    };
    for (const Case& c : QList<Case>{{128, kBlue}, {32, kGreen}, {48, kGreen}, {8, kRed}, {512, kBlue}}) {
        SCOPED_TRACE(c.size);
        const QImage icon = WindowIcon::fromNetWmIcon(three.data(), qsizetype(three.size()), c.size);
        ASSERT_EQ(icon.size(), QSize(c.size, c.size));
        EXPECT_EQ(middle(icon), c.color);
    }
    // A value cut short keeps the whole icons before the cut; one with none whole gives none.
    std::vector<quint32> cut = netWmIcon({{16, kRed}, {48, kGreen}});
    cut.resize(cut.size() - 1);
    EXPECT_EQ(middle(WindowIcon::fromNetWmIcon(cut.data(), qsizetype(cut.size()), 128)), kRed);
    EXPECT_TRUE(WindowIcon::fromNetWmIcon(cut.data(), 2 + 16 * 16 - 1, 128).isNull());
    const std::vector<quint32> empty{0, 0};
    EXPECT_TRUE(WindowIcon::fromNetWmIcon(empty.data(), 2, 128).isNull());
}

// An application's icon: the theme's, else its window's, else the generic one.
TEST(ApplicationIcon, TheThemeThenTheWindowThenTheGenericIcon) {
    QTemporaryDir themes;
    ASSERT_TRUE(themes.isValid());
    const QString theme = themes.filePath("varomint-test");
    ASSERT_TRUE(QDir().mkpath(theme + "/48x48/apps"));
    QFile index(theme + "/index.theme");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=VaroMint test\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
    index.close();
    QImage themed(48, 48, QImage::Format_ARGB32);
    themed.fill(kGreen);
    ASSERT_TRUE(themed.save(theme + "/48x48/apps/example-terminal.png"));
    QImage file(64, 64, QImage::Format_ARGB32);
    file.fill(kBlue);
    ASSERT_TRUE(file.save(themes.filePath("own-icon.png")));

    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    const auto restore = qScopeGuard([&] {
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(themeName);
    });
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName("varomint-test");

    QImage window(32, 32, QImage::Format_ARGB32_Premultiplied);
    window.fill(kRed);
    struct Case {
        QString iconName;
        bool windowHasIcon;
        std::optional<QRgb> color;  // none: the generic icon
    };
    const QList<Case> cases{
        {"example-terminal", true, kGreen},
        {themes.filePath("own-icon.png"), true, kBlue},
        {"not-in-the-theme", true, kRed},
        {themes.filePath("missing.png"), true, kRed},
        {"", true, kRed},
        {"not-in-the-theme", false, std::nullopt},
    };
    const QImage generic = ApplicationIcon::generic(128);
    ASSERT_EQ(generic.size(), QSize(128, 128));
    EXPECT_GT(qAlpha(middle(generic)), 0) << "the generic icon is drawn";
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.iconName));
        int asked = 0;
        const QImage icon = ApplicationIcon::resolve(c.iconName, [&] {
            ++asked;
            return c.windowHasIcon ? window : QImage();
        }, 128);
        ASSERT_FALSE(icon.isNull());
        if (c.color) EXPECT_EQ(middle(icon), *c.color);
        else EXPECT_EQ(icon, generic);
        // The windows are asked only when the theme has nothing.
        EXPECT_EQ(asked, c.color == kGreen || c.color == kBlue ? 0 : 1);
    }
}

// Windows the test makes itself on the server, with the icons it gives them.
class WindowIconRead : public X11Fixture {
protected:
    void SetUp() override {
        X11Fixture::SetUp();
        c_ = xcb_connect(qPrintable(x.display()), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(c_));
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    }
    void TearDown() override {
        if (c_) xcb_disconnect(c_);
        X11Fixture::TearDown();
    }

    xcb_window_t window() {
        const xcb_window_t w = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, screen_->root, 0, 0, 50, 50, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen_->root_visual, 0, nullptr);
        return w;
    }
    void setNetWmIcon(xcb_window_t w, const std::vector<quint32>& value) {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL, 32,
                            uint32_t(value.size()), value.data());
    }
    // A 16 × 16 bitmap, all set, with a mask of its left half.
    void setHintsIcon(xcb_window_t w) {
        const xcb_pixmap_t icon = bitmap(16);
        const xcb_pixmap_t mask = bitmap(8);
        xcb_icccm_wm_hints_t hints{};
        xcb_icccm_wm_hints_set_icon_pixmap(&hints, icon);
        xcb_icccm_wm_hints_set_icon_mask(&hints, mask);
        xcb_icccm_set_wm_hints(c_, w, &hints);
    }
    bool sync() { return owned(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)) != nullptr; }

    xcb_connection_t* c_ = nullptr;

private:
    xcb_atom_t atom(const char* name) { return internAtom(c_, name); }
    // A 16 × 16 bitmap whose first `setColumns` columns are set.
    xcb_pixmap_t bitmap(int setColumns) {
        const xcb_pixmap_t p = xcb_generate_id(c_);
        xcb_create_pixmap(c_, 1, p, screen_->root, 16, 16);
        const xcb_gcontext_t gc = xcb_generate_id(c_);
        uint32_t values[] = {0};
        xcb_create_gc(c_, gc, p, XCB_GC_FOREGROUND, values);
        const xcb_rectangle_t all{0, 0, 16, 16};
        xcb_poly_fill_rectangle(c_, p, gc, 1, &all);
        values[0] = 1;
        xcb_change_gc(c_, gc, XCB_GC_FOREGROUND, values);
        const xcb_rectangle_t set{0, 0, uint16_t(setColumns), 16};
        xcb_poly_fill_rectangle(c_, p, gc, 1, &set);
        xcb_free_gc(c_, gc);
        return p;
    }

    xcb_screen_t* screen_ = nullptr;
};

TEST_F(WindowIconRead, TheNetWmIconThenTheHintsPixmapWithItsMask) {
    const xcb_window_t both = window();
    setNetWmIcon(both, netWmIcon({{32, kRed}}));
    setHintsIcon(both);
    const xcb_window_t hintsOnly = window();
    setHintsIcon(hintsOnly);
    const xcb_window_t none = window();
    ASSERT_TRUE(sync());
    platform::x11::X11Connection& connection = areas.session->connection();

    EXPECT_EQ(middle(WindowIcon::read(connection, both, 64)), kRed);
    // The bitmap is drawn black where set, and only where its mask reaches.
    const QImage fromHints = WindowIcon::read(connection, hintsOnly, 16);
    ASSERT_EQ(fromHints.size(), QSize(16, 16));
    EXPECT_EQ(fromHints.pixel(2, 8), 0xff000000u);
    EXPECT_EQ(qAlpha(fromHints.pixel(13, 8)), 0);
    EXPECT_TRUE(WindowIcon::read(connection, none, 64).isNull());
}

}  // namespace
}  // namespace varomint::test
