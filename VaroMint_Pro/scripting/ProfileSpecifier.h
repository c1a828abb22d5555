#pragma once

#include "VaroMint_Pro/scripting/AutomationCommandError.h"

#include <QList>
#include <QString>

#include <expected>

namespace varomint {

class DockProfile;

// The profile a script names, disabled ones included: the first with exactly that id, else the
// one with exactly that name, else the one whose name matches ignoring case and diacritical
// marks. Two matches of the same reading are ambiguous; no match is not found.
[[nodiscard]] std::expected<DockProfile, AutomationCommandError> resolveProfileSpecifier(const QString& text,
                                                                           const QList<DockProfile>& profiles);

}  // namespace varomint
