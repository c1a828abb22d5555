#pragma once

namespace varomint {

// What a command row shows beside the command's title.
struct CommandRowStyle {
    bool showsMenuTitle = true;
    bool showsShortcut = true;

    bool operator==(const CommandRowStyle&) const = default;
};

}  // namespace varomint
