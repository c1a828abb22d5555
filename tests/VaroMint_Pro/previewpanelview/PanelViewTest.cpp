#include "PanelFixture.h"

#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/previews/cards/WindowPreviewCard.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewList.h"
#include "VaroMint_Pro/previews/layout/PreviewGridContainer.h"
#include "VaroMint_Pro/previews/panel/PreviewPanelCardHooks.h"
#include "VaroMint_Pro/previews/panel/PreviewPanelApplicationHeader.h"
#include "VaroMint_Pro/previews/panel/PreviewPanelPlaceholder.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContentView.h"
#include "VaroMint_Pro/previews/stats/FluidGradientText.h"
#include "VaroMint_Pro/previews/stats/ProcessStatsInlineText.h"
#include "VaroMint_Pro/ui/SystemFont.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "support/PointerEvents.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>

namespace previewpanelview_test {
namespace {

using varomint::PreviewPanelApplicationHeader;
using varomint::PreviewPanelPlaceholder;
using varomint::WindowPreview;
using varomint::WindowPreviewPanelContentView;
using varomint::WindowPreviewPanelLayout;
using varomint::WindowPreviewPanelViewParts;
using Container = WindowPreviewPanelContent::Container;

// Stand-ins for the arrangements, named so a test can find them.
WindowPreviewPanelViewParts namedParts() {
    WindowPreviewPanelViewParts parts;
    const auto named = [](const char* name, QSize size) {
        return [name, size](WindowPreviewPanelContent&, QWidget* parent) {
            auto* widget = new QWidget(parent);
            widget->setObjectName(QString::fromLatin1(name));
            widget->setFixedSize(size);
            return widget;
        };
    };
    parts.gridContainer = named("grid", {500, 300});
    parts.compactList = named("compact", {300, 200});
    parts.stripArrangement = named("strip", {420, 150});
    return parts;
}

class PanelViewTest : public PanelTest {
protected:
    WindowPreviewPanelContentView& viewOf(WindowPreviewPanelInputs inputs) {
        makePanel(std::move(inputs));
        view = std::make_unique<WindowPreviewPanelContentView>(*panel, nullptr, namedParts());
        return *view;
    }
    template <typename T = QWidget>
    T* find(const char* name) { return view->findChild<T*>(QString::fromLatin1(name)); }
    std::unique_ptr<WindowPreviewPanelContentView> view;
};

TEST_F(PanelViewTest, LoadingAndEmptyStatesInBothLayouts) {
    for (WindowPreviewPanelLayout layout : {WindowPreviewPanelLayout::strip, WindowPreviewPanelLayout::grid}) {
        SCOPED_TRACE(int(layout));
        WindowPreviewPanelInputs inputs = loadingInputs();
        inputs.layout = layout;
        WindowPreviewPanelContentView& shown = viewOf(inputs);
        auto* placeholder = view->findChild<PreviewPanelPlaceholder*>();
        ASSERT_NE(placeholder, nullptr);
        EXPECT_EQ(placeholder->kind(), PreviewPanelPlaceholder::Kind::loading);
        EXPECT_EQ(placeholder->text(), QStringLiteral("Loading..."));
        EXPECT_EQ(placeholder->size(), QSize(200, 125));  // one card's place
        EXPECT_EQ(shown.shownContainer(), Container::strip);
        // Padding around the previews area: none in the grid layout.
        const QMargins expected = layout == WindowPreviewPanelLayout::grid ? QMargins() : QMargins(10, 10, 10, 10);
        EXPECT_EQ(find("previewsArea")->layout()->contentsMargins(), expected);
        EXPECT_EQ(shown.sizeHint(), QSize(200, 125).grownBy(expected));

        // Every preview removed by the owner: the empty state.
        inputs.sourcePreviews = mailPreviews();
        inputs.externallyRemovedPreviewIds = {withIdOf(kInbox), withIdOf(kDraft)};
        panel->setInputs(inputs);
        placeholder = view->findChild<PreviewPanelPlaceholder*>();
        ASSERT_NE(placeholder, nullptr);
        EXPECT_EQ(placeholder->kind(), PreviewPanelPlaceholder::Kind::empty);
        EXPECT_EQ(placeholder->text(), QStringLiteral("No windows"));
        EXPECT_EQ(find("grid"), nullptr);
        EXPECT_EQ(find("strip"), nullptr);
    }
}

TEST_F(PanelViewTest, TheContainerFollowsTheListOnEachChange) {
    WindowPreviewPanelInputs inputs = inputsFor(mailPreviews() + safariPreviews());
    inputs.configuration.compactThreshold = 3;
    inputs.compactWidth = 280;
    WindowPreviewPanelContentView& shown = viewOf(inputs);
    EXPECT_EQ(shown.shownContainer(), Container::compactList);
    ASSERT_NE(find("compact"), nullptr);
    EXPECT_NE(qobject_cast<varomint::PanelLayout*>(find("compact")->parentWidget()), nullptr);

    panel->removeLocally(withIdOf(kInbox));
    panel->removeLocally(withIdOf(kDraft));
    EXPECT_EQ(shown.shownContainer(), Container::strip);
    ASSERT_NE(find("strip"), nullptr);
    EXPECT_EQ(find("compact"), nullptr);
    EXPECT_EQ(shown.sizeHint(), QSize(440, 170));  // 10 on every edge without a header

    inputs.layout = WindowPreviewPanelLayout::grid;
    panel->setInputs(inputs);
    EXPECT_EQ(shown.shownContainer(), Container::grid);
    EXPECT_EQ(shown.sizeHint(), QSize(500, 300));

    // A hover redraws in place: the container stays the same widget.
    QWidget* before = shown.containerWidget();
    panel->setHoveredPreviewId(withIdOf(kStartPage));
    EXPECT_EQ(shown.containerWidget(), before);
}

TEST_F(PanelViewTest, TheHeaderShowsWhenBothAllowItAndItsClickActivates) {
    WindowPreviewPanelInputs inputs = inputsFor(safariPreviews());
    inputs.appName = QStringLiteral("Safari");
    inputs.appIcon = QImage(64, 64, QImage::Format_ARGB32_Premultiplied);
    inputs.configuration.showsAppHeader = true;
    inputs.showsHeader = false;
    viewOf(inputs);
    EXPECT_EQ(view->findChild<PreviewPanelApplicationHeader*>(), nullptr);

    inputs.showsHeader = true;
    panel->setInputs(inputs);
    auto* header = view->findChild<PreviewPanelApplicationHeader*>();
    ASSERT_NE(header, nullptr);
    ASSERT_NE(header->nameLabel(), nullptr);
    EXPECT_EQ(header->nameLabel()->text(), QStringLiteral("Safari"));
    EXPECT_EQ(find("appIcon")->size(), QSize(22, 22));
    EXPECT_EQ(find("previewsArea")->layout()->contentsMargins(), QMargins(10, 4, 10, 10));

    // Hovering dims it (at once with animations off).
    set(K::globalAnimationSpeed(), 4.0);
    pointer::enter(*header, QPointF(5, 5));
    EXPECT_TRUE(panel->state().isHeaderHovered);
    EXPECT_DOUBLE_EQ(header->drawnOpacity(), 0.7);

    header->resize(header->sizeHint());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(header, &press);
    QCoreApplication::sendEvent(header, &release);
    advance(1s);
    EXPECT_EQ(desk().frontmostPid(), kSafari);
    EXPECT_EQ(dismissed, 1);
}

TEST_F(PanelViewTest, TheHeaderAndThePlaceholdersWriteInTheSystemTextStyles) {
    // Sized as the cards' text is, in points of one device-independent pixel each.
    const auto same = [](const QFont& font, const QFont& style) {
        EXPECT_EQ(QFontInfo(font).pixelSize(), QFontInfo(style).pixelSize());
        EXPECT_EQ(font.weight(), style.weight());
    };
    const struct {
        PreviewPanelPlaceholder::Kind kind;
        varomint::SystemTextStyle style;
    } placeholders[] = {
        {PreviewPanelPlaceholder::Kind::loading, varomint::SystemTextStyle::caption1},
        {PreviewPanelPlaceholder::Kind::empty, varomint::SystemTextStyle::subheadline},
        {PreviewPanelPlaceholder::Kind::noMatches, varomint::SystemTextStyle::subheadline},
    };
    for (const auto& c : placeholders) {
        SCOPED_TRACE(int(c.kind));
        same(PreviewPanelPlaceholder(c.kind, 200).font(), varomint::systemFont(c.style));
    }

    WindowPreviewPanelInputs inputs = inputsFor(safariPreviews());
    inputs.appName = QStringLiteral("Safari");
    inputs.configuration.showsAppHeader = true;
    viewOf(inputs);
    auto* header = view->findChild<PreviewPanelApplicationHeader*>();
    ASSERT_NE(header, nullptr);
    ASSERT_NE(header->nameLabel(), nullptr);
    same(header->nameLabel()->font(), varomint::systemFont(varomint::SystemTextStyle::subheadline, QFont::DemiBold));
}

TEST_F(PanelViewTest, TheHeaderDrawsTheHighlightedNameAndTheFiguresWithTheProgramsParts) {
    WindowPreviewPanelInputs inputs = inputsFor(safariPreviews());
    inputs.appName = QStringLiteral("Safari");
    inputs.configuration.showsAppHeader = true;
    inputs.configuration.showsProcessStats = true;
    makePanel(inputs);
    view = std::make_unique<WindowPreviewPanelContentView>(*panel);
    auto* header = view->findChild<PreviewPanelApplicationHeader*>();
    ASSERT_NE(header, nullptr);
    EXPECT_NE(header->nameLabel(), nullptr);
    EXPECT_EQ(header->findChild<varomint::FluidGradientText*>(), nullptr);
    EXPECT_NE(header->findChild<varomint::ProcessStatsInlineText*>(), nullptr);

    // New highlight colours from the owner: the header is built anew with the gradient name.
    inputs.highlightColors = {QColor(Qt::red), QColor(Qt::blue)};
    panel->setInputs(inputs);
    header = view->findChild<PreviewPanelApplicationHeader*>();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->nameLabel(), nullptr);
    EXPECT_NE(header->findChild<varomint::FluidGradientText*>(), nullptr);
}

TEST_F(PanelViewTest, AGridReplacedUnderThePointerOutlivesTheLeaveItsCardGets) {
    // Hiding the old grid sends the card under the pointer a leave, which clears the hover; the
    // old grid, still listening, swaps its rows for a compact list while Qt is delivering that leave.
    WindowPreviewPanelInputs inputs = inputsFor(mailPreviews());
    makePanel(inputs);
    view = std::make_unique<WindowPreviewPanelContentView>(*panel);
    QCursor::setPos(view->pos() + QPoint(40, 40));
    view->show();
    sim.processQtEvents();
    inputs.layout = WindowPreviewPanelLayout::grid;  // shown under the pointer, its first card entered
    panel->setInputs(inputs);
    sim.processQtEvents();
    const QList<varomint::WindowPreviewCard*> cards = view->findChildren<varomint::WindowPreviewCard*>();
    ASSERT_TRUE(std::ranges::any_of(cards, [](const QWidget* card) { return card->underMouse(); }));

    inputs.layout = WindowPreviewPanelLayout::strip;
    inputs.configuration.compactThreshold = 2;
    panel->setInputs(inputs);
    sim.processQtEvents();
    EXPECT_NE(view->findChild<varomint::CompactPreviewList*>(), nullptr);
    EXPECT_EQ(view->findChild<varomint::PreviewGridContainer*>(), nullptr);
}

TEST_F(PanelViewTest, TheProgramsArrangementsDrawImageCardsWhoseButtonsReachTheDesktop) {
    WindowPreviewPanelInputs inputs = inputsFor(mailPreviews());
    makePanel(inputs);
    view = std::make_unique<WindowPreviewPanelContentView>(*panel);
    view->grab();  // cards are made once they can be seen, here drawn
    sim.processQtEvents();  // replaced cards go on the next turn
    EXPECT_EQ(view->findChildren<varomint::WindowPreviewCard*>().size(), 2);

    inputs.layout = WindowPreviewPanelLayout::grid;
    panel->setInputs(inputs);
    view->grab();
    sim.processQtEvents();
    EXPECT_NE(view->findChild<varomint::PreviewGridContainer*>(), nullptr);
    EXPECT_EQ(view->findChildren<varomint::WindowPreviewCard*>().size(), 2);

    inputs.layout = WindowPreviewPanelLayout::strip;
    inputs.configuration.compactThreshold = 2;
    panel->setInputs(inputs);
    EXPECT_NE(view->findChild<varomint::CompactPreviewList*>(), nullptr);

    // What a card's button and middle click run.
    const varomint::PreviewCardHooks hooks = varomint::previewPanelCardHooks(*panel);
    ASSERT_TRUE(hooks.performAction && hooks.handleMiddleClick && hooks.dragChanged && hooks.dragEnded);
    hooks.performAction(*panel, PreviewAction::minimize, panel->visiblePreviews()[0]);
    advance(2s);
    EXPECT_TRUE(minimized(kInbox));
    hooks.handleMiddleClick(*panel, panel->visiblePreviews()[0]);
    advance(3s);
    EXPECT_FALSE(desk().application(kMail).has_value());
}

}  // namespace
}  // namespace previewpanelview_test
