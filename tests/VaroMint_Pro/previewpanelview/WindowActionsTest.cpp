#include "PanelFixture.h"

#include "Platform/sim/SimLocalizer.h"
#include "VaroMint_Pro/previews/panel/PreviewPanelWindowActions.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"

namespace previewpanelview_test {
namespace {

using varomint::PreviewPanelWindowActions;
using varomint::WindowPreview;
using Desktop = platform::sim::Desktop;

WindowPreview withId(const QList<WindowPreview>& list, qint64 windowId) {
    for (const WindowPreview& p : list)
        if (p.windowId == windowId) return p;
    ADD_FAILURE() << "no preview of window " << windowId;
    return {};
}

struct ReachCase {
    const char* name;
    PreviewAction action;
    quint32 window;
    bool (*done)(const Desktop&);
};

bool gone(const Desktop& d, quint32 id) { return !d.window(id).has_value(); }

const ReachCase kReaching[] = {
    {"close", PreviewAction::close, kInbox, [](const Desktop& d) { return gone(d, kInbox) && d.window(kDraft).has_value(); }},
    {"minimize", PreviewAction::minimize, kInbox, [](const Desktop& d) { return d.window(kInbox)->minimized; }},
    {"toggleMinimize", PreviewAction::toggleMinimize, kDraft, [](const Desktop& d) { return !d.window(kDraft)->minimized; }},
    {"maximize", PreviewAction::maximize, kInbox,
     [](const Desktop& d) { return d.window(kInbox)->frame.width() > 1300 && d.window(kInbox)->frame.height() > 780; }},
    {"fullscreen", PreviewAction::fullscreen, kInbox, [](const Desktop& d) { return d.window(kInbox)->fullScreen; }},
    {"hide", PreviewAction::hide, kInbox, [](const Desktop& d) { return d.application(kMail)->hidden; }},
    {"quit", PreviewAction::quit, kDraft, [](const Desktop& d) { return !d.application(kMail).has_value(); }},
    {"focus", PreviewAction::focus, kDraft,
     [](const Desktop& d) { return !d.window(kDraft)->minimized && d.frontmostPid() == kMail; }},
};

class ReachingActionTest : public PanelTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ReachingActionTest, TheActionFromThePanelReachesTheDesktop) {
    const ReachCase& c = GetParam();
    WindowPreviewPanelContent& content = makePanel(inputsFor(mailPreviews()));
    ASSERT_EQ(content.visibleWindowIds(), (QList<qint64>{kInbox, kDraft}));
    PreviewPanelWindowActions(content, recording()).performAction(c.action, withId(content.visiblePreviews(), c.window));
    advance(3s);
    EXPECT_TRUE(c.done(desk()));
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(fullSizeHides, 1);
}

INSTANTIATE_TEST_SUITE_P(Actions, ReachingActionTest, ::testing::ValuesIn(kReaching),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(PanelTest, CloseFinishesByTheRefreshOrByWhatWasShown) {
    // Without a refresh and keep-open off: closing the only window dismisses, one of two not.
    {
        WindowPreviewPanelContent& content = makePanel(inputsFor({withId(safariPreviews(), kStartPage)}));
        PreviewPanelWindowActions(content, recording()).performAction(PreviewAction::close, content.visiblePreviews()[0]);
        advance(2s);
        EXPECT_FALSE(desk().window(kStartPage).has_value());
        EXPECT_EQ(dismissed, 1);
    }
    dismissed = 0;
    {
        WindowPreviewPanelContent& content = makePanel(inputsFor(mailPreviews()));
        PreviewPanelWindowActions(content, recording()).performAction(PreviewAction::close, withId(content.visiblePreviews(), kInbox));
        advance(2s);
        EXPECT_FALSE(desk().window(kInbox).has_value());
        EXPECT_EQ(dismissed, 0);
    }
    // With a refresh: the fresh list decides; an empty one dismisses.
    {
        WindowPreviewPanelContent& content = makePanel(inputsFor(mailPreviews()), true);
        refreshed = {};
        PreviewPanelWindowActions(content, recording()).performAction(PreviewAction::close, withId(content.visiblePreviews(), kDraft));
        advance(2s);
        EXPECT_EQ(refreshes, 1);
        EXPECT_EQ(dismissed, 1);
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(PanelTest, KeepOpenHidesWhatTheActionTakesAwayAtOnce) {
    WindowPreviewPanelInputs inputs = inputsFor(mailPreviews() + safariPreviews());
    inputs.configuration.keepsOpenAfterWindowAction = true;
    WindowPreviewPanelContent& content = makePanel(inputs);
    auto mail = sim.desktop().application(kMail);
    mail->refusesTerminate = true;  // the previews go before the application does
    sim.desktop().updateApplication(*mail);

    PreviewPanelWindowActions actions(content, recording());
    actions.performAction(PreviewAction::quit, withId(content.visiblePreviews(), kInbox));
    EXPECT_EQ(content.visibleWindowIds(), (QList<qint64>{kStartPage, kDocumentation}));
    actions.performAction(PreviewAction::close, withId(content.visiblePreviews(), kStartPage));
    EXPECT_EQ(content.visibleWindowIds(), (QList<qint64>{kDocumentation}));
    actions.performAction(PreviewAction::minimize, content.visiblePreviews()[0]);
    EXPECT_EQ(content.visibleWindowIds(), (QList<qint64>{kDocumentation}));
    advance(2s);
    EXPECT_EQ(dismissed, 0);

    // Keep-open off: nothing is hidden before the desktop changes.
    WindowPreviewPanelContent& plain = makePanel(inputsFor(mailPreviews()));
    PreviewPanelWindowActions(plain, recording()).performAction(PreviewAction::close, plain.visiblePreviews()[0]);
    EXPECT_EQ(plain.visibleWindowIds().size(), 2);
    advance(2s);
}

TEST_F(PanelTest, QuitDismissesOnlyWhenNothingOfAnotherApplicationIsLeft) {
    // The switcher's list of every application, without a refresh: other previews remain.
    {
        WindowPreviewPanelContent& content = makePanel(inputsFor(safariPreviews() + mailPreviews()));
        PreviewPanelWindowActions(content, recording()).performAction(PreviewAction::quit, withId(content.visiblePreviews(), kStartPage));
        advance(3s);
        EXPECT_FALSE(desk().application(kSafari).has_value());
        EXPECT_EQ(dismissed, 0);
    }
    // One application's dock panel: the quit closes it.
    {
        WindowPreviewPanelContent& content = makePanel(inputsFor(mailPreviews()));
        PreviewPanelWindowActions(content, recording()).performAction(PreviewAction::quit, withId(content.visiblePreviews(), kInbox));
        advance(3s);
        EXPECT_FALSE(desk().application(kMail).has_value());
        EXPECT_EQ(dismissed, 1);
    }
}

TEST_F(PanelTest, AQuitThatFindsNoWindowStillRefreshesOrDismisses) {
    WindowPreview stale = mailPreviews()[0];
    stale.windowId = 9999;  // its window went away while the panel was open
    stale.id = WindowPreview::makeID(stale.bundleId, 9999);
    {
        WindowPreviewPanelContent& content = makePanel(inputsFor({stale}), true);
        refreshed = {};
        PreviewPanelWindowActions(content, recording()).performAction(PreviewAction::quit, stale);
        advance(2s);
        EXPECT_EQ(refreshes, 1);
        EXPECT_EQ(dismissed, 1);
    }
    dismissed = 0;
    {
        WindowPreviewPanelContent& content = makePanel(inputsFor({stale}));
        PreviewPanelWindowActions(content, recording()).performAction(PreviewAction::quit, stale);
        advance(2s);
        EXPECT_EQ(dismissed, 1);
    }
    EXPECT_TRUE(desk().application(kMail).has_value());
}

TEST_F(PanelTest, OnAPlaceholderOnlyQuitForceQuitAndFocusAct) {
    const WindowPreview placeholder = svc().windowlessPlaceholderPreview(running(kTextEdit));
    ASSERT_EQ(placeholder.windowId, -kTextEdit);
    WindowPreviewPanelContent& content = makePanel(inputsFor({placeholder}));
    PreviewPanelWindowActions actions(content, recording());
    for (PreviewAction action : {PreviewAction::close, PreviewAction::minimize, PreviewAction::hide, PreviewAction::maximize})
        actions.performAction(action, placeholder);
    advance(1s);
    EXPECT_TRUE(desk().application(kTextEdit).has_value());
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(dismissed, 0);

    actions.performAction(PreviewAction::focus, placeholder);
    EXPECT_EQ(selected, (std::vector<qint64>{-kTextEdit}));

    actions.performAction(PreviewAction::quit, placeholder);
    advance(2s);
    EXPECT_FALSE(desk().application(kTextEdit).has_value());
    EXPECT_EQ(dismissed, 1);
}

TEST_F(PanelTest, AWindowIdOfZeroStartsNoOperation) {
    WindowPreview zero = mailPreviews()[0];
    zero.windowId = 0;
    WindowPreviewPanelInputs inputs = inputsFor({zero});
    inputs.configuration.keepsOpenAfterWindowAction = true;
    WindowPreviewPanelContent& content = makePanel(inputs);
    sim.journal().clear();
    PreviewPanelWindowActions(content, recording()).performAction(PreviewAction::close, zero);
    advance(2s);
    EXPECT_EQ(fullSizeHides, 1);
    EXPECT_TRUE(content.visiblePreviews().isEmpty());  // removed locally all the same
    EXPECT_TRUE(desk().window(kInbox).has_value());
    EXPECT_EQ(dismissed, 0);
}

TEST_F(PanelTest, DockNavigationTakesTheActionsOfThePanelItOpened) {
    FakeNavigation nav;
    nav.requested = 2;
    nav.selected = 1;
    nav.active = true;
    WindowPreviewPanelInputs inputs = inputsFor(mailPreviews());
    inputs.navController = &nav;
    inputs.keyboardIndex = 2;
    WindowPreviewPanelContent& content = makePanel(inputs, true);
    PreviewPanelWindowActions actions(content, recording());
    EXPECT_TRUE(actions.navigationOwnsPanel());

    actions.performAction(PreviewAction::minimize, withId(content.visiblePreviews(), kInbox));
    advance(1s);
    EXPECT_EQ(nav.handedActions, (std::vector<PreviewAction>{PreviewAction::minimize}));
    EXPECT_FALSE(minimized(kInbox));  // navigation acts on its own selection

    refreshed = {};
    actions.performAction(PreviewAction::close, withId(content.visiblePreviews(), kInbox));
    advance(2s);
    EXPECT_EQ(nav.removalTargets, 1);
    EXPECT_FALSE(desk().window(kInbox).has_value());
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(dismissed, 0);  // emptied, but navigation still owns it

    nav.requested = 5;  // another icon's popover: the panel acts on its own
    EXPECT_FALSE(actions.navigationOwnsPanel());
}

TEST_F(PanelTest, MiddleClickQuitsTheApplicationWhenSetToQuit) {
    set(K::middleClickAction(), varomint::IconGestureAction::hide);
    WindowPreviewPanelContent& content = makePanel(inputsFor(safariPreviews()));
    PreviewPanelWindowActions(content, recording()).handleMiddleClick(withId(content.visiblePreviews(), kStartPage));
    advance(2s);
    EXPECT_TRUE(desk().window(kStartPage).has_value());
    EXPECT_TRUE(desk().application(kSafari).has_value());

    set(K::middleClickAction(), varomint::IconGestureAction::quit);
    PreviewPanelWindowActions(content, recording()).handleMiddleClick(withId(content.visiblePreviews(), kStartPage));
    advance(3s);
    EXPECT_FALSE(desk().application(kSafari).has_value());
    EXPECT_EQ(dismissed, 1);

    const WindowPreview placeholder = svc().windowlessPlaceholderPreview(running(kTextEdit));
    PreviewPanelWindowActions(content, recording()).handleMiddleClick(placeholder);
    advance(2s);
    EXPECT_FALSE(desk().application(kTextEdit).has_value());
}

TEST_F(PanelTest, AFailedActionIsShownToTheUser) {
    for (const char* point : {"ax.setAttributeValue", "ax.performAction"})
        sim.faults()
            .on(QString::fromLatin1(point))
            .where({{QStringLiteral("pid"), qint64(kMail)}})
            .fail(platform::Value(qint64(-25204)))
            .always();
    WindowPreviewPanelContent& content = makePanel(inputsFor(mailPreviews()));

    PreviewPanelWindowActions(content, recording()).performAction(PreviewAction::minimize, withId(content.visiblePreviews(), kInbox));
    advance(2s);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].action, PreviewAction::minimize);
    EXPECT_EQ(failures[0].windowId, kInbox);
    EXPECT_FALSE(failures[0].reason.isEmpty());

    // The program's own environment puts it in an alert.
    sim.modal().answer(1000);
    PreviewPanelWindowActions(content).performAction(PreviewAction::fullscreen, withId(content.visiblePreviews(), kInbox));
    advance(2s);
    const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
    ASSERT_EQ(alerts.size(), 1);
    const QString message = alerts[0].fields.value(QStringLiteral("message")).toString().value_or(QString());
    EXPECT_TRUE(message.contains(varomint::title(PreviewAction::fullscreen))) << message.toStdString();
    EXPECT_FALSE(desk().window(kInbox)->fullScreen);

    // A window that went away is a failure too (close and quit have their own ending).
    WindowPreview stale = mailPreviews()[0];
    stale.windowId = 9999;
    failures.clear();
    PreviewPanelWindowActions(content, recording()).performAction(PreviewAction::hide, stale);
    advance(2s);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].reason, varomint::PreviewActionRunner::windowNotFoundReason());
}

// The alert tells the user in their words, never the library's; a window that closed meanwhile
// says nothing, its card goes on its own.
TEST_F(PanelTest, AFailureAlertSpeaksTheUsersWordsAndNothingForAWindowThatWentAway) {
    const struct {
        const char* reason;
        quint32 window;
        const char* shown;  // null: no alert
    } cases[] = {
        {"operationFailed", kInbox, "The window did not respond in time."},
        {"timeout", kInbox, "The window did not respond in time."},
        {"windowNotFound", kInbox, "The window could not be found."},
        {"windowNotFound", 9999, nullptr},
        {"invalidElement", 9999, nullptr},
        {"closeButtonUnavailable", kInbox, "The window could not be closed."},
        {"terminateRefused", kInbox, "The application could not be asked to quit."},
        {"The window's close button could not be found", kInbox, "The window could not be changed."},
    };
    const varomint::PreviewPanelActionEnvironment environment = varomint::PreviewPanelActionEnvironment::standard();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reason << " on " << c.window);
        sim.journal().clear();
        sim.modal().answer(1000);
        environment.reportFailure({PreviewAction::minimize, qint64(c.window), QString::fromUtf8(c.reason)});
        advance(100ms);
        const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
        if (!c.shown) {
            EXPECT_TRUE(alerts.isEmpty());
            continue;
        }
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_EQ(alerts[0].fields.value(QStringLiteral("informative")).toString().value_or(QString()), QString::fromUtf8(c.shown));
    }

    // Through the platform's translations.
    sim.localizer().setTranslation(QStringLiteral("The window did not respond in time."),
                                   QStringLiteral("Das Fenster hat nicht rechtzeitig geantwortet."));
    sim.journal().clear();
    sim.modal().answer(1000);
    environment.reportFailure({PreviewAction::minimize, qint64(kInbox), QStringLiteral("timeout")});
    advance(100ms);
    const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].fields.value(QStringLiteral("informative")).toString().value_or(QString()),
              QStringLiteral("Das Fenster hat nicht rechtzeitig geantwortet."));
}

}  // namespace
}  // namespace previewpanelview_test
