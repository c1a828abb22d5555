#pragma once

#include <QString>

#include <optional>

namespace corvalle {

// Characters as the user sees them (grapheme clusters: an emoji with its modifiers, a letter
// with its combining marks), for the limit, the cut and the counter alike.
qsizetype perceivedCharacterCount(const QString& text);
// `text` cut to its first `limit` characters; untouched at or below the limit or without one.
QString limitedText(const QString& text, std::optional<qsizetype> limit);
// The counter under a limited field: "<count>/<limit>", from the localised "%lld/%lld".
QString characterCounterText(qsizetype count, qsizetype limit);

}  // namespace corvalle
