#pragma once

#include "VaroMint_Pro/scripting/ScriptCommandEntry.h"

#include <QList>

namespace varomint {

// The program's script commands in the order they are declared; the dictionary, the help
// text and the bus interface are all made from it.
const QList<ScriptCommandEntry>& scriptCommandTable();

// The entry of a bus method, or null.
const ScriptCommandEntry* scriptCommandForMethod(const QString& methodName);

}  // namespace varomint
