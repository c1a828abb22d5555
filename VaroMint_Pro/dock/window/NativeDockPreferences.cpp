#include "VaroMint_Pro/dock/window/NativeDockPreferences.h"

#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/process/Processes.h"
#include "Platform/process/ProgramTable.h"
#include "VaroMint_Pro/dockmodel/SystemDockPinnedItems.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"

#include <QStringDecoder>

namespace varomint {

namespace {

const QString kDefaultsTool = QStringLiteral("/usr/bin/defaults");
const QString kKillallTool = QStringLiteral("/usr/bin/killall");
const QString kDomain = QStringLiteral("com.apple.dock");
const QString kAutohide = QStringLiteral("autohide");
const QString kAutohideDelay = QStringLiteral("autohide-delay");
const QString kNoBouncing = QStringLiteral("no-bouncing");
const QString kOrientation = QStringLiteral("orientation");
constexpr double kHiddenDelay = 1000;
const QString kErrorDomain = QStringLiteral("NativeDockPreferences");

enum ToolFailure { notStarted = 1, timedOut = 2, failed = 3 };

platform::Error failure(ToolFailure kind, const QString& tool, const QStringList& arguments, const QString& what) {
    return {kErrorDomain, kind, QStringLiteral("%1 %2: %3").arg(tool, arguments.join(u' '), what)};
}

// Launch and time-out failures; the exit status is the caller's to judge.
platform::Result<platform::RunResult> run(platform::Platform& platform, const QString& tool, const QStringList& arguments,
                                          bool captureStdout) {
    platform::RunOptions options;
    options.captureStdout = captureStdout;
    platform::RunResult result = platform.processes().run(tool, arguments, options);
    if (!result.launched) return std::unexpected(failure(notStarted, tool, arguments, QStringLiteral("could not be started")));
    if (result.timedOut) return std::unexpected(failure(timedOut, tool, arguments, QStringLiteral("did not end in time")));
    return result;
}

platform::Result<void> ranToSuccess(platform::Platform& platform, const QString& tool, const QStringList& arguments) {
    const platform::Result<platform::RunResult> result = run(platform, tool, arguments, false);
    if (!result) return std::unexpected(result.error());
    if (result->exitStatus != 0)
        return std::unexpected(
            failure(failed, tool, arguments, QStringLiteral("exited with status %1").arg(result->exitStatus)));
    return {};
}

bool isBooleanPreference(const QString& key) { return key == kAutohide || key == kNoBouncing; }

}  // namespace

NativeDockPreferences::NativeDockPreferences(platform::Platform& platform) : platform_(platform) {}

bool NativeDockPreferences::isAvailable() const {
    const platform::ProgramTable& programs = platform_.processes().programs();
    return programs.handler(kDefaultsTool).has_value() && programs.handler(kKillallTool).has_value();
}

platform::Result<std::optional<QString>> NativeDockPreferences::read(const QString& key) const {
    const platform::Result<platform::RunResult> result = run(platform_, kDefaultsTool, {QStringLiteral("read"), kDomain, key}, true);
    if (!result) return std::unexpected(result.error());
    if (result->exitStatus != 0) return std::optional<QString>();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = QString(decoder.decode(result->standardOutput)).trimmed();
    if (decoder.hasError() || text.isEmpty()) return std::optional<QString>();
    return std::optional<QString>(text);
}

std::optional<QString> NativeDockPreferences::readValue(const QString& key) const {
    const platform::Result<std::optional<QString>> value = read(key);
    return value ? *value : std::nullopt;
}

platform::Result<void> NativeDockPreferences::runDefaults(const QStringList& arguments) const {
    return ranToSuccess(platform_, kDefaultsTool, arguments);
}

platform::Result<void> NativeDockPreferences::restartDock() const {
    return ranToSuccess(platform_, kKillallTool, {QStringLiteral("Dock")});
}

platform::Result<void> NativeDockPreferences::hideNativeDock() const {
    const Defaults defaults(platform_.defaults().standard());
    if (defaults.get(SettingsKeys::nativeDockRememberedPreferences()).isEmpty()) {
        QMap<QString, QString> remembered;
        for (const QString& key : {kAutohide, kAutohideDelay, kNoBouncing}) {
            const platform::Result<std::optional<QString>> value = read(key);
            if (!value) return std::unexpected(value.error());
            remembered.insert(key, value->value_or(QString()));  // "" stands for not set
        }
        defaults.set(SettingsKeys::nativeDockWasAutohidden(), remembered.value(kAutohide) == u"1");
        defaults.set(SettingsKeys::nativeDockRememberedPreferences(), remembered);
    }
    const QList<QStringList> writes{
        {QStringLiteral("write"), kDomain, kAutohide, QStringLiteral("-bool"), QStringLiteral("true")},
        {QStringLiteral("write"), kDomain, kAutohideDelay, QStringLiteral("-float"), QString::number(kHiddenDelay, 'f', 1)},
        {QStringLiteral("write"), kDomain, kNoBouncing, QStringLiteral("-bool"), QStringLiteral("TRUE")},
    };
    for (const QStringList& arguments : writes)
        if (platform::Result<void> ran = runDefaults(arguments); !ran) return ran;
    return restartDock();
}

platform::Result<void> NativeDockPreferences::deletePreference(const QString& key) const {
    const platform::Result<void> deleted = runDefaults({QStringLiteral("delete"), kDomain, key});
    if (deleted) return deleted;
    // The tool also exits non-zero for a preference that is not set: then nothing is left to do.
    const platform::Result<std::optional<QString>> value = read(key);
    if (value && !value->has_value()) return {};
    return deleted;
}

platform::Result<void> NativeDockPreferences::writeRemembered(const QString& key, const QString& value) const {
    if (value.isEmpty()) return deletePreference(key);
    QString type = QStringLiteral("-string");
    QString text = value;
    bool number = false;
    value.toDouble(&number);
    if (isBooleanPreference(key) && (value == u"1" || value == u"0")) {
        type = QStringLiteral("-bool");
        text = value == u"1" ? QStringLiteral("true") : QStringLiteral("false");
    } else if (!isBooleanPreference(key) && number) {
        type = QStringLiteral("-float");
    }
    return runDefaults({QStringLiteral("write"), kDomain, key, type, text});
}

platform::Result<void> NativeDockPreferences::restoreNativeDock() const {
    const Defaults defaults(platform_.defaults().standard());
    QMap<QString, QString> remembered = defaults.get(SettingsKeys::nativeDockRememberedPreferences());
    if (remembered.isEmpty()) {
        // A Dock hidden before hides remembered their values has only the auto-hide answer.
        if (!isNativeDockHidden()) return {};
        remembered = {{kAutohideDelay, QString()},
                      {kNoBouncing, QString()},
                      {kAutohide, defaults.get(SettingsKeys::nativeDockWasAutohidden()) ? QStringLiteral("1")
                                                                                        : QStringLiteral("0")}};
    }
    for (const QString& key : {kAutohideDelay, kNoBouncing, kAutohide})
        if (platform::Result<void> ran = writeRemembered(key, remembered.value(key)); !ran) return ran;
    // Only a restore that put everything back forgets; a failed one can be tried again.
    defaults.set(SettingsKeys::nativeDockRememberedPreferences(), QMap<QString, QString>());
    return restartDock();
}

platform::Result<void> NativeDockPreferences::setPosition(NativeDockPosition position) const {
    if (platform::Result<void> ran =
            runDefaults({QStringLiteral("write"), kDomain, kOrientation, QStringLiteral("-string"), QString(toRaw(position))});
        !ran)
        return ran;
    return restartDock();
}

bool NativeDockPreferences::isHiddenDelay(const std::optional<QString>& autohideDelay) {
    if (!autohideDelay) return false;
    bool ok = false;
    const double delay = autohideDelay->toDouble(&ok);
    return ok && delay >= kHiddenDelay;
}

bool NativeDockPreferences::isNativeDockHidden() const { return isHiddenDelay(readValue(kAutohideDelay)); }

NativeDockPosition NativeDockPreferences::positionForOrientation(const std::optional<QString>& orientation) {
    if (orientation == QStringLiteral("left")) return NativeDockPosition::left;
    if (orientation == QStringLiteral("right")) return NativeDockPosition::right;
    return NativeDockPosition::bottom;
}

NativeDockPosition NativeDockPreferences::readPosition() const { return positionForOrientation(readValue(kOrientation)); }

QList<DockItem> NativeDockPreferences::readPinnedItems() const { return SystemDockPinnedItems(platform_).readPinnedItems(); }

}  // namespace varomint
