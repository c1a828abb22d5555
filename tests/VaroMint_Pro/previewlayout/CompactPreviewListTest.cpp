#include "LayoutTestSupport.h"

#include "VaroMint_Pro/panels/PanelContentWrapper.h"
#include "VaroMint_Pro/previews/cards/PreviewHoverRule.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewList.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewRow.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewRowModel.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "support/PointerEvents.h"

#include <QStringList>

namespace previewlayout_test {
namespace {

using varomint::CompactPreviewIconKind;
using varomint::CompactPreviewList;
using varomint::PreviewAction;
using varomint::PreviewCompactItemSize;
using varomint::PreviewCompactTextSize;
using varomint::PreviewCompactTitleFormat;
using varomint::PreviewContext;
using varomint::SystemTextStyle;
using varomint::WindowPreview;
using varomint::WindowPreviewInactiveState;
using varomint::WindowPreviewPanelCallbacks;
using varomint::WindowPreviewPanelContent;
using varomint::WindowPreviewPanelInputs;

WindowPreviewPanelInputs compactInputs(QList<WindowPreview> list) {
    WindowPreviewPanelInputs inputs;
    inputs.sourcePreviews = std::move(list);
    inputs.configuration.cardWidth = 200;
    inputs.configuration.compactThreshold = 1;
    inputs.configuration.enabledActionOrder = {PreviewAction::close, PreviewAction::minimize, PreviewAction::close};
    inputs.configuration.buttonSize = 16;
    inputs.compactWidth = 320;
    inputs.screen = screen(1440, 900);
    return inputs;
}

// Records what the rows hand on, and makes buttons that remember their actions.
struct Recorder {
    QList<qint64> selected;
    QList<qint64> hovered;
    QList<varomint::PreviewPanelRowLayout> rows;
    QList<QList<PreviewAction>> controls;
    int drags = 0;

    WindowPreviewPanelCallbacks callbacks() {
        WindowPreviewPanelCallbacks c;
        c.onWindowSelected = [this](qint64 id) { selected.append(id); };
        c.onWindowHovered = [this](qint64 id) { hovered.append(id); };
        c.onRowLayoutChange = [this](const varomint::PreviewPanelRowLayout& r) { rows.append(r); };
        return c;
    }
    varomint::CompactRowControlsFactory controlsFactory() {
        return [this](const QList<PreviewAction>& actions, bool, double size, std::function<void(PreviewAction)>,
                      QWidget* parent) {
            controls.append(actions);
            auto* widget = new QWidget(parent);
            widget->resize(int(actions.size() * (size + 6)), int(size));
            return widget;
        };
    }
    varomint::PreviewCardHooks hooks() {
        varomint::PreviewCardHooks h;
        h.dragChanged = [this](WindowPreviewPanelContent&, const WindowPreview&, double, QPointF, QPointF) { ++drags; };
        return h;
    }
};

TEST(CompactPreviewRows, TitlesFallBackAndCarryTheInactiveLabel) {
    platform::test::SimScope sim;
    WindowPreview placeholder = preview(-4242);
    WindowPreview nameless = preview(-77);
    nameless.appName.clear();
    WindowPreview titledPlaceholder = preview(-78, QStringLiteral("Welcome"));
    WindowPreview untitled = preview(5, QString());
    WindowPreview draft = preview(6, QStringLiteral("Draft"));
    draft.inactiveState = WindowPreviewInactiveState::minimized;
    WindowPreview hidden = preview(7, QStringLiteral("Notes"));
    hidden.inactiveState = WindowPreviewInactiveState::hidden;

    const struct {
        const char* name;
        WindowPreview preview;
        PreviewCompactTitleFormat format;
        bool labels;
        QString title;
        std::optional<QString> subtitle;
    } cases[] = {
        {"windowless", placeholder, PreviewCompactTitleFormat::appNameAndTitle, true, "Example", "No Open Windows"},
        {"windowless without a name", nameless, PreviewCompactTitleFormat::titleOnly, true, "Application",
         "No Open Windows"},
        {"windowless with a title", titledPlaceholder, PreviewCompactTitleFormat::titleOnly, true, "Example",
         "Welcome"},
        {"untitled", untitled, PreviewCompactTitleFormat::titleOnly, true, "Untitled Window", std::nullopt},
        {"name and title, minimized", draft, PreviewCompactTitleFormat::appNameAndTitle, true, "Example",
         QStringLiteral("Draft · Minimized")},
        {"name and title, labels off", draft, PreviewCompactTitleFormat::appNameAndTitle, false, "Example", "Draft"},
        {"title only, hidden", hidden, PreviewCompactTitleFormat::titleOnly, true, "Notes", "Hidden"},
        {"name only, minimized", draft, PreviewCompactTitleFormat::appNameOnly, true, "Example", "Minimized"},
        {"name only, labels off", draft, PreviewCompactTitleFormat::appNameOnly, false, "Example", std::nullopt},
    };
    for (const auto& c : cases) {
        WindowPreviewPanelInputs inputs = compactInputs({c.preview});
        inputs.configuration.compactTitleFormat = c.format;
        inputs.configuration.showsMinimizedHiddenLabels = c.labels;
        const WindowPreviewPanelContent panel(inputs, {});
        const auto [title, subtitle] = varomint::compactTitles(panel, c.preview);
        EXPECT_EQ(title, c.title) << c.name;
        EXPECT_EQ(subtitle, c.subtitle) << c.name;
    }
}

TEST(CompactPreviewRows, IconSidePaddingAndFontsFollowTheSizes) {
    platform::test::SimScope sim;
    const struct {
        PreviewCompactItemSize item;
        double iconSize;
        double side, padding;
    } sizes[] = {
        {PreviewCompactItemSize::xSmall, 0, 16, 5}, {PreviewCompactItemSize::small, 0, 18, 6},
        {PreviewCompactItemSize::medium, 0, 22, 8}, {PreviewCompactItemSize::large, 0, 26, 10},
        {PreviewCompactItemSize::xLarge, 0, 30, 12}, {PreviewCompactItemSize::medium, 10, 16, 8},
        {PreviewCompactItemSize::medium, 100, 64, 8}, {PreviewCompactItemSize::small, 40, 40, 6},
    };
    for (const auto& c : sizes) {
        WindowPreviewPanelInputs inputs = compactInputs({});
        inputs.configuration.compactItemSize = c.item;
        inputs.configuration.compactIconSize = c.iconSize;
        const WindowPreviewPanelContent panel(inputs, {});
        EXPECT_EQ(varomint::compactIconSide(panel), c.side) << c.iconSize;
        EXPECT_EQ(varomint::compactVerticalPadding(panel), c.padding);
    }

    const struct {
        PreviewCompactTextSize text;
        PreviewCompactItemSize item;
        SystemTextStyle title, subtitle;
    } fonts[] = {
        {PreviewCompactTextSize::automatic, PreviewCompactItemSize::large, SystemTextStyle::headline,
         SystemTextStyle::callout},
        {PreviewCompactTextSize::automatic, PreviewCompactItemSize::xSmall, SystemTextStyle::caption1,
         SystemTextStyle::caption2},
        {PreviewCompactTextSize::small, PreviewCompactItemSize::xLarge, SystemTextStyle::callout,
         SystemTextStyle::caption1},
        {PreviewCompactTextSize::medium, PreviewCompactItemSize::xSmall, SystemTextStyle::body,
         SystemTextStyle::caption1},
        {PreviewCompactTextSize::extraLarge, PreviewCompactItemSize::small, SystemTextStyle::title3,
         SystemTextStyle::body},
    };
    for (const auto& c : fonts) {
        WindowPreviewPanelInputs inputs = compactInputs({});
        inputs.configuration.compactTitleTextSize = c.text;
        inputs.configuration.compactItemSize = c.item;
        const WindowPreviewPanelContent panel(inputs, {});
        const int index = varomint::compactTextSizeIndex(panel);
        EXPECT_EQ(varomint::compactTitleStyle(index), c.title);
        EXPECT_EQ(varomint::compactSubtitleStyle(index), c.subtitle);
    }
}

TEST(CompactPreviewRows, IconKindMirrorsTheRowIcon) {
    platform::test::SimScope sim;
    varomint::DockItemIconPresentation presentation;
    presentation.customIconPath = QStringLiteral("/icons/mail.png");
    presentation.hasConfiguredCustomIcon = true;
    WindowPreview withIcon = preview(5, QStringLiteral("Inbox"));
    withIcon.appIconPresentation = presentation;
    WindowPreview withBadge = withIcon;
    withBadge.browserProfileIcon = QImage(16, 16, QImage::Format_ARGB32);
    WindowPreview placeholder = preview(-3);
    placeholder.appIconPresentation = presentation;

    WindowPreviewPanelInputs inputs = compactInputs({withIcon, withBadge, placeholder});
    const auto dock = CompactPreviewIconKind::dockIcon(QStringLiteral("/icons/mail.png"), true);
    inputs.configuration.compactShowsAppIcon = true;
    {
        const WindowPreviewPanelContent panel(inputs, {});
        EXPECT_EQ(varomint::compactIconKind(panel, withIcon), dock);
        EXPECT_EQ(varomint::compactIconKind(panel, withBadge), dock);
    }
    inputs.configuration.compactShowsAppIcon = false;
    const WindowPreviewPanelContent panel(inputs, {});
    EXPECT_EQ(varomint::compactIconKind(panel, withIcon), CompactPreviewIconKind::none());
    EXPECT_EQ(varomint::compactIconKind(panel, withBadge), CompactPreviewIconKind::browserProfile());
    EXPECT_EQ(varomint::compactIconKind(panel, placeholder), dock);
}

TEST(CompactPreviewRows, ButtonsShowOnTheSelectedAndTheHoveredRow) {
    platform::test::SimScope sim;
    const QList<WindowPreview> list = previews(3);
    const struct {
        const char* name;
        PreviewContext context;
        std::optional<qint64> selectedWindowId;
        std::optional<int> hovered;
        bool hidesControls;
        QList<bool> visible;
        QList<bool> built;
    } cases[] = {
        {"nothing", PreviewContext::dockPreview, std::nullopt, std::nullopt, false, {false, false, false},
         {false, false, false}},
        {"selected", PreviewContext::dockPreview, 102, std::nullopt, false, {false, true, false},
         {false, true, false}},
        {"selected and hovered", PreviewContext::dockPreview, 102, 2, false, {false, true, true}, {false, true, true}},
        {"switcher, hovered elsewhere", PreviewContext::altTabWindowSwitcher, 102, 2, false, {false, true, false},
         {false, true, false}},
        {"switcher, hovered selection", PreviewContext::altTabWindowSwitcher, 103, 2, false, {false, false, true},
         {false, false, true}},
        {"controls hidden", PreviewContext::dockPreview, 102, 0, true, {true, true, false}, {false, false, false}},
    };
    for (const auto& c : cases) {
        WindowPreviewPanelInputs inputs = compactInputs(list);
        inputs.configuration.context = c.context;
        inputs.configuration.compactHidesControls = c.hidesControls;
        inputs.selectedWindowId = c.selectedWindowId;
        WindowPreviewPanelContent panel(inputs, {});
        if (c.hovered) panel.setHoveredPreviewId(list[*c.hovered].id);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(varomint::compactControlsVisible(panel, list[i], list), c.visible[i]) << c.name << " row " << i;
            EXPECT_EQ(varomint::compactRowShowsControls(panel, list[i], list), c.built[i]) << c.name << " row " << i;
        }
    }
}

TEST(CompactPreviewRows, SignatureHoldsThePlainValuesARowIsDrawnFrom) {
    platform::test::SimScope sim;
    const QList<WindowPreview> list{preview(5, QStringLiteral("Inbox")), preview(-4242)};
    WindowPreviewPanelInputs inputs = compactInputs(list);
    inputs.configuration.buttonVisibility = varomint::PreviewElementVisibility::dimmedOnHover;
    WindowPreviewPanelContent panel(inputs, {});
    const auto signature = [&](int i, bool selected) {
        const auto [title, subtitle] = varomint::compactTitles(panel, list[i]);
        return varomint::compactRowSignature(panel, list[i], list, title, subtitle, selected);
    };
    const varomint::CompactPreviewRowSignature first = signature(0, false);
    EXPECT_EQ(first.previewId, list[0].id);
    EXPECT_EQ(first.windowId, 5);
    EXPECT_EQ(first.title, "Inbox");
    EXPECT_EQ(first.itemSize, "medium");
    EXPECT_EQ(first.titleTextSize, "automatic");
    EXPECT_EQ(first.buttonVisibility, "dimmedOnHover");
    EXPECT_EQ(first.iconSize, 22);
    EXPECT_EQ(first.enabledActions, (QList<QString>{"close", "minimize"}));
    EXPECT_EQ(signature(1, false).enabledActions, QList<QString>{"quit"});
    EXPECT_EQ(signature(0, false), first);

    // Selection and hover change the signature; nothing else about the row does.
    EXPECT_NE(signature(0, true), first);
    panel.setHoveredPreviewId(list[0].id);
    EXPECT_TRUE(signature(0, false).controlsVisible);
    EXPECT_NE(signature(0, false), first);
}

TEST(CompactPreviewHover, TheSharedRuleFollowsThePointer) {
    platform::test::SimScope sim;
    Recorder recorder;
    const QList<WindowPreview> list = previews(2);
    WindowPreviewPanelContent panel(compactInputs(list), recorder.callbacks());
    int changes = 0;
    QObject::connect(&panel, &WindowPreviewPanelContent::changed, [&] { ++changes; });

    varomint::handlePreviewHover(panel, list[0], true);
    varomint::handlePreviewHover(panel, list[0], true);
    EXPECT_EQ(panel.state().hoveredPreviewId, list[0].id);
    EXPECT_EQ(*panel.state().keyHoveredPreviewId, list[0].id);
    EXPECT_EQ(recorder.hovered, (QList<qint64>{101, 101}));  // on every movement
    EXPECT_EQ(changes, 1);                                    // but redrawn once

    varomint::handlePreviewHover(panel, list[1], false);  // another preview left: nothing
    EXPECT_EQ(panel.state().hoveredPreviewId, list[0].id);
    varomint::handlePreviewHover(panel, list[0], false);
    EXPECT_EQ(panel.state().hoveredPreviewId, std::nullopt);
    EXPECT_EQ(*panel.state().keyHoveredPreviewId, std::nullopt);
    EXPECT_EQ(recorder.hovered.size(), 2);  // nothing reported on exit
}

TEST(CompactPreviewList, ReportsOneRowPerPreviewAndRebuildsOnlyChangedRows) {
    platform::test::SimScope sim;
    Recorder recorder;
    const QList<WindowPreview> list = previews(3);
    WindowPreviewPanelContent panel(compactInputs(list), recorder.callbacks());
    CompactPreviewList view(panel);
    view.setControlsFactory(recorder.controlsFactory());

    using Item = varomint::PreviewPanelRowLayoutItem;
    const varomint::PreviewPanelRowLayout expected{{Item{101, 0}}, {Item{102, 0}}, {Item{103, 0}}};
    ASSERT_FALSE(recorder.rows.isEmpty());
    EXPECT_EQ(recorder.rows.last(), expected);
    ASSERT_EQ(view.rows().size(), 3);
    EXPECT_EQ(view.rows()[1]->objectName(), "102");

    const int builds = view.contentBuilds();
    const qsizetype reports = recorder.rows.size();
    varomint::handlePreviewHover(panel, list[1], true);
    EXPECT_EQ(view.contentBuilds(), builds + 1);  // only the hovered row shows its buttons now
    EXPECT_EQ(recorder.controls, (QList<QList<PreviewAction>>{{PreviewAction::close, PreviewAction::minimize}}));
    EXPECT_EQ(recorder.rows.size(), reports + 1);  // reported again on the rebuild
    varomint::handlePreviewHover(panel, list[1], true);
    EXPECT_EQ(view.contentBuilds(), builds + 1);

    // The list is as tall as the rows it measures.
    double drawn = 0;
    for (const varomint::CompactPreviewRow* row : view.rows()) drawn += row->height();
    EXPECT_EQ(drawn, varomint::compactContentHeight(panel, list));
    EXPECT_EQ(view.sizeHint(), QSize(320, int(drawn)));
}

TEST(CompactPreviewList, HeightSumsTheRowsAndGrowsWithASubtitle) {
    platform::test::SimScope sim;
    WindowPreview minimized = preview(5, QStringLiteral("Draft"));
    minimized.inactiveState = WindowPreviewInactiveState::minimized;
    WindowPreviewPanelInputs inputs = compactInputs({preview(4, QStringLiteral("Inbox")), minimized});
    inputs.configuration.showsMinimizedHiddenLabels = true;
    inputs.configuration.compactItemSize = PreviewCompactItemSize::xSmall;
    const WindowPreviewPanelContent panel(inputs, {});
    const QList<WindowPreview> shown = panel.visiblePreviews();
    EXPECT_EQ(varomint::compactContentHeight(panel, {}), 0);
    const double single = varomint::compactContentHeight(panel, {shown[0]});
    const double withSubtitle = varomint::compactContentHeight(panel, {shown[1]});
    const varomint::FontLineMetrics title = varomint::compactPreviewFontMetrics(SystemTextStyle::caption1);
    const varomint::FontLineMetrics subtitle = varomint::compactPreviewFontMetrics(SystemTextStyle::caption2);
    EXPECT_EQ(single, std::max(16.0, title.lineHeight()) + 10);
    EXPECT_EQ(withSubtitle, std::max(16.0, title.lineHeight() + subtitle.lineHeight() + 1) + 10);
    EXPECT_EQ(varomint::compactContentHeight(panel, shown), single + withSubtitle);
}

TEST(CompactPreviewList, RowsSelectDragAndFade) {
    platform::test::SimScope sim;
    Recorder recorder;
    const QList<WindowPreview> list{preview(-4242), preview(5, QStringLiteral("Inbox"))};
    WindowPreviewPanelInputs inputs = compactInputs(list);
    inputs.selectedWindowId = -4242;
    WindowPreviewPanelContent panel(inputs, recorder.callbacks());
    CompactPreviewList view(panel);
    view.setControlsFactory(recorder.controlsFactory());
    view.setHooks(recorder.hooks());
    view.resize(320, view.sizeHint().height());
    EXPECT_EQ(recorder.controls, QList<QList<PreviewAction>>{{PreviewAction::quit}});

    varomint::CompactPreviewRow* placeholder = view.rowFor(-4242);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->content()->options().subtitle, "No Open Windows");
    EXPECT_TRUE(placeholder->isHighlighted());
    EXPECT_FALSE(view.rowFor(5)->isHighlighted());
    pointer::click(*placeholder->content());
    EXPECT_EQ(recorder.selected, QList<qint64>{-4242});

    // A press that travels starts a drag of a real window, never of the windowless row.
    auto drag = [](QWidget* widget) {
        const QPointF from(10, 10);
        pointer::press(*widget, from);
        for (const double dx : {3.0, 20.0}) {
            const QPointF to(10 + dx, 10);
            pointer::move(*widget, to, Qt::LeftButton);
        }
        const QPointF end(30, 10);
        pointer::release(*widget, end);
    };
    drag(placeholder->content());
    EXPECT_EQ(recorder.drags, 0);
    EXPECT_EQ(recorder.selected.size(), 2);  // still a click
    drag(view.rowFor(5)->content());
    EXPECT_EQ(recorder.drags, 1);  // from 8 points of travel on
    EXPECT_EQ(recorder.selected.size(), 2);  // a drag is no click

    panel.state().draggingPreviewId = list[1].id;
    panel.setHoveredPreviewId(std::nullopt);  // any redraw
    EXPECT_EQ(view.rowFor(5)->drawnOpacity(), 0.35);
    EXPECT_EQ(placeholder->drawnOpacity(), 1);
}

TEST(CompactPreviewList, KeepsTheSelectedRowInViewOfTheHostingPanel) {
    platform::test::SimScope sim;
    const QList<WindowPreview> list = previews(4);
    for (const bool scrollsWithPanel : {true, false}) {
        WindowPreviewPanelInputs inputs = compactInputs(list);
        inputs.selectedWindowId = 101;
        WindowPreviewPanelContent panel(inputs, {});
        QStringList scrolled;
        panel.state().panelScrollProxy = [&](const QString& id) { scrolled.append(id); };
        CompactPreviewList view(panel);
        view.setScrollsWithPanel(scrollsWithPanel);
        EXPECT_TRUE(scrolled.isEmpty());  // not when first shown

        varomint::Defaults::standard().set(varomint::SettingsKeys::globalAnimationSpeed(), 4.0);
        inputs.selectedWindowId = 103;
        panel.setInputs(inputs);
        inputs.selectedWindowId.reset();  // a selection that goes away scrolls nowhere
        panel.setInputs(inputs);
        inputs.sourcePreviews = QList<WindowPreview>{list[2], list[0]};
        inputs.selectedWindowId = 101;
        panel.setInputs(inputs);  // new list: the selection is kept in view
        EXPECT_EQ(scrolled, scrollsWithPanel ? (QStringList{"103", "101"}) : QStringList{}) << scrollsWithPanel;
        varomint::Defaults::standard().set(varomint::SettingsKeys::globalAnimationSpeed(), 1.0);
    }
}

TEST(CompactPreviewList, WithoutAProxyTheSharedPanelHostingTheListScrolls) {
    platform::test::SimScope sim;
    WindowPreviewPanelInputs inputs = compactInputs(previews(12));
    inputs.selectedWindowId = 101;
    WindowPreviewPanelContent panel(inputs, {});
    auto list = std::make_unique<CompactPreviewList>(panel);
    CompactPreviewList* view = list.get();
    view->resize(view->sizeHint());
    varomint::PanelContentWrapper wrapper({.maxSize = QSizeF(320, 160), .animatesPresentation = false},
                                          std::move(list));
    wrapper.resize(320, 160);
    wrapper.show();
    sim.processQtEvents();
    const auto shown = [&](qint64 windowId) {
        const QWidget* row = view->rowFor(windowId);
        const QRect inWrapper(row->mapTo(&wrapper, QPoint(0, 0)), row->size());
        return QRect(QPoint(0, 0), wrapper.size()).contains(inWrapper);
    };
    ASSERT_TRUE(shown(101));
    ASSERT_FALSE(shown(111));

    inputs.selectedWindowId = 111;
    panel.setInputs(inputs);
    sim.processQtEvents();
    // The selection glides into view with the selection spring.
    sim.exec().advance(std::chrono::seconds(1));
    sim.processQtEvents();
    EXPECT_TRUE(shown(111));
}

}  // namespace
}  // namespace previewlayout_test
