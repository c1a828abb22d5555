#pragma once

#include "VaroMint_Pro/scripting/AutomationCommandError.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace varomint {

// JSON text of a script answer: keys sorted at every level, no white space, "/" written as
// "\/", other characters beyond ASCII unescaped.
[[nodiscard]] ScriptAnswer encodeAutomationJson(const QJsonValue& value);

// The answer envelope: `fields` with "status" "ok" and "command" `commandName`, which replace
// body fields of those names.
[[nodiscard]] ScriptAnswer encodeAutomationResponse(const QString& commandName, const QJsonObject& fields = {});

// The window envelope: the answer envelope with "window" `window` (the record without its
// preview image).
[[nodiscard]] ScriptAnswer encodeWindowAutomationResponse(const QString& commandName, const QJsonObject& window,
                                            const QJsonObject& fields = {});

}  // namespace varomint
