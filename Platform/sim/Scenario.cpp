#include "Platform/sim/Scenario.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace platform::sim {

namespace {

constexpr QLatin1StringView kFormat{"varomint-sim-scenario/1"};
constexpr QLatin1StringView kResourceFolder{":/platform/sim/scenarios/"};
constexpr QLatin1StringView kFromQt{"fromQt"};
constexpr QLatin1StringView kNow{"now"};
constexpr QLatin1StringView kSystem{"system"};
constexpr qint64 kMaxPid = std::numeric_limits<qint32>::max();
constexpr qint64 kMaxId32 = std::numeric_limits<quint32>::max();
// Scenario files are small; anything larger is a mistake.
constexpr qint64 kMaxScenarioBytes = 16 * 1024 * 1024;

using Lit = QLatin1StringView;

// The first fault found; thrown only inside this file and caught by parse().
struct ScenarioFault {
    QString path;
    QString message;
};

struct Node {
    QJsonValue value;
    QString path;
};

[[noreturn]] void fault(const Node& n, const QString& message) { throw ScenarioFault{n.path, message}; }

QString describe(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: return QStringLiteral("the number %1").arg(v.toDouble());
    case QJsonValue::String: return QStringLiteral("the text \"%1\"").arg(v.toString());
    case QJsonValue::Array: return QStringLiteral("a list");
    case QJsonValue::Object: return QStringLiteral("an object");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("nothing");
}

[[noreturn]] void expected(const Node& n, const QString& what) {
    fault(n, QStringLiteral("expected %1, found %2").arg(what, describe(n.value)));
}

Node element(const Node& list, qsizetype i) {
    return {list.value.toArray().at(i), QStringLiteral("%1[%2]").arg(list.path, QString::number(i))};
}

// One JSON object whose keys must all be known.
class Fields {
public:
    Fields(const Node& node, std::initializer_list<Lit> known) : node_(node) {
        if (!node.value.isObject()) expected(node, QStringLiteral("an object"));
        object_ = node.value.toObject();
        for (auto it = object_.begin(); it != object_.end(); ++it) {
            bool isKnown = false;
            for (Lit k : known) isKnown = isKnown || it.key() == k;
            if (!isKnown) fault(child(it.key()), QStringLiteral("unknown key"));
        }
    }
    std::optional<Node> get(Lit key) const {
        if (!object_.contains(key)) return std::nullopt;
        return child(key);
    }
    Node require(Lit key) const {
        if (!object_.contains(key)) fault(child(key), QStringLiteral("missing"));
        return child(key);
    }
    const Node& node() const { return node_; }

private:
    Node child(const QString& key) const {
        return {object_.value(key), node_.path.isEmpty() ? key : node_.path + u'.' + key};
    }
    Node node_;
    QJsonObject object_;
};

QString text(const Node& n) {
    if (!n.value.isString()) expected(n, QStringLiteral("a text"));
    return n.value.toString();
}

QString nonEmptyText(const Node& n) {
    const QString s = text(n);
    if (s.isEmpty()) fault(n, QStringLiteral("expected a text that is not empty"));
    return s;
}

bool flag(const Node& n) {
    if (!n.value.isBool()) expected(n, QStringLiteral("true or false"));
    return n.value.toBool();
}

double number(const Node& n) {
    if (!n.value.isDouble()) expected(n, QStringLiteral("a number"));
    return n.value.toDouble();
}

double nonNegative(const Node& n) {
    const double d = number(n);
    if (d < 0) fault(n, QStringLiteral("expected a number not below 0, found %1").arg(d));
    return d;
}

qint64 integer(const Node& n, qint64 min = std::numeric_limits<qint64>::min(),
               qint64 max = std::numeric_limits<qint64>::max()) {
    if (!n.value.isDouble()) expected(n, QStringLiteral("an integer"));
    const double d = n.value.toDouble();
    if (d != std::trunc(d) || std::abs(d) > 9007199254740992.0) expected(n, QStringLiteral("an integer"));
    const qint64 i = n.value.toInteger(qint64(d));
    if (i < min || i > max) fault(n, QStringLiteral("expected an integer from %1 to %2, found %3").arg(min).arg(max).arg(i));
    return i;
}

QList<Node> items(const Node& n) {
    if (!n.value.isArray()) expected(n, QStringLiteral("a list"));
    QList<Node> out;
    const qsizetype count = n.value.toArray().size();
    for (qsizetype i = 0; i < count; ++i) out.append(element(n, i));
    return out;
}

// [x, y, w, h] in window-server space; no negative sizes.
QRectF rect(const Node& n) {
    const QJsonArray a = n.value.toArray();
    bool ok = n.value.isArray() && a.size() == 4;
    for (qsizetype i = 0; ok && i < 4; ++i) ok = a.at(i).isDouble();
    ok = ok && a.at(2).toDouble() >= 0 && a.at(3).toDouble() >= 0;
    if (!ok) fault(n, QStringLiteral("expected [x, y, w, h]"));
    return {a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble(), a.at(3).toDouble()};
}

QSizeF size(const Node& n) {
    const QJsonArray a = n.value.toArray();
    const bool ok = n.value.isArray() && a.size() == 2 && a.at(0).isDouble() && a.at(1).isDouble() &&
                    a.at(0).toDouble() >= 0 && a.at(1).toDouble() >= 0;
    if (!ok) fault(n, QStringLiteral("expected [w, h]"));
    return {a.at(0).toDouble(), a.at(1).toDouble()};
}

QMarginsF insets(const Node& n) {
    const QJsonArray a = n.value.toArray();
    bool ok = n.value.isArray() && a.size() == 4;
    for (qsizetype i = 0; ok && i < 4; ++i) ok = a.at(i).isDouble() && a.at(i).toDouble() >= 0;
    if (!ok) fault(n, QStringLiteral("expected [top, left, bottom, right]"));
    // QMarginsF takes left, top, right, bottom.
    return {a.at(1).toDouble(), a.at(0).toDouble(), a.at(3).toDouble(), a.at(2).toDouble()};
}

// An ISO 8601 date with its offset, so it means one moment wherever the test runs.
constexpr int kFirstScenarioYear = 1900;
constexpr int kLastScenarioYear = 2199;

QDateTime isoDate(const Node& n) {
    const QString s = text(n);
    const QDateTime d = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!d.isValid() || d.timeSpec() == Qt::LocalTime)
        fault(n, QStringLiteral("expected an ISO 8601 date with a time zone offset, found \"%1\"").arg(s));
    // The virtual clock counts nanoseconds from 1970, which reach only so far either way.
    const QDateTime utc = d.toUTC();
    if (utc.date().year() < kFirstScenarioYear || utc.date().year() > kLastScenarioYear)
        fault(n, QStringLiteral("expected a date in the years %1 to %2, found \"%3\"")
                     .arg(QString::number(kFirstScenarioYear), QString::number(kLastScenarioYear), s));
    return utc;
}

// A calendar time: an ISO 8601 date, {"in": seconds from now} or {"day": n, "time": "HH:MM"}.
CalendarTime relativeTime(const Node& n) {
    CalendarTime t;
    if (n.value.isString()) {
        t.at = isoDate(n);
        return t;
    }
    if (!n.value.isObject()) expected(n, QStringLiteral("a date, {\"in\": s} or {\"day\": n, \"time\": \"HH:MM\"}"));
    const QJsonObject o = n.value.toObject();
    if (o.contains(Lit("in"))) {
        const Fields f(n, {Lit("in")});
        t.in = number(f.require(Lit("in")));
        return t;
    }
    const Fields f(n, {Lit("day"), Lit("time")});
    t.day = int(integer(f.require(Lit("day")), -36500, 36500));
    const Node time = f.require(Lit("time"));
    t.time = QTime::fromString(text(time), QStringLiteral("HH:mm"));
    if (!t.time.isValid()) fault(time, QStringLiteral("expected a time \"HH:MM\", found %1").arg(describe(time.value)));
    return t;
}

Value toValue(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::Bool: return v.toBool();
    case QJsonValue::Double: {
        const double d = v.toDouble();
        if (d == std::trunc(d) && std::abs(d) <= 9007199254740992.0) return v.toInteger(qint64(d));
        return d;
    }
    case QJsonValue::String: return v.toString();
    case QJsonValue::Array: {
        ValueList list;
        for (const QJsonValue& e : v.toArray()) list.append(toValue(e));
        return list;
    }
    case QJsonValue::Object: {
        ValueMap map;
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) map.insert(it.key(), toValue(it.value()));
        return map;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined: break;
    }
    return {};
}

Value objectValue(const Node& n) {
    if (!n.value.isObject()) expected(n, QStringLiteral("an object"));
    return toValue(n.value);
}

QStringList texts(const Node& n) {
    QStringList out;
    for (const Node& e : items(n)) out.append(text(e));
    return out;
}

QHash<QString, QString> textMap(const Node& n) {
    if (!n.value.isObject()) expected(n, QStringLiteral("an object"));
    QHash<QString, QString> out;
    const QJsonObject o = n.value.toObject();
    for (auto it = o.begin(); it != o.end(); ++it)
        out.insert(it.key(), text({it.value(), n.path + u'.' + it.key()}));
    return out;
}

template <typename T>
T choice(const Node& n, std::initializer_list<std::pair<Lit, T>> options) {
    const QString s = n.value.isString() ? n.value.toString() : QString();
    QStringList names;
    for (const auto& [name, value] : options) {
        if (n.value.isString() && s == name) return value;
        names.append(QStringLiteral("\"%1\"").arg(name));
    }
    expected(n, QStringLiteral("one of ") + names.join(QStringLiteral(", ")));
}

// ---- sections the simulator models ----

ClockSettings readClock(const Node& n) {
    const Fields f(n, {Lit("wallTime"), Lit("timeZone"), Lit("locale"), Lit("randomSeed")});
    ClockSettings c;
    if (auto v = f.get(Lit("wallTime"))) {
        if (v->value.isString() && v->value.toString() == kNow) c.wallTimeIsNow = true;
        else c.wallTime = isoDate(*v);
    }
    if (auto v = f.get(Lit("timeZone"))) {
        const QString id = nonEmptyText(*v);
        if (id == kSystem) c.timeZone.reset();
        else if (!QTimeZone(id.toUtf8()).isValid()) fault(*v, QStringLiteral("unknown time zone \"%1\"").arg(id));
        else c.timeZone = id;
    }
    if (auto v = f.get(Lit("locale"))) {
        const QString id = nonEmptyText(*v);
        if (id == kSystem) c.locale.reset();
        else if (QLocale(id).language() == QLocale::C && id != QLatin1String("C"))
            fault(*v, QStringLiteral("unknown locale \"%1\"").arg(id));
        else c.locale = id;
    }
    if (auto v = f.get(Lit("randomSeed"))) c.randomSeed = quint64(integer(*v, 0));
    return c;
}

void readSelf(const Node& n, Scenario& s) {
    const Fields f(n, {Lit("pid"), Lit("bundleIdentifier"), Lit("environment"), Lit("os")});
    if (auto v = f.get(Lit("pid"))) s.selfPid = integer(*v, 1, kMaxPid);
    if (auto v = f.get(Lit("bundleIdentifier"))) s.selfBundleIdentifier = nonEmptyText(*v);
    if (auto v = f.get(Lit("environment"))) s.selfEnvironment = textMap(*v);
    if (auto v = f.get(Lit("os"))) s.selfOs = text(*v);
}

PermissionStatus permission(const Node& n) {
    if (n.value.isBool()) return n.value.toBool() ? PermissionStatus::granted : PermissionStatus::denied;
    return choice<PermissionStatus>(n, {{Lit("granted"), PermissionStatus::granted},
                                        {Lit("denied"), PermissionStatus::denied},
                                        {Lit("notDetermined"), PermissionStatus::notDetermined}});
}

PermissionState readPermissions(const Node& n) {
    const Fields f(n, {Lit("accessibility"), Lit("screenRecording"), Lit("inputMonitoring"), Lit("automation"),
                       Lit("calendar"), Lit("location"), Lit("onRequest")});
    PermissionState p;
    const std::pair<Lit, PermissionStatus PermissionState::*> fields[] = {
        {Lit("accessibility"), &PermissionState::accessibility},
        {Lit("screenRecording"), &PermissionState::screenRecording},
        {Lit("inputMonitoring"), &PermissionState::inputMonitoring},
        {Lit("automation"), &PermissionState::automation},
        {Lit("calendar"), &PermissionState::calendar},
        {Lit("location"), &PermissionState::location},
        {Lit("onRequest"), &PermissionState::onRequest},
    };
    for (const auto& [key, member] : fields)
        if (auto v = f.get(key)) p.*member = permission(*v);
    return p;
}

void readDisplays(const Node& n, Scenario& s) {
    if (n.value.isString() && n.value.toString() == kFromQt) {
        s.displaysFromQt = true;
        return;
    }
    if (!n.value.isArray()) expected(n, QStringLiteral("\"fromQt\" or a list of displays"));
    const QList<Node> list = items(n);
    if (list.isEmpty()) fault(n, QStringLiteral("expected at least one display"));
    QSet<quint32> ids;
    std::optional<qsizetype> mainIndex;
    for (const Node& e : list) {
        const Fields f(e, {Lit("id"), Lit("vendor"), Lit("model"), Lit("serial"), Lit("uuid"), Lit("bounds"),
                           Lit("scale"), Lit("insets"), Lit("main")});
        DisplayState d;
        const Node id = f.require(Lit("id"));
        d.id = quint32(integer(id, 1, kMaxId32));
        if (ids.contains(d.id)) fault(id, QStringLiteral("display %1 is listed twice").arg(d.id));
        ids.insert(d.id);
        if (auto v = f.get(Lit("vendor"))) d.vendor = integer(*v, 0, kMaxId32);
        if (auto v = f.get(Lit("model"))) d.model = integer(*v, 0, kMaxId32);
        if (auto v = f.get(Lit("serial"))) d.serial = integer(*v, 0, kMaxId32);
        if (auto v = f.get(Lit("uuid"))) d.uuid = nonEmptyText(*v);
        d.bounds = rect(f.require(Lit("bounds")));
        if (auto v = f.get(Lit("scale"))) {
            d.scale = number(*v);
            if (d.scale <= 0) fault(*v, QStringLiteral("expected a scale above 0, found %1").arg(d.scale));
        }
        if (auto v = f.get(Lit("insets"))) d.insets = insets(*v);
        if (auto v = f.get(Lit("main")); v && flag(*v)) {
            if (mainIndex) fault(*v, QStringLiteral("only one display can be the main one"));
            mainIndex = s.displays.size();
            d.main = true;
        }
        s.displays.append(d);
    }
    // Without a marked one, the first display is the main one.
    const qsizetype main = mainIndex.value_or(0);
    s.displays[main].main = true;
    if (s.displays[main].bounds.topLeft() != QPointF(0, 0))
        fault({{}, QStringLiteral("%1[%2].bounds").arg(n.path, QString::number(main))},
              QStringLiteral("the main display must be at (0, 0)"));
}

AXBehaviour readAX(const Node& n) {
    const Fields f(n, {Lit("responsive"), Lit("latencyMs"), Lit("refuses"), Lit("extra")});
    AXBehaviour ax;
    if (auto v = f.get(Lit("responsive"))) ax.responsive = flag(*v);
    if (auto v = f.get(Lit("latencyMs"))) ax.latencyMs = integer(*v, 0);
    if (auto v = f.get(Lit("refuses"))) ax.refuses = texts(*v);
    if (auto v = f.get(Lit("extra"))) ax.extra = toValue(v->value);
    return ax;
}

WindowState readWindow(const Node& n, QSet<quint32>& windowIds) {
    const Fields f(n, {Lit("id"), Lit("title"), Lit("wsTitle"), Lit("frame"), Lit("layer"), Lit("subrole"),
                       Lit("minimized"), Lit("fullScreen"), Lit("spaces"), Lit("axListed"), Lit("alpha"),
                       Lit("closeButton"), Lit("minimizeButton"), Lit("minSize"), Lit("content")});
    WindowState w;
    const Node id = f.require(Lit("id"));
    w.id = quint32(integer(id, 1, kMaxId32));
    if (windowIds.contains(w.id)) fault(id, QStringLiteral("window %1 is listed twice").arg(w.id));
    windowIds.insert(w.id);
    if (auto v = f.get(Lit("title"))) w.title = text(*v);
    if (auto v = f.get(Lit("wsTitle"))) w.wsTitle = text(*v);
    w.frame = rect(f.require(Lit("frame")));
    if (auto v = f.get(Lit("layer"))) w.layer = integer(*v);
    if (auto v = f.get(Lit("subrole"))) w.subrole = text(*v);
    if (auto v = f.get(Lit("minimized"))) w.minimized = flag(*v);
    if (auto v = f.get(Lit("fullScreen"))) w.fullScreen = flag(*v);
    if (auto v = f.get(Lit("spaces")))
        for (const Node& e : items(*v)) w.spaces.append(quint64(integer(e, 1)));
    if (auto v = f.get(Lit("axListed"))) w.axListed = flag(*v);
    if (auto v = f.get(Lit("alpha"))) {
        w.alpha = number(*v);
        if (w.alpha < 0 || w.alpha > 1) fault(*v, QStringLiteral("expected a number from 0 to 1, found %1").arg(w.alpha));
    }
    if (auto v = f.get(Lit("closeButton"))) w.hasCloseButton = flag(*v);
    if (auto v = f.get(Lit("minimizeButton"))) w.hasMinimizeButton = flag(*v);
    if (auto v = f.get(Lit("minSize"))) w.minSize = size(*v);
    if (auto v = f.get(Lit("content"))) w.content = objectValue(*v);
    return w;
}

void readApplications(const Node& n, Scenario& s) {
    QSet<qint64> pids;
    QSet<quint32> windowIds;
    for (const Node& e : items(n)) {
        const Fields f(e, {Lit("pid"), Lit("bundleIdentifier"), Lit("name"), Lit("path"), Lit("policy"),
                           Lit("launchDelay"), Lit("ax"), Lit("menus"), Lit("reopenCreatesWindow"),
                           Lit("refusesTerminate"), Lit("hidden"), Lit("process"), Lit("windows")});
        ApplicationState a;
        if (auto v = f.get(Lit("pid"))) {
            a.pid = integer(*v, 1, kMaxPid);
            if (pids.contains(a.pid)) fault(*v, QStringLiteral("pid %1 is used twice").arg(a.pid));
            pids.insert(a.pid);
        } else if (s.selfApplication) {
            fault({{}, e.path + QStringLiteral(".pid")},
                  QStringLiteral("missing (only one application, the program itself, may leave it out)"));
        } else {
            s.selfApplication = s.applications.size();
        }
        if (auto v = f.get(Lit("bundleIdentifier"))) a.bundleIdentifier = nonEmptyText(*v);
        if (auto v = f.get(Lit("name"))) a.name = text(*v);
        if (auto v = f.get(Lit("path"))) a.path = text(*v);
        if (auto v = f.get(Lit("policy")))
            a.policy = choice<Application::ActivationPolicy>(
                *v, {{Lit("regular"), Application::ActivationPolicy::regular},
                     {Lit("accessory"), Application::ActivationPolicy::accessory},
                     {Lit("prohibited"), Application::ActivationPolicy::prohibited}});
        if (auto v = f.get(Lit("launchDelay")))
            a.launchDelay = std::chrono::duration_cast<Duration>(std::chrono::duration<double>(nonNegative(*v)));
        if (auto v = f.get(Lit("ax"))) a.ax = readAX(*v);
        if (auto v = f.get(Lit("menus"))) a.menus = toValue(v->value);
        if (auto v = f.get(Lit("reopenCreatesWindow"))) a.reopenCreatesWindow = flag(*v);
        if (auto v = f.get(Lit("refusesTerminate"))) a.refusesTerminate = flag(*v);
        if (auto v = f.get(Lit("hidden"))) a.hidden = flag(*v);
        if (auto v = f.get(Lit("process"))) a.process = objectValue(*v);
        if (auto v = f.get(Lit("windows")))
            for (const Node& w : items(*v)) a.windows.append(readWindow(w, windowIds));
        s.applications.append(a);
    }
}

// ---- spaces and order, which refer to the displays and windows read before ----

void readSpaces(const Node& n, Scenario& s) {
    QSet<quint32> displays;
    QSet<quint64> spaceIds;
    for (const Node& e : items(n)) {
        const Fields f(e, {Lit("display"), Lit("current"), Lit("spaces")});
        DisplaySpacesState d;
        const Node display = f.require(Lit("display"));
        d.display = quint32(integer(display, 1, kMaxId32));
        if (displays.contains(d.display)) fault(display, QStringLiteral("display %1 is listed twice").arg(d.display));
        displays.insert(d.display);
        const bool known = s.displaysFromQt || std::any_of(s.displays.cbegin(), s.displays.cend(),
                                                           [&](const DisplayState& x) { return x.id == d.display; });
        if (!known) fault(display, QStringLiteral("no display has the id %1").arg(d.display));
        const Node list = f.require(Lit("spaces"));
        for (const Node& sp : items(list)) {
            const Fields g(sp, {Lit("id"), Lit("uuid"), Lit("type")});
            SpaceState space;
            const Node id = g.require(Lit("id"));
            space.id = quint64(integer(id, 1));
            if (spaceIds.contains(space.id)) fault(id, QStringLiteral("space %1 is listed twice").arg(space.id));
            spaceIds.insert(space.id);
            if (auto u = g.get(Lit("uuid"))) space.uuid = nonEmptyText(*u);
            if (auto t = g.get(Lit("type"))) space.type = integer(*t, 0);
            d.spaces.append(space);
        }
        if (d.spaces.isEmpty()) fault(list, QStringLiteral("expected at least one space"));
        d.current = d.spaces.first().id;
        if (auto v = f.get(Lit("current"))) {
            d.current = quint64(integer(*v, 1));
            if (std::none_of(d.spaces.cbegin(), d.spaces.cend(), [&](const SpaceState& x) { return x.id == d.current; }))
                fault(*v, QStringLiteral("space %1 is not one of this display's").arg(d.current));
        }
        s.spaces.append(d);
    }
}

// With a spaces section, every space a window names must be in it.
void checkWindowSpaces(const Node& applications, const Scenario& s) {
    QSet<quint64> known;
    for (const DisplaySpacesState& d : s.spaces)
        for (const SpaceState& sp : d.spaces) known.insert(sp.id);
    for (qsizetype i = 0; i < s.applications.size(); ++i) {
        const QList<WindowState>& windows = s.applications[i].windows;
        for (qsizetype j = 0; j < windows.size(); ++j)
            for (qsizetype k = 0; k < windows[j].spaces.size(); ++k)
                if (!known.contains(windows[j].spaces[k]))
                    fault({{}, QStringLiteral("%1[%2].windows[%3].spaces[%4]").arg(applications.path, QString::number(i), QString::number(j), QString::number(k))},
                          QStringLiteral("no space has the id %1").arg(windows[j].spaces[k]));
    }
}

QList<quint32> readWindowOrder(const Node& n, const Scenario& s) {
    QSet<quint32> windows;
    for (const ApplicationState& a : s.applications)
        for (const WindowState& w : a.windows) windows.insert(w.id);
    QList<quint32> order;
    for (const Node& e : items(n)) {
        const quint32 id = quint32(integer(e, 1, kMaxId32));
        if (!windows.contains(id)) fault(e, QStringLiteral("no window has the id %1").arg(id));
        if (order.contains(id)) fault(e, QStringLiteral("window %1 is listed twice").arg(id));
        order.append(id);
    }
    return order;
}

// ---- sections of areas not modelled yet: checked, then ignored ----

DockState readDock(const Node& n) {
    const Fields f(n, {Lit("pid"), Lit("orientation"), Lit("autohide"), Lit("autohideDelay"), Lit("persistentApps"),
                       Lit("persistentOthers"), Lit("badges"), Lit("handoff"), Lit("responsive")});
    DockState d;
    if (auto v = f.get(Lit("pid"))) d.pid = integer(*v, 1, kMaxPid);
    if (auto v = f.get(Lit("orientation")))
        d.orientation = choice<QString>(*v, {{Lit("bottom"), QStringLiteral("bottom")},
                                             {Lit("left"), QStringLiteral("left")},
                                             {Lit("right"), QStringLiteral("right")}});
    if (auto v = f.get(Lit("autohide"))) d.autohide = flag(*v);
    if (auto v = f.get(Lit("autohideDelay"))) d.autohideDelay = nonNegative(*v);
    if (auto v = f.get(Lit("persistentApps"))) {
        // A bundle identifier, or {bundleIdentifier, name, path} for an application not running.
        for (const Node& e : items(*v)) {
            DockTile tile;
            if (e.value.isString()) {
                tile.bundleIdentifier = nonEmptyText(e);
            } else {
                const Fields g(e, {Lit("bundleIdentifier"), Lit("name"), Lit("path")});
                tile.bundleIdentifier = nonEmptyText(g.require(Lit("bundleIdentifier")));
                if (auto t = g.get(Lit("name"))) tile.name = text(*t);
                if (auto t = g.get(Lit("path"))) tile.path = text(*t);
            }
            d.persistentApps.append(tile);
        }
    }
    if (auto v = f.get(Lit("persistentOthers"))) d.persistentOthers = texts(*v);
    if (auto v = f.get(Lit("badges"))) d.badges = textMap(*v);
    if (auto v = f.get(Lit("handoff"))) {
        for (const Node& e : items(*v)) {
            const Fields g(e, {Lit("title"), Lit("label")});
            HandoffItemState h;
            h.title = text(g.require(Lit("title")));
            if (auto t = g.get(Lit("label"))) h.label = text(*t);
            d.handoff.append(h);
        }
    }
    if (auto v = f.get(Lit("responsive"))) d.responsive = flag(*v);
    return d;
}

CommandTabState readCommandTab(const Node& n) {
    const Fields f(n, {Lit("visible"), Lit("apps"), Lit("selected")});
    CommandTabState c;
    if (auto v = f.get(Lit("visible"))) c.visible = flag(*v);
    if (auto v = f.get(Lit("apps")))
        for (const Node& e : items(*v)) c.apps.append(integer(e, 1, kMaxPid));
    if (auto v = f.get(Lit("selected"))) {
        c.selected = qsizetype(integer(*v, 0));
        if (c.visible && c.selected >= c.apps.size()) fault(*v, QStringLiteral("no application at that place"));
    }
    if (c.visible && c.apps.isEmpty()) fault(f.node(), QStringLiteral("a visible switcher needs apps"));
    return c;
}

NowPlayingState readNowPlaying(const Node& n) {
    const Fields f(n, {Lit("bundleIdentifier"), Lit("title"), Lit("artist"), Lit("duration"), Lit("elapsed"),
                       Lit("rate"), Lit("playing")});
    NowPlayingState state;
    if (auto v = f.get(Lit("bundleIdentifier"))) state.bundleIdentifier = text(*v);
    if (auto v = f.get(Lit("title"))) state.title = text(*v);
    if (auto v = f.get(Lit("artist"))) state.artist = text(*v);
    if (auto v = f.get(Lit("duration"))) state.duration = nonNegative(*v);
    if (auto v = f.get(Lit("elapsed"))) state.elapsed = nonNegative(*v);
    if (auto v = f.get(Lit("rate"))) state.rate = nonNegative(*v);
    if (auto v = f.get(Lit("playing"))) state.playing = flag(*v);
    return state;
}

AudioState readAudio(const Node& n) {
    const Fields f(n, {Lit("devices"), Lit("defaultOutput")});
    AudioState state;
    if (auto v = f.get(Lit("devices"))) {
        for (const Node& d : items(*v)) {
            const Fields g(d, {Lit("id"), Lit("name"), Lit("transport"), Lit("output"), Lit("input"), Lit("volume"),
                               Lit("mute")});
            AudioDeviceState device;
            device.id = quint32(integer(g.require(Lit("id")), 0, kMaxId32));
            if (auto t = g.get(Lit("name"))) device.name = text(*t);
            if (auto t = g.get(Lit("transport"))) {
                device.transport = text(*t);
                const bool printable = std::ranges::all_of(
                    device.transport, [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
                if (device.transport.size() > 4 || !printable)
                    fault(*t, QStringLiteral("expected up to four ASCII characters"));
            }
            if (auto b = g.get(Lit("output"))) device.output = flag(*b);
            if (auto b = g.get(Lit("input"))) device.input = flag(*b);
            if (auto b = g.get(Lit("mute"))) device.mute = flag(*b);
            if (auto vol = g.get(Lit("volume"))) {
                device.volume = number(*vol);
                if (!(device.volume >= 0 && device.volume <= 1)) fault(*vol, QStringLiteral("expected 0...1"));
            }
            for (const AudioDeviceState& other : state.devices)
                if (other.id == device.id) fault(d, QStringLiteral("a second device with id %1").arg(device.id));
            state.devices.append(std::move(device));
        }
    }
    if (auto v = f.get(Lit("defaultOutput"))) state.defaultOutput = quint32(integer(*v, 0, kMaxId32));
    return state;
}

CalendarState readCalendar(const Node& n) {
    CalendarState state;
    const Fields f(n, {Lit("calendars"), Lit("calendarColors"), Lit("events")});
    if (auto v = f.get(Lit("calendars")))
        for (const Node& c : items(*v)) state.calendars.append(text(c));
    if (auto v = f.get(Lit("calendarColors"))) state.calendarColors = textMap(*v);
    if (auto v = f.get(Lit("events"))) {
        for (const Node& e : items(*v)) {
            const Fields g(e, {Lit("id"), Lit("calendar"), Lit("title"), Lit("start"), Lit("end"), Lit("allDay")});
            CalendarEventState event;
            if (auto t = g.get(Lit("id"))) event.id = text(*t);
            if (auto t = g.get(Lit("calendar"))) event.calendar = text(*t);
            if (auto t = g.get(Lit("title"))) event.title = text(*t);
            if (auto t = g.get(Lit("start"))) event.start = relativeTime(*t);
            if (auto t = g.get(Lit("end"))) event.end = relativeTime(*t);
            if (auto b = g.get(Lit("allDay"))) event.allDay = flag(*b);
            state.events.append(std::move(event));
        }
    }
    return state;
}

LocationState readLocation(const Node& n) {
    const Fields f(n, {Lit("servicesEnabled"), Lit("fix"), Lit("placemarks"), Lit("searches")});
    LocationState state;
    if (auto v = f.get(Lit("servicesEnabled"))) state.servicesEnabled = flag(*v);
    if (auto v = f.get(Lit("fix"))) {
        const Fields g(*v, {Lit("lat"), Lit("lon")});
        state.fix = LocationState::Fix{number(g.require(Lit("lat"))), number(g.require(Lit("lon")))};
    }
    if (auto v = f.get(Lit("placemarks"))) items(*v);
    return state;
}

BatteryState readBattery(const Node& n) {
    const Fields f(n, {Lit("sources")});
    BatteryState state;
    if (auto v = f.get(Lit("sources")))
        for (const Node& e : items(*v)) state.sources << objectValue(e);
    return state;
}

void checkInstalledApplications(const Node& n) {
    for (const Node& e : items(n)) {
        const Fields f(e, {Lit("bundleIdentifier"), Lit("name"), Lit("path"), Lit("sdef")});
        for (Lit key : {Lit("bundleIdentifier"), Lit("name"), Lit("path")})
            if (auto v = f.get(key)) text(*v);
        if (auto v = f.get(Lit("sdef"))) texts(*v);
    }
}

Scenario readScenario(const Node& root) {
    const Fields f(root, {Lit("format"), Lit("name"), Lit("clock"), Lit("self"), Lit("permissions"),
                          Lit("displays"), Lit("spaces"), Lit("applications"), Lit("frontmost"),
                          Lit("windowOrder"), Lit("dock"), Lit("commandTab"), Lit("nowPlaying"), Lit("audio"),
                          Lit("calendar"), Lit("location"), Lit("battery"), Lit("installedApplications"),
                          Lit("files"), Lit("shortcuts"), Lit("http"), Lit("skylight"), Lit("timeline")});
    const Node format = f.require(Lit("format"));
    if (!format.value.isString() || format.value.toString() != kFormat)
        expected(format, QStringLiteral("\"%1\"").arg(kFormat));

    Scenario s;
    if (auto v = f.get(Lit("name"))) s.name = text(*v);
    if (auto v = f.get(Lit("clock"))) s.clock = readClock(*v);
    if (auto v = f.get(Lit("self"))) readSelf(*v, s);
    if (auto v = f.get(Lit("permissions"))) s.permissions = readPermissions(*v);
    if (auto v = f.get(Lit("displays"))) readDisplays(*v, s);
    else s.displaysFromQt = true;
    const std::optional<Node> applications = f.get(Lit("applications"));
    if (applications) readApplications(*applications, s);
    if (auto v = f.get(Lit("spaces"))) {
        readSpaces(*v, s);
        if (applications) checkWindowSpaces(*applications, s);
    }
    // Checked against the pids when loaded: the program's own is known only then.
    if (auto v = f.get(Lit("frontmost"))) s.frontmost = integer(*v, 1, kMaxPid);
    if (auto v = f.get(Lit("windowOrder"))) s.windowOrder = readWindowOrder(*v, s);
    if (auto v = f.get(Lit("dock"))) s.dock = readDock(*v);
    if (auto v = f.get(Lit("commandTab"))) s.commandTab = readCommandTab(*v);
    if (auto v = f.get(Lit("nowPlaying"))) s.nowPlaying = readNowPlaying(*v);
    if (auto v = f.get(Lit("audio"))) s.audio = readAudio(*v);
    if (auto v = f.get(Lit("calendar"))) s.calendar = readCalendar(*v);
    if (auto v = f.get(Lit("location"))) s.location = readLocation(*v);
    if (auto v = f.get(Lit("battery"))) s.battery = readBattery(*v);
    if (auto v = f.get(Lit("installedApplications"))) checkInstalledApplications(*v);
    // files, shortcuts, http, skylight and timeline get their shape with their areas.
    return s;
}

}  // namespace

std::expected<Scenario, QString> Scenario::parse(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return std::unexpected(QStringLiteral("not JSON: %1 at offset %2").arg(error.errorString()).arg(error.offset));
    if (!doc.isObject()) return std::unexpected(QStringLiteral("expected an object at the top level"));
    try {
        return readScenario({doc.object(), QString()});
    } catch (const ScenarioFault& f) {
        return std::unexpected(f.path.isEmpty() ? f.message : f.path + QStringLiteral(": ") + f.message);
    }
}

QString Scenario::resourcePath(const QString& name) { return kResourceFolder + name + QStringLiteral(".json"); }

std::expected<Scenario, QString> Scenario::named(const QString& name) {
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9_-]*$"));
    if (!valid.match(name).hasMatch()) return std::unexpected(QStringLiteral("\"%1\" is not a scenario name").arg(name));
    auto s = fromFile(resourcePath(name));
    if (s && s->name.isEmpty()) s->name = name;
    return s;
}

std::expected<Scenario, QString> Scenario::fromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::unexpected(QStringLiteral("%1: %2").arg(path, file.errorString()));
    if (file.size() > kMaxScenarioBytes) return std::unexpected(QStringLiteral("%1: too large").arg(path));
    auto s = parse(file.read(kMaxScenarioBytes + 1));
    if (!s) return std::unexpected(QStringLiteral("%1: %2").arg(path, s.error()));
    return s;
}

}  // namespace platform::sim
