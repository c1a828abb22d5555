#include "VaroMint_Pro/scripting/SpaceScriptCommands.h"

#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/scripting/AutomationResponse.h"
#include "VaroMint_Pro/scripting/ScriptCommandEntry.h"
#include "VaroMint_Pro/scripting/ScriptCommandRunner.h"
#include "VaroMint_Pro/scripting/ScriptingHost.h"
#include "VaroMint_Pro/scripting/WindowActionTask.h"
#include "VaroMint_Pro/scripting/WindowArguments.h"
#include "VaroMint_Pro/scripting/WindowQueries.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <limits>

namespace varomint {

namespace {

using namespace Qt::StringLiterals;
using quellarix::CapturedWindow;
using quellarix::WindowSpaceError;

AutomationCommandError spaceFailure(const WindowSpaceError& error) {
    return AutomationCommandError::commandFailed(error.description());
}

// Space ids are whole numbers in JSON; ids beyond the signed range can only be written as
// floating point.
QJsonValue spaceIdValue(quint64 id) {
    if (id <= quint64(std::numeric_limits<qint64>::max())) return QJsonValue(qint64(id));
    return QJsonValue(double(id));
}

// Digits only after an optional "+", within 64 bits.
std::optional<quint64> readSpaceID(const QString& text) {
    const QStringView digits = text.startsWith(u'+') ? QStringView(text).sliced(1) : QStringView(text);
    if (digits.isEmpty()) return std::nullopt;
    quint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        const quint64 digit = quint64(c.unicode() - u'0');
        if (value > (std::numeric_limits<quint64>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

platform::Task<void> focusCapturedWindowTask(QPointer<PreviewService> service, CapturedWindow window) {
    if (!service) co_return;
    (void)co_await service->windowActions().focusAndCenter(window);
}

ScriptAnswer moveResolvedWindow(quellarix::Quellarix& facade, const QString& commandName, const CapturedWindow& window,
                                quint64 spaceID, ScriptingHost* host) {
    if (const auto moved = facade.moveWindowToSpace(window, spaceID); !moved)
        return std::unexpected(spaceFailure(moved.error()));
    focusWindowIfOnCurrentSpace(facade, window, spaceID, host);
    return encodeWindowAutomationResponse(commandName, windowRecord(facade, window, false),
                                          QJsonObject{{u"targetSpace"_s, spaceIdValue(spaceID)}});
}

class MoveWindowScriptCommand final : public ScriptCommand {
public:
    MoveWindowScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host, quellarix::Quellarix& facade)
        : ScriptCommand(entry.name), entry_(entry), host_(host), facade_(facade) {}

    std::optional<QString> performDefaultImplementation() override {
        return runScriptCommand(*this, [this] {
            return runWindowCommand(*this, entry_.name, [this](const QString& specifier) -> ScriptAnswer {
                const std::optional<QString> space = namedArgumentText(*this, entry_.namedKeys);
                if (!space) return std::unexpected(AutomationCommandError::invalidParameter(entry_.namedMissing));
                return moveWindowToSpaceCommand(facade_, specifier, *space, host_);
            });
        });
    }

private:
    const ScriptCommandEntry entry_;
    ScriptingHost* const host_;
    quellarix::Quellarix& facade_;
};

class MoveWindowToCurrentSpaceScriptCommand final : public ScriptCommand {
public:
    MoveWindowToCurrentSpaceScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host,
                                          quellarix::Quellarix& facade)
        : ScriptCommand(entry.name), entry_(entry), host_(host), facade_(facade) {}

    std::optional<QString> performDefaultImplementation() override {
        return runScriptCommand(*this, [this] {
            return runWindowCommand(*this, entry_.name, [this](const QString& specifier) {
                return moveWindowToCurrentSpaceCommand(facade_, specifier, host_);
            });
        });
    }

private:
    const ScriptCommandEntry entry_;
    ScriptingHost* const host_;
    quellarix::Quellarix& facade_;
};

class ListSpacesScriptCommand final : public ScriptCommand {
public:
    ListSpacesScriptCommand(const ScriptCommandEntry& entry, quellarix::Quellarix& facade)
        : ScriptCommand(entry.name), facade_(facade) {}

    std::optional<QString> performDefaultImplementation() override {
        return runScriptCommand(*this, [this] { return listSpacesCommand(facade_); });
    }

private:
    quellarix::Quellarix& facade_;
};

}  // namespace

std::unique_ptr<ScriptCommand> makeSpaceScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host,
                                                      quellarix::Quellarix& facade) {
    if (entry.className == u"VMPMoveWindowScriptCommand") return std::make_unique<MoveWindowScriptCommand>(entry, host, facade);
    if (entry.className == u"VMPMoveWindowToCurrentSpaceScriptCommand")
        return std::make_unique<MoveWindowToCurrentSpaceScriptCommand>(entry, host, facade);
    if (entry.className == u"VMPListSpacesScriptCommand") return std::make_unique<ListSpacesScriptCommand>(entry, facade);
    return nullptr;
}

std::expected<quint64, AutomationCommandError> resolveSpaceSpecifier(quellarix::Quellarix& facade, const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::unexpected(AutomationCommandError::invalidParameter(u"Space specifier cannot be empty."_s));
    if (normalizedPositionText(trimmed) == u"current") {
        const auto current = facade.currentSpaceID();
        if (!current) return std::unexpected(spaceFailure(current.error()));
        return *current;
    }
    if (const std::optional<quint64> id = readSpaceID(trimmed)) return *id;
    return std::unexpected(AutomationCommandError::invalidParameter(
        u"Space specifier must be a managed space id or \"current\"."_s));
}

ScriptAnswer moveWindowToSpaceCommand(quellarix::Quellarix& facade, const QString& specifier, const QString& space,
                                      ScriptingHost* host) {
    const auto window = resolveWindowSpecifier(facade, specifier);
    if (!window) return std::unexpected(window.error());
    const auto spaceID = resolveSpaceSpecifier(facade, space);
    if (!spaceID) return std::unexpected(spaceID.error());
    return moveResolvedWindow(facade, u"move window"_s, *window, *spaceID, host);
}

ScriptAnswer moveWindowToCurrentSpaceCommand(quellarix::Quellarix& facade, const QString& specifier,
                                             ScriptingHost* host) {
    const auto window = resolveWindowSpecifier(facade, specifier);
    if (!window) return std::unexpected(window.error());
    const auto current = facade.currentSpaceID();
    if (!current) return std::unexpected(spaceFailure(current.error()));
    return moveResolvedWindow(facade, u"move window to current space"_s, *window, *current, host);
}

ScriptAnswer listSpacesCommand(quellarix::Quellarix& facade) {
    const auto displays = facade.managedDisplays();
    if (!displays) return std::unexpected(spaceFailure(displays.error()));
    const auto current = facade.currentSpaceID();
    if (!current) return std::unexpected(spaceFailure(current.error()));
    return encodeAutomationJson(spaceListRecord(*displays, *current));
}

QJsonObject spaceListRecord(const QList<quellarix::ManagedDisplay>& displays, quint64 currentSpace) {
    QJsonArray displayRecords;
    for (const quellarix::ManagedDisplay& display : displays) {
        QJsonArray spaces;
        for (const quellarix::ManagedSpace& space : display.spaces)
            spaces.append(QJsonObject{{u"id"_s, spaceIdValue(space.id)},
                                      {u"uuid"_s, space.uuid ? QJsonValue(*space.uuid) : QJsonValue(QJsonValue::Null)},
                                      {u"type"_s, space.type},
                                      {u"isCurrent"_s, space.isCurrent}});
        displayRecords.append(QJsonObject{{u"displayIdentifier"_s, display.displayIdentifier},
                                          {u"currentSpace"_s, spaceIdValue(display.currentSpaceID)},
                                          {u"spaces"_s, spaces}});
    }
    return QJsonObject{{u"currentSpace"_s, spaceIdValue(currentSpace)}, {u"displays"_s, displayRecords}};
}

void focusWindowIfOnCurrentSpace(quellarix::Quellarix& facade, const CapturedWindow& window, quint64 spaceID,
                                 ScriptingHost* host) {
    const auto current = facade.currentSpaceID();
    if (!current || *current != spaceID || !host) return;
    startWindowActionTask(focusCapturedWindowTask(QPointer<PreviewService>(&host->varoMintService()), window));
}

}  // namespace varomint
