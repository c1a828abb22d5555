#include "SimWindowsFixture.h"

#include "Platform/ax/AXObserver.h"
#include "Platform/exec/Queue.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimAX.h"

#include <QSet>

#include <chrono>
#include <memory>
#include <variant>

namespace {

using namespace std::chrono_literals;
using platform::AXElement;
using platform::AXError;
using platform::AXValue;
using platform::sim::SimAX;

// Mail (412): 901 "Inbox" in front, 902 "Draft" minimized. Safari (523): 1203 is not listed.
// TextEdit (655) has no window; Finder (180) is frontmost.
class SimAXTest : public SimWindowsTest {
protected:
    AXElement window(quint32 id) {
        const auto w = sim.desktop().window(id);
        EXPECT_TRUE(w);
        for (const auto& app : sim.desktop().applications())
            for (const auto& x : app.windows)
                if (x.id == id) return AXElement(qint32(app.pid), x.elementId);
        return {};
    }
    AXElement button(quint32 id, const char* attribute) {
        const auto value = ax.copyAttributeValue(window(id), attribute);
        return value && value->toElement() ? *value->toElement() : AXElement();
    }

    SimAX ax{sim.desktop(), sim.exec(), passTime()};
};

using Expected = std::variant<AXValue, AXError>;

TEST_F(SimAXTest, AnswersAttributesAndErrorsFromTheModel) {
    const AXElement mail = ax.createApplication(412);
    const AXElement inbox = window(901);
    const AXElement draft = window(902);
    struct Case {
        const char* what;
        AXElement element;
        QString attribute;
        Expected expected;
    };
    const Case cases[] = {
        {"application role", mail, "AXRole", AXValue("AXApplication")},
        {"application title", mail, "AXTitle", AXValue("Mail")},
        {"windows front to back, minimized included", mail, "AXWindows", AXValue(QList<AXElement>{inbox, draft})},
        {"an unlisted window is left out", ax.createApplication(523), "AXWindows",
         AXValue(QList<AXElement>{window(1201), window(1202)})},
        {"focused window", mail, "AXFocusedWindow", AXValue(inbox)},
        {"main window", mail, "AXMainWindow", AXValue(inbox)},
        {"not hidden", mail, "AXHidden", AXValue(false)},
        {"not frontmost", mail, "AXFrontmost", AXValue(false)},
        {"Finder is frontmost", ax.createApplication(180), "AXFrontmost", AXValue(true)},
        {"window role", inbox, "AXRole", AXValue("AXWindow")},
        {"window subrole", inbox, "AXSubrole", AXValue("AXStandardWindow")},
        {"window title", draft, "AXTitle", AXValue("Draft")},
        {"position is a point", inbox, "AXPosition", AXValue(QPointF(200, 120))},
        {"size is a size", inbox, "AXSize", AXValue(QSizeF(1000, 640))},
        {"minimized", draft, "AXMinimized", AXValue(true)},
        {"not full screen", inbox, "AXFullScreen", AXValue(false)},
        {"the front window is main", inbox, "AXMain", AXValue(true)},
        {"a minimized window is not main", draft, "AXMain", AXValue(false)},
        {"parent", draft, "AXParent", AXValue(mail)},
        {"system-wide role", ax.createSystemWide(), "AXRole", AXValue("AXSystemWide")},
        {"unknown attribute", inbox, "AXNonsense", AXError::attributeUnsupported},
        {"no focused window", ax.createApplication(655), "AXFocusedWindow", AXError::noValue},
        {"unknown window element", AXElement(412, 4000), "AXRole", AXError::invalidUIElement},
        {"no such process", ax.createApplication(4242), "AXRole", AXError::invalidUIElement},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto got = ax.copyAttributeValue(c.element, c.attribute);
        if (const auto* value = std::get_if<AXValue>(&c.expected)) {
            ASSERT_TRUE(got) << int(got.error());
            EXPECT_EQ(*got, *value);
        } else {
            ASSERT_FALSE(got);
            EXPECT_EQ(got.error(), std::get<AXError>(c.expected));
        }
    }
}

TEST_F(SimAXTest, WindowButtonsFollowTheWindowAndAreChildrenAboveTheWindowIdRange) {
    const AXElement close = button(901, "AXCloseButton");
    ASSERT_FALSE(close.isNull());
    EXPECT_GT(close.id(), 65535u);
    EXPECT_EQ(ax.copyAttributeValue(close, "AXSubrole"), AXValue("AXCloseButton"));
    EXPECT_EQ(ax.copyAttributeValue(close, "AXParent"), AXValue(window(901)));
    const auto children = ax.copyAttributeValue(window(901), "AXChildren");
    ASSERT_TRUE(children && children->toElements());
    EXPECT_TRUE(children->toElements()->contains(close));

    editWindow(901, [](auto& w) { w.hasMinimizeButton = false; });
    const auto minimize = ax.copyAttributeValue(window(901), "AXMinimizeButton");
    ASSERT_FALSE(minimize);
    EXPECT_EQ(minimize.error(), AXError::noValue);
}

TEST_F(SimAXTest, UntrustedProcessesGetApiDisabled) {
    setPermissions([](auto& p) { p.accessibility = platform::sim::PermissionStatus::denied; });
    const auto got = ax.copyAttributeValue(ax.createApplication(412), "AXRole");
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error(), AXError::apiDisabled);
    EXPECT_EQ(ax.setAttributeValue(window(901), "AXMinimized", true), AXError::apiDisabled);
    EXPECT_FALSE(ax.isProcessTrusted());
}

TEST_F(SimAXTest, TrustPromptIsJournalledOnlyWhenUntrustedAndAsked) {
    EXPECT_TRUE(ax.isProcessTrustedWithOptions(true));
    EXPECT_EQ(sim.journal().count("ax.trustPrompt"), 0);
    setPermissions([](auto& p) { p.accessibility = platform::sim::PermissionStatus::denied; });
    EXPECT_FALSE(ax.isProcessTrustedWithOptions(false));
    EXPECT_EQ(sim.journal().count("ax.trustPrompt"), 0);
    EXPECT_FALSE(ax.isProcessTrustedWithOptions(true));
    EXPECT_EQ(sim.journal().count("ax.trustPrompt"), 1);
}

TEST_F(SimAXTest, AnUnresponsiveApplicationAnswersCannotCompleteAfterItsMessagingTimeout) {
    ASSERT_TRUE(sim.desktop().setApplicationResponsive(412, false));
    const auto elapsed = [&](const AXElement& element) {
        const auto start = sim.clock().uptime();
        const auto got = ax.copyAttributeValue(element, "AXRole");
        EXPECT_FALSE(got);
        if (!got) {
            EXPECT_EQ(got.error(), AXError::cannotComplete);
        }
        return sim.clock().uptime() - start;
    };
    EXPECT_EQ(elapsed(ax.createApplication(412)), 6s);
    ASSERT_EQ(ax.setMessagingTimeout(ax.createSystemWide(), 2.0f), AXError::success);
    EXPECT_EQ(elapsed(window(901)), 2s);
    ASSERT_EQ(ax.setMessagingTimeout(ax.createApplication(412), 1.0f), AXError::success);
    EXPECT_EQ(elapsed(ax.createApplication(412)), 1s);
    EXPECT_EQ(elapsed(window(901)), 2s);  // the window has no timeout of its own
    // Others still answer at once.
    const auto start = sim.clock().uptime();
    EXPECT_TRUE(ax.copyAttributeValue(ax.createApplication(180), "AXRole"));
    EXPECT_EQ(sim.clock().uptime(), start);
}

TEST_F(SimAXTest, LatencyPassesVirtualTimeInsideTheCall) {
    editApplication(412, [](auto& a) { a.ax.latencyMs = 40; });
    const auto start = sim.clock().uptime();
    EXPECT_TRUE(ax.copyAttributeValue(window(901), "AXTitle"));
    EXPECT_EQ(sim.clock().uptime() - start, 40ms);
}

TEST_F(SimAXTest, FaultsFailOrReplaceAnswers) {
    sim.faults()
        .on("ax.copyAttributeValue")
        .where({{"pid", 412}, {"attribute", "AXWindows"}})
        .fail(qint64(AXError::cannotComplete))
        .times(1);
    sim.faults().on("ax.copyAttributeValue").where({{"attribute", "AXTitle"}}).respond(7);
    sim.faults().on("ax.getWindow").where({{"pid", 412}}).fail();

    const auto first = ax.copyAttributeValue(ax.createApplication(412), "AXWindows");
    ASSERT_FALSE(first);
    EXPECT_EQ(first.error(), AXError::cannotComplete);
    EXPECT_TRUE(ax.copyAttributeValue(ax.createApplication(412), "AXWindows"));
    EXPECT_TRUE(ax.copyAttributeValue(ax.createApplication(523), "AXWindows"));
    EXPECT_EQ(ax.copyAttributeValue(window(901), "AXTitle"), AXValue(7));
    EXPECT_EQ(ax.getWindow(window(901)), std::unexpected(AXError::failure));
    EXPECT_EQ(ax.getWindow(window(1201)), 1201u);
}

TEST_F(SimAXTest, WritesChangeTheModel) {
    ASSERT_EQ(ax.setAttributeValue(window(901), "AXPosition", QPointF(10, 20)), AXError::success);
    editWindow(901, [](auto& w) { w.minSize = QSizeF(300, 200); });
    ASSERT_EQ(ax.setAttributeValue(window(901), "AXSize", QSizeF(100, 500)), AXError::success);
    EXPECT_EQ(sim.desktop().window(901)->frame, QRectF(10, 20, 300, 500));  // held at its minimum width

    EXPECT_EQ(ax.setAttributeValue(window(901), "AXMinimized", true), AXError::success);
    EXPECT_TRUE(sim.desktop().window(901)->minimized);
    EXPECT_EQ(ax.setAttributeValue(window(901), "AXFullScreen", true), AXError::success);
    EXPECT_TRUE(sim.desktop().window(901)->fullScreen);
    EXPECT_EQ(ax.setAttributeValue(ax.createApplication(412), "AXHidden", true), AXError::success);
    EXPECT_TRUE(sim.desktop().application(412)->hidden);

    EXPECT_EQ(ax.setAttributeValue(window(901), "AXMinimized", "yes"), AXError::illegalArgument);
    EXPECT_EQ(ax.setAttributeValue(window(901), "AXTitle", "New"), AXError::attributeUnsupported);
    EXPECT_EQ(ax.performAction(window(901), "AXFly"), AXError::actionUnsupported);
}

TEST_F(SimAXTest, ActionsRaiseCloseMinimizeAndZoom) {
    ASSERT_EQ(ax.performAction(window(1202), "AXRaise"), AXError::success);
    EXPECT_EQ(sim.desktop().focusedWindow(523), 1202u);

    ASSERT_EQ(ax.performAction(button(1201, "AXMinimizeButton"), "AXPress"), AXError::success);
    EXPECT_TRUE(sim.desktop().window(1201)->minimized);

    // The green button goes into full screen and back out.
    ASSERT_EQ(ax.performAction(button(1202, "AXZoomButton"), "AXPress"), AXError::success);
    EXPECT_TRUE(sim.desktop().window(1202)->fullScreen);
    ASSERT_EQ(ax.performAction(button(1202, "AXZoomButton"), "AXPress"), AXError::success);
    EXPECT_FALSE(sim.desktop().window(1202)->fullScreen);

    const AXElement inbox = window(901);
    ASSERT_EQ(ax.performAction(button(901, "AXCloseButton"), "AXPress"), AXError::success);
    EXPECT_FALSE(sim.desktop().window(901));
    const auto dead = ax.copyAttributeValue(inbox, "AXRole");
    ASSERT_FALSE(dead);
    EXPECT_EQ(dead.error(), AXError::invalidUIElement);
}

TEST_F(SimAXTest, ObserversHearModelChangesOnTheMainQueue) {
    QList<std::pair<AXElement, QString>> heard;
    auto created = ax.createObserver(412, [&](const AXElement& e, const QString& name) {
        EXPECT_TRUE(sim.exec().main().isCurrent());
        heard.append({e, name});
    });
    ASSERT_TRUE(created);
    const auto observer = *created;
    const AXElement mail = ax.createApplication(412);
    const AXElement inbox = window(901);
    for (const char* name : {"AXWindowCreated", "AXApplicationHidden", "AXFocusedWindowChanged"})
        ASSERT_EQ(observer->addNotification(mail, name), AXError::success) << name;
    for (const char* name : {"AXWindowMiniaturized", "AXWindowMoved", "AXUIElementDestroyed", "AXTitleChanged"})
        ASSERT_EQ(observer->addNotification(inbox, name), AXError::success) << name;

    ASSERT_EQ(ax.setAttributeValue(inbox, "AXPosition", QPointF(5, 5)), AXError::success);
    EXPECT_TRUE(heard.isEmpty());  // delivered through the main queue, not inside the call
    sim.exec().advance(0ms);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0], std::pair(inbox, QString("AXWindowMoved")));

    heard.clear();
    ASSERT_TRUE(sim.desktop().setWindowTitle(901, "Renamed"));
    ASSERT_TRUE(sim.desktop().setWindowTitle(902, "Not watched"));
    ASSERT_EQ(ax.setAttributeValue(inbox, "AXMinimized", true), AXError::success);
    platform::sim::WindowState fresh;
    fresh.title = "New";
    fresh.frame = QRectF(0, 0, 400, 300);
    ASSERT_TRUE(sim.desktop().openWindow(412, fresh));
    ASSERT_TRUE(sim.desktop().closeWindow(901));
    ASSERT_EQ(ax.setAttributeValue(mail, "AXHidden", true), AXError::success);
    sim.exec().advance(0ms);

    QStringList names;
    for (const auto& [element, name] : heard) names.append(name);
    EXPECT_TRUE(names.contains("AXTitleChanged"));
    EXPECT_EQ(names.count("AXTitleChanged"), 1);  // 902 is not registered
    EXPECT_TRUE(names.contains("AXWindowMiniaturized"));
    EXPECT_TRUE(names.contains("AXFocusedWindowChanged"));
    EXPECT_TRUE(names.contains("AXApplicationHidden"));
    for (const auto& [element, name] : heard) {
        if (name == "AXUIElementDestroyed") {
            EXPECT_EQ(element, inbox);  // the dead window's element
        }
        if (name == "AXApplicationHidden") {
            EXPECT_EQ(element, mail);
        }
        if (name == "AXWindowCreated") {
            EXPECT_NE(element, inbox);
            EXPECT_EQ(ax.copyAttributeValue(element, "AXTitle"), AXValue("New"));
        }
    }
    EXPECT_TRUE(names.contains("AXUIElementDestroyed"));
    EXPECT_TRUE(names.contains("AXWindowCreated"));
}

TEST_F(SimAXTest, AnObserverDroppedBeforeDeliveryHearsNothing) {
    int heard = 0;
    auto observer = *ax.createObserver(412, [&](const AXElement&, const QString&) { ++heard; });
    ASSERT_EQ(observer->addNotification(window(901), "AXWindowMoved"), AXError::success);
    ASSERT_TRUE(sim.desktop().setWindowFrame(901, QRectF(1, 1, 500, 500)));
    observer.reset();
    sim.exec().advance(0ms);
    EXPECT_EQ(heard, 0);
}

TEST_F(SimAXTest, RegistrationErrors) {
    editApplication(412, [](auto& a) { a.ax.refuses = {"AXTitleChanged"}; });
    auto observer = *ax.createObserver(412, [](const AXElement&, const QString&) {});
    const AXElement inbox = window(901);
    ASSERT_EQ(observer->addNotification(inbox, "AXWindowMoved"), AXError::success);
    struct Case {
        const char* what;
        AXElement element;
        const char* notification;
        AXError expected;
    };
    const Case cases[] = {
        {"twice", inbox, "AXWindowMoved", AXError::notificationAlreadyRegistered},
        {"refused by the application", inbox, "AXTitleChanged", AXError::notificationUnsupported},
        {"a dead element", AXElement(412, 4000), "AXWindowMoved", AXError::invalidUIElement},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(observer->addNotification(c.element, c.notification), c.expected);
    }
    ASSERT_TRUE(sim.desktop().setApplicationResponsive(412, false));
    EXPECT_EQ(observer->addNotification(inbox, "AXWindowResized"), AXError::cannotComplete);
    EXPECT_EQ(ax.createObserver(4242, [](const AXElement&, const QString&) {}).error(), AXError::illegalArgument);
}

TEST_F(SimAXTest, TheTokenSweepReachesEveryWindowListedOrNot) {
    QSet<quint32> reached;
    for (quint64 id = 0; id <= 65535; ++id) {
        const auto element = ax.createWithRemoteToken(SimAX::remoteToken(523, id));
        if (!element) continue;
        const auto subrole = ax.copyAttributeValue(*element, "AXSubrole");
        if (!subrole || subrole->toString() != "AXStandardWindow") continue;
        if (const auto number = ax.getWindow(*element)) reached.insert(*number);
    }
    EXPECT_EQ(reached, (QSet<quint32>{1201, 1202, 1203}));

    // The layout is fixed: pid, a zero word, the marker, the element id; little-endian.
    const QByteArray literal = QByteArray::fromHex("0b020000" "00000000" "6f636f63") +
                               QByteArray::fromHex("0100000000000000");
    EXPECT_EQ(SimAX::remoteToken(523, 1), literal);
    QByteArray badMarker = literal;
    badMarker[8] = 0;
    EXPECT_FALSE(ax.createWithRemoteToken(badMarker));
    EXPECT_FALSE(ax.createWithRemoteToken(literal.left(19)));
}

}  // namespace

namespace {

TEST(AXValueReads, AValueOfAnotherKindGivesNothing) {
    const platform::AXValue size(QSizeF(3, 4));
    EXPECT_FALSE(size.toPoint());
    EXPECT_FALSE(size.toBool());
    EXPECT_EQ(size.toSize(), QSizeF(3, 4));
    EXPECT_EQ(size.axValueType(), 2);
    const platform::AXValue text("yes");
    EXPECT_FALSE(text.toBool());
    EXPECT_FALSE(text.toElements());
    EXPECT_EQ(platform::AXValue(qint64(2)).toDouble(), 2.0);
}

}  // namespace
