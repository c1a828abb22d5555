#pragma once

#include "Platform/ax/AXElement.h"

#include <QList>

namespace quellarix {

// The Dock items found for one identity key, in the Dock's order, never one element twice.
struct CachedDockElement {
    QList<platform::AXElement> elements;

    bool operator==(const CachedDockElement&) const = default;
};

}  // namespace quellarix
