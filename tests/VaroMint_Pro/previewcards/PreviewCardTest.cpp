#include "CardFixture.h"

#include "VaroMint_Pro/previews/cards/CardTitleLabel.h"
#include "VaroMint_Pro/previews/cards/PreviewCardBar.h"
#include "VaroMint_Pro/previews/cards/PreviewCardEffect.h"
#include "VaroMint_Pro/previews/cards/PreviewCardRules.h"
#include "VaroMint_Pro/previews/cards/PreviewHoverRule.h"
#include "VaroMint_Pro/previews/cards/PreviewTrafficLightControls.h"
#include "VaroMint_Pro/previews/cards/SwitcherAppHeader.h"
#include "VaroMint_Pro/previews/cards/WindowPreviewCard.h"
#include "VaroMint_Pro/previews/stats/PreviewImageCenter.h"
#include "VaroMint_Pro/previews/cards/WindowThumbnailView.h"
#include "VaroMint_Pro/previews/panel/PreviewNavigationSource.h"
#include "VaroMint_Pro/previews/stats/ProcessStatsInlineText.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/MarqueeText.h"
#include "support/PointerEvents.h"

#include <QLabel>
#include <QRegularExpression>

namespace previewcards_test {
namespace {

using namespace varomint;
using namespace std::chrono_literals;

class ActiveNavigation final : public PreviewNavigationSource {
public:
    std::optional<int> popoverRequestIndex() const override { return std::nullopt; }
    std::optional<int> selectedWindowIndex() const override { return std::nullopt; }
    bool isActive() const override { return true; }
};

QList<WindowPreview> threeWindows() {
    QList<WindowPreview> list{makePreview(11, QStringLiteral("Inbox"), windowImage()),
                              makePreview(12, QStringLiteral("Drafts"), windowImage()),
                              makePreview(13, QStringLiteral("Sent"), windowImage())};
    list[1].isFocused = true;
    return list;
}

// Records what the card hands on, in order.
struct Recorder {
    QStringList events;
    QList<std::pair<PreviewAction, QString>> actions;

    PreviewCardHooks hooks() {
        PreviewCardHooks h;
        h.performAction = [this](WindowPreviewPanelContent&, PreviewAction a, const WindowPreview& p) {
            actions.append({a, p.id});
            events << QStringLiteral("action");
        };
        h.handleMiddleClick = [this](WindowPreviewPanelContent&, const WindowPreview& p) {
            events << QStringLiteral("middle %1").arg(p.windowId);
        };
        h.showFullSizePreview = [this](const WindowPreview& p, bool dims, double delay) {
            events << QStringLiteral("show %1 %2 %3").arg(p.windowId).arg(dims).arg(delay);
        };
        h.hideFullSizePreview = [this] { events << QStringLiteral("hide"); };
        h.dragChanged = [this](WindowPreviewPanelContent&, const WindowPreview& p, double radius, QPointF, QPointF) {
            events << QStringLiteral("drag %1 r%2").arg(p.windowId).arg(radius);
        };
        h.dragEnded = [this](WindowPreviewPanelContent&, const WindowPreview& p, QPointF) {
            events << QStringLiteral("drop %1").arg(p.windowId);
        };
        return h;
    }
    WindowPreviewPanelCallbacks callbacks() {
        WindowPreviewPanelCallbacks c;
        c.onWindowSelected = [this](qint64 id) { events << QStringLiteral("selected %1").arg(id); };
        c.onWindowHovered = [this](qint64 id) { events << QStringLiteral("hovered %1").arg(id); };
        c.onCardAppeared = [this](qint64 id) { events << QStringLiteral("appeared %1").arg(id); };
        c.onDismiss = [this] { events << QStringLiteral("dismiss"); };
        return c;
    }
};

class PreviewCardTest : public CardTest {};

TEST_F(PreviewCardTest, HighlightRule) {
    ActiveNavigation navigation;
    const struct {
        const char* name;
        PreviewContext context;
        std::optional<int> hovered;
        std::optional<int> keyHovered;
        std::optional<qint64> selectedWindow;
        bool navigationActive;
        QList<bool> expected;
    } cases[] = {
        {"nothing", PreviewContext::dockPreview, {}, {}, {}, false, {false, false, false}},
        {"dock: hovered and selected", PreviewContext::dockPreview, 1, {}, 11, false, {true, true, false}},
        {"glance: hovered and selected", PreviewContext::glance, 1, {}, 11, false, {true, true, false}},
        {"switcher: only selected", PreviewContext::altTabWindowSwitcher, 1, {}, 11, false, {true, false, false}},
        {"switcher: hovered and selected alike", PreviewContext::altTabWindowSwitcher, 0, {}, 11, false,
         {true, false, false}},
        {"key-hovered alone lights nothing", PreviewContext::dockPreview, {}, 2, {}, false, {false, false, false}},
        {"navigation overrides the pointer", PreviewContext::dockPreview, 1, {}, 13, true, {false, false, true}},
        {"absent selection", PreviewContext::dockPreview, {}, {}, 99, false, {false, false, false}},
    };
    for (const auto& c : cases) {
        auto panel = makePanel(threeWindows(), cardConfiguration(c.context));
        WindowPreviewPanelInputs inputs = panel->inputs();
        inputs.selectedWindowId = c.selectedWindow;
        if (c.navigationActive) inputs.navController = &navigation;
        panel->setInputs(inputs);
        const QList<WindowPreview> previews = panel->visiblePreviews();
        if (c.hovered) panel->setHoveredPreviewId(previews[*c.hovered].id);
        if (c.keyHovered) *panel->state().keyHoveredPreviewId = previews[*c.keyHovered].id;
        QList<bool> lit;
        for (int i = 0; i < 3; ++i) lit << preview_card::isHighlighted(*panel, i, previews[i]);
        EXPECT_EQ(lit, c.expected) << c.name;
        // The cards follow the rule as the panel changes.
        WindowPreviewCard card(*panel, 1);
        EXPECT_EQ(card.isHighlighted(), c.expected[1]) << c.name;
    }
}

TEST_F(PreviewCardTest, HoverRuleReportsEveryMoveAndLeavesOthersAlone) {
    Recorder recorder;
    auto panel = makePanel(threeWindows(), cardConfiguration(), recorder.callbacks());
    const QList<WindowPreview> previews = panel->visiblePreviews();
    WindowPreviewCard card(*panel, 0);
    card.setHooks(recorder.hooks());
    EXPECT_FALSE(card.isHighlighted());
    pointer::enter(card, QPointF(20, 20));
    pointer::move(card, QPointF(30, 30));
    EXPECT_EQ(recorder.events, (QStringList{"hovered 11", "hovered 11"}));
    EXPECT_EQ(panel->state().hoveredPreviewId, previews[0].id);
    EXPECT_EQ(*panel->state().keyHoveredPreviewId, previews[0].id);
    EXPECT_TRUE(card.isHighlighted());
    // Leaving a card that is not the hovered one changes nothing.
    handlePreviewHover(*panel, previews[2], false);
    EXPECT_EQ(panel->state().hoveredPreviewId, previews[0].id);
    pointer::leave(card);
    EXPECT_EQ(panel->state().hoveredPreviewId, std::nullopt);
    EXPECT_EQ(*panel->state().keyHoveredPreviewId, std::nullopt);
    EXPECT_EQ(recorder.events.size(), 2);  // no report on exit
    EXPECT_FALSE(card.isHighlighted());
}

TEST_F(PreviewCardTest, FullSizePreviewOnHoverOnlyInTheDockWhenConfigured) {
    const struct {
        PreviewContext context;
        PreviewHoverAction action;
        QStringList expected;
    } cases[] = {
        {PreviewContext::dockPreview, PreviewHoverAction::previewFullSize,
         {"hovered 11", "show 11 1 0.5", "hovered 11", "show 11 1 0.5", "hide"}},
        {PreviewContext::dockPreview, PreviewHoverAction::none, {"hovered 11", "hovered 11"}},
        {PreviewContext::glance, PreviewHoverAction::previewFullSize, {"hovered 11", "hovered 11"}},
        {PreviewContext::altTabWindowSwitcher, PreviewHoverAction::previewFullSize, {"hovered 11", "hovered 11"}},
    };
    for (const auto& c : cases) {
        Recorder recorder;
        PreviewConfiguration configuration = cardConfiguration(c.context);
        configuration.hoverAction = c.action;
        configuration.hoverActionDelay = 0.5;
        configuration.fullSizeDimsPanel = true;
        auto panel = makePanel(threeWindows(), configuration, recorder.callbacks());
        WindowPreviewCard card(*panel, 0);
        card.setHooks(recorder.hooks());
        pointer::enter(card, QPointF(20, 20));
        pointer::move(card, QPointF(30, 30));
        pointer::leave(card);
        EXPECT_EQ(recorder.events, c.expected) << QString(toRaw(c.context)).toStdString();
    }
}

TEST_F(PreviewCardTest, ClicksSelectMiddleClicksGoToTheWindowActions) {
    Recorder recorder;
    auto panel = makePanel(threeWindows(), cardConfiguration(), recorder.callbacks());
    WindowPreviewCard card(*panel, 2);
    card.setHooks(recorder.hooks());
    const QPointF middle(card.width() / 2.0, card.height() / 2.0);
    pointer::click(card, middle);
    // The full-size preview goes before the window is chosen.
    EXPECT_EQ(recorder.events, (QStringList{"hide", "selected 13"}));
    recorder.events.clear();
    pointer::click(card, middle, Qt::MiddleButton);
    EXPECT_EQ(recorder.events, (QStringList{"hide", "middle 13"}));
    recorder.events.clear();
    // The rounded corner is not part of the card.
    pointer::click(card, QPointF(0.5, 0.5));
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_F(PreviewCardTest, AButtonOnTheCardReachesTheWindowActionsWithItsPreview) {
    Recorder recorder;
    auto panel = makePanel(threeWindows(), cardConfiguration(), recorder.callbacks());
    WindowPreviewCard card(*panel, 1);
    card.setHooks(recorder.hooks());
    ASSERT_TRUE(card.topBar());
    PreviewTrafficLightControls* controls = card.topBar()->controls();
    ASSERT_TRUE(controls);
    EXPECT_EQ(controls->actions(), (QList{PreviewAction::close, PreviewAction::minimize, PreviewAction::fullscreen}));
    const QPointF minimize = controls->mapTo(&card, PreviewTrafficLightControls::buttonRect(1, 16, false).center());
    // Through the card, as the pointer would deliver it.
    QWidget* target = card.childAt(minimize.toPoint());
    ASSERT_EQ(target, controls);
    pointer::click(*controls, PreviewTrafficLightControls::buttonRect(1, 16, false).center());
    ASSERT_EQ(recorder.actions.size(), 1);
    EXPECT_EQ(recorder.actions[0], std::pair(PreviewAction::minimize, panel->visiblePreviews()[1].id));
    EXPECT_FALSE(recorder.events.contains(QStringLiteral("selected 12")));  // the button, not the card
}

TEST_F(PreviewCardTest, ButtonsWaitingForThePointerKeepTheirPlaceUnclickable) {
    Recorder recorder;
    PreviewConfiguration configuration = cardConfiguration();
    configuration.buttonVisibility = PreviewElementVisibility::onHover;
    configuration.showTitle = false;
    auto panel = makePanel(threeWindows(), configuration, recorder.callbacks());
    WindowPreviewCard card(*panel, 0);
    card.setHooks(recorder.hooks());
    ASSERT_TRUE(card.topBar());
    EXPECT_EQ(card.topBar()->barHeight(), 26);
    PreviewTrafficLightControls* controls = card.topBar()->controls();
    ASSERT_TRUE(controls);
    EXPECT_EQ(card.topBar()->buttonsOpacity(), 0);
    EXPECT_TRUE(controls->testAttribute(Qt::WA_TransparentForMouseEvents));
    const int heightBefore = card.height();
    panel->setHoveredPreviewId(panel->visiblePreviews()[0].id);
    EXPECT_EQ(card.topBar()->controls(), controls);  // the same row fades in
    EXPECT_EQ(card.topBar()->buttonsOpacity(), 1);
    EXPECT_FALSE(controls->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(card.height(), heightBefore);
    advance(50ms);
    EXPECT_GT(controls->drawnOpacity(), 0);
    EXPECT_LT(controls->drawnOpacity(), 1);
    advance(1s);
    EXPECT_EQ(controls->drawnOpacity(), 1);
}

TEST_F(PreviewCardTest, HighlightAnimatesOnlyWhenAnimationsAreEnabled) {
    for (const bool animated : {true, false}) {
        PreviewConfiguration configuration = cardConfiguration();
        configuration.animationsEnabled = animated;
        auto panel = makePanel(threeWindows(), configuration);
        WindowPreviewCard card(*panel, 0);
        card.show();  // a card off screen takes its state at once
        auto* effect = qobject_cast<PreviewCardEffect*>(card.graphicsEffect());
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->highlight(), 0);
        panel->setHoveredPreviewId(panel->visiblePreviews()[0].id);
        advance(50ms);
        if (animated) {
            EXPECT_GT(effect->highlight(), 0);
            EXPECT_LT(effect->highlight(), 1);
        } else {
            EXPECT_EQ(effect->highlight(), 1);
        }
        advance(1s);
        EXPECT_NEAR(effect->highlight(), 1, 1e-9);
        EXPECT_NEAR(effect->scale(), 1.015, 1e-9);
    }
}

TEST_F(PreviewCardTest, DimmedTitleAndButtonsUntilHighlighted) {
    PreviewConfiguration configuration = cardConfiguration();
    configuration.buttonVisibility = PreviewElementVisibility::dimmedOnHover;
    configuration.titleVisibility = PreviewElementVisibility::dimmedOnHover;
    auto panel = makePanel(threeWindows(), configuration);
    WindowPreviewCard card(*panel, 0);
    ASSERT_TRUE(card.topBar());
    EXPECT_DOUBLE_EQ(card.topBar()->titleOpacity(), 0.45);
    EXPECT_TRUE(card.topBar()->controls()->isDimmed());
    panel->setHoveredPreviewId(panel->visiblePreviews()[0].id);
    EXPECT_DOUBLE_EQ(card.topBar()->titleOpacity(), 1);
    EXPECT_FALSE(card.topBar()->controls()->isDimmed());
}

TEST_F(PreviewCardTest, DragStartsPastEightPointsAndEndsWhereReleased) {
    Recorder recorder;
    auto panel = makePanel(threeWindows(), cardConfiguration(), recorder.callbacks());
    WindowPreviewCard card(*panel, 0);
    card.setHooks(recorder.hooks());
    const QPointF start(60, 80);
    pointer::press(card, start);
    pointer::move(card, start + QPointF(5, 5), Qt::LeftButton);  // 7.07 points
    pointer::release(card, start + QPointF(5, 5));
    EXPECT_EQ(recorder.events.filter(QStringLiteral("drag")), QStringList{});
    EXPECT_TRUE(recorder.events.contains(QStringLiteral("selected 11")));  // a short move is still a click
    recorder.events.clear();
    pointer::press(card, start);
    pointer::move(card, start + QPointF(8, 0), Qt::LeftButton);
    pointer::move(card, start + QPointF(40, 10), Qt::LeftButton);
    pointer::release(card, start + QPointF(40, 10));
    const QString radius = QString::number(card.cornerRadius());
    EXPECT_EQ(recorder.events.filter(QRegularExpression(QStringLiteral("^(drag|drop|selected)"))),
              (QStringList{"drag 11 r" + radius, "drag 11 r" + radius, "drop 11"}));
}

TEST_F(PreviewCardTest, DraggedCardFadesAndCardAppearanceAsksForMissingImages) {
    Recorder recorder;
    QList<WindowPreview> list = threeWindows();
    list[1].image.reset();
    list.append(makePreview(-412, QString()));
    auto panel = makePanel(list, cardConfiguration(), recorder.callbacks());
    QWidget host;
    for (int i = 0; i < 4; ++i) new WindowPreviewCard(*panel, i, &host);
    host.show();
    EXPECT_EQ(recorder.events, QStringList{QStringLiteral("appeared 12")});

    WindowPreviewCard card(*panel, 0);
    auto* effect = qobject_cast<PreviewCardEffect*>(card.graphicsEffect());
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->layerOpacity(), 1);
    panel->state().draggingPreviewId = panel->visiblePreviews()[0].id;
    emit panel->changed();
    advance(1s);
    EXPECT_DOUBLE_EQ(effect->layerOpacity(), 0.35);
    panel->state().draggingPreviewId.reset();
    emit panel->changed();
    advance(1s);
    EXPECT_DOUBLE_EQ(effect->layerOpacity(), 1);
}

TEST_F(PreviewCardTest, ACardPastTheEndOfAShrunkListActsOnNothing) {
    Recorder recorder;
    auto panel = makePanel(threeWindows(), cardConfiguration(), recorder.callbacks());
    QWidget host;
    auto* card = new WindowPreviewCard(*panel, 2, &host);
    card->setHooks(recorder.hooks());
    WindowPreviewPanelInputs inputs = panel->inputs();
    inputs.externallyRemovedPreviewIds = {panel->visiblePreviews()[2].id};
    panel->setInputs(inputs);
    host.show();
    pointer::click(*card, QPointF(card->width() / 2.0, card->height() / 2.0));
    pointer::click(*card, QPointF(card->width() / 2.0, card->height() / 2.0), Qt::MiddleButton);
    pointer::enter(*card, QPointF(20, 20));
    EXPECT_EQ(recorder.events, QStringList{});
}

TEST_F(PreviewCardTest, SizesRadiiAndFocusRing) {
    auto panel = makePanel(threeWindows(), cardConfiguration());
    EXPECT_EQ(preview_card::cornerRadius(22), 18);
    EXPECT_EQ(preview_card::thumbnailCornerRadius(22), 12);
    EXPECT_EQ(preview_card::cornerRadius(10), 8);
    EXPECT_EQ(preview_card::thumbnailCornerRadius(10), 8);
    Defaults::standard().set(SettingsKeys::panelCornerRadius(), 10.0);
    WindowPreviewCard small(*panel, 0);
    EXPECT_EQ(small.cornerRadius(), 8);
    EXPECT_EQ(small.thumbnail()->thumbnail().imageRadius, 8);
    Defaults::standard().set(SettingsKeys::panelCornerRadius(), 22.0);

    // Image box plus 6 points of padding all round, plus the top bar and its spacing.
    WindowPreviewCard card(*panel, 0);
    const double bar = card.topBar()->barHeight();
    EXPECT_EQ(card.size(), QSize(240 + 12, int(std::ceil(150 + 12 + bar + 4))));
    EXPECT_EQ(card.thumbnail()->geometry(), QRect(6, int(6 + bar + 4), 240, 150));
    EXPECT_EQ(QSizeF(card.size()), preview_card::cardSize(*panel, panel->visiblePreviews()[0]));

    // Controls over the image: the card is the image and its padding.
    PreviewConfiguration embedded = cardConfiguration();
    embedded.embedControls = true;
    embedded.buttonPosition = PreviewElementPosition::bottomTrailing;
    auto overPanel = makePanel(threeWindows(), embedded);
    WindowPreviewCard over(*overPanel, 0);
    EXPECT_EQ(over.size(), QSize(252, 162));
    ASSERT_TRUE(over.topBar() && over.bottomBar());
    EXPECT_EQ(over.topBar()->pos(), QPoint(6 + 8, 6 + 4));
    EXPECT_EQ(over.bottomBar()->geometry().bottom() + 1, 6 + 150 - 4);
    EXPECT_EQ(over.topBar()->width(), 240 - 16);

    // The focused window's ring needs another window beside it.
    const WindowPreview focused = panel->visiblePreviews()[1];
    EXPECT_TRUE(preview_card::showsFocusRing(*panel, focused));
    auto single = makePanel({focused}, cardConfiguration());
    EXPECT_FALSE(preview_card::showsFocusRing(*single, focused));
}

// The card's image guide lies at its thumbnail's centre: below the middle of the card with a bar
// above the image, at the middle with the controls laid over it.
TEST_F(PreviewCardTest, TheImageGuideIsTheThumbnailsCentre) {
    auto panel = makePanel(threeWindows(), cardConfiguration());
    WindowPreviewCard card(*panel, 0);
    ASSERT_TRUE(card.topBar());
    EXPECT_DOUBLE_EQ(PreviewImageCenter::of(card), QRectF(card.thumbnail()->geometry()).center().y());
    EXPECT_GT(PreviewImageCenter::of(card), card.height() / 2.0);

    PreviewConfiguration embedded = cardConfiguration();
    embedded.embedControls = true;
    auto overPanel = makePanel(threeWindows(), embedded);
    WindowPreviewCard over(*overPanel, 0);
    EXPECT_DOUBLE_EQ(PreviewImageCenter::of(over), over.height() / 2.0);
}

TEST_F(PreviewCardTest, TitlesByContext) {
    QList<WindowPreview> list = threeWindows();
    list[0].title = QString("");
    auto dock = makePanel(list, cardConfiguration());
    WindowPreviewCard fallback(*dock, 0);
    auto* label = qobject_cast<CardTitleLabel*>(fallback.topBar()->titleElement());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->title(), QStringLiteral("Mail"));
    // Without the pill the title has no padding and nothing behind it; with it, 8 points a side.
    fallback.show();
    EXPECT_FALSE(label->hasPill());
    EXPECT_EQ(label->text()->geometry().x(), 0);
    EXPECT_EQ(label->width(), label->text()->width());
    EXPECT_EQ(label->grab().toImage().pixelColor(1, 1).alpha(), 0);
    PreviewConfiguration pill = cardConfiguration();
    pill.titlePillStyle = true;
    auto pillPanel = makePanel(list, pill);
    WindowPreviewCard pilled(*pillPanel, 1);
    pilled.show();
    auto* pillLabel = qobject_cast<CardTitleLabel*>(pilled.topBar()->titleElement());
    ASSERT_TRUE(pillLabel);
    EXPECT_EQ(pillLabel->text()->geometry().x(), 8);
    EXPECT_EQ(pillLabel->width(), pillLabel->text()->width() + 16);
    EXPECT_GT(pillLabel->grab().toImage().pixelColor(pillLabel->width() / 2, 2).alpha(), 0);

    PreviewConfiguration switcher = cardConfiguration(PreviewContext::altTabWindowSwitcher);
    switcher.showsAppHeader = true;
    auto panel = makePanel(list, switcher);
    WindowPreviewCard untitled(*panel, 0);
    auto* header = qobject_cast<SwitcherAppHeader*>(untitled.topBar()->titleElement());
    ASSERT_TRUE(header);
    EXPECT_FALSE(header->hasTitleLine());
    WindowPreviewCard titled(*panel, 1);
    auto* twoLines = qobject_cast<SwitcherAppHeader*>(titled.topBar()->titleElement());
    ASSERT_TRUE(twoLines);
    EXPECT_TRUE(twoLines->hasTitleLine());

    WindowPreview nameless = list[1];
    nameless.appName.clear();
    EXPECT_EQ(SwitcherAppHeader::displayName(nameless), QStringLiteral("Application"));
}

TEST_F(PreviewCardTest, SwitcherHeaderShowsThePanelsStatisticsWhenEnabled) {
    PreviewConfiguration switcher = cardConfiguration(PreviewContext::altTabWindowSwitcher);
    switcher.showsAppHeader = true;
    switcher.showsProcessStats = true;
    auto panel = makePanel(threeWindows(), switcher);
    WindowPreviewPanelInputs inputs = panel->inputs();
    inputs.prefetchedProcessStats = ProcessStats{.cpuPercent = 12, .memoryBytes = 256 << 20};
    panel->setInputs(inputs);

    QList<std::pair<bool, std::optional<ProcessStats>>> asked;
    PreviewCardHooks hooks;
    hooks.makeProcessStatsText = [&](bool enabled, const std::optional<ProcessStats>& stats, QWidget* parent) {
        asked.append({enabled, stats});
        return new QLabel(QStringLiteral("stats"), parent);
    };
    WindowPreviewCard card(*panel, 0);
    card.setHooks(hooks);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_TRUE(asked.last().first);
    EXPECT_EQ(asked.last().second, inputs.prefetchedProcessStats);
    auto* header = qobject_cast<SwitcherAppHeader*>(card.topBar()->titleElement());
    ASSERT_TRUE(header && header->statsText());
    EXPECT_EQ(header->statsText()->parentWidget(), header);

    // With the card's own labels the figures are drawn; with the option off they are not.
    WindowPreviewCard standard(*panel, 1);
    auto* shown = qobject_cast<SwitcherAppHeader*>(standard.topBar()->titleElement());
    ASSERT_TRUE(shown);
    auto* figures = qobject_cast<ProcessStatsInlineText*>(shown->statsText());
    ASSERT_TRUE(figures);
    ASSERT_TRUE(figures->text());
    EXPECT_TRUE(figures->text()->contains(QStringLiteral("CPU 12%"))) << figures->text()->toStdString();
    EXPECT_TRUE(figures->text()->contains(QStringLiteral("RAM 256 MB"))) << figures->text()->toStdString();
    switcher.showsProcessStats = false;
    inputs.configuration = switcher;
    panel->setInputs(inputs);
    auto* off = qobject_cast<SwitcherAppHeader*>(standard.topBar()->titleElement());
    ASSERT_TRUE(off);
    auto* none = qobject_cast<ProcessStatsInlineText*>(off->statsText());
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->text());
}

}  // namespace
}  // namespace previewcards_test
