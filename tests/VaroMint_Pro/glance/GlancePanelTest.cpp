#include "GlanceFixture.h"

#include "VaroMint_Pro/previews/glance/GlancePanelContent.h"
#include "VaroMint_Pro/previews/glance/GlancePanelState.h"


namespace glance_test {
namespace {

using varomint::GlancePanelContent;
using varomint::GlancePanelState;
using varomint::WindowPreview;

platform::Screen screenOfWidth(double width) {
    platform::Screen s;
    s.objectId = 7;
    s.frame = QRectF(0, 0, width, 800);
    s.visibleFrame = QRectF(0, 0, width, 775);
    return s;
}

WindowPreview preview(qint64 windowId) {
    WindowPreview p;
    p.id = WindowPreview::makeID(QStringLiteral("com.apple.Safari"), windowId);
    p.windowId = windowId;
    return p;
}

// How often a signal was emitted since the counter was made.
template <typename Signal>
std::shared_ptr<int> counter(GlancePanelState& state, Signal signal) {
    auto count = std::make_shared<int>(0);
    QObject::connect(&state, signal, &state, [count] { ++*count; });
    return count;
}

TEST(GlancePanelState, NotifiesOnlyOnChangeExceptForThePreviews) {
    GlancePanelState state;
    const auto selected = counter(state, &GlancePanelState::selectedWindowIdChanged);
    const auto previews = counter(state, &GlancePanelState::previewsChanged);
    const auto name = counter(state, &GlancePanelState::appNameChanged);
    const auto header = counter(state, &GlancePanelState::showsHeaderChanged);
    const auto screen = counter(state, &GlancePanelState::screenChanged);

    state.setSelectedWindowId(4);
    state.setSelectedWindowId(4);
    state.setSelectedWindowId(std::nullopt);
    state.setSelectedWindowId(std::nullopt);
    EXPECT_EQ(*selected, 2);
    state.setPreviews({preview(1)});
    state.setPreviews({preview(1)});  // equal, still a change
    EXPECT_EQ(*previews, 2);
    state.setAppName(QStringLiteral("Safari"));
    state.setAppName(QStringLiteral("Safari"));
    state.setShowsHeader(false);  // the start value
    state.setScreen(screenOfWidth(1000));
    state.setScreen(screenOfWidth(1000));
    EXPECT_EQ(*name, 1);
    EXPECT_EQ(*header, 0);
    EXPECT_EQ(*screen, 1);
    state.removePreviews(1);
    EXPECT_TRUE(state.previews().isEmpty());
    EXPECT_EQ(*previews, 3);
}

TEST(GlancePanelContent, ViewportLimitIsTheSmallerOf1200AndMostOfTheScreen) {
    EXPECT_DOUBLE_EQ(GlancePanelContent::maxViewportWidth(screenOfWidth(1000)), 850);
    EXPECT_DOUBLE_EQ(GlancePanelContent::maxViewportWidth(screenOfWidth(2000)), 1200);
}

// A drawing of a known size.
class SizedView : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {300, 200}; }
};

TEST(GlancePanelContent, DrawsTheStateThroughThePreviewPanelAndNothingWithoutAScreen) {
    platform::test::SimScope sim;
    GlancePanelState state;
    state.setPreviews({preview(11), preview(12)});
    int made = 0;
    varomint::WindowPreviewPanelContent* drawn = nullptr;
    auto factory = [&](varomint::WindowPreviewPanelContent& model, QWidget* parent) {
        ++made;
        drawn = &model;
        return std::unique_ptr<QWidget>(std::make_unique<SizedView>(parent));
    };
    std::vector<qint64> clicked;
    varomint::GlancePanelCallbacks callbacks;
    callbacks.onWindowSelected = [&](qint64 id) { clicked.push_back(id); };
    GlancePanelContent content(state, nullptr, callbacks, factory);

    // Previews but no screen: nothing.
    EXPECT_EQ(made, 0);
    EXPECT_EQ(content.model(), nullptr);
    EXPECT_EQ(content.sizeHint(), QSize(0, 0));

    state.setScreen(screenOfWidth(1000));
    state.setShowsHeader(true);
    state.setSelectedWindowId(12);
    ASSERT_EQ(made, 1);
    ASSERT_EQ(drawn, content.model());
    const varomint::WindowPreviewPanelInputs& in = drawn->inputs();
    EXPECT_EQ(in.configuration.context, varomint::PreviewContext::glance);
    EXPECT_EQ(in.layout, varomint::WindowPreviewPanelLayout::strip);
    EXPECT_DOUBLE_EQ(in.compactWidth, 240);
    EXPECT_EQ(in.maxViewportWidth, 850);
    EXPECT_FALSE(in.fitsCompactContentHeight);
    EXPECT_EQ(in.keyboardInputRouter, nullptr);
    EXPECT_EQ(in.navController, nullptr);
    EXPECT_TRUE(in.highlightColors.isEmpty());
    EXPECT_TRUE(in.showsHeader);
    EXPECT_EQ(in.selectedWindowId, 12);
    EXPECT_EQ(drawn->selectedIndex(), 1);
    EXPECT_EQ(drawn->visibleWindowIds(), (QList<qint64>{11, 12}));
    EXPECT_EQ(content.sizeHint(), QSize(300, 200));

    // The panel's callbacks are glance's.
    drawn->callbacks().onWindowSelected(11);
    EXPECT_EQ(clicked, std::vector<qint64>{11});

    // A purge leaves the view's model but draws nothing.
    state.setScreen(std::nullopt);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(content.sizeHint(), QSize(0, 0));
}

}  // namespace
}  // namespace glance_test
