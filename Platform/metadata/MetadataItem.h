#pragma once

#include "Platform/core/Value.h"

namespace platform {

// One item of the metadata index, with its attributes as the index holds them: any of them may
// be missing or of another type than text, and readers check each one.
struct MetadataItem {
    Value displayName;       // text
    Value path;              // text: the item's file
    Value bundleIdentifier;  // text
    Value contentType;       // text: "com.apple.application-bundle" for an application

    bool operator==(const MetadataItem&) const = default;
};

}  // namespace platform
