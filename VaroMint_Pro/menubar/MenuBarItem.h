#pragma once

#include "Platform/ax/AXElement.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace varomint {

// One item of an application's menu bar as it was read.
struct MenuBarItem {
    QString title;
    // The key equivalent's characters, lower-cased, and its Command, Shift, Option and Control
    // flags; empty characters: none.
    QString keyEquivalent;
    std::uint64_t keyModifiers = 0;
    // The item's accessibility element, pressed to run the command; none when it was not kept.
    std::optional<platform::AXElement> axElement;

    bool operator==(const MenuBarItem&) const = default;
};

}  // namespace varomint
