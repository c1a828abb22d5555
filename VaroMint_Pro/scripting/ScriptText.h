#pragma once

#include <QString>

namespace varomint {

// Equal when compared without regard to case and diacritical marks, with no locale: how
// specifiers match names, identifiers and keywords loosely.
bool equalsIgnoringCaseAndDiacritics(const QString& a, const QString& b);

// The text with case and diacritical marks left out; equal keys compare equal above.
QString caseAndDiacriticInsensitiveKey(const QString& text);

}  // namespace varomint
