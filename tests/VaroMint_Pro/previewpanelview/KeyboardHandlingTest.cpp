#include "PanelFixture.h"

#include "Platform/sim/SimKeyboard.h"
#include "VaroMint_Pro/previews/panel/PreviewPanelKeyboardHandler.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContentView.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"

namespace previewpanelview_test {
namespace {

using varomint::KeyboardInputRouter;
using varomint::PreviewPanelKeyTargetSnapshot;
using varomint::WindowPreview;

// The default bindings: Q closes, M minimizes, F toggles full screen.
constexpr std::uint16_t kM = 46;
constexpr std::uint16_t kF = 3;
constexpr std::uint16_t kA = 0;
constexpr std::uint16_t kLeftArrow = 123;
constexpr std::uint16_t kEscape = 53;
constexpr std::uint16_t kLeftShift = 56;

class KeyboardTest : public PanelTest {
protected:
    KeyboardTest() { set(K::enableWindowPreviews(), true); }

    WindowPreviewPanelContent& keyedPanel(std::optional<qint64> selectedWindowId = std::nullopt) {
        WindowPreviewPanelInputs inputs = inputsFor(mailPreviews());
        inputs.keyboardInputRouter = &router;
        inputs.selectedWindowId = selectedWindowId;
        return makePanel(inputs);
    }
    // A key press as the user types it; true when an application received it.
    bool press(std::uint16_t key) {
        const qsizetype before = sim.journal().count(QStringLiteral("input.keyDelivered"));
        sim.keyboard().keyDown(key);
        const bool delivered = sim.journal().count(QStringLiteral("input.keyDelivered")) > before;
        sim.keyboard().keyUp(key);
        advance(2s);
        return delivered;
    }
    int panelHandlers() const {
        int n = 0;
        for (const auto& handler : router.handlers()) n += handler.priority == KeyboardInputRouter::Priority::panel;
        return n;
    }

    KeyboardInputRouter router{sim.platform()};
};

TEST_F(KeyboardTest, ABoundKeyActsOnTheSelectedPreviewAndIsConsumed) {
    WindowPreviewPanelContent& content = keyedPanel(kInbox);
    varomint::registerKeyboardHandler(content, recording());
    EXPECT_FALSE(press(kM));
    EXPECT_TRUE(minimized(kInbox));
    // Other keys go on to the next handler and the application.
    for (std::uint16_t key : {kA, kLeftArrow, kEscape}) EXPECT_TRUE(press(key)) << key;
    // Held modifiers do not matter.
    sim.keyboard().pressModifier(kLeftShift);
    EXPECT_FALSE(press(kF));
    sim.keyboard().releaseModifier(kLeftShift);
    EXPECT_TRUE(desk().window(kInbox)->fullScreen);
}

TEST_F(KeyboardTest, WithoutATargetOrWithKeysOffTheKeyGoesOn) {
    WindowPreviewPanelContent& content = keyedPanel();
    varomint::registerKeyboardHandler(content, recording());
    EXPECT_TRUE(press(kM));
    EXPECT_FALSE(minimized(kInbox));

    *content.state().keyHoveredPreviewId = withIdOf(kInbox);
    set(K::enableKeyboardShortcuts(), false);
    varomint::registerKeyboardHandler(content, recording());
    EXPECT_TRUE(press(kM));
    set(K::enableKeyboardShortcuts(), true);
    set(K::enableWindowPreviews(), false);
    varomint::registerKeyboardHandler(content, recording());
    EXPECT_TRUE(press(kM));
    EXPECT_FALSE(minimized(kInbox));

    // A panel without a router registers nothing.
    WindowPreviewPanelContent& unrouted = makePanel(inputsFor(mailPreviews()));
    varomint::registerKeyboardHandler(unrouted, recording());
    EXPECT_FALSE(unrouted.state().keyRegistration.has_value());
}

TEST_F(KeyboardTest, TheTargetFallsThroughSelectionNavigationAndHover) {
    FakeNavigation nav;
    nav.requested = 4;
    const QList<WindowPreview> list = mailPreviews();
    PreviewPanelKeyTargetSnapshot snapshot{list, std::nullopt, 4, &nav, std::make_shared<std::optional<QString>>()};
    const auto target = [&] {
        const auto found = varomint::keyboardActionTarget(snapshot);
        return found ? found->windowId : -1;
    };
    EXPECT_EQ(target(), -1);
    *snapshot.keyHoveredPreviewId = list[1].id;
    EXPECT_EQ(target(), kDraft);
    for (int outside : {-1, 2, 7}) {
        nav.selected = outside;
        EXPECT_EQ(target(), kDraft) << outside;
    }
    nav.selected = 0;
    EXPECT_EQ(target(), kInbox);
    nav.requested = 3;  // another icon's popover
    EXPECT_EQ(target(), kDraft);
    snapshot.selectedWindowId = 4242;  // matches nothing: on to navigation, then hover
    EXPECT_EQ(target(), kDraft);
    snapshot.selectedWindowId = kInbox;
    EXPECT_EQ(target(), kInbox);
    *snapshot.keyHoveredPreviewId = QStringLiteral("not shown");
    snapshot.selectedWindowId.reset();
    EXPECT_EQ(target(), -1);
    snapshot.previews.clear();
    snapshot.selectedWindowId = kInbox;
    EXPECT_EQ(target(), -1);
}

TEST_F(KeyboardTest, TheViewRegistersOnScreenAnewForEachListAndCancelsWhenGone) {
    WindowPreviewPanelContent& content = keyedPanel(kDraft);
    auto view = std::make_unique<varomint::WindowPreviewPanelContentView>(content);
    EXPECT_EQ(panelHandlers(), 0);
    view->show();
    EXPECT_EQ(panelHandlers(), 1);
    const QUuid first = content.state().keyRegistration->id();

    // Draft leaves the list: a new snapshot, which no longer finds the selection.
    WindowPreviewPanelInputs inputs = content.inputs();
    inputs.externallyRemovedPreviewIds = {withIdOf(kDraft)};
    content.setInputs(inputs);
    EXPECT_EQ(panelHandlers(), 1);
    EXPECT_NE(content.state().keyRegistration->id(), first);
    EXPECT_TRUE(press(kM));
    EXPECT_FALSE(minimized(kInbox));

    *content.state().keyHoveredPreviewId = withIdOf(kInbox);
    view->hide();
    EXPECT_EQ(panelHandlers(), 0);
    EXPECT_FALSE(content.state().keyRegistration.has_value());
    EXPECT_FALSE(content.state().keyHoveredPreviewId->has_value());
    EXPECT_TRUE(press(kM));
    EXPECT_FALSE(minimized(kInbox));
}

}  // namespace
}  // namespace previewpanelview_test
