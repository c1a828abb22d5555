#include "VaroMint_Pro/scripting/ApplicationSpecifier.h"

#include "Platform/core/Platform.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/scripting/ScriptText.h"

#include <QList>

namespace varomint {

namespace {

using platform::RunningApplicationRef;
using Failure = std::unexpected<AutomationCommandError>;

enum class SpecifierKind { any, pid, bundle, name };

SpecifierKind specifierKind(const std::optional<QString>& kind) {
    if (!kind) return SpecifierKind::any;
    const QString normalized = kind->trimmed().toLower();
    if (normalized == u"pid") return SpecifierKind::pid;
    if (normalized == u"bundle" || normalized == u"bundleid") return SpecifierKind::bundle;
    return SpecifierKind::name;
}

// A decimal signed 32-bit number: one optional sign, ASCII digits only, within range.
std::optional<qint32> processIdentifierIn(const QString& text) {
    const QStringView digits = text.startsWith(u'+') || text.startsWith(u'-') ? QStringView(text).mid(1) : QStringView(text);
    if (digits.isEmpty()) return std::nullopt;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9') return std::nullopt;
    bool ok = false;
    const qint32 value = QStringView(text).toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

QList<RunningApplicationRef> regularApplications() {
    QList<RunningApplicationRef> regular;
    for (const RunningApplicationRef& app : platform::Platform::current().workspace().runningApplications())
        if (app && app->activationPolicy() == platform::RunningApplication::ActivationPolicy::regular) regular.append(app);
    return regular;
}

// The candidates whose text (`textOf`) equals the specifier loosely.
template <typename TextOf>
QList<RunningApplicationRef> looselyMatching(const QList<RunningApplicationRef>& candidates, const QString& specifier,
                                             TextOf textOf) {
    const QString key = caseAndDiacriticInsensitiveKey(specifier);
    QList<RunningApplicationRef> matches;
    for (const RunningApplicationRef& app : candidates)
        if (const std::optional<QString> text = textOf(*app); text && caseAndDiacriticInsensitiveKey(*text) == key)
            matches.append(app);
    return matches;
}

QString quoted(const QString& text) { return u'"' + text + u'"'; }

}  // namespace

QString applicationName(const platform::RunningApplication& application) {
    if (const std::optional<QString> name = application.localizedName(); name && !name->isEmpty()) return *name;
    return application.bundleIdentifier().value_or(QString());
}

QJsonObject applicationRecord(const platform::RunningApplication& application, int windowCount) {
    return QJsonObject{
        {QStringLiteral("name"), applicationName(application)},
        {QStringLiteral("bundleIdentifier"), application.bundleIdentifier().value_or(QString())},
        {QStringLiteral("pid"), application.processIdentifier()},
        {QStringLiteral("windowCount"), windowCount},
        {QStringLiteral("isHidden"), application.isHidden()},
        {QStringLiteral("isActive"), application.isActive()},
    };
}

std::expected<platform::RunningApplicationRef, AutomationCommandError> resolveApplicationSpecifier(
    const QString& specifier, const std::optional<QString>& kind) {
    const QString text = specifier.trimmed();
    if (text.isEmpty()) return Failure(AutomationCommandError::invalidParameter(QStringLiteral("Application specifier cannot be empty.")));
    const SpecifierKind reading = specifierKind(kind);
    const QList<RunningApplicationRef> candidates = regularApplications();

    const bool tryBundle = reading == SpecifierKind::any || reading == SpecifierKind::bundle;
    if (reading == SpecifierKind::any || reading == SpecifierKind::pid) {
        if (const std::optional<qint32> pid = processIdentifierIn(text)) {
            for (const RunningApplicationRef& app : candidates)
                if (app->processIdentifier() == *pid) return app;
            if (reading == SpecifierKind::pid)
                return Failure(AutomationCommandError::notFound(QStringLiteral("No running application has pid %1.").arg(text)));
        }
    }

    if (tryBundle) {
        const QList<RunningApplicationRef> matches =
            looselyMatching(candidates, text, [](const platform::RunningApplication& app) { return app.bundleIdentifier(); });
        if (matches.size() == 1) return matches.front();
        if (matches.size() > 1)
            return Failure(AutomationCommandError::ambiguous(
                QStringLiteral("Multiple running applications have bundle id %1.").arg(quoted(text))));
        if (reading == SpecifierKind::bundle)
            return Failure(AutomationCommandError::notFound(QStringLiteral("No running application has bundle id %1.").arg(quoted(text))));
    }

    const QList<RunningApplicationRef> matches = looselyMatching(
        candidates, text, [](const platform::RunningApplication& app) { return std::optional(applicationName(app)); });
    if (matches.size() == 1) return matches.front();
    if (matches.isEmpty())
        return Failure(AutomationCommandError::notFound(QStringLiteral("No running application matches %1.").arg(quoted(text))));
    return Failure(AutomationCommandError::ambiguous(
        QStringLiteral("Multiple running applications are named %1. Use a bundle id or pid.").arg(quoted(text))));
}

}  // namespace varomint
