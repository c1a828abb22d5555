#include "tests/VaroMint_Pro/previews/PreviewServiceFixture.h"

#include "VaroMint_Pro/previews/panel/PreviewNavigationSource.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"


namespace previewpanel_test {
namespace {

using previews_test::PreviewServiceTest;
using varomint::PreviewAction;
using varomint::PreviewContext;
using varomint::PreviewElementVisibility;
using varomint::WindowPreview;
using varomint::WindowPreviewPanelCallbacks;
using varomint::WindowPreviewPanelContent;
using varomint::WindowPreviewPanelInputs;
using varomint::WindowPreviewPanelLayout;
using Container = WindowPreviewPanelContent::Container;
using Area = WindowPreviewPanelContent::PreviewsArea;

WindowPreview preview(qint64 windowId, std::optional<QSize> imageSize = std::nullopt) {
    WindowPreview p;
    p.windowId = windowId;
    p.id = WindowPreview::makeID(QStringLiteral("com.example.app"), windowId);
    if (imageSize) p.image = QImage(*imageSize, QImage::Format_ARGB32);
    return p;
}

QList<WindowPreview> previews(int count) {
    QList<WindowPreview> list;
    for (int i = 1; i <= count; ++i) list.append(preview(i));
    return list;
}

WindowPreviewPanelInputs inputsWith(std::optional<QList<WindowPreview>> source) {
    WindowPreviewPanelInputs inputs;
    inputs.sourcePreviews = std::move(source);
    inputs.configuration.cardWidth = 200;
    return inputs;
}

class FixedNavigation final : public varomint::PreviewNavigationSource {
public:
    std::optional<int> popoverRequestIndex() const override { return 3; }
    std::optional<int> selectedWindowIndex() const override { return 7; }
};

TEST(PreviewPanelContent, PlaceholdersAndContainers) {
    const struct {
        const char* name;
        std::optional<QList<WindowPreview>> source;
        WindowPreviewPanelLayout layout;
        qint64 compactThreshold;
        QSet<QString> removed;
        Container container;
        Area area;
    } cases[] = {
        {"loading strip", std::nullopt, WindowPreviewPanelLayout::strip, 0, {}, Container::strip, Area::loading},
        {"loading grid", std::nullopt, WindowPreviewPanelLayout::grid, 0, {}, Container::strip, Area::loading},
        {"empty strip", QList<WindowPreview>{}, WindowPreviewPanelLayout::strip, 0, {}, Container::strip, Area::empty},
        {"empty grid", QList<WindowPreview>{}, WindowPreviewPanelLayout::grid, 0, {}, Container::strip, Area::empty},
        {"all removed", previews(2), WindowPreviewPanelLayout::strip, 0,
         {preview(1).id, preview(2).id}, Container::strip, Area::empty},
        {"grid", previews(2), WindowPreviewPanelLayout::grid, 1, {}, Container::grid, Area::previews},
        {"threshold 0 never compact", previews(9), WindowPreviewPanelLayout::strip, 0, {}, Container::strip, Area::previews},
        {"threshold 3, three previews", previews(3), WindowPreviewPanelLayout::strip, 3, {}, Container::compactList, Area::previews},
        {"threshold 3, two previews", previews(2), WindowPreviewPanelLayout::strip, 3, {}, Container::strip, Area::previews},
        {"threshold 3, one of four removed", previews(4), WindowPreviewPanelLayout::strip, 3,
         {preview(4).id}, Container::compactList, Area::previews},
    };
    for (const auto& c : cases) {
        WindowPreviewPanelInputs inputs = inputsWith(c.source);
        inputs.layout = c.layout;
        inputs.configuration.compactThreshold = c.compactThreshold;
        inputs.externallyRemovedPreviewIds = c.removed;
        const WindowPreviewPanelContent content(inputs, {});
        EXPECT_EQ(content.container(), c.container) << c.name;
        EXPECT_EQ(content.previewsArea(), c.area) << c.name;
    }
}

TEST(PreviewPanelContent, HeaderAndPadding) {
    WindowPreviewPanelInputs inputs = inputsWith(QList<WindowPreview>{});
    inputs.configuration.showsAppHeader = true;
    WindowPreviewPanelContent content(inputs, {});
    EXPECT_TRUE(content.showsApplicationHeader());
    EXPECT_EQ(content.previewsAreaPadding(), QMarginsF(10, 4, 10, 10));
    EXPECT_EQ(content.headerIconSize(), 22);

    inputs.showsHeader = false;
    inputs.configuration.appHeaderIconSize = 30;
    content.setInputs(inputs);
    EXPECT_FALSE(content.showsApplicationHeader());
    EXPECT_EQ(content.previewsAreaPadding(), QMarginsF(10, 10, 10, 10));
    EXPECT_EQ(content.headerIconSize(), 30);

    inputs.layout = WindowPreviewPanelLayout::grid;
    content.setInputs(inputs);
    EXPECT_EQ(content.previewsAreaPadding(), QMarginsF());
}

TEST(PreviewPanelContent, RemovalHidesAtOnceAndReportsTheNewIds) {
    WindowPreviewPanelContent content(inputsWith(previews(3)), {});
    int idsChanged = 0;
    QObject::connect(&content, &WindowPreviewPanelContent::visibleWindowIdsChanged, [&] { ++idsChanged; });

    WindowPreviewPanelInputs inputs = content.inputs();
    inputs.externallyRemovedPreviewIds = {preview(2).id};
    content.setInputs(inputs);
    EXPECT_EQ(content.visibleWindowIds(), (QList<qint64>{1, 3}));
    EXPECT_EQ(idsChanged, 1);

    content.removeLocally(preview(1).id);
    EXPECT_EQ(content.visibleWindowIds(), (QList<qint64>{3}));
    EXPECT_EQ(idsChanged, 2);

    // Same ids: nothing to register anew.
    inputs.appName = QStringLiteral("Renamed");
    content.setInputs(inputs);
    content.removeLocally(preview(1).id);
    EXPECT_EQ(idsChanged, 2);
    // Local removals outlive new inputs.
    inputs.externallyRemovedPreviewIds.clear();
    content.setInputs(inputs);
    EXPECT_EQ(content.visibleWindowIds(), (QList<qint64>{2, 3}));
}

TEST(PreviewPanelContent, Selection) {
    FixedNavigation navigation;
    WindowPreviewPanelInputs inputs = inputsWith(previews(3));
    inputs.navController = &navigation;
    inputs.keyboardIndex = 3;
    WindowPreviewPanelContent content(inputs, {});
    // The navigation's index is taken as it is, even outside the list.
    EXPECT_EQ(content.selectedIndex(), 7);

    inputs.keyboardIndex = 2;
    content.setInputs(inputs);
    EXPECT_EQ(content.selectedIndex(), std::nullopt);

    inputs.keyboardIndex = 3;
    inputs.selectedWindowId = 2;
    content.setInputs(inputs);
    EXPECT_EQ(content.selectedIndex(), 1);

    // An absent window gives no selection; the navigation is not asked.
    inputs.selectedWindowId = 99;
    content.setInputs(inputs);
    EXPECT_EQ(content.selectedIndex(), std::nullopt);
}

TEST(PreviewPanelContent, ImageSizes) {
    const struct {
        WindowPreview preview;
        bool dynamic;
        QSizeF size;
    } cases[] = {
        {preview(5, QSize(1600, 900)), true, {200, 112.5}},
        {preview(5, QSize(900, 1600)), true, {70.3125, 125}},
        {preview(5, QSize(1600, 900)), false, {200, 125}},
        {preview(-5, QSize(1600, 900)), true, {200, 125}},
        {preview(5), true, {200, 125}},
        {preview(5, QSize(0, 0)), true, {200, 125}},
    };
    for (const auto& c : cases) {
        WindowPreviewPanelInputs inputs = inputsWith(QList<WindowPreview>{c.preview});
        inputs.configuration.dynamicImageSizing = c.dynamic;
        const WindowPreviewPanelContent content(inputs, {});
        EXPECT_EQ(content.previewImageSize(c.preview), c.size) << c.preview.windowId << " " << c.dynamic;
    }
}

TEST(PreviewPanelContent, ActionsAndVisibility) {
    WindowPreviewPanelInputs inputs = inputsWith(previews(1));
    inputs.configuration.enabledActionOrder = {PreviewAction::close, PreviewAction::close, PreviewAction::minimize,
                                               PreviewAction::hide, PreviewAction::quit, PreviewAction::maximize,
                                               PreviewAction::fullscreen, PreviewAction::toggleMinimize};
    inputs.configuration.buttonVisibility = PreviewElementVisibility::onHover;
    WindowPreviewPanelContent content(inputs, {});
    EXPECT_EQ(content.previewActions(preview(1)),
              (QList<PreviewAction>{PreviewAction::close, PreviewAction::minimize, PreviewAction::hide,
                                    PreviewAction::quit, PreviewAction::maximize}));
    EXPECT_EQ(content.previewActions(preview(-1234)), QList<PreviewAction>{PreviewAction::quit});
    EXPECT_TRUE(content.hoverRevealsButtons(preview(1)));

    inputs.configuration.enabledActionOrder.clear();
    content.setInputs(inputs);
    EXPECT_FALSE(content.hoverRevealsButtons(preview(1)));

    const std::optional<QString> title = QStringLiteral("Inbox");
    const struct {
        PreviewContext context;
        bool header;
        bool showTitle;
        PreviewElementVisibility visibility;
        std::optional<QString> title;
        bool revealsOnHover, shownIdle, shownHovered;
    } cases[] = {
        {PreviewContext::altTabWindowSwitcher, true, false, PreviewElementVisibility::hidden, std::nullopt, false, true, true},
        {PreviewContext::dockPreview, true, true, PreviewElementVisibility::onHover, title, true, false, true},
        {PreviewContext::dockPreview, false, true, PreviewElementVisibility::always, title, false, true, true},
        {PreviewContext::dockPreview, false, true, PreviewElementVisibility::dimmedOnHover, title, false, true, true},
        {PreviewContext::dockPreview, false, true, PreviewElementVisibility::hidden, title, false, false, false},
        {PreviewContext::dockPreview, false, false, PreviewElementVisibility::always, title, false, false, false},
        {PreviewContext::glance, false, true, PreviewElementVisibility::onHover, std::nullopt, false, false, false},
    };
    for (const auto& c : cases) {
        inputs.configuration.context = c.context;
        inputs.configuration.showsAppHeader = c.header;
        inputs.configuration.showTitle = c.showTitle;
        inputs.configuration.titleVisibility = c.visibility;
        content.setInputs(inputs);
        const auto label = QStringLiteral("%1 %2 %3").arg(int(c.context)).arg(int(c.visibility)).arg(c.showTitle).toStdString();
        EXPECT_EQ(content.hoverRevealsTitle(c.title), c.revealsOnHover) << label;
        EXPECT_EQ(content.showsTitle(c.title, false), c.shownIdle) << label;
        EXPECT_EQ(content.showsTitle(c.title, true), c.shownHovered) << label;
    }
}

class PreviewPanelHeaderClick : public PreviewServiceTest {
protected:
    WindowPreviewPanelContent& panel(QList<WindowPreview> source) {
        WindowPreviewPanelCallbacks callbacks;
        callbacks.onWindowSelected = [this](qint64 id) { selected.append(id); };
        callbacks.onDismiss = [this] { ++dismissals; };
        WindowPreviewPanelInputs inputs = inputsWith(std::move(source));
        inputs.varoMintService = &svc();  // whose window library the click asks
        content = std::make_unique<WindowPreviewPanelContent>(std::move(inputs), callbacks);
        return *content;
    }

    std::unique_ptr<WindowPreviewPanelContent> content;
    QList<qint64> selected;
    int dismissals = 0;
};

TEST_F(PreviewPanelHeaderClick, ActivatesTheOwnerOfTheFirstWindowAndCloses) {
    startSettled();
    ASSERT_NE(sim.desktop().frontmostPid(), previews_test::kSafari);
    panel({preview(previews_test::kStartPage), preview(previews_test::kDocumentation)}).clickHeader();
    settle();
    EXPECT_EQ(sim.desktop().frontmostPid(), previews_test::kSafari);
    EXPECT_EQ(dismissals, 1);
    EXPECT_TRUE(selected.isEmpty());
}

TEST_F(PreviewPanelHeaderClick, PlaceholderIsSelectedNotDismissed) {
    panel({preview(-1234), preview(5)}).clickHeader();
    settle();
    EXPECT_EQ(selected, QList<qint64>{-1234});
    EXPECT_EQ(dismissals, 0);
}

TEST_F(PreviewPanelHeaderClick, GoneWindowOrEmptyListKeepsThePanelOpen) {
    startSettled();
    const qint32 front = sim.desktop().frontmostPid();
    panel({preview(424242)}).clickHeader();
    settle();
    panel({}).clickHeader();
    settle();
    EXPECT_EQ(sim.desktop().frontmostPid(), front);
    EXPECT_EQ(dismissals, 0);
    EXPECT_TRUE(selected.isEmpty());
}

}  // namespace
}  // namespace previewpanel_test
