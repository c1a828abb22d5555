#include "X11Fixture.h"

#include "Platform/pasteboard/Pasteboard.h"

#include <xcb/xcb.h>

#include <memory>

namespace varomint::test {
namespace {

class X11PasteboardTest : public X11Fixture {};

xcb_atom_t atomNamed(xcb_connection_t* c, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(strlen(name)), name), nullptr), &free);
    return reply ? reply->atom : XCB_NONE;
}

// Another client starts a drag as every XDND source does, by taking the XdndSelection: the
// drag count moves, once for each drag; taking the clipboard is no drag.
TEST_F(X11PasteboardTest, TheDragCountFollowsTheDragsOfOtherClients) {
    platform::Pasteboard& pasteboard = *areas.pasteboard;
    xcb_connection_t* c = xcb_connect(x.display().toLatin1().constData(), nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(c, &xcb_disconnect);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t source = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, source, screen->root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, 0, nullptr);
    const xcb_atom_t dnd = atomNamed(c, "XdndSelection");
    const xcb_atom_t clipboard = atomNamed(c, "CLIPBOARD");
    const qint64 before = pasteboard.dragChangeCount();

    xcb_set_selection_owner(c, source, dnd, XCB_CURRENT_TIME);
    xcb_flush(c);
    ASSERT_TRUE(waitFor([&] { return pasteboard.dragChangeCount() == before + 1; })) << pasteboard.dragChangeCount();
    // The clipboard taken, then the next drag: only the drag counts.
    xcb_set_selection_owner(c, source, clipboard, XCB_CURRENT_TIME);
    xcb_set_selection_owner(c, source, dnd, XCB_CURRENT_TIME);
    xcb_flush(c);
    ASSERT_TRUE(waitFor([&] { return pasteboard.dragChangeCount() >= before + 2; }));
    EXPECT_EQ(pasteboard.dragChangeCount(), before + 2);
}

}  // namespace
}  // namespace varomint::test
