#include "Platform/sim/SimSkyLight.h"

#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/FaultPoints.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/skylight/ConnectionNotifyProcs.h"
#include "Platform/skylight/FunctionBridgedOperation.h"
#include "Platform/skylight/Constants.h"

#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace platform::sim {

namespace {

constexpr QLatin1StringView kSetFrontProcessJournal{"skylight.setFrontProcess"};
constexpr QLatin1StringView kPostEventRecordJournal{"skylight.postEventRecord"};
constexpr QLatin1StringView kEventsQueue{"platform.sim.events"};
constexpr QLatin1StringView kOperationJournal{"skylight.operation"};
constexpr QLatin1StringView kDockNotificationJournal{"skylight.dockNotification"};

// The focusing event record: its kind byte, and where it carries the window id.
constexpr int kRecordKindOffset = 0x08;
constexpr int kRecordWindowOffset = 0x3C;
constexpr std::uint8_t kRecordFocusKind = 0x02;
// Window notifications carry the window id as a LE uint32 at byte 8.

// The bridged operation classes and the initializer each answers.
constexpr std::array<std::pair<QLatin1StringView, QLatin1StringView>, 5> kBridgedClasses{{
    {kSLSBridgedMoveWindowsToManagedSpaceOperation, kInitWithWindowsSpaceID},
    {kSLSBridgedSpaceCreateOperation, kInitWithOptionsValues},
    {kSLSBridgedSpaceAddWindowsAndRemoveFromSpacesOperation, kInitWithSpaceIDWindowsOptions},
    {kSLSBridgedSpaceDestroyOperation, kInitWithSpaceID},
    {kSLSBridgedSpaceSetAbsoluteLevelOperation, kInitWithSpaceIDLevel},
}};

QList<quint32> windowIdsOf(const QVariant& v) {
    QList<quint32> out;
    for (const QVariant& e : v.toList()) out.append(quint32(e.toULongLong()));
    return out;
}

constexpr std::array kEntryPoints{
    kSLPSSetFrontProcessWithOptions, kSLPSPostEventRecordTo, kSLSSpaceCreate, kSLSSpaceSetAbsoluteLevel,
    kSLSShowSpaces, kSLSCopyWindowsWithOptionsAndTags, kSLSSpaceAddWindowsAndRemoveFromSpaces,
    kSLSCopyManagedDisplaySpaces, kSLSRegisterConnectionNotifyProc, kSLSRemoveConnectionNotifyProc,
};

ValueMap spaceEntry(const SpaceState& space) {
    return {{QString(kSLSManagedSpaceIDKey), qint64(space.id)},
            {QString(kSLSSpaceID64Key), qint64(space.id)},
            {QString(kSLSSpaceUUIDKey), space.uuid},
            {QString(kSLSSpaceTypeKey), space.type}};
}

}  // namespace

struct SimSkyLight::State : std::enable_shared_from_this<SimSkyLight::State> {
    State(Desktop& d, Executor& e) : desktop(d), executor(e) {}

    Desktop& desktop;
    Executor& executor;

    mutable std::mutex mutex;
    bool opened = false;
    QSet<QString> missing;  // entry points hasSymbol() reported absent
    const std::shared_ptr<ConnectionNotifyProcs> notifyProcs = std::make_shared<ConnectionNotifyProcs>();

    bool faulted(QLatin1StringView point, ValueMap arguments, FaultAction::Kind kind) const {
        const auto action = desktop.faults().check(QString(point), arguments);
        return action && action->kind == kind;
    }

    // A new private space's id; 0 when creation is made to fail.
    quint64 createSpace() const {
        if (faulted(kSkylightSpaceCreate, {}, FaultAction::Kind::fail)) return 0;
        return desktop.createPrivateSpace();
    }

    // Moves each known window; unknown ones are passed over, as the window server does.
    void moveWindows(const QList<quint32>& windows, quint64 space) const {
        for (const quint32 window : windows) desktop.moveWindowsToSpace({window}, space);
    }

    // Calls every proc registered for `event`, on the simulator's events queue; `window`, when
    // given, goes in the data as a LE uint32 at byte 8.
    void post(quint32 event, std::optional<quint32> window) {
        notifyProcs->post(executor.serial(QString(kEventsQueue)), event, window);
    }

    void publish(const DesktopEvent& e) {
        using K = DesktopEvent::Kind;
        switch (e.kind) {
        case K::windowCreated: post(kSLSWindowAddedToSpaceNotification, e.windowId); break;
        case K::windowDestroyed: post(kSLSWindowRemovedFromSpaceNotification, e.windowId); break;
        case K::windowSpacesChanged:
            post(kSLSWindowRemovedFromSpaceNotification, e.windowId);
            post(kSLSWindowAddedToSpaceNotification, e.windowId);
            break;
        case K::applicationTerminated:
            for (const quint32 window : e.windowIds) post(kSLSWindowRemovedFromSpaceNotification, window);
            break;
        case K::missionControl:
            post(kSLSExposeTransitionBeganNotification, std::nullopt);
            post(kSLSDockExposeStateChangedNotification, std::nullopt);
            break;
        default: break;
        }
    }

    // Calling an entry point the caller was told is missing is a programming error.
    bool callable(QLatin1StringView name) {
        bool ok = false;
        {
            std::lock_guard lock(mutex);
            ok = opened && !missing.contains(QString(name));
        }
        if (!ok) executor.reportViolation(QStringLiteral("SkyLight entry point %1 called while missing").arg(name));
        return ok;
    }
};

SimSkyLight::SimSkyLight(Desktop& desktop, Executor& executor) : state_(std::make_shared<State>(desktop, executor)) {
    desktopEvents_ = desktop.subscribe([weak = std::weak_ptr<State>(state_)](const DesktopEvent& event) {
        if (const auto state = weak.lock()) state->publish(event);
    });
}

SimSkyLight::~SimSkyLight() = default;

bool SimSkyLight::open(const QString& path) {
    if (const auto action = state_->desktop.faults().check(QString(kSkylightOpen), {{QString(kFaultArgumentPath), path}});
        action && action->kind == FaultAction::Kind::fail)
        return false;
    if (path != kSkyLightFrameworkPath) return false;
    std::lock_guard lock(state_->mutex);
    state_->opened = true;
    return true;
}

bool SimSkyLight::hasSymbol(const QString& name) {
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->opened) return false;
    }
    const bool known = std::ranges::find(kEntryPoints, name) != kEntryPoints.end();
    const auto action = state_->desktop.faults().check(QString(kSkylightSymbol), {{QString(kFaultArgumentName), name}});
    const bool present = known && !(action && action->kind == FaultAction::Kind::missing);
    std::lock_guard lock(state_->mutex);
    if (present) state_->missing.remove(name);
    else state_->missing.insert(name);
    return present;
}

void SimSkyLight::SLPSSetFrontProcessWithOptions(const ProcessSerialNumber& psn, quint32 window, quint32 mode) {
    if (!state_->callable(kSLPSSetFrontProcessWithOptions)) return;
    state_->desktop.journal().record(QString(kSetFrontProcessJournal), {{QStringLiteral("pid"), qint64(psn.lowLongOfPSN)},
                                                                         {QStringLiteral("window"), qint64(window)},
                                                                         {QStringLiteral("mode"), qint64(mode)}});
}

void SimSkyLight::CoreDockSendNotification(const QString& notification) {
    state_->desktop.journal().record(QString(kDockNotificationJournal), {{QStringLiteral("name"), notification}});
}

void SimSkyLight::SLPSPostEventRecordTo(const ProcessSerialNumber& psn, const EventRecord& record) {
    if (!state_->callable(kSLPSPostEventRecordTo)) return;
    const std::uint8_t kind = record[kRecordKindOffset];
    const auto window = qFromLittleEndian<quint32>(record.data() + kRecordWindowOffset);
    Desktop& desktop = state_->desktop;
    desktop.journal().record(QString(kPostEventRecordJournal), {{QStringLiteral("pid"), qint64(psn.lowLongOfPSN)},
                                                                 {QStringLiteral("kind"), qint64(kind)},
                                                                 {QStringLiteral("window"), qint64(window)}});
    if (kind != kRecordFocusKind) return;
    // The serial number carries the pid (SimWindowServer::getProcessForPID); the record must
    // name one of that process's windows.
    const auto app = desktop.application(qint64(psn.lowLongOfPSN));
    if (!app || std::ranges::none_of(app->windows, [window](const WindowState& w) { return w.id == window; })) return;
    desktop.raiseWindow(window);
    desktop.activateApplication(app->pid);
}

quint64 SimSkyLight::SLSSpaceCreate(qint32, qint32, qint32) {
    if (!state_->callable(kSLSSpaceCreate)) return 0;
    return state_->createSpace();
}

void SimSkyLight::SLSSpaceSetAbsoluteLevel(qint32, quint64 space, qint32 level) {
    if (!state_->callable(kSLSSpaceSetAbsoluteLevel)) return;
    state_->desktop.setPrivateSpaceLevel(space, level);
}

void SimSkyLight::SLSShowSpaces(qint32, const QList<quint64>& spaces) {
    if (!state_->callable(kSLSShowSpaces)) return;
    for (const quint64 space : spaces)
        if (!state_->desktop.showPrivateSpace(space)) state_->desktop.switchToSpace(space);
}

Value SimSkyLight::SLSCopyWindowsWithOptionsAndTags(qint32, qint32, const QList<quint64>& spaces, quint32, quint64&,
                                                    quint64&) {
    if (!state_->callable(kSLSCopyWindowsWithOptionsAndTags)) return {};
    const Desktop& desktop = state_->desktop;
    QSet<quint64> privateSpaces;
    for (const PrivateSpaceState& p : desktop.privateSpaces()) privateSpaces.insert(p.id);
    QSet<quint32> held;
    for (const ApplicationState& app : desktop.applications())
        for (const WindowState& w : app.windows) {
            // A window with no space list is on every desktop space, never on a private one.
            const bool onAny = w.spaces.isEmpty()
                                   ? std::ranges::any_of(spaces, [&](quint64 s) { return !privateSpaces.contains(s); })
                                   : std::ranges::any_of(spaces, [&](quint64 s) { return w.spaces.contains(s); });
            if (onAny) held.insert(w.id);
        }
    ValueList out;
    for (const quint32 id : desktop.windowOrder())
        if (held.contains(id)) out.append(qint64(id));
    return out;
}

Value SimSkyLight::SLSCopyManagedDisplaySpaces(qint32) {
    if (!state_->callable(kSLSCopyManagedDisplaySpaces)) return {};
    const QList<DisplayState> displays = state_->desktop.displays();
    ValueList out;
    for (const DisplaySpacesState& display : state_->desktop.spaces()) {
        QString identifier;
        for (const DisplayState& d : displays)
            if (d.id == display.display) identifier = d.uuid;
        ValueList spaces;
        ValueMap current;
        for (const SpaceState& space : display.spaces) {
            spaces.append(spaceEntry(space));
            if (space.id == display.current) current = spaceEntry(space);
        }
        out.append(ValueMap{{QString(kSLSDisplayIdentifierKey), identifier},
                            {QString(kSLSCurrentSpaceKey), current},
                            {QString(kSLSSpacesKey), spaces}});
    }
    return out;
}

void SimSkyLight::SLSSpaceAddWindowsAndRemoveFromSpaces(qint32, quint64 space, const QList<quint32>& windows, quint32) {
    if (!state_->callable(kSLSSpaceAddWindowsAndRemoveFromSpaces)) return;
    // On a private space no display shows, a window is stashed.
    state_->moveWindows(windows, space);
}

CGError SimSkyLight::SLSRegisterConnectionNotifyProc(qint32 connection, NotifyProc proc, quint32 event,
                                                     std::uintptr_t context) {
    if (!state_->callable(kSLSRegisterConnectionNotifyProc)) return CGError::failure;
    return state_->notifyProcs->add(connection, proc, event, context);
}

CGError SimSkyLight::SLSRemoveConnectionNotifyProc(qint32 connection, NotifyProc proc, quint32 event,
                                                   std::uintptr_t context) {
    if (!state_->callable(kSLSRemoveConnectionNotifyProc)) return CGError::failure;
    return state_->notifyProcs->remove(connection, proc, event, context);
}

std::optional<qint32> SimSkyLight::spaceLevel(quint64 space) const {
    if (const auto p = state_->desktop.privateSpace(space)) return p->level;
    return std::nullopt;
}

bool SimSkyLight::hasNotifyProc(quint32 event) const {
    return state_->notifyProcs->has(event);
}

void SimSkyLight::postWindowNotification(quint32 event, quint32 window) { state_->post(event, window); }

std::shared_ptr<BridgedOperation> SimSkyLight::makeOperation(const QString& className, const QString& initializer,
                                                             const QVariantList& arguments) {
    State& state = *state_;
    const auto known = std::ranges::find_if(kBridgedClasses, [&](const auto& c) { return c.first == className; });
    if (known == kBridgedClasses.end() || known->second != initializer) return nullptr;
    if (state.faulted(kSkylightBridgedClass,
                      {{QString(kFaultArgumentClass), className}, {QString(kFaultArgumentSelector), initializer}},
                      FaultAction::Kind::missing))
        return nullptr;
    const auto answers = [&state, className](QLatin1StringView selector) {
        return !state.faulted(kSkylightBridgedMethod,
                              {{QString(kFaultArgumentClass), className}, {QString(kFaultArgumentSelector), QString(selector)}},
                              FaultAction::Kind::missing);
    };
    QList<QString> selectors;
    if (answers(kPerformWithWMBridgeDelegate)) selectors.append(QString(kPerformWithWMBridgeDelegate));
    const QVariant first = arguments.value(0);
    const QVariant second = arguments.value(1);
    const std::weak_ptr<State> weak = state_;

    // Each perform acts on the model, journalled with its class, unless it is made to answer nothing.
    FunctionBridgedOperation::Perform perform;
    if (className == kSLSBridgedMoveWindowsToManagedSpaceOperation) {
        const QList<quint32> windows = windowIdsOf(first);
        const quint64 space = second.toULongLong();
        perform = [weak, windows, space]() -> std::shared_ptr<BridgedOperation> {
            const auto s = weak.lock();
            // Only managed spaces: a private one is not the window manager's to move to.
            if (s && !s->desktop.privateSpace(space)) s->moveWindows(windows, space);
            return nullptr;
        };
    } else if (className == kSLSBridgedSpaceCreateOperation) {
        const bool answersSpaceID = answers(kBridgedSpaceIDSelector);
        perform = [weak, className, answersSpaceID]() -> std::shared_ptr<BridgedOperation> {
            const auto s = weak.lock();
            if (!s || s->faulted(kSkylightBridgedPerform, {{QString(kFaultArgumentClass), className}}, FaultAction::Kind::fail))
                return nullptr;
            const quint64 space = s->createSpace();
            QList<QString> answered;
            if (answersSpaceID) answered.append(QString(kBridgedSpaceIDSelector));
            return std::make_shared<FunctionBridgedOperation>(answered, FunctionBridgedOperation::Perform{}, Value(qint64(space)));
        };
    } else if (className == kSLSBridgedSpaceAddWindowsAndRemoveFromSpacesOperation) {
        const quint64 space = first.toULongLong();
        const QList<quint32> windows = windowIdsOf(second);
        perform = [weak, windows, space]() -> std::shared_ptr<BridgedOperation> {
            if (const auto s = weak.lock()) s->moveWindows(windows, space);
            return nullptr;
        };
    } else if (className == kSLSBridgedSpaceDestroyOperation) {
        const quint64 space = first.toULongLong();
        perform = [weak, space]() -> std::shared_ptr<BridgedOperation> {
            if (const auto s = weak.lock()) s->desktop.destroyPrivateSpace(space);
            return nullptr;
        };
    } else {
        const quint64 space = first.toULongLong();
        const qint32 level = second.toInt();
        perform = [weak, space, level]() -> std::shared_ptr<BridgedOperation> {
            if (const auto s = weak.lock()) s->desktop.setPrivateSpaceLevel(space, level);
            return nullptr;
        };
    }
    FunctionBridgedOperation::Perform journalled = [weak, className, perform = std::move(perform)] {
        if (const auto s = weak.lock())
            s->desktop.journal().record(QString(kOperationJournal), {{QStringLiteral("class"), className}});
        return perform();
    };
    return std::make_shared<FunctionBridgedOperation>(selectors, std::move(journalled));
}

}  // namespace platform::sim
