#pragma once

#include <QString>

#include <optional>

namespace platform {
class Bundle;
class FileSystem;
}  // namespace platform

namespace varomint {

// The first file with the extension "sdef" (exactly) in the bundle's resources folder, in the
// order the folder lists them: the application's scripting dictionary. None when the folder
// is missing or cannot be listed.
std::optional<QString> firstScriptingDefinitionURL(const platform::Bundle& bundle, const platform::FileSystem& files);

// Whether the application's scripting dictionary (the first one) is UTF-8 text that mentions a
// play-pause command ("playpause" or "hookPlPs"): the application can be told to take over
// media playback. Read anew on every call.
bool scriptingDefinitionOffersPlayPause(const platform::Bundle& bundle, const platform::FileSystem& files);

}  // namespace varomint
