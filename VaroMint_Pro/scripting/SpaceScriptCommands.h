#pragma once

#include "Quellarix/model/CapturedWindow.h"
#include "Quellarix/spaces/ManagedDisplay.h"
#include "VaroMint_Pro/scripting/AutomationCommandError.h"
#include "VaroMint_Pro/scripting/ScriptCommand.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <expected>
#include <memory>

namespace quellarix {
class Quellarix;
}

namespace varomint {

struct ScriptCommandEntry;
class ScriptingHost;

// list spaces, move window and move window to current space.
// A new command object for the entry, or none when the entry is not one of them.
std::unique_ptr<ScriptCommand> makeSpaceScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host,
                                                      quellarix::Quellarix& facade);

// "current" (any case, blanks around it) for the current space, else a managed space id in
// decimal with an optional "+". The id need not exist.
[[nodiscard]] std::expected<quint64, AutomationCommandError> resolveSpaceSpecifier(quellarix::Quellarix& facade, const QString& text);

// The bodies. The move is done before the answer, its failure reaching the script; a window
// moved to the current space is then focused later on the main queue (only with a host).
// [main]
[[nodiscard]] ScriptAnswer moveWindowToSpaceCommand(quellarix::Quellarix& facade, const QString& specifier, const QString& space,
                                      ScriptingHost* host);
[[nodiscard]] ScriptAnswer moveWindowToCurrentSpaceCommand(quellarix::Quellarix& facade, const QString& specifier,
                                             ScriptingHost* host);
[[nodiscard]] ScriptAnswer listSpacesCommand(quellarix::Quellarix& facade);

// {"currentSpace", "displays": [{"currentSpace", "displayIdentifier", "spaces": [{"id", "isCurrent",
// "type", "uuid" (null without one)}]}]}, in the window server's order.
QJsonObject spaceListRecord(const QList<quellarix::ManagedDisplay>& displays, quint64 currentSpace);

// Starts focusing the window when `spaceID` is the current space as read now; nothing on a
// failed read, another space or no host.
void focusWindowIfOnCurrentSpace(quellarix::Quellarix& facade, const quellarix::CapturedWindow& window, quint64 spaceID,
                                 ScriptingHost* host);

}  // namespace varomint
