#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace varomint {

// The pair of counts that tells a plug-in built against an older SDK from a current one, without
// running any of its code: the provider functions the SDK requires (its protocol descriptor's
// requirement count) and those a plug-in implements (one marker each in its library file).

// The 13-byte marker a plug-in library carries once per implemented provider function.
inline constexpr std::string_view kProviderWitnessMarker{"ProviderAadEP"};

// Non-overlapping occurrences of the marker, scanning on after each match.
qsizetype countProviderWitnesses(QByteArrayView bytes);

// The SDK's requirement count: the descriptor symbol is formed from the protocol's mangled name
// ("$s" + name without its "_p" + "Mp"), found with `lookup`, and read as the unsigned 32-bit
// field at byte offset 16. 0, which turns the check off, when there is no name, the name does
// not end in "_p" or the symbol is missing. Logs what it found.
std::uint32_t readExpectedWitnessCount(const std::optional<QString>& mangledName,
                                       const std::function<const void*(std::string_view)>& lookup);

// The executable's name is taken from outside: only a single, ordinary path component may name a
// file inside the bundle.
bool isPlainExecutableName(const QString& name);

}  // namespace varomint
