#include "Platform/sim/SimDockTools.h"

#include "Platform/defaults/UserDefaults.h"
#include "Platform/process/Processes.h"
#include "Platform/process/ProgramTable.h"
#include "Platform/sim/Desktop.h"

namespace platform::sim {

namespace {

constexpr int kFailure = 1;

RunResult exited(int status, QByteArray output = {}) {
    RunResult result;
    result.launched = true;
    result.exitStatus = status;
    result.standardOutput = std::move(output);
    return result;
}

QByteArray printed(const Value& value) {
    switch (value.type()) {
    case Value::Type::boolean: return *value.toBool() ? "1" : "0";
    case Value::Type::integer: return QByteArray::number(*value.toInteger());
    case Value::Type::real: return QString::number(*value.toDouble(), 'g', 15).toUtf8();
    case Value::Type::string: return value.toString()->toUtf8();
    default: return value.debugText().toUtf8();
    }
}

std::optional<Value> typed(const QString& type, const QString& text) {
    if (type == u"-bool" || type == u"-boolean") {
        const QString t = text.toLower();
        if (t == u"true" || t == u"yes" || t == u"1") return Value(true);
        if (t == u"false" || t == u"no" || t == u"0") return Value(false);
        return std::nullopt;
    }
    bool ok = false;
    if (type == u"-float") {
        const double v = text.toDouble(&ok);
        return ok ? std::optional<Value>(Value(v)) : std::nullopt;
    }
    if (type == u"-int" || type == u"-integer") {
        const qint64 v = text.toLongLong(&ok);
        return ok ? std::optional<Value>(Value(v)) : std::nullopt;
    }
    if (type == u"-string") return Value(text);
    return std::nullopt;
}

RunResult defaultsTool(UserDefaults& defaults, const QStringList& a) {
    if (a.size() < 3) return exited(kFailure);
    DefaultsDomain& domain = defaults.domain(a[1]);
    const QString& key = a[2];
    if (a[0] == u"read" && a.size() == 3) {
        const Value value = domain.object(key);
        if (!value.isValid()) return exited(kFailure);
        return exited(0, printed(value) + '\n');
    }
    if (a[0] == u"delete" && a.size() == 3) {
        if (!domain.object(key).isValid()) return exited(kFailure);
        domain.remove(key);
        return exited(0);
    }
    if (a[0] == u"write" && (a.size() == 4 || a.size() == 5)) {
        const std::optional<Value> value = a.size() == 4 ? Value(a[3]) : typed(a[3], a[4]);
        if (!value) return exited(kFailure);
        domain.set(key, *value);
        return exited(0);
    }
    return exited(kFailure);
}

}  // namespace

void registerDockPrograms(Processes& processes, UserDefaults& defaults, std::weak_ptr<Desktop> desktop) {
    processes.programs().registerProgram(QStringLiteral("/usr/bin/defaults"), [&defaults](const ProgramCall& call) {
        return defaultsTool(defaults, call.arguments);
    });
    processes.programs().registerProgram(QStringLiteral("/usr/bin/killall"), [desktop](const ProgramCall& call) {
        if (call.arguments != QStringList{QStringLiteral("Dock")}) return exited(kFailure);
        const auto live = desktop.lock();
        return exited(live && live->restartDock() != 0 ? 0 : kFailure);
    });
}

}  // namespace platform::sim
