// What the library relies on from any desktop backend: the window list and its options, the
// accessibility elements of windows with their errors, writes read back, observers, and the
// spaces of windows. Run on the simulated desktop and on the X11 backend.

#include "ContractDesktop.h"

#include "Platform/ax/AXObserver.h"
#include "Platform/skylight/BridgedOperation.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <mutex>

namespace contract {
namespace {

using platform::AXElement;
using platform::AXError;
using platform::AXValue;
using platform::Value;

QList<qint64> numbersOf(const Value& list) {
    QList<qint64> out;
    for (const Value& entry : list.list()) out.append(entry["kCGWindowNumber"].toInteger().value_or(-1));
    return out;
}

class DesktopContract : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        desktop = QString::fromLatin1(GetParam()) == u"x11" ? makeX11Desktop() : makeSimulatedDesktop();
        ASSERT_TRUE(desktop->error().isEmpty()) << qPrintable(desktop->error());
    }
    AXValue read(const AXElement& e, const char* attribute) {
        const auto v = desktop->ax().copyAttributeValue(e, QString::fromLatin1(attribute));
        return v ? *v : AXValue();
    }
    bool becomesFront(const OpenedWindow& w) {
        desktop->ax().setAttributeValue(w.element, "AXMain", AXValue(true));
        return desktop->settle([&] {
            const auto front = numbersOf(desktop->windowServer().copyWindowInfo(1, 0));
            if (!front.isEmpty() && front.first() == qint64(w.window)) return true;
            // A window the window manager takes in after the request (the one opened just
            // before) may still come up over this one: ask again.
            desktop->ax().setAttributeValue(w.element, "AXMain", AXValue(true));
            return false;
        });
    }

    std::unique_ptr<ContractDesktop> desktop;
};

TEST_P(DesktopContract, TheWindowListGoesFrontToBackAndHonoursItsOptions) {
    const auto back = desktop->open("Back", {100, 100, 400, 300});
    const auto front = desktop->open("Front", {300, 200, 420, 260});
    ASSERT_TRUE(back && front);
    ASSERT_TRUE(becomesFront(*back));
    ASSERT_TRUE(becomesFront(*front));

    platform::WindowServer& server = desktop->windowServer();
    const Value all = server.copyWindowInfo(1, 0);
    ASSERT_GE(all.list().size(), 2);
    EXPECT_EQ(numbersOf(all).mid(0, 2), (QList<qint64>{qint64(front->window), qint64(back->window)}));
    const Value entry = all.list().first();
    EXPECT_EQ(entry["kCGWindowOwnerPID"].toInteger(), front->pid);
    EXPECT_EQ(entry["kCGWindowName"].toString(), "Front");
    EXPECT_EQ(entry["kCGWindowLayer"].toInteger(), 0);
    EXPECT_EQ(entry["kCGWindowIsOnscreen"].toBool(), true);
    EXPECT_EQ(entry["kCGWindowBounds"]["Width"].toDouble(), 420.0);
    EXPECT_EQ(entry["kCGWindowBounds"]["Height"].toDouble(), 260.0);

    struct Case {
        quint32 options;
        quint32 relativeTo;
        QList<qint64> startsWith;
        qsizetype size = -1;  // -1: any
    };
    const QList<Case> cases{
        {2, front->window, {}, 0},
        {4, front->window, {qint64(back->window)}},
        {8, back->window, {qint64(back->window)}, 1},
        {2 | 8, back->window, {qint64(front->window), qint64(back->window)}},
        {4, 0xDEAD, {}, 0},
    };
    for (const Case& c : cases) {
        const QList<qint64> listed = numbersOf(server.copyWindowInfo(c.options, c.relativeTo));
        EXPECT_EQ(listed.mid(0, c.startsWith.size()), c.startsWith) << "options " << c.options;
        if (c.size >= 0) {
            EXPECT_EQ(listed.size(), c.size) << "options " << c.options;
        }
    }
    EXPECT_EQ(server.copyWindowProperty(server.mainConnectionID(), back->window, "kCGSWindowTitle").second, Value("Back"));
}

TEST_P(DesktopContract, WindowElementsAnswerTheirAttributesAndTheErrorsTheLibraryHandles) {
    const auto w = desktop->open("Notes", {120, 140, 500, 320});
    ASSERT_TRUE(w);
    platform::AX& ax = desktop->ax();
    const AXElement app = ax.createApplication(w->pid);
    EXPECT_EQ(read(app, "AXRole"), AXValue("AXApplication"));
    EXPECT_EQ(read(w->element, "AXRole"), AXValue("AXWindow"));
    EXPECT_EQ(read(w->element, "AXSubrole"), AXValue("AXStandardWindow"));
    EXPECT_EQ(read(w->element, "AXTitle"), AXValue("Notes"));
    EXPECT_EQ(read(w->element, "AXSize"), AXValue(QSizeF(500, 320)));
    EXPECT_EQ(read(w->element, "AXMinimized"), AXValue(false));
    EXPECT_EQ(read(w->element, "AXParent"), AXValue(app));
    EXPECT_EQ(ax.getWindow(w->element), w->window);
    EXPECT_EQ(ax.getPid(w->element), w->pid);
    EXPECT_TRUE(read(w->element, "AXCloseButton").toElement());

    struct Case {
        AXElement element;
        const char* attribute;
        AXError error;
    };
    const QList<Case> errors{
        {w->element, "AXNoSuchAttribute", AXError::attributeUnsupported},
        {AXElement(w->pid + 100000, w->element.id()), "AXTitle", AXError::invalidUIElement},
        {AXElement(), "AXTitle", AXError::illegalArgument},
    };
    for (const Case& c : errors) {
        const auto v = ax.copyAttributeValue(c.element, QString::fromLatin1(c.attribute));
        ASSERT_FALSE(v) << c.attribute;
        EXPECT_EQ(v.error(), c.error) << c.attribute;
    }
    EXPECT_EQ(ax.setAttributeValue(w->element, "AXPosition", AXValue("left")), AXError::illegalArgument);
    EXPECT_EQ(ax.performAction(w->element, "AXNoSuchAction"), AXError::actionUnsupported);
}

TEST_P(DesktopContract, WritesAndButtonsActOnTheWindowAndReadBack) {
    const auto w = desktop->open("Editor", {100, 100, 400, 300});
    ASSERT_TRUE(w);
    platform::AX& ax = desktop->ax();
    EXPECT_EQ(ax.setAttributeValue(w->element, "AXPosition", AXValue(QPointF(260, 180))), AXError::success);
    EXPECT_EQ(read(w->element, "AXPosition"), AXValue(QPointF(260, 180)));
    EXPECT_EQ(ax.setAttributeValue(w->element, "AXSize", AXValue(QSizeF(640, 420))), AXError::success);
    EXPECT_EQ(read(w->element, "AXSize"), AXValue(QSizeF(640, 420)));

    EXPECT_EQ(ax.setAttributeValue(w->element, "AXMinimized", AXValue(true)), AXError::success);
    EXPECT_EQ(read(w->element, "AXMinimized"), AXValue(true));
    const Value listed = desktop->windowServer().copyWindowInfo(8, w->window);
    ASSERT_EQ(listed.list().size(), 1);
    EXPECT_EQ(listed.list().first()["kCGWindowIsOnscreen"].toBool(), false);
    EXPECT_EQ(ax.setAttributeValue(w->element, "AXMinimized", AXValue(false)), AXError::success);
    EXPECT_EQ(read(w->element, "AXMinimized"), AXValue(false));

    const auto zoom = read(w->element, "AXZoomButton").toElement();
    ASSERT_TRUE(zoom);
    EXPECT_EQ(ax.performAction(*zoom, "AXPress"), AXError::success);
    EXPECT_EQ(read(w->element, "AXFullScreen"), AXValue(true));
    EXPECT_EQ(ax.performAction(*zoom, "AXPress"), AXError::success);
    EXPECT_EQ(read(w->element, "AXFullScreen"), AXValue(false));

    const auto close = read(w->element, "AXCloseButton").toElement();
    ASSERT_TRUE(close);
    EXPECT_EQ(ax.performAction(*close, "AXPress"), AXError::success);
    EXPECT_TRUE(desktop->settle([&] { return !ax.copyAttributeValue(w->element, "AXTitle"); }));
    const auto gone = ax.copyAttributeValue(w->element, "AXTitle");
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.error(), AXError::invalidUIElement);
}

TEST_P(DesktopContract, ObserversHearTheApplicationsWindowsChange) {
    const auto w = desktop->open("Watched", {100, 100, 400, 300});
    ASSERT_TRUE(w);
    platform::AX& ax = desktop->ax();
    const AXElement app = ax.createApplication(w->pid);
    QList<std::pair<AXElement, QString>> heard;
    auto observer = ax.createObserver(w->pid, [&](const AXElement& e, const QString& n) { heard.append({e, n}); });
    ASSERT_TRUE(observer);
    for (const char* name : {"AXUIElementDestroyed", "AXWindowMoved", "AXWindowResized", "AXTitleChanged",
                             "AXWindowMiniaturized", "AXWindowDeminiaturized"})
        ASSERT_EQ((*observer)->addNotification(app, QString::fromLatin1(name)), AXError::success) << name;
    EXPECT_EQ((*observer)->addNotification(app, "AXTitleChanged"), AXError::notificationAlreadyRegistered);

    struct Step {
        const char* notification;
        std::function<void()> act;
    };
    const QList<Step> steps{
        {"AXTitleChanged", [&] { desktop->retitle(*w, "Renamed"); }},
        {"AXWindowMoved", [&] { ax.setAttributeValue(w->element, "AXPosition", AXValue(QPointF(300, 250))); }},
        {"AXWindowResized", [&] { ax.setAttributeValue(w->element, "AXSize", AXValue(QSizeF(520, 330))); }},
        {"AXWindowMiniaturized", [&] { ax.setAttributeValue(w->element, "AXMinimized", AXValue(true)); }},
        {"AXWindowDeminiaturized", [&] { ax.setAttributeValue(w->element, "AXMinimized", AXValue(false)); }},
        {"AXUIElementDestroyed", [&] { ax.performAction(*read(w->element, "AXCloseButton").toElement(), "AXPress"); }},
    };
    for (const Step& step : steps) {
        heard.clear();
        step.act();
        EXPECT_TRUE(desktop->settle([&] { return heard.contains(std::pair{w->element, QString::fromLatin1(step.notification)}); }))
            << step.notification;
    }
}

struct Heard {
    std::mutex mutex;
    QList<std::pair<quint32, quint32>> events;  // event, window
};

void notified(std::uint32_t event, const void* data, std::uint32_t length, std::uintptr_t context) {
    auto* heard = reinterpret_cast<Heard*>(context);
    const quint32 window = data && length >= 12 ? qFromLittleEndian<quint32>(static_cast<const uchar*>(data) + 8) : 0;
    std::lock_guard lock(heard->mutex);
    heard->events.append({event, window});
}

TEST_P(DesktopContract, WindowsMoveToAnotherManagedSpaceAndTheConnectionIsTold) {
    platform::SkyLight& sky = desktop->skyLight();
    ASSERT_TRUE(sky.open("/System/Library/PrivateFrameworks/SkyLight.framework/SkyLight"));
    const Value displays = sky.SLSCopyManagedDisplaySpaces(1);
    ASSERT_GE(displays.list().size(), 1);
    const Value display = displays.list().first();
    const auto current = display["Current Space"]["ManagedSpaceID"].toInteger();
    ASSERT_TRUE(current);
    std::optional<qint64> other;
    for (const Value& space : display["Spaces"].list())
        if (const auto id = space["ManagedSpaceID"].toInteger(); id && *id != *current && !other) other = id;
    ASSERT_TRUE(other) << "two spaces at least";

    Heard heard;
    const auto context = reinterpret_cast<std::uintptr_t>(&heard);
    for (const quint32 event : {1325u, 1326u}) ASSERT_EQ(sky.SLSRegisterConnectionNotifyProc(1, &notified, event, context), platform::CGError::success);
    const auto w = desktop->open("Traveller", {100, 100, 300, 200});
    ASSERT_TRUE(w);
    platform::WindowServer& server = desktop->windowServer();
    EXPECT_EQ(server.copySpacesForWindows(server.mainConnectionID(), 7, {w->window}), Value(platform::ValueList{*current}));

    const auto move = sky.makeOperation("SLSBridgedMoveWindowsToManagedSpaceOperation", "initWithWindows:spaceID:",
                                        {QVariantList{QVariant::fromValue(w->window)}, QVariant::fromValue(quint64(*other))});
    ASSERT_TRUE(move);
    move->performWithWMBridgeDelegate();
    EXPECT_TRUE(desktop->settle([&] {
        return server.copySpacesForWindows(server.mainConnectionID(), 7, {w->window}) == Value(platform::ValueList{*other});
    }));
    EXPECT_EQ(server.copySpacesForWindows(server.mainConnectionID(), 1, {w->window}), Value(platform::ValueList{}));
    EXPECT_TRUE(desktop->settle([&] {
        std::lock_guard lock(heard.mutex);
        return heard.events.contains(std::pair{1326u, w->window}) && heard.events.contains(std::pair{1325u, w->window});
    }));
    for (const quint32 event : {1325u, 1326u}) sky.SLSRemoveConnectionNotifyProc(1, &notified, event, context);
}

INSTANTIATE_TEST_SUITE_P(Backends, DesktopContract, ::testing::Values("simulated", "x11"),
                         [](const auto& paramInfo) { return std::string(paramInfo.param); });

}  // namespace
}  // namespace contract
